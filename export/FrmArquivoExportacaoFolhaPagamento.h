#pragma once

#include "reports/protocol/ReportGrid.h"
#include "util/FormDialog.h"

class QLineEdit;
class QPushButton;
class SiteAccess;
struct Session;

// "Arquivo de Exportação para Folha de Pagamento": month and year; Ok checks
// them, fetches the month's payroll rows and writes the export file. The
// dialog closes only once a file was written. Deletes itself once closed.
class TFrmArquivoExportacaoFolhaPagamento : public FormDialog {
    Q_OBJECT
public:
    TFrmArquivoExportacaoFolhaPagamento(SiteAccess& site, Session& session, QWidget* parent = nullptr);

    void FormShow();
    void BotOkClick();
    void BotCancelarClick();

    QLineEdit* EdtMes = nullptr;
    QLineEdit* EdtAno = nullptr;
    QPushButton* BotCancelar = nullptr;
    QPushButton* BotOk = nullptr;
    ReportGrid GrdRel; // the server's rows

    static constexpr auto kReportCode = u"0019";

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows the message and puts the focus on the field; always false.
    bool fieldsAccepted();
    bool fetch();

    SiteAccess& m_site;
    Session& m_session;
};
