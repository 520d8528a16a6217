#pragma once

#include <QDialog>

class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;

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

    // Puts the dialog in the middle of its screen.
    void centreOnScreen();

protected:
    // The dialogs' closing row: "Cancelar" then "OK" at the right, named
    // BotCancelar and BotOk, neither a default button (Enter moves on).
    // The caller connects them and places the row.
    QHBoxLayout* cancelOkRow(QPushButton*& cancel, QPushButton*& ok);

    // The row of the reference month and year: "Mês" with EdtMes (two
    // characters) and "Ano:" with EdtAno (four), children of parent. The
    // caller places the row.
    QHBoxLayout* monthYearRow(QWidget* parent, QLineEdit*& mes, QLineEdit*& ano);

    // Shows the message, puts the focus on the field and returns false, for
    // "return refuse(...)" in a check of the fields.
    bool refuse(const QString& message, QWidget* field);
    // The field's month or year as monthRefusal() and yearRefusal() check
    // it; a refusal shows its message and focuses the field.
    bool monthAccepted(QLineEdit* field, bool required);
    bool yearAccepted(QLineEdit* field, const QString& emptyMessage);

    // Return true to swallow the key.
    virtual bool formKeyPress(QKeyEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A dialog with a fixed border (Qt::MSWindowsFixedSizeDialogHint) keeps
    // the size its layout gives it when first shown: the window manager then
    // offers neither resizing nor maximising.
    void showEvent(QShowEvent* event) override;

private:
    bool m_escapeCloses = true;
};

bool isEnterKey(const QKeyEvent* event);

// The checks of a reference month and year as typed: the message the
// operator is shown, empty when the text is accepted.
// A month is a whole number from 1 to 12; empty passes only when it is not
// required.
QString monthRefusal(const QString& mes, bool required);
// A year is not empty (emptyMessage), has four characters and is a whole number.
QString yearRefusal(const QString& ano, const QString& emptyMessage);
