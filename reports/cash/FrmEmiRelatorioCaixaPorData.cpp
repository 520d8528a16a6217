/*
 * A dialog that asks for a cash date and previews the cash report for it. OK checks the date and
 * hands it to TFrmQrpRelatorioCaixa through its static setParams. It then previews the report and
 * closes, which deletes the dialog.
 */
#include "reports/cash/FrmEmiRelatorioCaixaPorData.h"

#include "reports/cash/FrmQrpRelatorioCaixa.h"
#include "util/Conversions.h"
#include "util/FormHelpers.h"
#include "util/MaskEdit.h"
#include "util/Messages.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmEmiRelatorioCaixaPorData::TFrmEmiRelatorioCaixaPorData(SiteAccess& site, Session& session,
                                                           QWidget* parent)
    : FormDialog(parent)
    , m_site(site)
    , m_session(session)
{
    setObjectName(u"FrmEmiRelatorioCaixaPorData"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Emissão Relatório de Caixa por Data"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* panel = new QFrame(this);
    panel->setObjectName(u"Panel1"_s);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* label1 = new QLabel(u"Data do Caixa:"_s, panel);
    label1->setObjectName(u"Label1"_s);
    EdtData = new TMaskEdit(panel);
    EdtData->setObjectName(u"EdtData"_s);
    EdtData->setEditMask(u"!99/99/9999;1;_"_s);
    // Ten characters, the length of the mask's 99/99/9999 with its slashes.
    EdtData->setMaxLength(10);
    EdtData->setFixedWidth(90);
    label1->setBuddy(EdtData);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addStretch();
    panelLayout->addWidget(label1);
    panelLayout->addWidget(EdtData);
    panelLayout->addStretch();

    QHBoxLayout* buttons = cancelOkRow(BotCancelar, BotOk);
    connect(BotCancelar, &QPushButton::clicked, this, &TFrmEmiRelatorioCaixaPorData::BotCancelarClick);
    connect(BotOk, &QPushButton::clicked, this, &TFrmEmiRelatorioCaixaPorData::BotOkClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    setFixedSize(303, 140);

    setTabOrder(EdtData, BotOk);
    setTabOrder(BotOk, BotCancelar);
}

void TFrmEmiRelatorioCaixaPorData::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // Clearing runs on each show the program asks for, and focus then goes to the date.
    if (!event->spontaneous()) {
        FormShow();
        centreOnScreen();
        EdtData->setFocus();
    }
}

void TFrmEmiRelatorioCaixaPorData::FormShow()
{
    ClearControls(this, {});
}

void TFrmEmiRelatorioCaixaPorData::BotCancelarClick()
{
    close();
}

void TFrmEmiRelatorioCaixaPorData::BotOkClick()
{
    const QString data = EdtData->Text();
    // When strToShortDate can't read the date, the dialog stays open with the focus back on the
    // date, and no report is built.
    if (!strToShortDate(data)) {
        msg::warning(u"Data inválida."_s);
        EdtData->setFocus();
        return;
    }
    // The date goes in through a static call, before the report object is built.
    TFrmQrpRelatorioCaixa::setParams({data});
    TFrmQrpRelatorioCaixa report(m_site, m_session);
    report.preview(this);
    // Closes after preview returns; with WA_DeleteOnClose set, closing also deletes the dialog.
    close();
}
