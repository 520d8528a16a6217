/*
 * Drives the member and card list reports end to end against a scripted FakeSite and checks what
 * reaches the page. Each test scripts the site's answers first, then starts a list from a menu
 * command, from the member-list dialog, or by preparing a report object directly. The checks cover
 * the request suffixes the site recorded, the messages shown, the texts and positions on the
 * prepared pages, and the captions the detail band held as each row printed. Report classes take
 * their parameters through a static setParams call, which must come before the report is
 * constructed. Previews are intercepted by a PreviewHook, which prepares the report itself instead
 * of showing a window.
 */
#include "support/FakeSite.h"

#include "app/FrmMenu.h"
#include "reports/cards/FrmCartoesCreditoProvisorio.h"
#include "reports/cards/FrmQrpCartoesCreditoProvisorio.h"
#include "reports/lists/FrmListaDeAssociados.h"
#include "reports/lists/FrmQrpListaAssociadosCartoesCredito.h"
#include "reports/lists/FrmQrpListaAssociadosEnderecamento.h"
#include "reports/lists/FrmQrpListaAssociadosFinanceiro.h"
#include "reports/lists/FrmQrpListaAssociadosIdentificacao.h"
#include "reports/lists/FrmQrpListaAssociadosLocalTrabalho.h"
#include "reports/lists/FrmQrpListaCartoesCredito.h"
#include "support/MessageRecorder.h"
#include "support/ModalDialog.h"
#include "support/PageText.h"
#include "support/PreviewHook.h"
#include "util/Controls.h"
#include "util/RadioGroup.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every expected request is kPrefix, the report code, kLogin and then the list's own query. kLogin
// carries the same provider and company codes that MenuFixture puts in the session.
constexpr auto kPrefix = u"GerarRelatorio.php?RelCodigo=";
constexpr auto kLogin = u"&PrseCodigo=001&PejuCodigo=00002";

// A row of a list: provider, its code, company, CNPJ, moment of issue, then
// the list's own cells from column 5.
QStringList listRow(const QString& company, const QStringList& own, const QString& code = u"001"_s)
{
    // The five fixed cells put the list's own cells at index 5 onward. For example, listRow("A",
    // {"x"}) gives six cells with "x" at index 5. The CNPJ is derived from the company, so
    // changing the company also changes the CNPJ.
    return QStringList{u"Prestadora"_s, code, company, company + u"-CNPJ"_s, u"15/12/2026 18:30:00"_s} + own;
}

// An answer of the report script as wide as its rows.
QStringList answer(const QList<QStringList>& rows)
{
    // The column count is the width of the first row. With no rows it falls back to 6, which is
    // the width of a listRow with one own cell.
    return FakeSite::reportAnswer(rows.isEmpty() ? 6 : int(rows.first().size()), rows);
}

// Records the captions of the named labels each time the detail band prints,
// joined by '|'.
std::shared_ptr<QStringList> recordDetail(qre::Report& report, const QStringList& labels)
{
    // The list is shared with the handler, so it keeps filling after this function returns. The
    // handler captures the report by reference, so the report must outlive every prepare.
    auto lines = std::make_shared<QStringList>();
    // Assigning replaces any handler the detail band had. The captions are read just before each
    // detail print, so they hold the values the report set for that row.
    report.band(qre::BandKind::Detail)->onBeforePrint = [&report, labels, lines](qre::Band&, bool&) {
        QStringList captions;
        for (const QString& l : labels)
            captions << report.label(l)->caption;
        lines->append(captions.join(u'|'));
    };
    return lines;
}

// For each text, the page (from 1) it first prints on; 0 when it does not.
QString pagesOf(const qre::PreparedReport& prepared, const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts) {
        int found = 0;
        // The search stops at the first page that holds the text, and page numbers are stored from
        // 1. The result reads like "m1:1 m2:2", with 0 for a text that never prints.
        for (int p = 0; p < prepared.pages.size() && !found; ++p) {
            if (pageTexts(prepared.pages[p]).contains(t))
                found = p + 1;
        }
        out << u"%1:%2"_s.arg(t).arg(found);
    }
    return out.join(u' ');
}

// A scripted site inside a main window, logged in as provider 001, company 00002.
struct MenuFixture {
    // The menu owns the FakeSite once setSiteAccess takes it. The raw site pointer stays valid
    // only while the menu lives, and tests use it to script answers and read suffixes.
    TFrmMenu menu;
    FakeSite* site = nullptr;

    MenuFixture()
    {
        auto fake = std::make_unique<FakeSite>();
        site = fake.get();
        menu.setSiteAccess(std::move(fake));
        menu.session().PrseCodigo = u"001"_s;
        menu.session().PejuCodigo = u"00002"_s;
    }
};

// The first page's texts of every list the preview is asked to show.
struct PreviewCapture {
    // The hook prepares the report in place of showing it and keeps only the first page's texts. A
    // failed prepare adds nothing, so the size of firstPages counts the lists that produced pages.
    QList<QStringList> firstPages;
    PreviewHook<> hook{[this](GridReport& report, QWidget*) {
        const auto prepared = report.QuickRep1.prepare();
        if (prepared)
            firstPages << pageTexts(prepared->pages.first());
    }};
};

} // namespace

