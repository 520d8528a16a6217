#pragma once

#include <QDialog>

class QKeyEvent;

// The base of the program's dialogs that take typed input. The form sees the keys before its
// controls do: formKeyPress() gets each key pressed in the dialog first, and
// by default turns Enter into a move to the next control, as Tab would. Enter
// on a focused push button clicks it instead (not on a radio button or a check box).
class FormDialog : public QDialog {
    Q_OBJECT
public:
    explicit FormDialog(QWidget* parent = nullptr);
    ~FormDialog() override;

    // Escape closes the dialog unless switched off (the login gives Escape no
    // meaning of its own).
    void setEscapeCloses(bool closes) { m_escapeCloses = closes; }

    // Moves the focus as Tab would; public so handlers and tests can use it.
    void moveToNextControl();

protected:
    // Return true to swallow the key.
    virtual bool formKeyPress(QKeyEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_escapeCloses = true;
};

bool isEnterKey(const QKeyEvent* event);
