/*
 * A modal dialog for picking one member. The user chooses to search by name, CPF or card number.
 * The search sends the session's provider and client codes with the typed value to
 * PesquisarAssociado.php, and the hits fill a list from which one is chosen. The chosen member's
 * five-character code goes into a static string shared by every instance, which this file writes
 * only on a choice. Enter follows the focus: from an edit it searches, from the list it selects.
 * Closing with no code chosen warns once before the dialog may close.
 */
#include "reports/pickers/FrmSelecionarAssociado.h"

#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "net/SiteAccess.h"
#include "util/Conversions.h"
#include "util/FormHelpers.h"
#include "util/MaskEdit.h"
#include "util/Messages.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmSelecionarAssociado::TFrmSelecionarAssociado(SiteAccess& site, Session& session, QWidget* parent)
    : QDialog(parent)
    , m_site(site)
    , m_session(session)
{
    setObjectName(u"FrmSelecionarAssociado"_s);
    setWindowTitle(u"Selecionar Associado"_s);
    // Fixed size with only a title and a close button; the close button goes through reject().
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* panel = new QFrame(this);
    panel->setObjectName(u"Panel1"_s);
    panel->setFrameShape(QFrame::StyledPanel);

    GrpPesquisa = new QGroupBox(u"Informe o nome, ou CPF, ou o Número do Cartão do Associado."_s, panel);
    GrpPesquisa->setObjectName(u"GrpPesquisa"_s);
    kinds = new QButtonGroup(this);
    auto* grid = new QGridLayout(GrpPesquisa);
    // Button ids 0, 1 and 2 follow this order and match the kind numbers of searchQuery and
    // GrpPesquisaClick: 0 name, 1 CPF, 2 card.
    const QStringList kindNames{u"Nome"_s, u"CPF"_s, u"Cartão"_s};
    for (int k = 0; k < kindNames.size(); ++k) {
        auto* radio = new QRadioButton(kindNames[k], GrpPesquisa);
        radio->setObjectName(u"GrpPesquisa"_s + kindNames[k]);
        kinds->addButton(radio, k);
        grid->addWidget(radio, k, 0);
    }
    // Name is the starting kind, as FormShow shows only the name edit.
    kinds->button(0)->setChecked(true);
    EdtNome = new QLineEdit(GrpPesquisa);
    EdtNome->setObjectName(u"EdtNome"_s);
    EdtCpf = new TMaskEdit(GrpPesquisa);
    EdtCpf->setObjectName(u"EdtCpf"_s);
    EdtCpf->setEditMask(u"000\\.000\\.000\\-00;1;_"_s);
    // 14 is a CPF's 11 digits plus the mask's three separators; the card's 19 below is 16 digits
    // plus three dots.
    EdtCpf->setMaxLength(14);
    EdtCartaoCredito = new TMaskEdit(GrpPesquisa);
    EdtCartaoCredito->setObjectName(u"EdtCartaoCredito"_s);
    EdtCartaoCredito->setEditMask(u"0000\\.0000\\.0000\\.0000;1;_"_s);
    EdtCartaoCredito->setMaxLength(19);
    grid->addWidget(EdtNome, 0, 1);
    grid->addWidget(EdtCpf, 1, 1);
    grid->addWidget(EdtCartaoCredito, 2, 1);
    grid->setColumnStretch(1, 1);
    connect(kinds, &QButtonGroup::idClicked, this, &TFrmSelecionarAssociado::GrpPesquisaClick);

    BotLimpar = new QPushButton(u"Limpar"_s, panel);
    BotLimpar->setObjectName(u"BotLimpar"_s);
    BotPesquisar = new QPushButton(u"Pesquisar"_s, panel);
    BotPesquisar->setObjectName(u"BotPesquisar"_s);
    auto* searchButtons = new QHBoxLayout;
    searchButtons->addStretch();
    searchButtons->addWidget(BotLimpar);
    searchButtons->addWidget(BotPesquisar);

    auto* label1 = new QLabel(u"Lista de Associados:"_s, panel);
    label1->setObjectName(u"Label1"_s);
    LstAsso = new QListWidget(panel);
    LstAsso->setObjectName(u"LstAsso"_s);
    label1->setBuddy(LstAsso);

    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(GrpPesquisa);
    panelLayout->addLayout(searchButtons);
    panelLayout->addWidget(label1);
    panelLayout->addWidget(LstAsso, 1);

    BotSelecionar = new QPushButton(u"Selecionar"_s, this);
    BotSelecionar->setObjectName(u"BotSelecionar"_s);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BotSelecionar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addLayout(bottom);
    setFixedSize(520, 420);

    // Only the edits and the list make a button the default one.
    for (QPushButton* b : {BotLimpar, BotPesquisar, BotSelecionar})
        b->setAutoDefault(false);
    connect(BotLimpar, &QPushButton::clicked, this, &TFrmSelecionarAssociado::BotLimparClick);
    connect(BotPesquisar, &QPushButton::clicked, this, &TFrmSelecionarAssociado::BotPesquisarClick);
    connect(BotSelecionar, &QPushButton::clicked, this, &TFrmSelecionarAssociado::BotSelecionarClick);
    connect(LstAsso, &QListWidget::itemDoubleClicked, this, &TFrmSelecionarAssociado::BotSelecionarClick);
    // The edits and the list report their focus changes to eventFilter, which moves the default
    // button.
    for (QWidget* w : {static_cast<QWidget*>(EdtNome), static_cast<QWidget*>(EdtCpf),
                       static_cast<QWidget*>(EdtCartaoCredito), static_cast<QWidget*>(LstAsso)})
        w->installEventFilter(this);

    setTabOrder(EdtNome, EdtCpf);
    setTabOrder(EdtCpf, EdtCartaoCredito);
    setTabOrder(EdtCartaoCredito, BotPesquisar);
    setTabOrder(BotPesquisar, BotLimpar);
    setTabOrder(BotLimpar, LstAsso);
    // Tab runs through the edits, the search buttons and the list, then back to the first kind
    // button; hidden edits are skipped.
    setTabOrder(LstAsso, kinds->button(0));
}

