/*
 * The main window builds its menu from menuTable and adds a button panel, a background picture and
 * a three-panel status bar. It owns the report viewer, the wait window and the site access, which
 * shares m_session. Items run commands by object name through a table of member functions.
 * runCommand raises the window after each command. LogarOperador fills the status panels, then
 * FormShow shows only the items named in the session's permission list. The first Move, Resize or
 * Show after the frame is known shrinks the window so its outer size matches kOuterSize.
 */
#include "app/FrmMenu.h"

#include "app/Artwork.h"
#include "app/FrmAguardeResposta.h"
#include "app/FrmLoginOperador.h"
#include "app/MenuTable.h"
#include "config/FrmParametrosIni.h"
#include "net/HttpSiteAccess.h"
#include "net/OperatorLogin.h"
#include "reports/requests/FrmRelatorioSolicitacoesPorMesAno.h"
#include "reports/viewer/FrmVisualizadorRelatorios.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

using Handler = void (TFrmMenu::*)();

// The command of each item that has one; the other items do nothing.
const QHash<QString, Handler>& commandHandlers()
{
    // Built once. The keys are item object names; the viewer item's key differs from its handler's
    // name.
    static const QHash<QString, Handler> handlers = {
        {u"SolicitaesporMsAno1"_s, &TFrmMenu::SolicitaesporMsAno1Click},
        {u"ExtratodeComprasdoAssociadoTodos1"_s, &TFrmMenu::ExtratodeComprasdoAssociadoTodos1Click},
        {u"ExtratodeComprasdoAssociadoporAssociado1"_s,
         &TFrmMenu::ExtratodeComprasdoAssociadoporAssociado1Click},
        {u"ExtratodeComprasporConveniadoTodos1"_s, &TFrmMenu::ExtratodeComprasporConveniadoTodos1Click},
        {u"ExtratodeComprasporconveniadoporConveniado1"_s,
         &TFrmMenu::ExtratodeComprasporconveniadoporConveniado1Click},
        {u"SintticodeComprasdaAssociaoporAssociado1"_s,
         &TFrmMenu::SintticodeComprasdaAssociaoporAssociado1Click},
        {u"RelatriodeCaixaporData1"_s, &TFrmMenu::RelatriodeCaixaporData1Click},
        {u"SintticodeComprasdaAssociaoporConveniado1"_s,
         &TFrmMenu::SintticodeComprasdaAssociaoporConveniado1Click},
        {u"ComprovanteVendaEstorno1"_s, &TFrmMenu::ComprovanteVendaEstorno1Click},
        {u"Associados2"_s, &TFrmMenu::Associados2Click},
        {u"Bloqueados1"_s, &TFrmMenu::Bloqueados1Click},
        {u"Ativos1"_s, &TFrmMenu::Ativos1Click},
        {u"Todos1"_s, &TFrmMenu::Todos1Click},
        {u"Bloqueados2"_s, &TFrmMenu::Bloqueados2Click},
        {u"Ativos2"_s, &TFrmMenu::Ativos2Click},
        {u"Todos2"_s, &TFrmMenu::Todos2Click},
        {u"TrocardeOperador1"_s, &TFrmMenu::TrocardeOperador1Click},
        {u"ParametrosdeInicializao1"_s, &TFrmMenu::ParametrosdeInicializao1Click},
        {u"Visualizarrelatriosalvoemdisco1"_s, &TFrmMenu::Visualizador1Click},
        {u"ArquivodeExportaoparaFolhadePagamento1"_s, &TFrmMenu::ArquivodeExportaoparaFolhadePagamento1Click},
        {u"Sair1"_s, &TFrmMenu::Sair1Click},
    };
    return handlers;
}

// Indexed by panel 0 to 2. The texts are initial placeholders, and panel 2's width is also its
// minimum in setPanelText.
constexpr int kPanelWidths[] = {100, 350, 50};
const char16_t* const kPanelTexts[] = {u"CaopNumero", u"Responsavel", u"Perfil"};

} // namespace

