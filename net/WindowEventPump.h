#pragma once

#include <QObject>

// The event pump the program installs (net::setEventPump) and the gate it
// runs under. While a request waits, windows paint and timers fire, but no
// key, click or close box reaches a window, so no second request can start
// on a busy client; only windows marked with kTakesInputDuringRequest (the
// wait window and its Cancelar) take input.
namespace net {

// One turn of the program's pump: every pending window event is processed
// with an InputGate in place.
void pumpWindowEvents();

} // namespace net

// Holds back input for the span of one turn of the event pump, installed on
// the application.
class InputGate : public QObject {
public:
    // Set (true) on the windows that take keyboard and mouse input while a
    // request runs; every other window's input waits.
    static constexpr char kTakesInputDuringRequest[] = "qarnTakesInputDuringRequest";

    InputGate();
    ~InputGate() override;
    InputGate(const InputGate&) = delete;
    InputGate& operator=(const InputGate&) = delete;

    // Whether `event` for `target` is input that must wait.
    static bool holdsBack(QObject* target, const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