// Data-driven slots read their rows from the matching _data slot through QFETCH.
class TestLists : public QObject {
    Q_OBJECT
private slots:
    void requestAndTitle_data();
    void requestAndTitle();
    void unknownStatusKeepsTheDesignTitle();
    void pageBreakPerCompany_data();
    void pageBreakPerCompany();
    void memberKey();
    void composedLabels_data();
    void composedLabels();
    void longValuesStayInTheirBoxes_data();
    void longValuesStayInTheirBoxes();
    void refusalCancelsTheList();
    void memberListDialog();
    void provisionalDialog_data();
    void provisionalDialog();
    void labels_data();
    void labels();
    void labelTexts();
    void spreadsheetHeadingNamesTheColumnsAsPrinted();
};

void TestLists::requestAndTitle_data()
{
    // The query column holds the report code and the text after the login values, separated by
    // '|'.
    QTest::addColumn<QString>("command"); // a menu item, or "dialog" with the two choices
    QTest::addColumn<int>("information");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("query"); // after the report code and the login values
    QTest::addColumn<QString>("title");
    const QString dialog = u"dialog"_s;
    // In the dialog rows, the information choice and the order choice become Tipo and Ordem. The
    // exception is the members' credit cards choice (item 4), which asks report 4 with Tipo=2.
    QTest::newRow("identification by code") << dialog << 0 << 0 << u"2|&Tipo=0&Ordem=0"_s
                                            << u"Lista de Associados - Informações de Identificação"_s;
    QTest::newRow("addressing by name") << dialog << 1 << 1 << u"2|&Tipo=1&Ordem=1"_s
                                        << u"Lista de Associados - Informações de Endereçamento"_s;
    QTest::newRow("financial by inscrição")
        << dialog << 2 << 2 << u"2|&Tipo=2&Ordem=2"_s << u"Lista de Associados - Informações Financeiras"_s;
    QTest::newRow("workplace by name") << dialog << 3 << 1 << u"2|&Tipo=3&Ordem=1"_s
                                       << u"Lista de Associados - Informações do local de trabalho"_s;
    QTest::newRow("members' credit cards by inscrição")
        << dialog << 4 << 2 << u"4|&Tipo=2&Ordem=2"_s
        << u"Lista de Associados - Informações do Cartão de Crédito"_s;
    // Operator cards (report 3) send no Ordem at all. The credit card lists (report 4) always send
    // Ordem=3, whichever menu item is used.
    QTest::newRow("operator cards blocked, no Ordem")
        << u"Bloqueados1"_s << 0 << 0 << u"3|&Tipo=0"_s << u"Lista de Cartões de Operação - Bloqueados"_s;
    QTest::newRow("operator cards active")
        << u"Ativos1"_s << 0 << 0 << u"3|&Tipo=1"_s << u"Lista de Cartões de Operação - Ativos"_s;
    QTest::newRow("operator cards all")
        << u"Todos1"_s << 0 << 0 << u"3|&Tipo=2"_s << u"Lista de Cartões de Operação - Todos"_s;
    QTest::newRow("credit cards blocked, Ordem 3") << u"Bloqueados2"_s << 0 << 0 << u"4|&Tipo=0&Ordem=3"_s
                                                   << u"Lista de Cartões de Crédito - Bloqueados"_s;
    QTest::newRow("credit cards active")
        << u"Ativos2"_s << 0 << 0 << u"4|&Tipo=1&Ordem=3"_s << u"Lista de Cartões de Crédito - Ativos"_s;
    QTest::newRow("credit cards all")
        << u"Todos2"_s << 0 << 0 << u"4|&Tipo=2&Ordem=3"_s << u"Lista de Cartões de Crédito - Todos"_s;
}

void TestLists::requestAndTitle()
{
    QFETCH(QString, command);
    QFETCH(int, information);
    QFETCH(int, order);
    QFETCH(QString, query);
    QFETCH(QString, title);
    MessageRecorder messages;
    MenuFixture f;
    PreviewCapture previews;
    // One row with eight own cells is enough for every list to prepare a page.
    f.site->answers = {{true, answer({listRow(u"A"_s, QStringList(8, u"x"_s))})}};
    if (command == u"dialog") {
        // The dialog is parented to the menu but deleted right after OK, so no dialog outlives the
        // fixture.
        auto* d = new TFrmListaDeAssociados(*f.menu.siteAccess(), f.menu.session(), &f.menu);
        d->GrpDadosAsso->setItemIndex(information);
        d->GrpOrdem->setItemIndex(order);
        d->BotOkClick();
        delete d;
    } else {
        f.menu.trigger(command);
    }
    QCOMPARE(messages.texts(), QStringList());
    // For "2|&Tipo=0&Ordem=0" the expected request is
    // "GerarRelatorio.php?RelCodigo=2&PrseCodigo=001&PejuCodigo=00002&Tipo=0&Ordem=0". There must
    // be exactly one request.
    QCOMPARE(f.site->suffixes,
             QStringList{kPrefix + query.section(u'|', 0, 0) + kLogin + query.section(u'|', 1)});
    QCOMPARE(previews.firstPages.size(), 1);
    // The title is the first text on the first page.
    QCOMPARE(previews.firstPages.first().first(), title);
}

