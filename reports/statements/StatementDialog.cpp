/*
 * Base dialog for the monthly statements and reports. The constructor builds a panel holding a
 * form layout, the prompt, the month and year row, and, for Kind::Statement only, the
 * later-statements check box, followed by the Cancelar and OK row. Subclasses put read-only rows
 * into that form layout through addReadOnlyField. exec() calls FormShow() before showing the
 * dialog. OK checks the fields, calls the subclass's run and then closes the dialog.
 */
#include "reports/statements/StatementDialog.h"

#include "util/Conversions.h"
#include "util/FormHelpers.h"
#include "util/Messages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

StatementDialog::StatementDialog(SiteAccess& site, Session& session, const QString& name,
                                 const QString& caption, Kind kind, QWidget* parent)
    : FormDialog(parent)
    , m_site(site)
    , m_session(session)
{
    setObjectName(name);
    // Closing deletes the dialog, so the close() calls at the end of OK and Cancelar also end the
    // object's life.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* panel = new QFrame(this);
    panel->setObjectName(u"Panel1"_s);
    panel->setFrameShape(QFrame::StyledPanel);

    m_details = new QFormLayout;
    m_details->setLabelAlignment(Qt::AlignRight);

    // Only the last word of the prompt changes with the kind: Extrato or Relatório.
    auto* label1 = new QLabel(kind == Kind::Statement
                                  ? u"Informe o Mês e o Ano de referencia para emissão do Extrato."_s
                                  : u"Informe o Mês e o Ano de referencia para emissão do Relatório."_s,
                              panel);
    label1->setObjectName(u"Label1"_s);
    QHBoxLayout* dates = monthYearRow(panel, EdtMes, EdtAno);

    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addLayout(m_details);
    panelLayout->addWidget(label1);
    panelLayout->addLayout(dates);
    // ChkPosteriores stays null for Kind::Synthetic, and every later use checks for that.
    if (kind == Kind::Statement) {
        ChkPosteriores = new QCheckBox(u"Incluir extratos posteriores ao Mês/Ano informados"_s, panel);
        ChkPosteriores->setObjectName(u"ChkPosteriores"_s);
        panelLayout->addWidget(ChkPosteriores);
    }

    QHBoxLayout* buttons = cancelOkRow(BotCancelar, BotOk);
    connect(BotCancelar, &QPushButton::clicked, this, &StatementDialog::BotCancelarClick);
    connect(BotOk, &QPushButton::clicked, this, &StatementDialog::BotOkClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    setMinimumWidth(480); // the caption fits the title bar

    setTabOrder(EdtMes, EdtAno);
    QWidget* last = EdtAno;
    // The tab chain runs month, year, optional check box, OK, Cancelar.
    if (ChkPosteriores) {
        setTabOrder(EdtAno, ChkPosteriores);
        last = ChkPosteriores;
    }
    // Enter after the last field reaches OK before Cancelar.
    setTabOrder(last, BotOk);
    setTabOrder(BotOk, BotCancelar);
}

QLineEdit* StatementDialog::addReadOnlyField(const QString& labelName, const QString& labelText,
                                             QLineEdit* edit, const QString& editName)
{
    auto* label = new QLabel(labelText, edit->parentWidget());
    label->setObjectName(labelName);
    edit->setObjectName(editName);
    edit->setEnabled(false);
    edit->setFrame(false);
    m_details->addRow(label, edit);
    return edit;
}

int StatementDialog::exec()
{
    // When FormShow fails the dialog closes without ever being shown, and the caller gets
    // Rejected.
    if (!FormShow()) {
        close();
        return Rejected;
    }
    return FormDialog::exec();
}

void StatementDialog::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // Only a show requested by the program centres the dialog and focuses the month. A spontaneous
    // show from the window system, such as a restore, leaves both alone.
    if (!event->spontaneous()) {
        centreOnScreen();
        EdtMes->setFocus();
    }
}

bool StatementDialog::FormShow()
{
    ClearControls(this, {QString()});
    return true;
}

void StatementDialog::BotCancelarClick()
{
    close();
}

bool StatementDialog::fieldsAccepted()
{
    // The && stops at the first failure, so the year is checked only once the month has passed.
    return monthAccepted(EdtMes, true) && yearAccepted(EdtAno, u"Informe o Ano de referência."_s);
}

void StatementDialog::BotOkClick()
{
    if (!fieldsAccepted())
        return;
    // Without the check box the flag is false and posteriores is "0".
    const bool later = ChkPosteriores && ChkPosteriores->isChecked();
    if (ChkPosteriores)
        ChkPosteriores->setProperty("tag", later ? 1 : 0);
    // run is called while the dialog is still open. Only afterwards does close() delete it.
    run(EdtMes->text(), EdtAno->text(), later ? u"1"_s : u"0"_s);
    close();
}
