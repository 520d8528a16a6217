#pragma once

#include "util/FormDialog.h"

class QLineEdit;
class QPushButton;
class SiteAccess;
struct Session;

// "Emissão Comprovante Venda/Estorno": the transaction number; Ok checks
// it, prints the receipt in the preview and closes. Deletes itself once
// closed.
class TFrmEmiComprovanteVendaEstorno : public FormDialog {
    Q_OBJECT
public:
    TFrmEmiComprovanteVendaEstorno(SiteAccess& site, Session& session, QWidget* parent = nullptr);

    void FormShow();
    void BotOkClick();
    void BotCancelarClick();

    QLineEdit* EdtTranCodigo = nullptr;
    QPushButton* BotCancelar = nullptr;
    QPushButton* BotOk = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SiteAccess& m_site;
    Session& m_session;
};