void TestLists::unknownStatusKeepsTheDesignTitle()
{
    FakeSite site;
    Session session;
    site.answers = {{true, answer({listRow(u"A"_s, QStringList(5, u"x"_s))})}};
    // Tipo 7 is none of the statuses 0 to 2, so no status suffix is added to the title. The
    // request still passes 7 through unchanged, with the fixed Ordem=3.
    TFrmQrpListaCartoesCredito::setParams({u"7"_s, QString()});
    TFrmQrpListaCartoesCredito report(site, session);
    const auto prepared = report.QuickRep1.prepare();
    QVERIFY(prepared);
    QCOMPARE(pageTexts(prepared->pages.first()).first(), u"Lista de Cartões de Crédito"_s);
    QVERIFY(site.suffixes.first().endsWith(u"&Tipo=7&Ordem=3"_s));
}

void TestLists::pageBreakPerCompany_data()
{
    // Rows of the financial list, named by the member in column 6.
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QStringList>("headers"); // the company in each page's header
    // The member's name sits at index 6 (own cell 1), and each row uses a fixed set of financial
    // cells.
    const auto member = [](const QString& company, const QString& name) {
        return listRow(company, {u"00001"_s, name, u"I"_s, u"A"_s, u"R"_s, u"1,00"_s, u"2,00"_s, u"1"_s});
    };
    QTest::newRow("one company, no break")
        << QList<QStringList>{member(u"A"_s, u"m1"_s), member(u"A"_s, u"m2"_s)} << u"m1:1 m2:1"_s
        << QStringList{u"A"_s};
    QTest::newRow("a page per company, none before the first")
        << QList<QStringList>{member(u"A"_s, u"m1"_s), member(u"B"_s, u"m2"_s), member(u"B"_s, u"m3"_s),
                              member(u"C"_s, u"m4"_s)}
        << u"m1:1 m2:2 m3:2 m4:3"_s << QStringList{u"A"_s, u"B"_s, u"C"_s};
    QTest::newRow("a company seen before starts again")
        << QList<QStringList>{member(u"A"_s, u"m1"_s), member(u"B"_s, u"m2"_s), member(u"A"_s, u"m3"_s)}
        << u"m1:1 m2:2 m3:3"_s << QStringList{u"A"_s, u"B"_s, u"A"_s};
    // Only the provider code (index 1) and the issue moment (index 4) change here. The company and
    // CNPJ stay equal, so both rows must stay on one page.
    QStringList otherCode = member(u"A"_s, u"m2"_s);
    otherCode[1] = u"999"_s;
    otherCode[4] = u"01/01/2000 00:00:00"_s;
    QTest::newRow("provider code and issue moment are not in the key")
        << QList<QStringList>{member(u"A"_s, u"m1"_s), otherCode} << u"m1:1 m2:1"_s << QStringList{u"A"_s};
    // With the company name unchanged and a different CNPJ (index 3), the group still changes and
    // the page breaks.
    QStringList otherCnpj = member(u"A"_s, u"m2"_s);
    otherCnpj[3] = u"other"_s;
    QTest::newRow("a new CNPJ is a new group") << QList<QStringList>{member(u"A"_s, u"m1"_s), otherCnpj}
                                               << u"m1:1 m2:2"_s << QStringList{u"A"_s, u"A"_s};
}

void TestLists::pageBreakPerCompany()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, pages);
    QFETCH(QStringList, headers);
    FakeSite site;
    Session session;
    site.answers = {{true, answer(rows)}};
    TFrmQrpListaAssociadosFinanceiro::setParams({QString(), u"0"_s});
    TFrmQrpListaAssociadosFinanceiro report(site, session);
    const auto prepared = report.QuickRep1.prepare();
    QVERIFY(prepared);
    QStringList names;
    // The names are collected from each row's index 6 so pagesOf can place them.
    for (const QStringList& r : rows)
        names << r[6];
    QCOMPARE(pagesOf(*prepared, names), pages);
    QStringList printedHeaders;
    for (const qre::PreparedPage& page : prepared->pages) {
        const QStringList texts = pageTexts(page);
        // The company's name follows the caption of the CNPJ strip.
        printedHeaders << texts.value(texts.indexOf(u"CNPJ"_s) + 1);
    }
    QCOMPARE(printedHeaders, headers);
}

