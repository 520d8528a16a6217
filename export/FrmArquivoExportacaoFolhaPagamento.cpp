/*
 * Dialog that asks for a month and a year and writes the payroll export file for them. Ok runs
 * three steps in order: fieldsAccepted checks the fields, fetch asks GerarRelatorio.php for report
 * kReportCode and loads the answer into GrdRel, and BotOkClick turns GrdRel into the file through
 * PayrollFile. A failing step stops the chain and leaves the dialog open with what was typed.
 */
#include "export/FrmArquivoExportacaoFolhaPagamento.h"
#include "reports/protocol/ReportAnswer.h"

#include "export/PayrollFile.h"
#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "net/SiteAccess.h"
#include "util/Conversions.h"
#include "util/FormHelpers.h"
#include "util/Messages.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmArquivoExportacaoFolhaPagamento::TFrmArquivoExportacaoFolhaPagamento(SiteAccess& site, Session& session,
                                                                         QWidget* parent)
    : FormDialog(parent)
    , m_site(site)
    , m_session(session)
{
    setObjectName(u"FrmArquivoExportacaoFolhaPagamento"_s);
    // The dialog is deleted once it closes, so a caller must not use its pointer after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Arquivo de Exportação para Folha de Pagamento"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* panel = new QFrame(this);
    panel->setObjectName(u"Panel1"_s);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* label1 = new QLabel(u"Informe o Mês e o Ano de referencia para geração do Arquivo."_s, panel);
    label1->setObjectName(u"Label1"_s);
    label1->setWordWrap(true);
    QHBoxLayout* dates = monthYearRow(panel, EdtMes, EdtAno);

    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(label1);
    panelLayout->addLayout(dates);

    QHBoxLayout* buttons = cancelOkRow(BotCancelar, BotOk);
    connect(BotCancelar, &QPushButton::clicked, this, &TFrmArquivoExportacaoFolhaPagamento::BotCancelarClick);
    connect(BotOk, &QPushButton::clicked, this, &TFrmArquivoExportacaoFolhaPagamento::BotOkClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    // Only the width is fixed; the height follows the layout.
    setFixedWidth(360);

    setTabOrder(EdtMes, EdtAno);
    setTabOrder(EdtAno, BotOk);
    setTabOrder(BotOk, BotCancelar);
}

void TFrmArquivoExportacaoFolhaPagamento::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // Spontaneous shows come from the window system, as when a minimized window is restored; only
    // a show the program asks for runs FormShow, centres the dialog and focuses the month.
    if (!event->spontaneous()) {
        FormShow();
        centreOnScreen();
        EdtMes->setFocus();
    }
}

void TFrmArquivoExportacaoFolhaPagamento::FormShow()
{
    ClearControls(this, {});
}

void TFrmArquivoExportacaoFolhaPagamento::BotCancelarClick()
{
    close();
}

bool TFrmArquivoExportacaoFolhaPagamento::fieldsAccepted()
{
    return monthAccepted(EdtMes, true) && yearAccepted(EdtAno, u"Informe o Ano de referência."_s);
}

bool TFrmArquivoExportacaoFolhaPagamento::fetch()
{
    // The month and the year go to the server as typed; PrseCodigo and PejuCodigo come from the
    // session.
    const QString query = QueryBuilder(u"GerarRelatorio.php"_s)
                              .add(u"TserCodigo", kReportCode)
                              .add(u"Mes", EdtMes->text())
                              .add(u"Ano", EdtAno->text())
                              .add(u"PrseCodigo", m_session.PrseCodigo)
                              .add(u"PejuCodigo", m_session.PejuCodigo)
                              .toString();
    ResponseLines& lines = m_session.ListaResposta;
    if (!m_site.GetSite(query, lines))
        return false;
    const ReportAnswer answer = ReportAnswer::load(lines, GrdRel);
    // The session's list is cleared once the answer is loaded, whether the server accepted it or
    // not.
    lines.clear();
    if (answer.status != ReportAnswer::Status::Loaded) {
        msg::information(answer.message);
        return false;
    }
    return true;
}

void TFrmArquivoExportacaoFolhaPagamento::BotOkClick()
{
    if (!fieldsAccepted() || !fetch())
        return;
    // The month and the year go into the name as typed and unpadded, so month "3" and month "03"
    // name different files.
    const QString path =
        QDir(PayrollFile::exportFolder()).filePath(PayrollFile::fileName(EdtMes->text(), EdtAno->text()));
    // The native form serves only the messages; the file itself is written through the path as
    // built.
    const QString shown = QDir::toNativeSeparators(path);
    QString error;
    if (!PayrollFile::write(path, PayrollFile::content(PayrollFile::lines(GrdRel)), &error)) {
        msg::error(u"Não foi possível gravar o arquivo "_s + shown + u":\n"_s + error);
        return;
    }
    msg::information(u"Arquivo Gerado com o nome "_s + shown);
    close();
}
