#pragma once

#include "util/FormDialog.h"

#include <functional>

class QLineEdit;
class QPushButton;
class TFrmMenu;
class TMaskEdit;

// The operator's identification: card and password, checked by the main
// window's LogarOperador. Closing it without a successful Ok ends the
// program. Deletes itself once closed; exec() returns Accepted exactly when
// the operator was logged in.
class TFrmLoginOperador : public FormDialog {
    Q_OBJECT
public:
    explicit TFrmLoginOperador(TFrmMenu* menu, QWidget* parent = nullptr);

    void FormShow();
    void BotOkClick();
    void FormClose();

    bool LoginAceito = false;

    TMaskEdit* EdtCartaoOperador = nullptr;
    QLineEdit* EdtSenha = nullptr;
    QPushButton* BotOk = nullptr;

    void done(int result) override;

    // What ending the program means; tests replace it.
    static void setTerminateHook(std::function<void()> hook);

protected:
    bool formKeyPress(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TFrmMenu* m_menu;
};
