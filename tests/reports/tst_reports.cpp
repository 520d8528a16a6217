/*
 * Tests the answer grid, the parser for the report script's answers, and the requests-per-month
 * report built on them. ReportAnswer::load fills a ReportGrid from the answer's lines, and
 * TFrmQrpSolicitacoes prepares pages from that grid, breaking the page whenever the four-column
 * group key changes. It also exercises the month and year dialog that starts the report and the
 * blank viewer report. The report's parameters and its moduleState are static and outlive any
 * report object, so ReportFixture resets both before each test.
 */
#include "support/FakeSite.h"

#include "net/Session.h"
#include "reportengine/PreviewDialog.h"
#include "reports/protocol/ReportAnswer.h"
#include "reports/protocol/ReportGrid.h"
#include "reports/requests/FrmQrpSolicitacoes.h"
#include "reports/requests/FrmRelatorioSolicitacoesPorMesAno.h"
#include "reports/viewer/FrmVisualizadorRelatorios.h"
#include "support/MessageRecorder.h"
#include "support/ModalDialog.h"
#include "support/PageText.h"
#include "support/PreviewHook.h"
#include "util/MaskEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row of the requests report: provider, company, CNPJ, month, then the
// request's number, date, card, service, attended date, description, answer.
QStringList row(const QString& key, const QString& number)
{
    // The four key columns (indexes 0 to 3) carry the key as a prefix, so rows with equal keys
    // form one group. The request number is at index 4.
    return {key + u"-Prestadora"_s, key + u"-Empresa"_s,  key + u"-Cnpj"_s, key + u"-Mes"_s, number,
            u"01/05/2026"_s,        u"123.456.789.012"_s, u"Serviço"_s,     u"02/05/2026"_s, u"Descrição"_s,
            u"Resposta"_s};
}

// An answer of the report script with its final row of empty cells.
QStringList answer(const QList<QStringList>& rows)
{
    // "Ok" is followed by the column count, then the cells row by row. The eleven empty cells make
    // one more row, because the loader drops the last row of a multi-row answer; loader_data shows
    // this with 22 cells keeping only the first row.
    QStringList lines{u"Ok"_s, u"11"_s};
    for (const QStringList& r : rows)
        lines += r;
    for (int i = 0; i < 11; ++i)
        lines << QString();
    return lines;
}

// For each request number (detail rows), the page (from 1) it printed on.
QString pagesOfRows(const qre::PreparedReport& prepared, const QStringList& numbers)
{
    QStringList out;
    for (const QString& n : numbers) {
        // Every page a number appears on is listed, and a number found nowhere adds nothing. This
        // is why a row printed twice would show in the result.
        for (int p = 0; p < prepared.pages.size(); ++p) {
            if (pageTexts(prepared.pages[p]).contains(n))
                out << u"%1:%2"_s.arg(n).arg(p + 1);
        }
    }
    return out.join(u' ');
}

struct ReportFixture {
    FakeSite site;
    Session session;

    ReportFixture()
    {
        session.PrseCodigo = u"001"_s;
        session.PejuCodigo = u"00002"_s;
        // moduleState is cleared so a group header row left by an earlier test does not carry
        // over. The month is "05", the year "2026", and no card is set.
        TFrmQrpSolicitacoes::moduleState() = {};
        TFrmQrpSolicitacoes::setParams({u"05"_s, u"2026"_s, QString()});
    }
};

} // namespace

class TestReports : public QObject {
    Q_OBJECT
private slots:
    void grid();
    void loader_data();
    void loader();
    void groups_data();
    void groups();
    void headerOfEachGroup();
    void secondGenerationReusesTheGrid();
    void emptyFirstKeyUsesEarlierHeaderRow();
    void refusalsCancelTheRun_data();
    void refusalsCancelTheRun();
    void dialogChecks_data();
    void dialogChecks();
    void viewerStartsWithOneBlankLetterPage();
    void savedCopiesNameColumnsAndShowOnlyWhatPrints();
};

