/*
 * Tests the main window: its size and status panels when created, how the profile panel fits its
 * text, the menu tree against the operators' table, and which items the permission list shows.
 * walk flattens the menu bar depth first into "captions>joined|objectName" lines, so one list
 * comparison checks captions, names, order and nesting at once. With visibleOnly, a hidden action
 * hides its whole submenu, so the list holds only the items an operator can reach.
 */
#include "AppTests.h"
#include "support/FakeSite.h"

#include "app/FrmMenu.h"
#include "config/FrmParametrosIni.h"
#include "support/MessageRecorder.h"
#include "support/ModalDialog.h"
#include "support/TestPlaces.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The menu as the operators know it: caption path, then item name.
const QStringList kExpectedMenu = {
    u"Relatórios|Relatrios1"_s,
    u"Relatórios>Simples Conferência|SimplesComferncia1"_s,
    u"Relatórios>Simples Conferência>Solicitações por Mês/Ano|SolicitaesporMsAno1"_s,
    u"Relatórios>Simples Conferência>Extrato de Compras do Associado (Todos)|ExtratodeComprasdoAssociadoTodos1"_s,
    u"Relatórios>Simples Conferência>Extrato de Compras do Associado (por Associado)|"
    u"ExtratodeComprasdoAssociadoporAssociado1"_s,
    u"Relatórios>Simples Conferência>Extrato de Compras por Conveniado (Todos)|ExtratodeComprasporConveniadoTodos1"_s,
    u"Relatórios>Simples Conferência>Extrato de Compras por conveniado (por Conveniado)|"
    u"ExtratodeComprasporconveniadoporConveniado1"_s,
    u"Relatórios>Simples Conferência>Sintético de Compras da Associação por Associado|"
    u"SintticodeComprasdaAssociaoporAssociado1"_s,
    u"Relatórios>Simples Conferência>Relatório de Caixa por Data|RelatriodeCaixaporData1"_s,
    u"Relatórios>Documentos Gerados|DocumentosGerados1"_s,
    u"Relatórios>Documentos Gerados>Fatura do Associado (Todos)|FaturadoAssociadoTodos1"_s,
    u"Relatórios>Documentos Gerados>Fatura do Associado (por Associado)|FaturadoAssociadoporAssociado1"_s,
    u"Relatórios>Documentos Gerados>Fatura do Conveniado (Todos)|FaturadoConveniadoTodos1"_s,
    u"Relatórios>Documentos Gerados>Fatura do Conveniado (por Conveniado)|FaturadoConveniadoporConveniado1"_s,
    u"Relatórios>Documentos Gerados>Sintético de Compras da Associação por Conveniado|"
    u"SintticodeComprasdaAssociaoporConveniado1"_s,
    u"Relatórios>Documentos Gerados>Solicitar Grupo de Relatórios|SolicitarGrupodeRelatrios1"_s,
    u"Relatórios>Documentos Gerados>Comprovante Venda/Estorno|ComprovanteVendaEstorno1"_s,
    u"Listas|Listas1"_s,
    u"Listas>Associados|Associados2"_s,
    u"Listas>Cartões de Operação|CartesdeOperao1"_s,
    u"Listas>Cartões de Operação>Bloqueados|Bloqueados1"_s,
    u"Listas>Cartões de Operação>Ativos|Ativos1"_s,
    u"Listas>Cartões de Operação>Todos|Todos1"_s,
    u"Listas>Cartões de Crédito|CartesdeCrdito2"_s,
    u"Listas>Cartões de Crédito>Bloqueados|Bloqueados2"_s,
    u"Listas>Cartões de Crédito>Ativos|Ativos2"_s,
    u"Listas>Cartões de Crédito>Todos|Todos2"_s,
    u"Utilitários|Utilitrios1"_s,
    u"Utilitários>Trocar de Operador|TrocardeOperador1"_s,
    u"Utilitários>Parametros de Inicialização|ParametrosdeInicializao1"_s,
    u"Utilitários>-|N2"_s,
    u"Utilitários>Visualizar relatório salvo em disco|Visualizarrelatriosalvoemdisco1"_s,
    u"Utilitários>Arquivo de Exportação para Folha de Pagamento|ArquivodeExportaoparaFolhadePagamento1"_s,
    u"Sair|Sair1"_s,
};