TFrmMenu::TFrmMenu(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(u"FrmMenu"_s);
    setWindowTitle(u"Qarn-Cliente"_s);
    setFont(QFont(u"MS Sans Serif"_s, 8));
    createMenu();
    createButtons();
    createStatusBar();
    // The wait window is created before the site access, which keeps its pointer and a reference
    // to m_session; setSiteAccess may later replace m_site.
    m_viewer = std::make_unique<TFrmVisualizadorRelatorios>();
    m_wait = std::make_unique<TFrmAguardeResposta>();
    m_site = std::make_unique<HttpSiteAccess>(m_session, m_wait.get());
    // kOuterSize is first taken as the inner size; fitOuterSize corrects it once the frame is
    // known.
    resize(kOuterSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // FormCreate's title replaces the one set at the start.
    FormCreate();
}

TFrmMenu::~TFrmMenu() = default;

void TFrmMenu::FormCreate()
{
    m_session.ListaResposta.clear();
    m_session.ListaConveniados.clear();
    m_session.ListaPermissoes.clear();
    m_session.Conectado = false;
    setWindowTitle(u"Qarn-Cliente v1.5"_s);
}

void TFrmMenu::createMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(u"MainMenu1"_s);
    // A child looks up its parent by name, so the table must list a submenu before its items. An
    // unknown parent gives null, which places the entry on the bar.
    QHash<QString, QMenu*> submenus;
    for (const MenuEntry& e : menuTable()) {
        const QString parentName = QString::fromUtf16(e.parent);
        const QString name = QString::fromUtf16(e.name);
        const QString caption = QString::fromUtf16(e.caption);
        QMenu* parentMenu = submenus.value(parentName);
        QAction* item = nullptr;
        if (e.submenu) {
            auto* menu = new QMenu(caption, parentMenu ? static_cast<QWidget*>(parentMenu) : bar);
            submenus.insert(name, menu);
            item = menu->menuAction();
            if (parentMenu)
                parentMenu->addMenu(menu);
            else
                bar->addMenu(menu);
        } else if (caption == u"-") {
            item = parentMenu->addSeparator();
        } else {
            item = new QAction(caption, parentMenu ? static_cast<QObject*>(parentMenu) : this);
            if (parentMenu)
                parentMenu->addAction(item);
            else
                bar->addAction(item);
            connectCommand(item);
        }
        // Every entry, submenu actions and separators included, is named and recorded. A duplicate
        // name leaves m_byName holding the last one.
        item->setObjectName(name);
        item->setProperty("menuParent", parentName);
        m_items.append(item);
        m_byName.insert(name, item);
    }
}

void TFrmMenu::connectCommand(QAction* item)
{
    // The name is read when the item fires, not when it is connected.
    connect(item, &QAction::triggered, this, [this, item] { trigger(item->objectName()); });
}

void TFrmMenu::trigger(const QString& name)
{
    // An unknown name yields a null handler, so nothing runs.
    if (const Handler handler = commandHandlers().value(name))
        runCommand(handler);
}

void TFrmMenu::runCommand(void (TFrmMenu::*handler)())
{
    (this->*handler)();
    // Brings the window forward after a command's dialogs close, unless it is hidden.
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

bool TFrmMenu::event(QEvent* event)
{
    const QEvent::Type t = event->type();
    // Tried on each move, resize or show until it succeeds once; after that the flag skips it.
    if (!m_outerSizeFitted && (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show))
        fitOuterSize();
    return QMainWindow::event(event);
}

void TFrmMenu::fitOuterSize()
{
    const QWindow* window = windowHandle();
    if (!window)
        return;
    const QMargins frame = window->frameMargins();
    // isNull means every margin is zero.
    if (frame.isNull())
        return; // no frame yet (or none at all, as offscreen)
    m_outerSizeFitted = true;
    // For instance, margins of 4,23,4,4 take 8 off the width and 27 off the height.
    resize(kOuterSize.shrunkBy(frame));
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - QRect(QPoint(), kOuterSize).center());
}

void TFrmMenu::createButtons()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pnlBotoes = new QFrame(central);
    m_pnlBotoes->setObjectName(u"PnlBotoes"_s);
    m_pnlBotoes->setFixedHeight(44);
    m_pnlBotoes->setFrameShape(QFrame::StyledPanel);

    m_botCaixa = new QToolButton(m_pnlBotoes);
    m_botCaixa->setObjectName(u"BotCaixa"_s);
    m_botCaixa->setAutoRaise(true);
    m_botCaixa->setGeometry(4, 3, 38, 37);
    m_botCaixa->setIcon(QIcon(artwork::cashGlyph()));
    m_botCaixa->setIconSize(QSize(37, 38));
    m_botCaixa->setToolTip(u"Relatório de Caixa por Data"_s);
    connect(m_botCaixa, &QToolButton::clicked, this, &TFrmMenu::BotCaixaClick);

    m_botParIni = new QToolButton(m_pnlBotoes);
    m_botParIni->setObjectName(u"BotParIni"_s);
    m_botParIni->setAutoRaise(true);
    m_botParIni->setGeometry(547, 3, 38, 37);
    m_botParIni->setText(u"P"_s);
    QFont pFont(u"Times New Roman"_s);
    pFont.setPixelSize(29);
    pFont.setBold(true);
    m_botParIni->setFont(pFont);
    m_botParIni->setToolTip(u"Parametros de Inicialização"_s);
    connect(m_botParIni, &QToolButton::clicked, this, &TFrmMenu::BotParIniClick);

    auto* image = new QLabel(central);
    image->setObjectName(u"Image1"_s);
    image->setPixmap(artwork::background());
    // The Ignored policy keeps the 997 x 612 pixmap from setting the window's minimum size; the
    // picture stretches to whatever room is left.
    image->setScaledContents(true);
    image->setMinimumSize(1, 1);
    image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    layout->addWidget(m_pnlBotoes);
    layout->addWidget(image, 1);
    setCentralWidget(central);
}

