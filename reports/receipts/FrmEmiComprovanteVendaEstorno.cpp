/*
 * Asks for a transaction number and, once it checks out, shows the receipt preview and closes. The
 * number reaches the report only through the static TFrmQrpComprovanteVenda::setParams, which must
 * run before preview() because the report reads that shared state when it generates. preview()
 * returns only when the preview closes, so the local report object lives exactly that long.
 */
#include "reports/receipts/FrmEmiComprovanteVendaEstorno.h"

#include "reports/receipts/FrmQrpComprovanteVenda.h"
#include "util/Conversions.h"
#include "util/FormHelpers.h"
#include "util/Messages.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmEmiComprovanteVendaEstorno::TFrmEmiComprovanteVendaEstorno(SiteAccess& site, Session& session,
                                                               QWidget* parent)
    : FormDialog(parent)
    , m_site(site)
    , m_session(session)
{
    setObjectName(u"FrmEmiComprovanteVendaEstorno"_s);
    // Both buttons end in close(), which deletes this dialog, so no pointer to it may be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Emissão Comprovante Venda/Estorno"_s);
    // A fixed border with a title and no border icons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);

    auto* panel = new QFrame(this);
    panel->setObjectName(u"Panel1"_s);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* label1 = new QLabel(u"Número da Transação:"_s, panel);
    label1->setObjectName(u"Label1"_s);
    EdtTranCodigo = new QLineEdit(panel);
    EdtTranCodigo->setObjectName(u"EdtTranCodigo"_s);
    EdtTranCodigo->setMaxLength(10);
    EdtTranCodigo->setFixedWidth(110);
    label1->setBuddy(EdtTranCodigo);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addStretch();
    panelLayout->addWidget(label1);
    panelLayout->addWidget(EdtTranCodigo);
    panelLayout->addStretch();

    // The connects below use the buttons that cancelOkRow put in BotCancelar and BotOk, so they
    // must come after this call.
    QHBoxLayout* buttons = cancelOkRow(BotCancelar, BotOk);
    connect(BotCancelar, &QPushButton::clicked, this, &TFrmEmiComprovanteVendaEstorno::BotCancelarClick);
    connect(BotOk, &QPushButton::clicked, this, &TFrmEmiComprovanteVendaEstorno::BotOkClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    setFixedSize(303, 140);

    setTabOrder(EdtTranCodigo, BotOk);
    setTabOrder(BotOk, BotCancelar);
}

void TFrmEmiComprovanteVendaEstorno::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // Only shows made by code clear the field and recentre, which leaves a restored window as it
    // was.
    if (!event->spontaneous()) {
        FormShow();
        centreOnScreen();
        EdtTranCodigo->setFocus();
    }
}

void TFrmEmiComprovanteVendaEstorno::FormShow()
{
    ClearControls(this, {});
}

void TFrmEmiComprovanteVendaEstorno::BotCancelarClick()
{
    close();
}

void TFrmEmiComprovanteVendaEstorno::BotOkClick()
{
    const QString text = EdtTranCodigo->text();
    QString problem;
    // A blank entry gets its own message before the integer check, so whitespace alone reads
    // "Informe".
    if (trimText(text).isEmpty())
        problem = u"Informe o Número da Transação."_s;
    else if (!strToInt(text))
        problem = u"O Número da Transação deve ser um número inteiro."_s;
    if (!problem.isEmpty()) {
        msg::information(problem);
        EdtTranCodigo->setFocus();
        return;
    }
    // The report is built first, and the parameters are set before preview() generates it.
    TFrmQrpComprovanteVenda report(m_site, m_session);
    // The text is passed as typed, surrounding blanks included.
    TFrmQrpComprovanteVenda::setParams(text);
    report.preview(this);
    // Runs after the preview window closes, and deletes this dialog.
    close();
}