void TestReports::grid()
{
    ReportGrid g;
    // A new grid is 1 x 1. Setting a count of zero or less clamps it back to 1.
    QCOMPARE(g.rowCount(), 1);
    QCOMPARE(g.colCount(), 1);
    g.setRowCount(0);
    g.setColCount(-5);
    QCOMPARE(g.rowCount(), 1);
    QCOMPARE(g.colCount(), 1);
    g.setColCount(3);
    g.setRowCount(2);
    g.setCell(2, 1, u"x"_s);
    QCOMPARE(g.cell(2, 1), u"x"_s);
    QCOMPARE(g.cell(0, 0), QString());
    // The arguments are column then row, and a cell outside the grid reads as empty.
    QCOMPARE(g.cell(7, 9), QString());
    g.setColCount(2);
    // Shrinking the column count drops the cells beyond it.
    QCOMPARE(g.cell(2, 1), QString());
}

void TestReports::loader_data()
{
    QTest::addColumn<QStringList>("lines");
    // Status 0 is accepted, 1 is a refusal with its message, and 2 is an answer that cannot be
    // read.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("rows"); // each row's cells joined by '|'
    // Seven cells at width 3 make rows 1-3 and 4-6. The short row with "7" is dropped.
    QTest::newRow("short last row dropped")
        << QStringList{u"Ok"_s, u"3"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s} << 0
        << QString() << QStringList{u"1|2|3"_s, u"4|5|6"_s};
    QStringList eleven{u"Ok"_s, u"11"_s};
    for (int i = 1; i <= 11; ++i)
        eleven << QString::number(i);
    QTest::newRow("one row stays") << eleven << 0 << QString() << QStringList{u"1|2|3|4|5|6|7|8|9|10|11"_s};
    QStringList twentyTwo = eleven;
    for (int i = 12; i <= 22; ++i)
        twentyTwo << QString::number(i);
    QTest::newRow("second row dropped")
        << twentyTwo << 0 << QString() << QStringList{u"1|2|3|4|5|6|7|8|9|10|11"_s};
    // A count with no cells still gives one row of two empty cells, and the "keep" cell is
    // overwritten.
    QTest::newRow("no cells") << QStringList{u"Ok"_s, u"2"_s} << 0 << QString() << QStringList{u"|"_s};
    // The count is 1 with the cells " a " and "". The first row keeps its blanks and the empty
    // last row is dropped.
    QTest::newRow("cells kept untrimmed")
        << QStringList{u"Ok"_s, u"1"_s, u" a "_s, u""_s} << 0 << QString() << QStringList{u" a "_s};
    // Only the exact "Ok" is accepted, and any other first line is read as a refusal. On a refusal
    // or an unreadable answer, the grid keeps "keep".
    QTest::newRow("OK is a refusal") << QStringList{u"OK"_s, u"Sem dados."_s} << 1 << u"Sem dados."_s
                                     << QStringList{u"keep"_s};
    QTest::newRow("ok is a refusal") << QStringList{u"ok"_s, u"x"_s} << 1 << u"x"_s << QStringList{u"keep"_s};
    QTest::newRow("Erro") << QStringList{u"Erro"_s, u"Mês inválido."_s} << 1 << u"Mês inválido."_s
                          << QStringList{u"keep"_s};
    const QString invalid = u"Resposta inválida do servidor."_s;
    QTest::newRow("empty body") << QStringList{} << 2 << invalid << QStringList{u"keep"_s};
    QTest::newRow("refusal without message")
        << QStringList{u"Erro"_s} << 2 << invalid << QStringList{u"keep"_s};
    QTest::newRow("Ok alone") << QStringList{u"Ok"_s} << 2 << invalid << QStringList{u"keep"_s};
    QTest::newRow("count not a number")
        << QStringList{u"Ok"_s, u"abc"_s, u"1"_s} << 2 << invalid << QStringList{u"keep"_s};
    QTest::newRow("count zero") << QStringList{u"Ok"_s, u"0"_s, u"1"_s} << 2 << invalid
                                << QStringList{u"keep"_s};
    QTest::newRow("count negative") << QStringList{u"Ok"_s, u"-3"_s, u"1"_s} << 2 << invalid
                                    << QStringList{u"keep"_s};
    // The count must be a positive number within a bound, and 2000000000 is outside it.
    QTest::newRow("count absurd") << QStringList{u"Ok"_s, u"2000000000"_s, u"1"_s} << 2 << invalid
                                  << QStringList{u"keep"_s};
}

