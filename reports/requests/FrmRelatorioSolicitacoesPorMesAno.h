#pragma once

#include "util/FormDialog.h"

class QLineEdit;
class QPushButton;
class SiteAccess;
class TMaskEdit;
struct Session;

// "Relatório de Solicitações por Mês/Ano": month, year and optionally an
// operator card; Ok checks them, runs the report in the preview and closes.
// Deletes itself once closed.
class TFrmRelatorioSolicitacoesPorMesAno : public FormDialog {
    Q_OBJECT
public:
    TFrmRelatorioSolicitacoesPorMesAno(SiteAccess& site, Session& session, QWidget* parent = nullptr);

    void FormShow();
    void BotOkClick();
    void BotCancelarClick();

    QLineEdit* EdtMes = nullptr;
    QLineEdit* EdtAno = nullptr;
    TMaskEdit* EdtCartaoOperacao = nullptr;
    QPushButton* BotCancelar = nullptr;
    QPushButton* BotOk = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows the message and puts the focus on the field; always false.
    bool fieldsAccepted();

    SiteAccess& m_site;
    Session& m_session;
};