void TFrmMenu::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(u"StatusBar1"_s);
    bar->setFixedHeight(19);
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(QString::fromUtf16(kPanelTexts[i]), bar);
        panel->setFixedWidth(kPanelWidths[i]);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        bar->addWidget(panel);
        m_panels.append(panel);
        // The full text is kept apart from the label, because panel 2 may show it shortened.
        m_panelTexts.append(panel->text());
    }
}

QString TFrmMenu::panelText(int panel) const
{
    // An index out of range gives an empty string.
    return m_panelTexts.value(panel);
}

void TFrmMenu::setPanelText(int panel, const QString& text)
{
    if (panel < 0 || panel >= m_panels.size())
        return;
    m_panelTexts[panel] = text;
    QLabel* label = m_panels[panel];
    if (panel != 2) {
        label->setText(text);
        return;
    }
    // The login record pads the profile with blanks: they take no room.
    qsizetype end = text.size();
    // Trailing blanks are cut only to measure. A label that fits still gets the text as given.
    while (end > 0 && text[end - 1].isSpace())
        --end;
    const QString whole = text.first(end);
    // With a frame width of 1 and no margin, this is 8. A 30-pixel profile then wants 38 and gets
    // the minimum 50. A profile wanting more than kProfilePanelMaxWidth is cut with an ellipsis,
    // and its whole text goes to the tooltip.
    const int frame = 2 * (label->frameWidth() + label->margin()) + 6;
    const int wanted = label->fontMetrics().horizontalAdvance(whole) + frame;
    if (wanted <= kProfilePanelMaxWidth) {
        label->setFixedWidth(std::max(wanted, kPanelWidths[2]));
        label->setText(text);
        label->setToolTip(QString());
        return;
    }
    label->setFixedWidth(kProfilePanelMaxWidth);
    label->setText(label->fontMetrics().elidedText(whole, Qt::ElideRight, kProfilePanelMaxWidth - frame));
    label->setToolTip(whole);
}

void TFrmMenu::setSiteAccess(std::unique_ptr<SiteAccess> site)
{
    m_site = std::move(site);
}

bool TFrmMenu::GetSite(const QString& suffix, ResponseLines& lines)
{
    // Without site access this fails without asking anything.
    return m_site && m_site->GetSite(suffix, lines);
}

bool TFrmMenu::LogarOperador(const QString& card, const QString& digest)
{
    if (!m_site)
        return false;
    LoginPanels panels;
    // The file-wide LogarOperador does the exchange and fills the session; the panels are touched
    // only on success.
    if (!::LogarOperador(*m_site, m_session, card, digest, &panels))
        return false;
    setPanelText(1, panels.responsavel);
    setPanelText(2, panels.perfil);
    setPanelText(0, panels.caopNumero);
    // Items are refreshed right away from the session's permission list.
    FormShow();
    return true;
}

void TFrmMenu::FormShow()
{
    // Everything hidden first, so nothing of an earlier operator survives.
    for (QAction* item : std::as_const(m_items))
        item->setVisible(false);
    // Each trimmed line is matched case-insensitively against every descendant's name. Only the
    // first match counts: it shows an item only if it is one of m_items, so a line matching some
    // other object first shows nothing.
    for (const QString& line : std::as_const(m_session.ListaPermissoes)) {
        const QString name = line.trimmed();
        if (name.isEmpty())
            continue;
        const QList<QObject*> all = findChildren<QObject*>();
        for (QObject* o : all) {
            if (o->objectName().compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (auto* item = qobject_cast<QAction*>(o); item && m_items.contains(item))
                item->setVisible(true);
            break;
        }
    }
}

QStringList TFrmMenu::visibleItemNames() const
{
    QStringList names;
    for (const QAction* item : m_items) {
        // Reflects setVisible, whether or not the menu is open.
        if (item->isVisible())
            names << item->objectName();
    }
    return names;
}

void TFrmMenu::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // As in the login dialog, a restore from minimised does not rerun FormShow.
    if (!event->spontaneous())
        FormShow();
}

void TFrmMenu::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closing the main window ends the event loop.
    QCoreApplication::quit();
}

void TFrmMenu::SolicitaesporMsAno1Click()
{
    if (!m_site)
        return;
    // The dialog is parented to this window and runs modally.
    auto* dialog = new TFrmRelatorioSolicitacoesPorMesAno(*m_site, m_session, this);
    dialog->exec();
}

void TFrmMenu::TrocardeOperador1Click()
{
    // The dialog deletes itself once closed; closing it without a login ends the program through
    // its terminate hook.
    auto* login = new TFrmLoginOperador(this, this);
    login->exec();
}

void TFrmMenu::ParametrosdeInicializao1Click()
{
    auto* dialog = new TFrmParametrosIni(this);
    dialog->exec();
}

void TFrmMenu::Visualizador1Click()
{
    m_viewer->preview(this);
}

void TFrmMenu::Sair1Click()
{
    close();
}

void TFrmMenu::BotCaixaClick()
{
    // The buttons run through runCommand like menu items, so the window is raised afterwards too.
    runCommand(&TFrmMenu::RelatriodeCaixaporData1Click);
}

void TFrmMenu::BotParIniClick()
{
    runCommand(&TFrmMenu::ParametrosdeInicializao1Click);
}