// Separators take "-" as their caption so they can appear in a path. The skip comes before the
// recursion, so nothing under a hidden item is listed.
void walk(const QList<QAction*>& actions, const QString& path, QStringList& out, bool visibleOnly)
{
    for (QAction* a : actions) {
        if (visibleOnly && !a->isVisible())
            continue;
        const QString caption = a->isSeparator() ? u"-"_s : a->text();
        const QString here = path.isEmpty() ? caption : path + u'>' + caption;
        out << here + u'|' + a->objectName();
        if (a->menu())
            walk(a->menu()->actions(), here, out, visibleOnly);
    }
}

// Walks from the menu bar's own actions with an empty path, so top-level entries have no '>' in
// them.
QStringList menuTree(TFrmMenu& menu, bool visibleOnly = false)
{
    QStringList out;
    walk(menu.menuBar()->actions(), QString(), out, visibleOnly);
    return out;
}

} // namespace

void TestMenu::windowAtCreation()
{
    TFrmMenu menu;
    QCOMPARE(menu.windowTitle(), u"Qarn-Cliente v1.5"_s);
    // The window's design size and placeholder panel texts, before any login.
    QCOMPARE(menu.size(), QSize(597, 480));
    QCOMPARE(menu.panelText(0), u"CaopNumero"_s);
    QCOMPARE(menu.panelText(1), u"Responsavel"_s);
    QCOMPARE(menu.panelText(2), u"Perfil"_s);
    const QList<QLabel*> panels = menu.statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(panels.size(), 3);
    // Panel widths as created; once the window is shown, the third may differ, within 50 and
    // kProfilePanelMaxWidth.
    QCOMPARE(panels[0]->width(), 100);
    QCOMPARE(panels[1]->width(), 350);
    QCOMPARE(panels[2]->width(), 50);
    QVERIFY(!menu.session().Conectado);
    QVERIFY(menu.session().ListaPermissoes.isEmpty());
    auto* p = menu.findChild<QToolButton*>(u"BotParIni"_s);
    QCOMPARE(p->text(), u"P"_s);
    QVERIFY(p->font().bold());
    QCOMPARE(p->font().pixelSize(), 29);
    // P button of the toolbar, with a bold 29-pixel letter at a fixed position in the window.
    QCOMPARE(p->geometry(), QRect(547, 3, 38, 37));
    QVERIFY(!menu.findChild<QToolButton*>(u"BotCaixa"_s)->icon().isNull());
}

void TestMenu::profilePanel_data()
{
    QTest::addColumn<QString>("profile"); // as the login record gives it, 50 characters
    QTest::addColumn<bool>("whole");
    // ADMINISTRADOR needs more than 50 pixels, so the panel must widen; the fifty-letter row does
    // not fit even the widest panel and must be elided.
    QTest::newRow("short") << u"OPERADOR"_s.leftJustified(50) << true;
    QTest::newRow("wider than the design's 50 pixels") << u"ADMINISTRADOR"_s.leftJustified(50) << true;
    QTest::newRow("fifty letters") << u"SUPERVISOR DE ATENDIMENTO AO CONVENIADO E ASSOCIAD"_s << false;
}

