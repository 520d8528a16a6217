/*
 * Lets the operator pick one of five member lists and an order, then runs the chosen list in the
 * preview. BotOkClick maps the first group's index to a list class and passes the order index as
 * text. runList stores the parameters in that class's shared state before building the report
 * window, which reads them. A separate button opens the provisional-cards dialog modally.
 */
#include "reports/lists/FrmListaDeAssociados.h"

#include "reports/cards/FrmCartoesCreditoProvisorio.h"
#include "reports/lists/FrmQrpListaAssociadosCartoesCredito.h"
#include "reports/lists/FrmQrpListaAssociadosEnderecamento.h"
#include "reports/lists/FrmQrpListaAssociadosFinanceiro.h"
#include "reports/lists/FrmQrpListaAssociadosIdentificacao.h"
#include "reports/lists/FrmQrpListaAssociadosLocalTrabalho.h"
#include "util/FormHelpers.h"
#include "util/RadioGroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs one list with its parameters in the preview; its window goes when
// the preview closes.
template <typename List>
void runList(SiteAccess& site, Session& session, ListParams params, QWidget* parent,
             QStringView reportCode = List::kReportCode)
{
    // The parameters go into the kind's shared state before the window is built; the window's
    // constructor binds that same state.
    List::setParams(std::move(params), reportCode);
    List report(site, session);
    // This blocks until the preview closes; the report window is then destroyed as it leaves
    // scope.
    report.preview(parent);
}

} // namespace

TFrmListaDeAssociados::TFrmListaDeAssociados(SiteAccess& site, Session& session, QWidget* parent)
    : FormDialog(parent)
    , m_site(site)
    , m_session(session)
{
    setObjectName(u"FrmListaDeAssociados"_s);
    // Closing the dialog, through Cancel or the window's own close button, deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Lista de Associados"_s);

    auto* label1 = new QLabel(
        u"Para emitir a lista de associados informe quais informações do associado você deseja."_s, this);
    label1->setObjectName(u"Label1"_s);
    label1->setWordWrap(true);
    GrpDadosAsso = new TRadioGroup(u"Selecione uma das informações abaixo:"_s,
                                   {u"Informações de Identificação"_s, u"Informações de Endereçamento"_s,
                                    u"Informações Financeiras"_s, u"Informações do Local de Trabalho"_s,
                                    u"Informações do Cartão de Crédito"_s},
                                   this);
    GrpDadosAsso->setObjectName(u"GrpDadosAsso"_s);
    GrpOrdem =
        new TRadioGroup(u"Ordenar por  "_s, {u"Sequencia de cadastro"_s, u"Nome"_s, u"Inscrição"_s}, this);
    GrpOrdem->setObjectName(u"GrpOrdem"_s);
    // Both groups start on their first choice, so Ok has a list and an order from the start.
    GrpDadosAsso->setItemIndex(0);
    GrpOrdem->setItemIndex(0);

    BotCartoesProvisorios = new QPushButton(u"Cartões Provisórios"_s, this);
    BotCartoesProvisorios->setObjectName(u"BotCartoesProvisorios"_s);
    BotOk = new QPushButton(u"OK"_s, this);
    BotOk->setObjectName(u"BotOk"_s);
    BotCancelar = new QPushButton(u"Cancelar"_s, this);
    BotCancelar->setObjectName(u"BotCancelar"_s);
    // With auto-default off, pressing Enter does not click whichever button has focus.
    for (QPushButton* b : {BotCartoesProvisorios, BotOk, BotCancelar})
        b->setAutoDefault(false);
    connect(BotOk, &QPushButton::clicked, this, &TFrmListaDeAssociados::BotOkClick);
    connect(BotCancelar, &QPushButton::clicked, this, &TFrmListaDeAssociados::BotCancelarClick);
    connect(BotCartoesProvisorios, &QPushButton::clicked, this,
            &TFrmListaDeAssociados::BotCartoesProvisoriosClick);

    auto* groups = new QHBoxLayout;
    groups->addWidget(GrpDadosAsso, 3);
    groups->addWidget(GrpOrdem, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BotCartoesProvisorios);
    buttons->addStretch();
    buttons->addWidget(BotOk);
    buttons->addWidget(BotCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    setFixedWidth(460);

    // The tab order runs from the first choice of each group to Ok, then Cancel, and last the
    // provisional-cards button.
    setTabOrder(GrpDadosAsso->button(0), GrpOrdem->button(0));
    setTabOrder(GrpOrdem->button(0), BotOk);
    setTabOrder(BotOk, BotCancelar);
    setTabOrder(BotCancelar, BotCartoesProvisorios);
}

void TFrmListaDeAssociados::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // Only a show that the application requests clears the fields and re-centres the window. A
    // spontaneous show from the window system, such as a restore, leaves it where it is.
    if (!event->spontaneous()) {
        FormShow();
        centreOnScreen();
        // Focus goes to the radio button currently chosen, which is kept from the last time the
        // dialog was shown.
        if (QWidget* chosen = GrpDadosAsso->button(GrpDadosAsso->itemIndex()))
            chosen->setFocus();
    }
}

void TFrmListaDeAssociados::FormShow()
{
    // The radio groups keep their choice.
    ClearControls(this, {QString()});
}

void TFrmListaDeAssociados::BotCancelarClick()
{
    close();
}

void TFrmListaDeAssociados::BotOkClick()
{
    // The order travels as its index in text: "0" for Sequencia de cadastro, "1" for Nome, "2" for
    // Inscrição.
    const QString ordem = QString::number(GrpOrdem->itemIndex());
    switch (GrpDadosAsso->itemIndex()) {
    case 0:
        runList<TFrmQrpListaAssociadosIdentificacao>(m_site, m_session, {{}, ordem}, this);
        break;
    case 1:
        runList<TFrmQrpListaAssociadosEnderecamento>(m_site, m_session, {{}, ordem}, this);
        break;
    case 2:
        runList<TFrmQrpListaAssociadosFinanceiro>(m_site, m_session, {{}, ordem}, this);
        break;
    case 3:
        runList<TFrmQrpListaAssociadosLocalTrabalho>(m_site, m_session, {{}, ordem}, this);
        break;
    case 4:
        // Only the credit-card list gets a first parameter, "2"; the other lists leave it empty.
        runList<TFrmQrpListaAssociadosCartoesCredito>(m_site, m_session, {u"2"_s, ordem}, this);
        break;
    // Any other index runs no list.
    default:
        break;
    }
}

void TFrmListaDeAssociados::BotCartoesProvisoriosClick()
{
    // The dialog is parented to this one and run modally; exec returns when the operator closes
    // it.
    auto* dialog = new TFrmCartoesCreditoProvisorio(m_site, m_session, this);
    dialog->exec();
}
