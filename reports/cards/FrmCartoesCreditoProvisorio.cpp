/*
 * A dialog that lists the operator's credit cards as tickable items and prints labels for the
 * ticked ones. On a show by the program, FormShow fetches the cards into GrdRel once and refills
 * the list from it, so row i of the grid stays item i of the list. Imprimir hands both to the
 * label report.
 */
#include "reports/cards/FrmCartoesCreditoProvisorio.h"

#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "net/SiteAccess.h"
#include "reports/cards/FrmQrpCartoesCreditoProvisorio.h"
#include "reports/protocol/ReportAnswer.h"
#include "util/Controls.h"
#include "util/Conversions.h"
#include "util/Messages.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmCartoesCreditoProvisorio::TFrmCartoesCreditoProvisorio(SiteAccess& site, Session& session,
                                                           QWidget* parent)
    : FormDialog(parent)
    , m_site(site)
    , m_session(session)
{
    setObjectName(u"FrmCartoesCreditoProvisorio"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Cartões de Crédito Provisorio"_s);

    auto* label1 = new QLabel(u"Marque os Cartões de Crédito que você deseja imprimir:"_s, this);
    label1->setObjectName(u"Label1"_s);
    ChkCartao = new TCheckListBox(this);
    ChkCartao->setObjectName(u"ChkCartao"_s);
    ChkCartao->setFixedSize(480, 388);
    BotImprimir = new QPushButton(u"Imprimir"_s, this);
    BotImprimir->setObjectName(u"BotImprimir"_s);
    BotImprimir->setAutoDefault(false);
    connect(BotImprimir, &QPushButton::clicked, this, &TFrmCartoesCreditoProvisorio::BotImprimirClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(ChkCartao);
    layout->addWidget(BotImprimir, 0, Qt::AlignRight);
}

void TFrmCartoesCreditoProvisorio::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // Only shows the program asks for, not those the window system causes, such as restoring from
    // minimised.
    if (!event->spontaneous()) {
        FormShow();
        ChkCartao->setFocus();
    }
}

void TFrmCartoesCreditoProvisorio::FormShow()
{
    // An empty first cell means nothing is loaded yet; a filled grid is reused and not fetched
    // again.
    if (GrdRel.cell(0, 0).isEmpty()) {
        // The same request as the credit-card member list ordered by name.
        const QString query = QueryBuilder(u"GerarRelatorio.php"_s)
                                  .add(u"RelCodigo", u"4")
                                  .add(u"PrseCodigo", m_session.PrseCodigo)
                                  .add(u"PejuCodigo", m_session.PejuCodigo)
                                  .add(u"Tipo", u"2")
                                  .add(u"Ordem", u"1")
                                  .toString();
        // When the request fails, the list is left as it was.
        if (!m_site.GetSite(query, m_session.ListaResposta))
            return;
        const ReportAnswer answer = ReportAnswer::load(m_session.ListaResposta, GrdRel);
        m_session.ListaResposta.clear(); // the grid has the rows now
        // A refused or malformed answer is reported, and the list is still built from whatever
        // rows the grid holds.
        if (answer.status != ReportAnswer::Status::Loaded)
            msg::information(answer.message);
    }
    // Cleared and refilled in grid order, so item indexes match row indexes, which the label
    // report relies on.
    ChkCartao->clear();
    for (int r = 0; r < GrdRel.rowCount(); ++r)
        ChkCartao->addCheckItem(trimText(GrdRel.cell(5, r)) + u" - "_s + trimText(GrdRel.cell(8, r)));
    if (ChkCartao->count() > 0)
        ChkCartao->setCurrentRow(0);
}

void TFrmCartoesCreditoProvisorio::BotImprimirClick()
{
    // Kept on the stack: preview returns only when the preview closes, so the report outlives it.
    TFrmQrpCartoesCreditoProvisorio report(GrdRel, *ChkCartao);
    report.preview(this);
}