void TestLists::memberKey()
{
    // Columns 5 card, 6 blocked on, 7 CPF, 8 name, 9 department, 10 code, 11 inscrição.
    const auto card = [](const QString& company, const QString& number, const QString& cpf,
                         const QString& name) {
        return listRow(company,
                       {number, QString(), cpf, name, u"Setor"_s, u"0000"_s + name.right(1), u"I"_s});
    };
    FakeSite site;
    Session session;
    // Rows c1 to c4 belong to one member, c5 starts another, and c6 repeats c5 with blanks around
    // the CPF and name.
    site.answers = {
        {true,
         answer({card(u"A"_s, u"c1"_s, u"111"_s, u"Ana 1"_s), card(u"A"_s, u"c2"_s, u"111"_s, u"Ana 1"_s),
                 card(u"A"_s, u"c3"_s, u"111"_s, u"Ana 1"_s), card(u"B"_s, u"c4"_s, u"111"_s, u"Ana 1"_s),
                 card(u"B"_s, u"c5"_s, u"111"_s, u"Ana 2"_s),
                 card(u"B"_s, u"c6"_s, u" 111 "_s, u"Ana 2 "_s)})}};
    TFrmQrpListaAssociadosCartoesCredito::setParams({u"2"_s, u"1"_s});
    TFrmQrpListaAssociadosCartoesCredito report(site, session);
    const auto lines =
        recordDetail(report.QuickRep1, {u"LblCacrNumero"_s, u"LblAssoSequencial"_s, u"LblAssoInscricao"_s,
                                        u"LblCacrRespCpf"_s, u"LblCacrRespNome"_s, u"LblCacrRespSetor"_s});
    // The member's labels are filled only on the first row of each member and left empty after
    // that. c6 stays empty, which shows the key compares trimmed values. c4 stays empty although
    // its company differs.
    const QStringList expected{u"c1|00001|I|111|Ana 1|Setor"_s,
                               u"c2|||||"_s,
                               u"c3|||||"_s,
                               u"c4|||||"_s, // a new company, the same member: no reset
                               u"c5|00002|I|111|Ana 2|Setor"_s,
                               u"c6|||||"_s};
    const auto preview = report.QuickRep1.prepare();
    QVERIFY(preview);
    QCOMPARE(*lines, expected);
    // The company change from A to B still breaks the page, which gives two pages.
    QCOMPARE(preview->pages.size(), 2);

    // Printing from the preview generates again, without a request, and
    // fills the member's labels on the same lines.
    lines->clear();
    // This second prepare stands for printing from the preview. It must rebuild the same captions
    // and pages from the data already loaded, and the site must still have only one request.
    const auto printout = report.QuickRep1.prepare();
    QVERIFY(printout);
    QCOMPARE(*lines, expected);
    QCOMPARE(site.suffixes.size(), 1);
    QCOMPARE(printout->pages.size(), preview->pages.size());
    for (int p = 0; p < preview->pages.size(); ++p)
        QCOMPARE(pageTexts(printout->pages[p]), pageTexts(preview->pages[p]));
}

void TestLists::composedLabels_data()
{
    // The dialog items are 0 identification, 1 addressing, 2 financial, 3 workplace and 4 credit
    // cards.
    QTest::addColumn<int>("list");        // the dialog's item
    QTest::addColumn<QStringList>("own"); // the cells from column 5
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    // Identification own cells: 0 sequence, 1 name, 2 CPF, 3 identity card number, 4 issuer, 6
    // father, 7 mother, 10 nationality.
    const QStringList identification{
        u"1"_s,   u"Ana"_s, u"123.456.789-00"_s, u" 12345 "_s,  u"SSP/PR"_s,    u"x"_s,
        u"Pai"_s, u"Mãe"_s, u"01/01/1980"_s,     u"Curitiba"_s, u"brasileira"_s};
    // The number is trimmed and joined to the issuer with " / ", so " 12345 " and "SSP/PR" give
    // "12345 / SSP/PR".
    QTest::newRow("identity card number / issuer")
        << 0 << identification << u"LblAssoCiNumero"_s << u"12345 / SSP/PR"_s;
    QTest::newRow("parents") << 0 << identification << u"LblFiliacao"_s << u"Pai / Mãe"_s;
    QTest::newRow("nationality, second line")
        << 0 << identification << u"LblNacionalidade"_s << u"brasileira"_s;
    // Address own cells: 2 street, 3 complement, 4 number, 5 district, 6 city, 7 postcode.
    QStringList address{u"1"_s,      u"Ana"_s,         u"Rua XV"_s,    QString(),         u"100"_s,
                        u"Centro"_s, u"Curitiba/PR"_s, u"80000-000"_s, u"41 3333-3333"_s, u"a@b.br"_s};
    // The street and number are joined by a comma, the district and city by " - ", and four spaces
    // come before the postcode.
    QTest::newRow("address without complement")
        << 1 << address << u"LblEndereco"_s << u"Rua XV,100 - Centro - Curitiba/PR    80000-000"_s;
    address[3] = u"   "_s;
    // A complement of only blanks is treated as empty, so no "Compl.:" part is added.
    QTest::newRow("address with a blank complement")
        << 1 << address << u"LblEndereco"_s << u"Rua XV,100 - Centro - Curitiba/PR    80000-000"_s;
    address[3] = u" Apto 12 "_s;
    // A non-blank complement is trimmed and appended after two spaces as "Compl.:Apto 12".
    QTest::newRow("address with a complement")
        << 1 << address << u"LblEndereco"_s
        << u"Rua XV,100 - Centro - Curitiba/PR    80000-000  Compl.:Apto 12"_s;
    // Financial own cells: 5 is the monthly limit and 7 the instalment flag.
    QStringList financial{u"1"_s,    u"Ana"_s,    u"I1"_s,       u"01/01/2020"_s,
                          QString(), u"500,00"_s, u"2.000,00"_s, u"1"_s};
    // Only a value that is "1" after trimming reads "permitido".
    QTest::newRow("instalments 1") << 2 << financial << u"LblParcelamento"_s << u"permitido"_s;
    financial[7] = u" 1 "_s;
    QTest::newRow("instalments 1 with blanks") << 2 << financial << u"LblParcelamento"_s << u"permitido"_s;
    // Empty, "0", "11" and "S" each read "não permitido".
    for (const QString& other : {u"0"_s, QString(), u"11"_s, u"S"_s}) {
        financial[7] = other;
        QTest::addRow("instalments '%s'", qPrintable(other))
            << 2 << financial << u"LblParcelamento"_s << u"não permitido"_s;
    }
    // The financial row still holds "S" from the loop, and the limit label must not depend on the
    // instalment flag.
    QTest::newRow("monthly limit") << 2 << financial << u"LblLimiteMensal"_s << u"500,00"_s;
    // Workplace own cells: 2 department, 3 job, 4 role, 5 matrícula (columns 7 to 10).
    const QStringList workplace{u"1"_s, u"Ana"_s, u"Obras"_s, u"Analista"_s, u"Chefe"_s, u"M-77"_s};
    QTest::newRow("job/role") << 3 << workplace << u"LblAssoCargoFuncao"_s << u"Analista/Chefe"_s;
    QTest::newRow("matrícula from column 10") << 3 << workplace << u"LblAssoMatricula"_s << u"M-77"_s;
    QTest::newRow("department from column 7") << 3 << workplace << u"LblAssoLotacao"_s << u"Obras"_s;
}

