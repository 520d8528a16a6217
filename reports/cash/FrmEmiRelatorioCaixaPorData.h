#pragma once

#include "util/FormDialog.h"

class QPushButton;
class SiteAccess;
class TMaskEdit;
struct Session;

// "Emissão Relatório de Caixa por Data": the cash date; Ok checks it, runs
// the cash report in the preview and closes. Deletes itself once closed.
class TFrmEmiRelatorioCaixaPorData : public FormDialog {
    Q_OBJECT
public:
    TFrmEmiRelatorioCaixaPorData(SiteAccess& site, Session& session, QWidget* parent = nullptr);

    void FormShow();
    void BotOkClick();
    void BotCancelarClick();

    TMaskEdit* EdtData = nullptr;
    QPushButton* BotCancelar = nullptr;
    QPushButton* BotOk = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SiteAccess& m_site;
    Session& m_session;
};