void TestReports::loader()
{
    QFETCH(QStringList, lines);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QStringList, rows);
    ReportGrid grid;
    // "keep" is seeded first, so the rows show whether load replaced the grid or left it alone.
    grid.setCell(0, 0, u"keep"_s);
    const ReportAnswer a = ReportAnswer::load(ResponseLines::fromText(lines), grid);
    QCOMPARE(int(a.status), status);
    QCOMPARE(a.message, message);
    QStringList got;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.colCount(); ++c)
            cells << grid.cell(c, r);
        got << cells.join(u'|');
    }
    QCOMPARE(got, rows);
}

void TestReports::groups_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("pages");
    // Rows with equal keys in a row share a page.
    QTest::newRow("one group") << QList<QStringList>{row(u"K1"_s, u"n1"_s), row(u"K1"_s, u"n2"_s)}
                               << u"n1:1 n2:1"_s;
    // A key that returns after another group starts a new page. It does not rejoin its earlier
    // group.
    QTest::newRow("K1 K1 K2 K1") << QList<QStringList>{row(u"K1"_s, u"n1"_s), row(u"K1"_s, u"n2"_s),
                                                       row(u"K2"_s, u"n3"_s), row(u"K1"_s, u"n4"_s)}
                                 << u"n1:1 n2:1 n3:2 n4:3"_s;
    QStringList blank = row(u"A"_s, u"n2"_s);
    // The key is compared after trimming, so a leading blank does not split the group.
    blank[0] = u" A-Prestadora"_s;
    QTest::newRow("surrounding blanks ignored")
        << QList<QStringList>{row(u"A"_s, u"n1"_s), blank} << u"n1:1 n2:1"_s;
    QStringList ab = row(u"X"_s, u"n1"_s);
    ab[0] = u"AB"_s;
    ab[1] = u"C"_s;
    QStringList a = row(u"X"_s, u"n2"_s);
    a[0] = u"A"_s;
    a[1] = u"BC"_s;
    // The key columns are concatenated without a separator, so "AB"+"C" equals "A"+"BC" and both
    // rows group together.
    QTest::newRow("keys concatenated without separator") << QList<QStringList>{ab, a} << u"n1:1 n2:1"_s;
}

void TestReports::groups()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, pages);
    ReportFixture f;
    f.site.answers = {{true, answer(rows)}};
    TFrmQrpSolicitacoes report(f.site, f.session);
    const std::optional<qre::PreparedReport> prepared = report.QuickRep1.prepare();
    QVERIFY(prepared);
    QStringList numbers;
    for (const QStringList& r : rows)
        numbers << r[4];
    QCOMPARE(pagesOfRows(*prepared, numbers), pages);
    // There must be exactly one request, carrying month, year and the login values.
    QCOMPARE(
        f.site.suffixes,
        QStringList{u"GerarRelatorio.php?RelCodigo=1&Mes=05&Ano=2026&PrseCodigo=001&PejuCodigo=00002"_s});
}

void TestReports::headerOfEachGroup()
{
    ReportFixture f;
    f.site.answers = {{true, answer({row(u"K1"_s, u"n1"_s), row(u"K2"_s, u"n2"_s)})}};
    TFrmQrpSolicitacoes report(f.site, f.session);
    const std::optional<qre::PreparedReport> prepared = report.QuickRep1.prepare();
    QVERIFY(prepared);
    QCOMPARE(prepared->pages.size(), 2);
    for (int p = 0; p < 2; ++p) {
        const QStringList texts = pageTexts(prepared->pages[p]);
        const QString key = p == 0 ? u"K1"_s : u"K2"_s;
        // Each page's header shows its own group's four key values, not those of the first group.
        for (const QString& suffix : {u"-Prestadora"_s, u"-Empresa"_s, u"-Cnpj"_s, u"-Mes"_s})
            QVERIFY2(texts.contains(key + suffix), qPrintable(texts.join(u',')));
        QVERIFY(texts.contains(u"Relatório de Solicitações por Mês"_s));
        QVERIFY(texts.contains(u"Resposta à solicitação"_s));
    }
}