void TestLists::composedLabels()
{
    QFETCH(int, list);
    QFETCH(QStringList, own);
    QFETCH(QString, label);
    QFETCH(QString, text);
    MenuFixture f;
    QString printed;
    // The hook records the one label while preparing the report the dialog would preview. With one
    // data row, printed holds a single line.
    PreviewHook hook([&](GridReport& report, QWidget*) {
        const auto lines = recordDetail(report.QuickRep1, {label});
        QVERIFY(report.QuickRep1.prepare());
        printed = lines->join(u'\n');
    });
    f.site->answers = {{true, answer({listRow(u"A"_s, own)})}};
    TFrmListaDeAssociados d(*f.menu.siteAccess(), f.menu.session());
    d.GrpDadosAsso->setItemIndex(list);
    d.BotOkClick();
    QCOMPARE(printed, text);
}

void TestLists::longValuesStayInTheirBoxes_data()
{
    // The list column uses the same dialog items as composedLabels.
    QTest::addColumn<int>("list"); // the dialog's item
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<bool>("codesWhole"); // every code fits once shrunk
    QStringList long_;
    // Fifteen cells, columns 5 to 19, each start with their column number so every caption is
    // distinct. Each cell is longer than any box in the lists.
    for (int c = 5; c < 20; ++c)
        long_ << u"%1 SECRETARIA MUNICIPAL 331.990.615-16 CAMPO MOURÃO/PR"_s.arg(c);
    const char* names[] = {"identification", "addressing", "financial", "workplace", "credit cards"};
    // With every cell too long, no list is expected to print its codes whole, so codesWhole is
    // false.
    for (int list = 0; list < 5; ++list)
        QTest::addRow("%s, every cell too long", names[list]) << list << long_ << false;
    // Sequence, inscrição and CPF once printed as one string, and a card
    // number over the Lotação.
    QTest::newRow("credit cards, codes a little too wide")
        << 4
        << QStringList{u"1234.5678.9012.3456"_s,
                       u"31/12/2026 23:59:59"_s,
                       u"331.990.615-16"_s,
                       u"MARIA APARECIDA DOS SANTOS DE OLIVEIRA FERNANDES"_s,
                       u"SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO"_s,
                       u"00080100"_s,
                       u"100240331"_s}
        << true;
}

// No text of the detail line covers another. Codes, numbers and dates print
// whole in a smaller size (cut only past the smallest size); other texts
// keep their beginning and end with "…".
void TestLists::longValuesStayInTheirBoxes()
{
    QFETCH(int, list);
    QFETCH(QStringList, own);
    QFETCH(bool, codesWhole);
    MenuFixture f;
    std::optional<qre::PreparedReport> prepared;
    QStringList shrinking;
    QStringList cut;
    PreviewHook hook([&](GridReport& report, QWidget*) {
        qre::Band* detail = report.QuickRep1.band(qre::BandKind::Detail);
        // Detail labels are sorted by overflow mode into those that shrink and those that cut.
        // There is one data row, so each label is recorded once.
        detail->onBeforePrint = [&](qre::Band& band, bool&) {
            for (qre::Band::Element& element : band.elements()) {
                const auto* label = std::get_if<qre::Label>(&element);
                if (label && label->name.startsWith(u"Lbl") && !label->caption.isEmpty())
                    (label->overflow == qre::Label::Overflow::Shrink ? shrinking : cut) << label->caption;
            }
        };
        prepared = report.QuickRep1.prepare();
    });
    f.site->answers = {{true, answer({listRow(u"A"_s, own)})}};
    TFrmListaDeAssociados d(*f.menu.siteAccess(), f.menu.session());
    d.GrpDadosAsso->setItemIndex(list);
    d.BotOkClick();
    QVERIFY(prepared && !prepared->pages.isEmpty());
    QVERIFY(!shrinking.isEmpty());

    const qre::PreparedPage& page = prepared->pages.first();
    QList<qre::PageItem> line;
    QStringList shown;
    for (const qre::PageItem& item : page.items) {
        if (item.kind != qre::PageItem::Text)
            continue;
        const QString text = page.textOf(item).toString();
        const bool ended = text.endsWith(QChar(0x2026));
        // A printed text matches a caption when it ends in "…" and the caption begins with the
        // text minus that character.
        const auto begins = [&](const QString& caption) {
            return ended && caption.startsWith(text.chopped(1));
        };
        // 4 points is taken as the smallest size. Only there may a shrinking caption be printed
        // cut.
        const bool smallest = prepared->fonts[item.font].pointSize <= 4.0 + 1e-6;
        // With codesWhole set, a text from a shrinking label must not end in "…".
        if (shrinking.contains(text) || (smallest && std::ranges::any_of(shrinking, begins))) {
            QVERIFY2(!codesWhole || !ended, qPrintable(text));
        } else if (!cut.contains(text) && !std::ranges::any_of(cut, begins)) {
            continue; // the page header's
        }
        line << item;
        shown << text;
    }
    // Every recorded caption must appear exactly once among the page's texts. A missing or doubled
    // detail text fails here.
    QCOMPARE(shown.size(), shrinking.size() + cut.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        for (qsizetype j = i + 1; j < line.size(); ++j) {
            const qre::PageItem& a = line[i];
            const qre::PageItem& b = line[j];
            // Items within 2 units vertically count as one line. Their horizontal spans may touch,
            // within 1e-3, but not overlap.
            if (qAbs(a.y - b.y) > 2.0)
                continue; // not on the same line
            QVERIFY2(a.x + a.w <= b.x + 1e-3 || b.x + b.w <= a.x + 1e-3,
                     qPrintable(shown[i] + u" / "_s + shown[j]));
        }
    }
}