TFrmSelecionarAssociado::~TFrmSelecionarAssociado() = default;

// One code for every instance and every run; BotSelecionarClick writes it, and reject reads it to
// decide whether to warn.
QString& TFrmSelecionarAssociado::chosenMemberCode()
{
    static QString code;
    return code;
}

void TFrmSelecionarAssociado::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for resets and centres the dialog; a spontaneous one, such as a
    // restore from minimised, keeps the search and hits.
    if (!event->spontaneous()) {
        FormShow();
        // With a 1920×1040 available area at the origin, the 520×420 dialog's top-left lands at
        // 700,310.
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
        EdtNome->setFocus();
    }
}

void TFrmSelecionarAssociado::FormShow()
{
    ClearControls(this, {QString()});
    EdtNome->setVisible(true);
    EdtCpf->setVisible(false);
    EdtCartaoCredito->setVisible(false);
}

void TFrmSelecionarAssociado::GrpPesquisaClick(int kind)
{
    QWidget* const edits[] = {EdtNome, EdtCpf, EdtCartaoCredito};
    // An id outside 0..2 would index past the array, so it changes nothing.
    if (kind < 0 || kind > 2)
        return;
    for (int k = 0; k < 3; ++k)
        edits[k]->setVisible(k == kind);
    edits[kind]->setFocus();
}

bool TFrmSelecionarAssociado::eventFilter(QObject* watched, QEvent* event)
{
    // An edit losing the focus clears its default before the list gains it, so moving to the list
    // hands Enter from Pesquisar to Selecionar.
    const bool enter = event->type() == QEvent::FocusIn;
    if (enter || event->type() == QEvent::FocusOut) {
        // The edits make Enter search, the list makes it choose.
        QPushButton* button = watched == LstAsso ? BotSelecionar : BotPesquisar;
        button->setDefault(enter);
    }
    // The filter only watches: each event goes on unchanged.
    return QDialog::eventFilter(watched, event);
}

