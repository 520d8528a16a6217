/*
 * Collects a month, a year and an optional operator card, checks them and hands them to
 * TFrmQrpSolicitacoes, which builds the requests report and shows it in the preview. The
 * constructor builds the widgets and wires the two buttons. showEvent resets the fields and the
 * focus each time code shows the dialog. BotOkClick validates through fieldsAccepted, stores the
 * values with the report's static setParams, creates and previews the report, then closes the
 * dialog.
 */
#include "reports/requests/FrmRelatorioSolicitacoesPorMesAno.h"

#include "reports/requests/FrmQrpSolicitacoes.h"
#include "util/Conversions.h"
#include "util/FormHelpers.h"
#include "util/MaskEdit.h"
#include "util/Messages.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmRelatorioSolicitacoesPorMesAno::TFrmRelatorioSolicitacoesPorMesAno(SiteAccess& site, Session& session,
                                                                       QWidget* parent)
    : FormDialog(parent)
    , m_site(site)
    , m_session(session)
{
    setObjectName(u"FrmRelatorioSolicitacoesPorMesAno"_s);
    // Because of this attribute, close() in either button handler destroys the dialog, so it must
    // be created with new and not used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Relatório de Solicitações por Mês/Ano"_s);
    // Only the title bar and close button, plus a fixed-size hint, so the window offers no
    // minimise or maximise buttons; setFixedWidth below pins the width to 360.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* panel = new QFrame(this);
    panel->setObjectName(u"Panel1"_s);
    panel->setFrameShape(QFrame::StyledPanel);

    auto* label1 = new QLabel(u"Informe o Mês e o Ano das solicitações. "_s, panel);
    label1->setObjectName(u"Label1"_s);
    // EdtMes and EdtAno are used later in the tab order, the checks and BotOkClick, so this call
    // must leave both pointing at the row's fields. The same holds for BotCancelar and BotOk after
    // cancelOkRow.
    QHBoxLayout* dates = monthYearRow(panel, EdtMes, EdtAno);

    auto* label4 =
        new QLabel(u"Caso deseje exibir no relatório somente as solicitações feitas por um cartão de "
                   u"operação basta informar o número do Cartão de Operação na caixa de texto abaixo:"_s,
                   panel);
    label4->setObjectName(u"Label4"_s);
    label4->setWordWrap(true);
    EdtCartaoOperacao = new TMaskEdit(panel);
    EdtCartaoOperacao->setObjectName(u"EdtCartaoOperacao"_s);
    // Twelve digit places and three escaped full stops make 15 characters, the length setMaxLength
    // allows.
    EdtCartaoOperacao->setEditMask(u"000\\.000\\.000\\.000;1;_"_s);
    EdtCartaoOperacao->setMaxLength(15);
    EdtCartaoOperacao->setFixedWidth(120);
    label4->setBuddy(EdtCartaoOperacao);
    auto* label2 = new QLabel(u"Obs.:Esta solicitação poderá levar alguns minutos."_s, panel);
    label2->setObjectName(u"Label2"_s);
    label2->setWordWrap(true);
    QFont bold = label2->font();
    bold.setBold(true);
    label2->setFont(bold);

    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(label1);
    panelLayout->addLayout(dates);
    panelLayout->addSpacing(6);
    panelLayout->addWidget(label4);
    panelLayout->addWidget(EdtCartaoOperacao);
    panelLayout->addSpacing(6);
    panelLayout->addWidget(label2);

    QHBoxLayout* buttons = cancelOkRow(BotCancelar, BotOk);
    connect(BotCancelar, &QPushButton::clicked, this, &TFrmRelatorioSolicitacoesPorMesAno::BotCancelarClick);
    connect(BotOk, &QPushButton::clicked, this, &TFrmRelatorioSolicitacoesPorMesAno::BotOkClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    setFixedWidth(360);

    setTabOrder(EdtMes, EdtAno);
    setTabOrder(EdtAno, EdtCartaoOperacao);
    // Enter after the card reaches Ok before Cancelar.
    setTabOrder(EdtCartaoOperacao, BotOk);
    setTabOrder(BotOk, BotCancelar);
}

void TFrmRelatorioSolicitacoesPorMesAno::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window.
    // Only a show requested by code clears the fields, centres the dialog and focuses the month,
    // so typed values survive a restore.
    if (!event->spontaneous()) {
        FormShow();
        centreOnScreen();
        EdtMes->setFocus();
    }
}

void TFrmRelatorioSolicitacoesPorMesAno::FormShow()
{
    ClearControls(this, {QString()});
}

void TFrmRelatorioSolicitacoesPorMesAno::BotCancelarClick()
{
    close();
}

bool TFrmRelatorioSolicitacoesPorMesAno::fieldsAccepted()
{
    // A click on Ok does not pass through the card field's own check.
    if (!EdtCartaoOperacao->isAcceptable())
        return refuse(TMaskEdit::invalidInputMessage(), EdtCartaoOperacao);
    // The year is checked before the month, and && skips the month check once the year is refused,
    // so at most one message appears per click.
    return yearAccepted(EdtAno, u"Informe o Ano das solicitações."_s) && monthAccepted(EdtMes, false);
}

void TFrmRelatorioSolicitacoesPorMesAno::BotOkClick()
{
    if (!fieldsAccepted())
        return;
    // When the card field is reported as "null", the card goes through as an empty QString, which
    // selects every card. Otherwise the masked text is passed with its full stops.
    const bool noCard = ControlSqlValue(u"EdtCartaoOperacao"_s, this) == u"null";
    TFrmQrpSolicitacoes::setParams(
        {EdtMes->text(), EdtAno->text(), noCard ? QString() : EdtCartaoOperacao->Text()});
    // setParams is a static call made before this object exists, so the values are stored before
    // the report is created. close() runs only after preview returns.
    TFrmQrpSolicitacoes report(m_site, m_session);
    report.preview(this);
    close();
}