void TestLists::refusalCancelsTheList()
{
    MessageRecorder messages;
    MenuFixture f;
    PreviewCapture previews;
    // Answers are consumed one per request. The first is a refusal whose message is shown, and the
    // second is a failed site access, reported here as "failure".
    f.site->answers = {{true, {u"Erro"_s, u"Não há cartões de operação na situação pedida."_s}}, {false, {}}};
    f.menu.trigger(u"Ativos1"_s);
    f.menu.trigger(u"Todos1"_s);
    QCOMPARE(messages.texts(),
             (QStringList{u"Não há cartões de operação na situação pedida."_s, u"failure"_s}));
    // Neither refusal may reach the preview.
    QCOMPARE(previews.firstPages.size(), 0);
}

void TestLists::memberListDialog()
{
    MenuFixture f;
    int previews = 0;
    PreviewHook hook([&](GridReport&, QWidget*) { ++previews; });
    // The menu command shows the dialog modally.
    QString opened;
    // The modal hook records which dialog the menu opened and closes it, so trigger returns.
    onModal<QDialog>([&opened](QDialog* modal) {
        opened = modal->objectName();
        modal->close();
    });
    f.menu.trigger(u"Associados2"_s);
    QCOMPARE(opened, u"FrmListaDeAssociados"_s);

    // QPointer turns null once the dialog deletes itself, which the end of the test waits for.
    QPointer<TFrmListaDeAssociados> d =
        new TFrmListaDeAssociados(*f.menu.siteAccess(), f.menu.session(), &f.menu);
    d->show();
    QVERIFY(QTest::qWaitForWindowActive(d));
    QCOMPARE(d->windowTitle(), u"Lista de Associados"_s);
    QCOMPARE(d->GrpOrdem->title(), u"Ordenar por  "_s);
    QCOMPARE(d->GrpDadosAsso->title(), u"Selecione uma das informações abaixo:"_s);
    QCOMPARE(d->GrpDadosAsso->count(), 5);
    QCOMPARE(d->GrpDadosAsso->button(3)->text(), u"Informações do Local de Trabalho"_s);
    QCOMPARE(d->GrpOrdem->button(2)->text(), u"Inscrição"_s);
    // Both groups start on their first item.
    QCOMPARE(d->GrpDadosAsso->itemIndex(), 0);
    QCOMPARE(d->GrpOrdem->itemIndex(), 0);
    QCOMPARE(d->BotCartoesProvisorios->text(), u"Cartões Provisórios"_s);

    // Two lists one after the other; the dialog stays open and keeps the
    // choices, which showing it again does not clear.
    d->GrpDadosAsso->setItemIndex(2);
    d->GrpOrdem->setItemIndex(1);
    // OK previews and leaves the dialog open, so a second OK gives a second preview.
    d->BotOkClick();
    d->BotOkClick();
    QCOMPARE(previews, 2);
    QVERIFY(d && d->isVisible());
    // Calling FormShow again must not reset the choices made before.
    d->FormShow();
    QCOMPARE(d->GrpDadosAsso->itemIndex(), 2);
    QCOMPARE(d->GrpOrdem->itemIndex(), 1);

    // Enter moves on as Tab does; Cancelar closes and the dialog goes.
    d->GrpDadosAsso->button(2)->setFocus();
    // Return on the chosen information button moves focus to the chosen order button, which is
    // item 1 here.
    QTest::keyClick(d->GrpDadosAsso->button(2), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d->GrpOrdem->button(1));
    d->BotCancelarClick();
    // QTRY_VERIFY waits for the deferred deletion that follows Cancelar.
    QTRY_VERIFY(!d);
}