void TestReports::secondGenerationReusesTheGrid()
{
    ReportFixture f;
    f.site.answers = {{true, answer({row(u"K1"_s, u"n1"_s), row(u"K1"_s, u"n2"_s)})}};
    TFrmQrpSolicitacoes report(f.site, f.session);
    const auto first = report.QuickRep1.prepare();
    // The second prepare finds the grid already filled and sends no request.
    const auto second = report.QuickRep1.prepare();
    QVERIFY(first && second);
    QCOMPARE(f.site.suffixes.size(), 1);
    QCOMPARE(pagesOfRows(*second, {u"n1"_s, u"n2"_s}), u"n1:1 n2:1"_s);
    // The grid holds the rows; the answer itself is not kept past its load.
    QVERIFY(f.session.ListaResposta.isEmpty());

    // An empty result leaves cell (0, 0) empty: the next generation asks again.
    ReportFixture g;
    // "Ok" with count 11 and no cells leaves one empty row. Cell (0, 0) is then empty, so every
    // prepare asks again, which uses both scripted answers.
    g.site.answers = {{true, {u"Ok"_s, u"11"_s}}, {true, {u"Ok"_s, u"11"_s}}};
    TFrmQrpSolicitacoes empty(g.site, g.session);
    const auto once = empty.QuickRep1.prepare();
    QVERIFY(once);
    QCOMPARE(once->pages.size(), 1);
    QVERIFY(empty.QuickRep1.prepare());
    QCOMPARE(g.site.suffixes.size(), 2);
}

void TestReports::emptyFirstKeyUsesEarlierHeaderRow()
{
    ReportFixture f;
    f.site.answers = {{true, answer({row(u"K1"_s, u"n1"_s), row(u"K2"_s, u"n2"_s), row(u"K3"_s, u"n3"_s)})}};
    {
        // The block destroys the first report. The value checked next is module state, which
        // outlives the report object.
        TFrmQrpSolicitacoes first(f.site, f.session);
        QVERIFY(first.QuickRep1.prepare());
    }
    // The last group header row of the three-group run is row 2.
    QCOMPARE(TFrmQrpSolicitacoes::moduleState().groupHeaderRow, 2);
    QStringList noKey = row(QString(), u"m1"_s);
    // The first two rows have only blank keys.
    for (int c = 0; c < 4; ++c)
        noKey[c] = u"  "_s;
    f.site.answers = {{true, answer({noKey, noKey, row(u"Z"_s, u"m3"_s)})}};
    TFrmQrpSolicitacoes second(f.site, f.session);
    const auto prepared = second.QuickRep1.prepare();
    QVERIFY(prepared);
    // The first page's header comes from row 2, the group header row the
    // earlier run left behind; row 2 then starts a group without a break.
    QVERIFY(pageTexts(prepared->pages[0]).contains(u"Z-Empresa"_s));
    QCOMPARE(prepared->pages.size(), 1);
}

void TestReports::refusalsCancelTheRun_data()
{
    QTest::addColumn<FakeSite::Answer>("reply");
    QTest::addColumn<QStringList>("messages");
    // A failed site access, a refusal and an unreadable answer each make prepare return nothing
    // and show one message.
    QTest::newRow("site access fails") << FakeSite::Answer{false, {}} << QStringList{u"failure"_s};
    QTest::newRow("refusal") << FakeSite::Answer{true, {u"Erro"_s, u"Nenhuma solicitação no período."_s}}
                             << QStringList{u"Nenhuma solicitação no período."_s};
    QTest::newRow("broken answer") << FakeSite::Answer{true, {u"Ok"_s, u"x"_s}}
                                   << QStringList{u"Resposta inválida do servidor."_s};
}

void TestReports::refusalsCancelTheRun()
{
    QFETCH(FakeSite::Answer, reply);
    QFETCH(QStringList, messages);
    MessageRecorder recorder;
    ReportFixture f;
    f.site.answers = {reply};
    TFrmQrpSolicitacoes report(f.site, f.session);
    QVERIFY(!report.QuickRep1.prepare());
    QCOMPARE(recorder.texts(), messages);
}