// The profile panel shows the whole profile, or its beginning ended with
// "…" and the whole as its tooltip; never a bare cut.
void TestMenu::profilePanel()
{
    QFETCH(QString, profile);
    QFETCH(bool, whole);
    TFrmMenu menu;
    // panelText returns what was set, padding included, whatever the label shows.
    menu.setPanelText(2, profile);
    QCOMPARE(menu.panelText(2), profile);
    auto* panel = menu.statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).at(2);
    const QString name = profile.trimmed();
    // The checks need the width the layout gives a shown window.
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(panel->width() >= 50 && panel->width() <= TFrmMenu::kProfilePanelMaxWidth);
    // The text area inside the frame, minus the label's margin on both sides: the width any shown
    // text must fit.
    const int room = panel->contentsRect().width() - 2 * panel->margin();
    if (whole) {
        QCOMPARE(panel->text().trimmed(), name);
        QVERIFY(panel->fontMetrics().horizontalAdvance(name) <= room);
        QCOMPARE(panel->toolTip(), QString());
    } else {
        // When elided, the label shows a prefix of the trimmed profile plus U+2026 that fits the
        // room, and the tooltip holds the full trimmed profile.
        QVERIFY(panel->text().endsWith(QChar(0x2026)));
        QVERIFY(name.startsWith(panel->text().chopped(1)));
        QVERIFY(panel->fontMetrics().horizontalAdvance(panel->text()) <= room);
        QCOMPARE(panel->toolTip(), name);
    }
}

void TestMenu::menuTreeMatchesTheTable()
{
    TFrmMenu menu;
    // One comparison covers every caption, object name, order and depth, hidden items included.
    QCOMPARE(menuTree(menu), kExpectedMenu);
}

void TestMenu::itemsWithoutCommandDoNothing()
{
    MessageRecorder messages;
    TFrmMenu menu;
    // These five items have no command: triggering them opens no modal dialog and records no
    // message.
    for (const QString& name :
         {u"FaturadoAssociadoTodos1"_s, u"FaturadoAssociadoporAssociado1"_s, u"FaturadoConveniadoTodos1"_s,
          u"FaturadoConveniadoporConveniado1"_s, u"SolicitarGrupodeRelatrios1"_s}) {
        menu.menuItem(name)->trigger();
        QVERIFY(!QApplication::activeModalWidget());
    }
    QVERIFY(messages.texts().isEmpty());
}

void TestMenu::permissions_data()
{
    // Each row gives the permission lines, the item names left visible, and the tree walked
    // through visible items only.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("reachable");
    QTest::newRow("nothing granted") << QStringList{} << QStringList{} << QStringList{};
    // Lines are trimmed of blanks and tabs and matched without regard to case; the canonical
    // object name is what shows.
    QTest::newRow("case and blanks ignored")
        << QStringList{u"  rELATRIOS1 \t"_s} << QStringList{u"Relatrios1"_s}
        << QStringList{u"Relatórios|Relatrios1"_s};
    // A granted item whose parent is hidden stays visible itself but cannot be reached.
    QTest::newRow("sub-item without its parent")
        << QStringList{u"SolicitaesporMsAno1"_s} << QStringList{u"SolicitaesporMsAno1"_s} << QStringList{};
    QTest::newRow("whole path")
        << QStringList{u"Relatrios1"_s, u"SimplesComferncia1"_s, u"SolicitaesporMsAno1"_s}
        << QStringList{u"Relatrios1"_s, u"SimplesComferncia1"_s, u"SolicitaesporMsAno1"_s}
        << QStringList{u"Relatórios|Relatrios1"_s, u"Relatórios>Simples Conferência|SimplesComferncia1"_s,
                       u"Relatórios>Simples Conferência>Solicitações por Mês/Ano|SolicitaesporMsAno1"_s};
    // A visible submenu with no visible items is still reachable.
    QTest::newRow("submenu without items")
        << QStringList{u"Listas1"_s, u"CartesdeOperao1"_s} << QStringList{u"Listas1"_s, u"CartesdeOperao1"_s}
        << QStringList{u"Listas|Listas1"_s, u"Listas>Cartões de Operação|CartesdeOperao1"_s};
    // Two lines naming one item make it visible once.
    QTest::newRow("a name twice") << QStringList{u"Sair1"_s, u"sair1"_s} << QStringList{u"Sair1"_s}
                                  << QStringList{u"Sair|Sair1"_s};
    // The separator N2 shows only when its own name is granted.
    QTest::newRow("separator only when named")
        << QStringList{u"Utilitrios1"_s, u"TrocardeOperador1"_s, u"N2"_s}
        << QStringList{u"Utilitrios1"_s, u"TrocardeOperador1"_s, u"N2"_s}
        << QStringList{u"Utilitários|Utilitrios1"_s, u"Utilitários>Trocar de Operador|TrocardeOperador1"_s,
                       u"Utilitários>-|N2"_s};
    // Names of non-menu components, unknown names and empty lines are ignored rather than treated
    // as errors.
    QTest::newRow("other components and empty lines ignored")
        << QStringList{u"BotCaixa"_s, QString(), u"StatusBar1"_s, u"NaoExiste"_s, u"Sair1"_s}
        << QStringList{u"Sair1"_s} << QStringList{u"Sair|Sair1"_s};
}

