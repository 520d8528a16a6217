#pragma once

#include <QObject>

// While a request waits, windows paint and timers fire, but no key, click or
// close box reaches a window, so no second request can start on a busy
// client; only windows marked with TFrmAguardeResposta's property (the wait
// window and its Cancelar) take input. Installed on the application for the
// span of one turn of the event pump.
class InputGate : public QObject {
public:
    InputGate();
    ~InputGate() override;
    InputGate(const InputGate&) = delete;
    InputGate& operator=(const InputGate&) = delete;

    // Whether `event` for `target` is input that must wait.
    static bool holdsBack(QObject* target, const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