void TestReports::dialogChecks_data()
{
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("query");
    // The month and year go into the query as typed, before the login values.
    const QString q = u"GerarRelatorio.php?RelCodigo=1&Mes=%1&Ano=%2&PrseCodigo=001&PejuCodigo=00002"_s;
    QTest::newRow("month and year") << u"5"_s << u"2026"_s << QString() << QString() << QString()
                                    << q.arg(u"5"_s, u"2026"_s);
    // An empty month is accepted and sent empty.
    QTest::newRow("empty month asks for the year")
        << QString() << u"2026"_s << QString() << QString() << QString() << q.arg(QString(), u"2026"_s);
    QTest::newRow("no year") << u"5"_s << u"  "_s << QString() << u"Informe o Ano das solicitações."_s
                             << u"EdtAno"_s << QString();
    QTest::newRow("two-digit year") << u"5"_s << u"26"_s << QString() << u"Informe o Ano com 4 digitos."_s
                                    << u"EdtAno"_s << QString();
    QTest::newRow("letter in the year")
        << u"5"_s << u"20a6"_s << QString() << u"O ano deve ser um número inteiro de 4 digitos."_s
        << u"EdtAno"_s << QString();
    // A leading blank passes the year check and is sent encoded as %20.
    QTest::newRow("leading blank accepted, sent")
        << QString() << u" 200"_s << QString() << QString() << QString() << q.arg(QString(), u"%20200"_s);
    QTest::newRow("trailing blank refused")
        << QString() << u"200 "_s << QString() << u"O ano deve ser um número inteiro de 4 digitos."_s
        << u"EdtAno"_s << QString();
    QTest::newRow("month 0") << u"0"_s << u"2026"_s << QString()
                             << u"O mês deve ser um número inteiro entre 1 e 12."_s << u"EdtMes"_s
                             << QString();
    QTest::newRow("month 13") << u"13"_s << u"2026"_s << QString()
                              << u"O mês deve ser um número inteiro entre 1 e 12."_s << u"EdtMes"_s
                              << QString();
    QTest::newRow("letter in the month") << u"1a"_s << u"2026"_s << QString()
                                         << u"Mês deve ser um número inteiro."_s << u"EdtMes"_s << QString();
    // The card is typed as digits, and the mask adds the dots that are then sent.
    QTest::newRow("full card sent with its dots")
        << u"5"_s << u"2026"_s << u"123456789012"_s << QString() << QString()
        << q.arg(u"5"_s, u"2026"_s) + u"&CaopNumero=123.456.789.012"_s;
    // A partly typed card fails the mask, and focus goes to the card field.
    QTest::newRow("partly filled card")
        << u"5"_s << u"2026"_s << u"1234"_s << u"Invalid input value.  Use escape key to abandon changes"_s
        << u"EdtCartaoOperacao"_s << QString();
}

void TestReports::dialogChecks()
{
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    QFETCH(QString, card);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, query);
    MessageRecorder recorder;
    ReportFixture f;
    f.site.answers = {{true, answer({row(u"K1"_s, u"n1"_s)})}};
    int previews = 0;
    const PreviewHook hook([&](GridReport& report, QWidget*) {
        ++previews;
        QVERIFY(report.QuickRep1.prepare());
    });

    QPointer<TFrmRelatorioSolicitacoesPorMesAno> dialog =
        new TFrmRelatorioSolicitacoesPorMesAno(f.site, f.session);
    // "99" is set before showing, to show that showing the dialog empties the month.
    dialog->EdtMes->setText(u"99"_s); // emptied when shown
    dialog->show();
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(dialog->EdtMes->text(), QString());
    dialog->EdtMes->setText(mes);
    dialog->EdtAno->setText(ano);
    if (!card.isEmpty()) {
        dialog->EdtCartaoOperacao->setFocus();
        // Key clicks, unlike setText, go through the mask, which inserts the separators.
        QTest::keyClicks(dialog->EdtCartaoOperacao, card);
    }
    // The recorder is cleared so only the messages from OK are compared.
    recorder.clear();
    dialog->BotOk->click();

    if (message.isEmpty()) {
        QCOMPARE(recorder.texts(), QStringList{});
        QCOMPARE(previews, 1);
        QCOMPARE(f.site.suffixes, QStringList{query});
        // On success the dialog previews once, sends exactly the expected query and then deletes
        // itself.
        QTRY_VERIFY(dialog.isNull());
    } else {
        QCOMPARE(recorder.texts(), QStringList{message});
        QCOMPARE(previews, 0);
        QVERIFY(f.site.suffixes.isEmpty());
        // On a refused entry the dialog stays open with focus on the field named by the row, and
        // nothing is sent. The test deletes the dialog itself.
        QVERIFY(dialog->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        delete dialog;
    }
}