void TestLists::provisionalDialog_data()
{
    QTest::addColumn<QList<FakeSite::Answer>>("answers");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("messages");
    // Each item is the card number (own cell 0) and the name (own cell 3), joined by " - ", with
    // the name trimmed.
    const auto card = [](const QString& number, const QString& name) {
        return listRow(u"A"_s, {number, QString(), u"111"_s, name, u"Setor"_s, u"00001"_s, u"I"_s});
    };
    QTest::newRow("one item per card, in the answer's order")
        << QList<FakeSite::Answer>{{true, answer({card(u"1111.2222.3333.4444"_s, u"Ana"_s),
                                                  card(u"5555.6666.7777.8888"_s, u" Bia "_s)})}}
        << QStringList{u"1111.2222.3333.4444 - Ana"_s, u"5555.6666.7777.8888 - Bia"_s} << QStringList{};
    // After a refusal the grid still has its one empty row, which gives a single item " - " next
    // to the message.
    QTest::newRow("a refusal leaves the empty grid's one item")
        << QList<FakeSite::Answer>{{true, {u"Erro"_s, u"Não há cartões de crédito na situação pedida."_s}}}
        << QStringList{u" - "_s} << QStringList{u"Não há cartões de crédito na situação pedida."_s};
    // A failed site access leaves the list empty and shows "failure".
    QTest::newRow("no server, no items")
        << QList<FakeSite::Answer>{{false, {}}} << QStringList{} << QStringList{u"failure"_s};
}

void TestLists::provisionalDialog()
{
    QFETCH(QList<FakeSite::Answer>, answers);
    QFETCH(QStringList, items);
    QFETCH(QStringList, messages);
    MessageRecorder recorder;
    MenuFixture f;
    f.site->answers = answers;
    TFrmCartoesCreditoProvisorio d(*f.menu.siteAccess(), f.menu.session());
    // Showing the dialog is what sends the request: report 4 with Tipo=2 and Ordem=1.
    d.show();
    QCOMPARE(d.windowTitle(), u"Cartões de Crédito Provisorio"_s);
    QCOMPARE(f.site->suffixes, QStringList{kPrefix + u"4"_s + kLogin + u"&Tipo=2&Ordem=1"_s});
    QStringList shown;
    for (int i = 0; i < d.ChkCartao->count(); ++i) {
        shown << d.ChkCartao->item(i)->text();
        QVERIFY(!d.ChkCartao->isChecked(i));
    }
    QCOMPARE(shown, items);
    QCOMPARE(recorder.texts(), messages);
    // Space ticks the current card.
    if (!items.isEmpty()) {
        // The key goes to the viewport. The current item is the first, so only item 0 must become
        // checked.
        QTest::keyClick(d.ChkCartao->viewport(), Qt::Key_Space);
        QVERIFY(d.ChkCartao->isChecked(0));
    }
}

void TestLists::labels_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<QList<int>>("ticked");
    // Only ticked cards take labels, packed from the first label, so ticking 0 and 3 fills rows 1
    // and 2 of column 1.
    QTest::addColumn<QStringList>("places"); // page:column:row of each ticked card, from 1
    QTest::newRow("first and fourth") << 6 << QList<int>{0, 3} << QStringList{u"1:1:1"_s, u"1:1:2"_s};
    QTest::newRow("none") << 4 << QList<int>{} << QStringList{};
    QList<int> eleven;
    QStringList places;
    for (int i = 0; i < 11; ++i) {
        eleven << i + 1;
        // Ten labels fit on a page, five rows in each of two columns, filled column by column. For
        // example, i=7 gives "1:2:3" and i=10 gives "2:1:1".
        places << u"%1:%2:%3"_s.arg(i / 10 + 1).arg(i % 10 / 5 + 1).arg(i % 5 + 1);
    }
    QTest::newRow("eleven fill a page and start another") << 13 << eleven << places;
}

void TestLists::labels()
{
    QFETCH(int, cards);
    QFETCH(QList<int>, ticked);
    QFETCH(QStringList, places);
    ReportGrid grid;
    TCheckListBox list;
    // Twelve columns are enough for the card number, which the label reads from column 5.
    grid.setColCount(12);
    grid.setRowCount(cards);
    for (int i = 0; i < cards; ++i) {
        grid.setCell(5, i, u"card-%1"_s.arg(i));
        list.addCheckItem(u"item"_s);
    }
    for (int i : ticked)
        list.setChecked(i, true);
    TFrmQrpCartoesCreditoProvisorio report(grid, list);
    const auto prepared = report.QuickRep1.prepare();
    QVERIFY(prepared);
    // One page is needed per ten ticked cards, rounded up, and there is at least one page. For
    // example, 11 ticks give (11+9)/10 = 2 pages and none gives 1.
    QCOMPARE(prepared->pages.size(), qMax(1, int(ticked.size() + 9) / 10));

    // Where each card number prints: 18.99 mm and 12.7 mm margins, labels of
    // 95.25 x 50.8 mm, the number 3.4 mm in and 32.5 mm down.
    QStringList got;
    int texts = 0;
    for (int p = 0; p < prepared->pages.size(); ++p) {
        const qre::PreparedPage& page = prepared->pages[p];
        for (const qre::PageItem& item : page.items) {
            if (item.kind != qre::PageItem::Text)
                continue;
            ++texts;
            if (!page.textOf(item).startsWith(u"card-"))
                continue;
            // The margin and the number's offset are removed, then the rest is divided by the
            // label size. The column must come out a whole number.
            const double column = (item.x - 18.99 - 3.4) / 95.25;
            // The row value must lie just past a whole number (within a tenth of a label height),
            // so floor gives the row.
            const double row = (item.y - 12.7 - 32.5) / 50.8;
            QVERIFY2(std::abs(column - std::round(column)) < 0.01, qPrintable(QString::number(item.x)));
            QVERIFY2(row > 0 && row - std::floor(row) < 0.1, qPrintable(QString::number(item.y)));
            got << u"%1:%2:%3"_s.arg(p + 1).arg(int(std::round(column)) + 1).arg(int(std::floor(row)) + 1);
        }
    }
    QCOMPARE(got, places);
    // Every ticked card prints once, in the order of the list, and nothing else
    // prints (the other labels are empty).
    QStringList printed;
    for (const qre::PreparedPage& page : prepared->pages)
        printed += pageTexts(page).filter(u"card-"_s);
    QStringList expected;
    for (int i : ticked)
        expected << u"card-%1"_s.arg(i);
    QCOMPARE(printed, expected);
    // The count of every text item on all pages must equal the ticked cards, so the unticked
    // labels print nothing.
    QCOMPARE(texts, int(ticked.size()));
}

