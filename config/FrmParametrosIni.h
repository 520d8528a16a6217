#pragma once

#include "util/FormDialog.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QLabel;

// "Parametros de Inicialização": whether the computer reaches the internet
// through a proxy on the local network. Loads Qarn.ini on show, writes it on
// Ok; closing by the frame leaves the file unchanged. Deletes itself once
// closed.
class TFrmParametrosIni : public FormDialog {
    Q_OBJECT
public:
    explicit TFrmParametrosIni(QWidget* parent = nullptr);

    void FormShow();
    void ChkSemProxyClick();
    void ChkComProxyClick();
    void BotOkClick();

    QCheckBox* ChkSemProxy = nullptr;
    QCheckBox* ChkComProxy = nullptr;
    QGroupBox* GrpProxy = nullptr;
    QLineEdit* EdtEndereco = nullptr;
    QLineEdit* EdtPorta = nullptr;
    QPushButton* BotOk = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setProxyFields(bool enabled);
};