void TestReports::savedCopiesNameColumnsAndShowOnlyWhatPrints()
{
    ReportFixture f;
    // These parameters replace the fixture's. The month "5" appears as "05" in the file name
    // below.
    TFrmQrpSolicitacoes::setParams({u"5"_s, u"2026"_s, u"123.456.789.012"_s});
    f.site.answers = {{true, answer({row(u"K1"_s, u"n1"_s)})}};
    TFrmQrpSolicitacoes report(f.site, f.session);
    std::optional<qre::PreparedReport> prepared;
    const PreviewHook hook([&](GridReport& shown, QWidget*) { prepared = shown.QuickRep1.prepare(); });
    report.preview();
    QVERIFY(prepared);
    // The saved copy's name: the title and the parameters.
    QCOMPARE(report.QuickRep1.fileName, u"Relatório de Solicitações por Mês 05-2026 123.456.789.012"_s);
    // The captions the heading strips cover are not on the page.
    const QStringList texts = pageTexts(prepared->pages.at(0));
    QVERIFY(texts.contains(u"Data Atendimento"_s));
    // The double-spaced caption lies under a heading strip and must not reach the page.
    QVERIFY2(!texts.contains(u"Data de  Atendimento"_s), qPrintable(texts.join(u',')));
    // The rows for a spreadsheet: named columns, in the order they print.
    const QList<QStringList> rows = report.QuickRep1.rowsProvider();
    // There is one heading row plus one row per data row.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0),
             (QStringList{u"Prestadora do Serviço"_s, u"Empresa Cliente"_s, u"CNPJ"_s,
                          u"Mês/Ano de Solicitação"_s, u"Número"_s, u"Data da Solicitação"_s,
                          u"Data Atendimento"_s, u"Número do Cartão de Operação"_s,
                          u"Tipo do serviço solicitado"_s, u"Descrição"_s, u"Resposta à solicitação"_s}));
    // Cells follow the printed order, not the answer's: the attended date (answer index 8) comes
    // right after the request date.
    QCOMPARE(rows.at(1), (QStringList{u"K1-Prestadora"_s, u"K1-Empresa"_s, u"K1-Cnpj"_s, u"K1-Mes"_s, u"n1"_s,
                                      u"01/05/2026"_s, u"02/05/2026"_s, u"123.456.789.012"_s, u"Serviço"_s,
                                      u"Descrição"_s, u"Resposta"_s}));
}

void TestReports::viewerStartsWithOneBlankLetterPage()
{
    TFrmVisualizadorRelatorios viewer;
    const std::optional<qre::PreparedReport> prepared = viewer.QuickRep1.prepare();
    QVERIFY(prepared);
    QCOMPARE(prepared->pages.size(), 1);
    // The one blank page is letter size, 215.9 x 279.4 mm.
    QCOMPARE(prepared->pages.at(0).paperMm, QSizeF(215.9, 279.4));
    QVERIFY(prepared->pages.at(0).items.isEmpty());

    // Its preview shows that page.
    qsizetype shownPages = -1;
    // The modal hook reads the page count from the preview dialog and rejects it, so preview
    // returns.
    onModal<qre::PreviewDialog>([&](qre::PreviewDialog* dialog) {
        shownPages = dialog->report().pages.size();
        dialog->reject();
    });
    viewer.preview();
    QCOMPARE(shownPages, 1);
}

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
