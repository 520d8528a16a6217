/*
 * Builds the merchant picker, which lists one item per line of the session's ListaConveniados and
 * turns the chosen line into a MerchantChoice. Each show made by code refills the list, selects
 * the first row and centres the dialog. Selecionar, Enter or a double-click checks the current
 * row, takes the merchant code from that line, stores it with the session's provider and company
 * codes in the static choice shared by every picker, and accepts. reject() refuses the first close
 * while no choice has been made in this run.
 */
#include "reports/pickers/FrmSelecionarConveniado.h"

#include "net/Session.h"
#include "util/Messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmSelecionarConveniado::TFrmSelecionarConveniado(const Session& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(u"FrmSelecionarConveniado"_s);
    setWindowTitle(u"Selecionar Conveniado"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* label1 = new QLabel(u"Lista de Conveniados:"_s, this);
    label1->setObjectName(u"Label1"_s);
    LstConv = new QListWidget(this);
    LstConv->setObjectName(u"LstConv"_s);
    label1->setBuddy(LstConv);
    BotSelecionar = new QPushButton(u"Selecionar"_s, this);
    BotSelecionar->setObjectName(u"BotSelecionar"_s);
    // Enter in the list chooses.
    BotSelecionar->setDefault(true);
    connect(BotSelecionar, &QPushButton::clicked, this, &TFrmSelecionarConveniado::BotSelecionarClick);
    connect(LstConv, &QListWidget::itemDoubleClicked, this, &TFrmSelecionarConveniado::BotSelecionarClick);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BotSelecionar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(LstConv, 1);
    layout->addLayout(bottom);
    setFixedSize(520, 360);
}

// A function-local static, built on first use and kept for the whole run, so every picker reads
// and overwrites the same choice.
MerchantChoice& TFrmSelecionarConveniado::choice()
{
    static MerchantChoice c;
    return c;
}

// CNPJ is characters 20 to 37 and the name starts at 38. mid() past the end of the line gives an
// empty string, so a line shorter than 20 characters becomes " - ".
QString TFrmSelecionarConveniado::merchantItem(const QString& line)
{
    return line.mid(20, 18) + u" - "_s + line.mid(38, 100);
}

void TFrmSelecionarConveniado::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows that come from the window system, such as restoring a minimized window, skip this
    // block, so the list and its selection stay as the operator left them.
    if (!event->spontaneous()) {
        FormShow();
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
        LstConv->setFocus();
    }
}

void TFrmSelecionarConveniado::FormShow()
{
    LstConv->clear();
    // Blank lines too, so that item i is always line i.
    for (const QString& line : m_session.ListaConveniados)
        LstConv->addItem(merchantItem(line));
    // Selecting the first row means Enter chooses it at once. An empty list leaves the current row
    // at -1, which BotSelecionarClick refuses.
    if (LstConv->count() > 0)
        LstConv->setCurrentRow(0);
}

void TFrmSelecionarConveniado::BotSelecionarClick()
{
    const int row = LstConv->currentRow();
    // The current row can be unselected, for example after a ctrl-click. The size check also
    // covers a session list that shrank after FormShow filled the list.
    if (row < 0 || !LstConv->item(row)->isSelected() || row >= m_session.ListaConveniados.size()) {
        msg::information(u"Selecione um Conveniado da Lista"_s);
        return;
    }
    // The merchant code is the five characters from position 8. A line shorter than 9 characters
    // gives an empty code and takes the branch below.
    const QString code = m_session.ListaConveniados[row].mid(8, 5);
    if (code.trimmed().isEmpty()) {
        // A blank line names no merchant: the close guard's message.
        msg::information(u"Deve ser selecionado um conveniado."_s);
        return;
    }
    // The provider and company codes are copied now, so a later change of login does not alter a
    // choice already made.
    choice() = {m_session.PrseCodigo, m_session.PejuCodigo, code};
    accept();
}

void TFrmSelecionarConveniado::reject()
{
    // The choice is static but m_warned belongs to this picker, so each new picker warns once.
    // After any choice exists, closing passes straight through and the old choice stays.
    if (choice().merchantCode.isEmpty() && !m_warned) {
        m_warned = true;
        msg::information(u"Deve ser selecionado um conveniado."_s);
        LstConv->setFocus();
        return;
    }
    QDialog::reject();
}