void TestLists::labelTexts()
{
    ReportGrid grid;
    TCheckListBox list;
    grid.setColCount(12);
    grid.setRowCount(2);
    // The cells used are 2 company, 5 card number, 6 blocked-on date and 8 name. The company and
    // card are printed trimmed.
    const QStringList blocked{u"P"_s,          u"001"_s, u" PREFEITURA "_s,
                              u"CNPJ"_s,       u"M"_s,   u" 1111.2222.3333.4444 "_s,
                              u"01/12/2026"_s, u"111"_s, u"Ana"_s};
    for (int c = 0; c < blocked.size(); ++c) {
        grid.setCell(c, 0, blocked[c]);
        // Both rows are the same except that the second has a blank date.
        grid.setCell(c, 1, c == 6 ? u"  "_s : blocked[c]);
    }
    list.addCheckItem(u"a"_s, true);
    list.addCheckItem(u"b"_s, true);
    TFrmQrpCartoesCreditoProvisorio report(grid, list);
    const auto prepared = report.QuickRep1.prepare();
    QVERIFY(prepared);
    // Only the first label gets the "Cartão Bloqueado na data:" line after the name. A date of
    // only blanks leaves it out.
    QCOMPARE(pageTexts(prepared->pages.first()),
             (QStringList{u"PREFEITURA"_s, u"1111.2222.3333.4444"_s, u"Ana"_s,
                          u"Cartão Bloqueado na data: 01/12/2026"_s, u"PREFEITURA"_s,
                          u"1111.2222.3333.4444"_s, u"Ana"_s}));
    // The picture, once per label, stretched to its box.
    QCOMPARE(prepared->images.size(), 1);
    // A single stored image is shared by both labels' picture items.
    QCOMPARE(prepared->images.first().size(), QSize(160, 159));
    QList<QRectF> pictures;
    for (const qre::PageItem& item : prepared->pages.first().items) {
        if (item.kind == qre::PageItem::Picture)
            pictures << QRectF(item.x, item.y, item.w, item.h);
    }
    QCOMPARE(pictures.size(), 2);
    // The second label is row 2 of column 1, so its picture sits 72.8 mm in and 4.2 mm down from
    // that label's corner, sized 19.1 x 18.3 mm.
    QVERIFY(std::abs(pictures[1].x() - (18.99 + 72.8)) < 0.01);
    QVERIFY(std::abs(pictures[1].y() - (12.7 + 50.8 + 4.2)) < 0.01);
    QVERIFY(std::abs(pictures[1].width() - 19.1) < 0.01 && std::abs(pictures[1].height() - 18.3) < 0.01);
}

void TestLists::spreadsheetHeadingNamesTheColumnsAsPrinted()
{
    // The identification list: two lines of labels, some of them composed
    // from two columns (the identity card, the parents), which go last by number.
    FakeSite site;
    Session session;
    // Five fixed cells plus eleven own cells give sixteen columns, and the heading must name all
    // of them.
    site.answers = {{true, answer({listRow(u"A"_s, QStringList(11, u"x"_s))})}};
    TFrmQrpListaAssociadosIdentificacao::setParams({QString(), u"1"_s});
    TFrmQrpListaAssociadosIdentificacao report(site, session);
    QVERIFY(report.QuickRep1.prepare());
    // The first row from rowsProvider is the heading. Columns printed under one label take that
    // label's caption. The others are named "Coluna N", numbered from 1, so the provider code at
    // index 1 is "Coluna 2".
    QCOMPARE(report.QuickRep1.rowsProvider().value(0),
             (QStringList{u"Emissão"_s, u"Prestadora do Serviço"_s, u"Empresa Cliente"_s, u"CNPJ"_s,
                          u"Sequencial"_s, u"Associado"_s, u"CPF"_s, u"Nascimento"_s, u"Naturalidade"_s,
                          u"Nacionalidade"_s, u"Coluna 2"_s, u"Coluna 9"_s, u"Coluna 10"_s, u"Coluna 11"_s,
                          u"Coluna 12"_s, u"Coluna 13"_s}));
}

QTEST_MAIN(TestLists)
#include "tst_lists.moc"