void TestMenu::permissions()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, reachable);
    TFrmMenu menu;
    // The permissions go straight into the session, and FormShow applies them without any login.
    menu.session().ListaPermissoes = lines;
    menu.FormShow();
    // visibleItemNames lists names in menu order, each once.
    QCOMPARE(menu.visibleItemNames(), visible);
    QCOMPARE(menuTree(menu, true), reachable);
}

void TestMenu::secondLoginRemovesFirstOperatorsItems()
{
    TFrmMenu menu;
    auto site = std::make_unique<FakeSite>();
    FakeSite* fake = site.get();
    menu.setSiteAccess(std::move(site));
    // A record too short for the panels but long enough for the codes. Each login uses two
    // answers, and only the second answer's lines set the permissions.
    const QString record = u"xx00100002"_s;
    fake->answers = {{true, {record}},
                     {true, {record, u"Relatrios1"_s, u"Listas1"_s}},
                     {true, {record}},
                     {true, {record, u"Sair1"_s}}};
    QVERIFY(menu.LogarOperador(u"111.111.111.111"_s, QString(32, u'a')));
    QCOMPARE(menu.visibleItemNames(), (QStringList{u"Relatrios1"_s, u"Listas1"_s}));
    QVERIFY(menu.LogarOperador(u"222.222.222.222"_s, QString(32, u'b')));
    // Items granted to the first operator are hidden again rather than kept alongside the second
    // operator's.
    QCOMPARE(menu.visibleItemNames(), QStringList{u"Sair1"_s});
    // Showing the window applies them again, with the same result.
    menu.show();
    QCOMPARE(menu.visibleItemNames(), QStringList{u"Sair1"_s});
}

void TestMenu::buttonsOutsideThePermissions()
{
    QTemporaryDir dir;
    qputenv(places::kConfigHome, dir.path().toLocal8Bit());
    TFrmMenu menu;
    menu.show();
    QVERIFY(menu.menuBar()->actions().size() > 0);
    // With no permissions nothing in the menu is reachable, yet both toolbar buttons stay visible
    // and usable.
    QCOMPARE(menuTree(menu, true), QStringList{});
    auto* caixa = menu.findChild<QToolButton*>(u"BotCaixa"_s);
    auto* parIni = menu.findChild<QToolButton*>(u"BotParIni"_s);
    QVERIFY(caixa->isVisible() && caixa->isEnabled());
    QVERIFY(parIni->isVisible() && parIni->isEnabled());
    bool opened = false;
    // Registered before the click: the callback receives the modal dialog and closes it, so the
    // click can return.
    onModal<TFrmParametrosIni>([&](TFrmParametrosIni* dialog) {
        opened = true;
        dialog->close();
    });
    parIni->click();
    QVERIFY(opened);
}