// Clears all three edits, hidden ones too; the hits and the chosen code stay.
void TFrmSelecionarAssociado::BotLimparClick()
{
    EdtNome->clear();
    EdtCpf->clear();
    EdtCartaoCredito->clear();
}

// Any kind but 1 or 2 falls back to the name search, including -1 if no button were checked.
QString TFrmSelecionarAssociado::searchQuery(int kind) const
{
    QueryBuilder query(u"PesquisarAssociado.php"_s);
    query.add(u"PrseCodigo", m_session.PrseCodigo).add(u"PejuCodigo", m_session.PejuCodigo);
    // Typed text is percent-encoded where the query is built: a blank
    // reaches the server as %20, once.
    switch (kind) {
    case 1:
        return query.add(u"CPF", EdtCpf->Text()).toString();
    case 2:
        return query.add(u"CacrNumero", EdtCartaoCredito->Text()).toString();
    default:
        return query.add(u"Nome", EdtNome->text()).toString();
    }
}

// Each answer line is cut at fixed places: 5 characters, then 14, then up to 100. "00042", 14
// characters and "MARIA" give "00042 - <14 characters> - MARIA", and BotSelecionarClick reads the
// code back as the first five.
QString TFrmSelecionarAssociado::memberItem(const QString& line)
{
    return line.mid(0, 5) + u" - "_s + line.mid(5, 14) + u" - "_s + line.mid(19, 100);
}

void TFrmSelecionarAssociado::BotPesquisarClick()
{
    // The answer lands in the session's shared ListaResposta; once GetSite succeeds, every path
    // below clears it.
    ResponseLines& lines = m_session.ListaResposta;
    if (!m_site.GetSite(searchQuery(kinds->checkedId()), lines))
        return;
    // A first line of "Ok" marks success. Otherwise the second line is the server's message, or
    // the generic text when there is none, as with an empty answer.
    if (lines.value(0) != u"Ok"_s) {
        msg::information(lines.size() > 1 ? lines.at(1) : msg::invalidAnswerText());
        lines.clear();
        return;
    }
    // The old hits go only after a good answer, so a failed search keeps the previous list.
    LstAsso->clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i);
        // Blank lines add no item.
        if (!trimText(line).isEmpty())
            LstAsso->addItem(memberItem(line));
    }
    lines.clear(); // the list box has them now
    // The list takes the focus with no hit chosen: Enter then asks for one,
    // and the first arrow key chooses the first hit.
    if (LstAsso->count() > 0) {
        LstAsso->setFocus();
        // Through the view, not the list: the view then no longer makes its
        // first item current whenever it takes the focus back.
        LstAsso->setCurrentIndex(QModelIndex());
    }
}

void TFrmSelecionarAssociado::BotSelecionarClick()
{
    const QListWidgetItem* item = LstAsso->currentItem();
    // A current item is not enough: it must also be selected, as after a search leaves no current
    // index.
    if (!item || !item->isSelected()) {
        msg::information(u"Selecione um Associado da Lista"_s);
        return;
    }
    // The first five characters of the item are the member code, as memberItem lays them out.
    chosenMemberCode() = item->text().left(5);
    accept();
}

void TFrmSelecionarAssociado::reject()
{
    // With no code chosen, the first close warns and keeps the dialog open, and a second close
    // goes through. Since the code is static, a choice from an earlier run lets it close at once.
    if (chosenMemberCode().isEmpty() && !m_warned) {
        m_warned = true;
        msg::information(u"Deve ser selecionado um associado."_s);
        LstAsso->setFocus();
        return;
    }
    QDialog::reject();
}
