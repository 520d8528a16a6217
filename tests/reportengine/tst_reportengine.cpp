/*
 * Drives the report engine from design to output. Tests build reports from bands, labels, shapes
 * and pictures, then run them through need-data and before-print callbacks into prepared pages,
 * and check where each text lands and how captions wrap, are cut or shrink. They run the
 * saved-report format through encoding, loading and saving, and feed it truncated, bit-flipped and
 * oversized files. They cover the PDF, PNG and printer exports, including cancellation, and the
 * preview dialog's navigation, loading and printing. Each slot builds its own Report, SampleReport
 * or CountedReport, so no state carries from one test to the next.
 */
#include "SampleReport.h"
#include "reportengine/PageRenderer.h"
#include "reportengine/PageView.h"
#include "reportengine/PreviewDialog.h"
#include "reportengine/QrpFile.h"
#include "reportengine/ReportExport.h"
#include "reportengine/TextMeasure.h"
#include "support/MessageRecorder.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace qre;

namespace {

// Where each text of a prepared report stands.
struct Placed {
    // Zero-based index into report.pages; the tests add one wherever they compare with printed
    // page numbers.
    qsizetype page;
    // A copy of the drawn item, in millimetres from the paper's top-left corner, as the margin and
    // points arithmetic below assumes.
    PageItem item;
    // The item's characters, resolved through its page because the items themselves only point
    // into the page text.
    QString text;
};

// Walks pages in order and each page's items in drawing order, keeping only Text items, so list
// order is the order the tests compare against; a report without pages gives an empty list.
QList<Placed> texts(const PreparedReport& report)
{
    QList<Placed> out;
    for (qsizetype p = 0; p < report.pages.size(); ++p) {
        const PreparedPage& page = report.pages.at(p);
        for (const PageItem& item : page.items) {
            // Lines, rectangles and pictures are left out, so counts here are counts of texts
            // alone.
            if (item.kind == PageItem::Text)
                out.append({p, item, page.textOf(item).toString()});
        }
    }
    return out;
}

// Builds `count` rows of five columns: group, code, description, address and amount.
QList<QStringList> sampleRows(int count, int groupSize = 1000)
{
    QList<QStringList> rows;
    for (int i = 0; i < count; ++i) {
        // Worked example with groupSize 25 and i = 27: group "Empresa 1" (27 / 25), code "00027",
        // the long description because 27 % 3 == 0, and amount "1.234,27". The code is always five
        // characters starting with '0' while i < 10000, which is how later tests spot codes. The
        // address uses CR as its line breaks.
        rows.append({u"Empresa %1"_s.arg(i / groupSize), u"%1"_s.arg(i, 5, 10, QChar(u'0')),
                     i % 3 == 0
                         ? u"Uma descrição bastante longa que quebra em várias linhas dentro do rótulo"_s
                         : u"Curta"_s,
                     u"Rua das Flores, 100\rCentro\rBrasília - DF"_s,
                     u"1.234,%1"_s.arg(i % 100, 2, 10, QChar(u'0'))});
    }
    return rows;
}

// A saved report of one page of the given paper that draws a small picture
// `draws` times over rectMm.
QByteArray pictureFile(QSizeF paperMm, int draws, const QRectF& rectMm)
{
    // Builds the prepared pages directly, with no Report and no callbacks, so paper sizes and item
    // counts the engine would never produce can still reach the decoder.
    PreparedReport report;
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    // Only one image is stored, however many items draw it.
    report.images.append(picture);
    PageItem item;
    item.kind = PageItem::Picture;
    item.x = float(rectMm.x());
    item.y = float(rectMm.y());
    item.w = float(rectMm.width());
    item.h = float(rectMm.height());
    // QList(draws, item) repeats the same picture item `draws` times on a single page that has no
    // text.
    report.pages.append(PreparedPage{paperMm, QList<PageItem>(draws, item), {}});
    // Returns the encoded bytes rather than a file, so tests hand them straight to decodeQrp.
    return encodeQrp(report);
}

// Runs an external program and returns its standard output, or an empty string on any failure.
QString tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start also fails waitForFinished, so a missing tool, a run longer than
    // 30 s and a non-zero exit all come back empty. Callers read an empty result as "tool not
    // available".
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    // Decoded as UTF-8 so that accented captions compare equal with the report's own strings.
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table of rows its
// partner slot fetches with QFETCH.
class TestReportEngine : public QObject {
    Q_OBJECT
private slots:
    void pagination_data();
    void pagination();
    void callbackOrder();
    void headerAndFooterFlagsOff();
    void printedWhenEmpty_data();
    void printedWhenEmpty();
    void previewOfReportWithoutPages();
    void headerShowsGroupOfForcedPage();
    void bandSuppressedTakesNoRoom();
    void cancelledReportHasNoPages();
    void labelLines_data();
    void labelLines();
    void growingLabelPushesNextBand();
    void labelTallerThanPageEndsWithEllipsis();
    void autoSizeKeepsAlignedEdge();
    void textWiderThanItsBox_data();
    void textWiderThanItsBox();
    void shapesAndImages();
    void roundTripRendersIdentically();
    void cancelledExportKeepsTheOldFile_data();
    void cancelledExportKeepsTheOldFile();
    void damagedFiles_data();
    void damagedFiles();
    void everyChangedByteIsRefused();
    void previousVersionLoads();
    void truncatedOrScrambledFilesNeverCrash();
    void pdfPlacesLinesWherePagesSay();
    void pdfShowsOnlyWhatThePageShows();
    void previewNavigation();
    void previewLoadReplacesPagesOrKeepsThem();
    void printGeneratesAgain();
    void previewReturnsWhenClosed();
    void paperSizeAndOrientation_data();
    void paperSizeAndOrientation();
};

// Page and column of every detail row: A4 (297 mm), margins 10 and 7, header
// 20 mm, footer 10 mm: 250 mm for details on every page.
void TestReportEngine::pagination_data()
{
    // Height of the detail band in mm. With 250 mm free on each page, rows keep fitting while
    // their running total stays at or below 250.
    QTest::addColumn<double>("detailHeight");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // Row indices before which the callback calls newPage, standing in for group changes.
    QTest::addColumn<QList<int>>("breaksBefore");
    // Column is zero-based, so "2.1" is the second column of page two.
    QTest::addColumn<QStringList>("expected"); // "page.column" per row
    QTest::addColumn<int>("pages");

    // 5 × 50 = 250 exactly, so the fifth row still fits. Rows 5 to 9 go to page two and row 10
    // starts page three.
    QTest::newRow("exact fit: five rows of 50 mm per page")
        << 50.0 << 1 << 11 << QList<int>{}
        << QStringList{u"1.0"_s, u"1.0"_s, u"1.0"_s, u"1.0"_s, u"1.0"_s, u"2.0"_s,
                       u"2.0"_s, u"2.0"_s, u"2.0"_s, u"2.0"_s, u"3.0"_s}
        << 3;
    // 5 × 50.01 = 250.05 > 250, so only four rows fit on each page.
    QTest::newRow("one hundredth over: four rows per page")
        << 50.01 << 1 << 6 << QList<int>{}
        << QStringList{u"1.0"_s, u"1.0"_s, u"1.0"_s, u"1.0"_s, u"2.0"_s, u"2.0"_s} << 2;
    // Breaks before rows 2 and 3 give pages holding rows 0–1, then row 2, then rows 3–5.
    QTest::newRow("group changes force pages")
        << 50.0 << 1 << 6 << QList<int>{2, 3}
        << QStringList{u"1.0"_s, u"1.0"_s, u"2.0"_s, u"3.0"_s, u"3.0"_s, u"3.0"_s} << 3;
    // A 300 mm band never fits in 250 mm, yet each row is still placed, alone on its own page.
    QTest::newRow("band taller than a page: one per page")
        << 300.0 << 1 << 3 << QList<int>{} << QStringList{u"1.0"_s, u"2.0"_s, u"3.0"_s} << 3;
    // Two columns of five rows on page one, then the remaining two rows start page two in column
    // 0.
    QTest::newRow("two columns filled down then across")
        << 50.0 << 2 << 12 << QList<int>{}
        << QStringList{u"1.0"_s, u"1.0"_s, u"1.0"_s, u"1.0"_s, u"1.0"_s, u"1.1"_s,
                       u"1.1"_s, u"1.1"_s, u"1.1"_s, u"1.1"_s, u"2.0"_s, u"2.0"_s}
        << 2;
    // newPage before row 1 moves to a fresh page at column 0 instead of the free second column.
    QTest::newRow("forced page in two columns starts at column one")
        << 50.0 << 2 << 3 << QList<int>{1} << QStringList{u"1.0"_s, u"2.0"_s, u"2.0"_s} << 2;
    // With no rows, the default printedWhenEmpty still yields one page with its header and footer.
    QTest::newRow("empty data: one page") << 50.0 << 1 << 0 << QList<int>{} << QStringList{} << 1;
}

void TestReportEngine::pagination()
{
    QFETCH(double, detailHeight);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QList<int>, breaksBefore);
    QFETCH(QStringList, expected);
    QFETCH(int, pages);

    Report report;
    report.page.paper = PaperSize::A4;
    report.page.topMargin = 10;
    report.page.bottomMargin = 7;
    report.page.leftMargin = 5;
    report.page.rightMargin = 5;
    report.page.columns = columns;
    report.page.columnSpacing = 4;
    // Header and footer carry the fixed captions "H" and "F", so the loop below can tell them from
    // row numbers.
    report.addBand(BandKind::PageHeader, u"QRBand1"_s, 20)
        .addLabel(u"LblHeader"_s, QRectF(0, 0, 50, 5), u"H"_s);
    report.addBand(BandKind::Detail, u"QRBand2"_s, detailHeight).addLabel(u"LblRow"_s, QRectF(0, 0, 20, 5));
    report.addBand(BandKind::PageFooter, u"QRBand3"_s, 10)
        .addLabel(u"LblFooter"_s, QRectF(0, 0, 50, 5), u"F"_s);
    int next = 0;
    // Returning without setting moreData ends the data; the test expects the flag to arrive false.
    report.onNeedData = [&](Report& sender, bool& moreData) {
        if (next >= rows)
            return;
        // newPage runs inside the callback, before the caption of the row it precedes is set.
        if (breaksBefore.contains(next))
            sender.newPage();
        sender.setCaption(u"LblRow"_s, QString::number(next++));
        moreData = true;
    };

    const std::optional<PreparedReport> prepared = report.prepare();
    QVERIFY(prepared);
    QCOMPARE(prepared->pages.size(), pages);
    // Usable width is 210 − 5 − 5 = 200 mm. For two columns each is (200 − 4) / 2 = 98 mm wide, so
    // the pitch is 102 and column 1 starts at x = 107. For one column the pitch is 204, and every
    // x of 5 rounds to column 0.
    const double pitch = (200.0 - (columns - 1) * 4.0) / columns + 4.0;
    QStringList placed;
    QList<int> headers, footers;
    for (const Placed& text : texts(*prepared)) {
        if (text.text == u"H"_s)
            headers << int(text.page);
        else if (text.text == u"F"_s)
            footers << int(text.page);
        else
            placed << u"%1.%2"_s.arg(text.page + 1).arg(qRound((text.item.x - 5.0) / pitch));
    }
    QCOMPARE(placed, expected);
    // Header and footer are both expected on every page, first and last included, when the flags
    // keep their defaults.
    QList<int> everyPage;
    for (int p = 0; p < pages; ++p)
        everyPage << p;
    QCOMPARE(headers, everyPage);
    QCOMPARE(footers, everyPage);
}

void TestReportEngine::callbackOrder()
{
    // Three rows in two groups, A and B, so two pages.
    SampleReport sample({{u"A"_s, u"1"_s}, {u"A"_s, u"2"_s}, {u"B"_s, u"3"_s}});
    QVERIFY(sample.report.prepare());
    // The report's before-print comes first, and the page header only follows the first need-data
    // call. The footer closes group A before the second page's header.
    const QStringList expected{u"before"_s, u"need:1"_s, u"header"_s, u"detail"_s, u"need:0"_s, u"detail"_s,
                               u"need:0"_s, u"footer"_s, u"header"_s, u"detail"_s, u"need:0"_s, u"footer"_s};
    QCOMPARE(sample.log, expected);

    // A second generation runs every callback again, from the first row.
    sample.log.clear();
    // A second prepare must replay the same sequence, so the sample starts again from its first
    // row.
    const std::optional<PreparedReport> again = sample.report.prepare();
    QVERIFY(again);
    QCOMPARE(sample.log, expected);
    QCOMPARE(again->pages.size(), 2);
}

void TestReportEngine::headerAndFooterFlagsOff()
{
    // Three groups give three pages.
    SampleReport sample({{u"A"_s, u"1"_s}, {u"B"_s, u"2"_s}, {u"C"_s, u"3"_s}});
    sample.report.page.pageHeaderOnFirstPage = false;
    sample.report.page.pageFooterOnLastPage = false;
    const std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared);
    QCOMPARE(prepared->pages.size(), 3);
    // The first page opens with a detail and no header, and the last ends after need:0 with no
    // footer; the middle page keeps both.
    const QStringList expected{u"before"_s, u"need:1"_s, u"detail"_s, u"need:0"_s, u"footer"_s, u"header"_s,
                               u"detail"_s, u"need:0"_s, u"footer"_s, u"header"_s, u"detail"_s, u"need:0"_s};
    QCOMPARE(sample.log, expected);
}

void TestReportEngine::printedWhenEmpty_data()
{
    QTest::addColumn<bool>("printedWhenEmpty");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::newRow("on, no rows: one page") << true << 0 << 1;
    // Off with no rows: prepare still succeeds, but with an empty page list.
    QTest::newRow("off, no rows: no page") << false << 0 << 0;
    QTest::newRow("off, one row: one page") << false << 1 << 1;
    // Two rows: CountedReport forces a page before the second row, so there are two pages.
    QTest::newRow("off, two groups: two pages") << false << 2 << 2;
}

// A header, a detail and a footer band; one detail row per entry of
// `rows`, each a group of its own. The need-data callback says "no more"
// itself once the rows are used up.
struct CountedReport {
    // Wires a header, a detail and a footer band, with callbacks that count and hand out rows.
    explicit CountedReport(int rowCount)
        : rows(rowCount)
    {
        // The lambdas capture `this`, so a CountedReport must stay where it was constructed; a
        // copy would still update the original's counters.
        report.addBand(BandKind::PageHeader, u"QRBand1"_s, 20).onBeforePrint = [this](Band&, bool&) {
            ++headers;
        };
        report.addBand(BandKind::Detail, u"QRBand2"_s, 5).addLabel(u"LblRow"_s, QRectF(0, 0, 20, 5));
        report.addBand(BandKind::PageFooter, u"QRBand3"_s, 10).onBeforePrint = [this](Band&, bool&) {
            ++footers;
        };
        // Resetting `next` at the start of each run lets prepare be called again with all rows
        // available, as the preview's regenerate function does.
        report.onBeforePrint = [this](Report&, bool&) { next = 0; };
        report.onNeedData = [this](Report& sender, bool& moreData) {
            // moreData is set on every call, so this report does not depend on the flag's incoming
            // value.
            moreData = next < rows;
            if (!moreData)
                return;
            // Every row after the first starts a new page, so `rows` rows make `rows` pages.
            if (next > 0)
                sender.newPage();
            sender.setCaption(u"LblRow"_s, QString::number(next++));
        };
    }
    // The report under test; its callbacks refer back to the counters below.
    Report report;
    // Number of rows the need-data callback hands out.
    int rows;
    // Index of the next row, also used as that row's caption.
    int next = 0;
    // Times the page header's before-print ran; one per page when nothing is suppressed.
    int headers = 0;
    int footers = 0;
};

void TestReportEngine::printedWhenEmpty()
{
    QFETCH(bool, printedWhenEmpty);
    QFETCH(int, rows);
    QFETCH(int, pages);
    CountedReport counted(rows);
    QVERIFY(counted.report.page.printedWhenEmpty); // every report makes a page unless told
    // Only after checking the default does the row's value overwrite it.
    counted.report.page.printedWhenEmpty = printedWhenEmpty;
    const std::optional<PreparedReport> prepared = counted.report.prepare();
    QVERIFY(prepared); // an empty report is not a cancelled one
    QCOMPARE(prepared->pages.size(), pages);
    // Each page has its header and its footer, however many there are.
    QCOMPARE(counted.headers, pages);
    QCOMPARE(counted.footers, pages);
}

void TestReportEngine::previewOfReportWithoutPages()
{
    // Zero rows with printedWhenEmpty off gives a successful prepare with no pages.
    CountedReport counted(0);
    counted.report.page.printedWhenEmpty = false;
    std::optional<PreparedReport> prepared = counted.report.prepare();
    QVERIFY(prepared && prepared->pages.isEmpty());

    QTemporaryDir dir;
    QString error;
    // The export refuses a report without pages and reports a message instead of writing an empty
    // PDF.
    QVERIFY(!counted.report.exportPdf(dir.filePath(u"vazio.pdf"_s), &error));
    QCOMPARE(error, u"o relatório não tem páginas"_s);
    QVERIFY(!QFile::exists(dir.filePath(u"vazio.pdf"_s)));

    // The dialog takes the pages. The regenerate lambda can run prepare again because
    // CountedReport resets its row index.
    PreviewDialog dialog(std::move(*prepared), [&counted] { return counted.report.prepare(); });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With no pages the label reads zero of zero, and the page spin box is disabled since there is
    // nothing to pick.
    QVERIFY(dialog.findChild<QLabel*>(u"PageOf"_s)->text().startsWith(u"Página 0 de 0"_s));
    QVERIFY(!dialog.findChild<QSpinBox*>(u"PageNumber"_s)->isEnabled());
    QStringList disabled;
    for (QAction* action : dialog.actions()) {
        if (!action->isEnabled())
            disabled << action->text();
    }
    // Actions that need a page are disabled. Load and close stay enabled so a saved report can
    // still be opened or the dialog left.
    for (const QString& name : {u"Imprimir"_s, u"Save Report"_s, u"Próxima página"_s, u"Última página"_s})
        QVERIFY2(disabled.contains(name), qPrintable(name));
    QVERIFY(!disabled.contains(u"Load Report"_s));
    QVERIFY(!disabled.contains(u"Fechar"_s));
    // Navigation keys and a repaint on an empty desk do no harm.
    QTest::keyClick(dialog.pageView(), Qt::Key_End);
    QTest::keyClick(dialog.pageView(), Qt::Key_PageDown);
    // The current page stays 0 rather than moving past an empty range.
    QCOMPARE(dialog.currentPage(), 0);
    dialog.pageView()->viewport()->repaint();
}

void TestReportEngine::headerShowsGroupOfForcedPage()
{
    // The header of a forced page is filled while the need-data call that
    // forced it runs, after the group row changed; a page the engine breaks
    // because it is full repeats the group.
    QList<QStringList> rows = sampleRows(60, 25);
    SampleReport sample(rows);
    const std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared);
    QStringList headerPerPage(prepared->pages.size());
    QStringList firstCodePerPage(prepared->pages.size());
    for (const Placed& text : texts(*prepared)) {
        // The last group text on a page is taken as that page's header.
        if (text.text.startsWith(u"Empresa"_s))
            headerPerPage[text.page] = text.text;
        // Only codes are five characters starting with '0'; "Curta" starts with 'C' and the
        // amounts are longer. The first code found in drawing order is the first row on the page.
        if (firstCodePerPage[text.page].isEmpty() && text.text.size() == 5 && text.text.at(0) == u'0')
            firstCodePerPage[text.page] = text.text;
    }
    QVERIFY(prepared->pages.size() > 3);
    for (qsizetype p = 0; p < prepared->pages.size(); ++p) {
        // "00025" becomes 25, which indexes the row list to find the group that row belongs to.
        const int firstRow = firstCodePerPage.at(p).toInt();
        QCOMPARE(headerPerPage.at(p), rows.at(firstRow).at(0));
    }
    // Group changes at rows 25 and 50 force pages, so those rows must each begin one.
    QVERIFY(firstCodePerPage.contains(u"00025"_s));
    QVERIFY(firstCodePerPage.contains(u"00050"_s));
}

void TestReportEngine::bandSuppressedTakesNoRoom()
{
    Report report;
    Band& detail = report.addBand(BandKind::Detail, u"QRBand2"_s, 10);
    detail.addLabel(u"LblRow"_s, QRectF(0, 0, 20, 5));
    int row = 0;
    report.onNeedData = [&](Report& sender, bool& moreData) {
        // Hands out rows 0 to 3 and then stops.
        if (row < 4) {
            sender.setCaption(u"LblRow"_s, QString::number(row++));
            moreData = true;
        }
    };
    detail.onBeforePrint = [&](Band& band, bool& printBand) {
        // The lookup uses "lblrow" while the label was added as "LblRow", so the test expects name
        // lookup to ignore case. Row "1" is suppressed by clearing printBand.
        printBand = band.label(u"lblrow"_s)->caption != u"1"_s;
    };
    const std::optional<PreparedReport> prepared = report.prepare();
    QVERIFY(prepared);
    const QList<Placed> placed = texts(*prepared);
    QCOMPARE(placed.size(), 3);
    QCOMPARE(placed.at(1).text, u"2"_s);
    // Rows 0 and 2 sit one detail height (10 mm) apart, so the suppressed row left no gap; taking
    // room would have made the gap 20 mm.
    QCOMPARE(placed.at(1).item.y - placed.at(0).item.y, 10.0f);
}

void TestReportEngine::cancelledReportHasNoPages()
{
    Report report;
    int needData = 0;
    // Clearing printReport in the report's before-print cancels the whole run.
    report.onBeforePrint = [](Report&, bool& printReport) { printReport = false; };
    report.onNeedData = [&](Report&, bool&) { ++needData; };
    QVERIFY(!report.prepare());
    // A cancelled run never asks for data.
    QCOMPARE(needData, 0);
    QTemporaryDir dir;
    // Export after a cancel fails and leaves no file behind.
    QVERIFY(!report.exportPdf(dir.filePath(u"x.pdf"_s)));
    QVERIFY(!QFile::exists(dir.filePath(u"x.pdf"_s)));
}

void TestReportEngine::labelLines_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("lines");

    // CR, CR LF and LF each count as one break; 80 mm is wide enough that nothing is cut.
    QTest::newRow("CR, LF and CR LF break lines")
        << u"Linha um\rLinha dois\r\nLinha três\nfim"_s << false << 80.0
        << QStringList{u"Linha um"_s, u"Linha dois"_s, u"Linha três"_s, u"fim"_s};
    // At 2.117 mm a character, 10 mm holds 4.7 characters. "uma…" is four (8.47 mm), while "uma "
    // plus the ellipsis would be five (10.58 mm), which does not fit.
    QTest::newRow("without wrapping a long text stays on one line, cut at its end")
        << u"uma frase comprida que não cabe"_s << false << 10.0 << QStringList{u"uma…"_s};
    // 15 mm holds seven characters: "aaa bbb" fits exactly, and the blank before "ccc" does not
    // start the next line.
    QTest::newRow("wrapping breaks at blanks and drops them")
        << u"aaa bbb ccc"_s << true << 15.0 << QStringList{u"aaa bbb"_s, u"ccc"_s};
    // Sixteen letters with no blank are cut into 7, 7 and 2.
    QTest::newRow("a word longer than the line is cut")
        << u"abcdefghijklmnop"_s << true << 15.0 << QStringList{u"abcdefg"_s, u"hijklmn"_s, u"op"_s};
    QTest::newRow("wrapping and CR together")
        << u"aaa bbb ccc\rddd"_s << true << 15.0 << QStringList{u"aaa bbb"_s, u"ccc"_s, u"ddd"_s};
    // The empty line between the two CRs yields no text item of its own.
    QTest::newRow("empty line between two breaks")
        << u"a\r\rb"_s << true << 14.0 << QStringList{u"a"_s, u"b"_s};
}

void TestReportEngine::labelLines()
{
    QFETCH(QString, caption);
    QFETCH(bool, wordWrap);
    QFETCH(double, width);
    QFETCH(QStringList, lines);

    Report report;
    Band& title = report.addBand(BandKind::Title, u"TitleBand1"_s, 30);
    // A 30 mm tall box holds all four lines of the first row at 10 pt.
    Label& label = title.addLabel(u"Lbl"_s, QRectF(10, 0, width, 30), caption);
    label.font = {u"Liberation Mono"_s, 10.0, false, false}; // 10 pt: 2.117 mm a character, 7 in 15 mm
    label.wordWrap = wordWrap;
    const std::optional<PreparedReport> prepared = report.prepare();
    QVERIFY(prepared);
    QStringList shown;
    // Starting at −1 lets the first line pass. Each later baseline must sit strictly lower, so
    // lines are stacked rather than drawn over one another.
    float previousBaseline = -1;
    for (const Placed& text : texts(*prepared)) {
        shown << text.text;
        QVERIFY(text.item.y > previousBaseline);
        previousBaseline = text.item.y;
    }
    QCOMPARE(shown, lines);
}

void TestReportEngine::growingLabelPushesNextBand()
{
    Report report;
    Band& detail = report.addBand(BandKind::Detail, u"QRBand2"_s, 8.0);
    // A 4 mm box at y 2 in an 8 mm band; autoStretch lets the label grow taller than its box.
    Label& text = detail.addLabel(u"LblTexto"_s, QRectF(0, 2, 30, 4));
    text.wordWrap = true;
    text.autoStretch = true;
    // "M" never changes size, so its baseline in each row marks where that row's band begins.
    detail.addLabel(u"LblMarca"_s, QRectF(40, 0, 10, 4), u"M"_s);
    int row = 0;
    report.onNeedData = [&](Report& sender, bool& moreData) {
        if (row++ < 2) {
            // `row` is already incremented here, so row == 1 is the first data row, which gets ten
            // words; the second gets "x".
            sender.setCaption(u"LblTexto"_s,
                              row == 1 ? u"um dois três quatro cinco seis sete oito nove dez"_s : u"x"_s);
            moreData = true;
        }
    };
    const std::optional<PreparedReport> prepared = report.prepare();
    QVERIFY(prepared);
    QList<float> marks;
    int textLines = 0;
    for (const Placed& placed : texts(*prepared)) {
        if (placed.text == u"M"_s)
            marks << placed.item.y;
        else if (placed.text != u"x"_s)
            ++textLines;
    }
    // Ten words in 30 mm must wrap to at least three lines.
    QVERIFY(textLines >= 3);
    QCOMPARE(marks.size(), 2);
    // The band grew by what the label needed beyond its 4 mm.
    const double lineSpacing = 10.0 * 25.4 / 72 * 1.1; // about, for 10 pt
    // Worked: 10 pt = 3.53 mm, × 1.1 = 3.88 mm a line, × 0.8 slack = 3.10 mm. With three lines the
    // second mark must be more than 8 + 2 × 3.10 = 14.2 mm below the first, where an unstretched
    // band would give only 8.
    QVERIFY(marks.at(1) - marks.at(0) > 8.0 + (textLines - 1) * lineSpacing * 0.8);
}

void TestReportEngine::labelTallerThanPageEndsWithEllipsis()
{
    // A4 with margins of 10 mm: 277 mm for details. The first row's text
    // needs about three pages: its page shows the beginning, the last line
    // shown ends with an ellipsis, and the next row begins the next page.
    Report report;
    // The band and box are small, so only autoStretch lets the label reach the page bottom.
    Band& detail = report.addBand(BandKind::Detail, u"QRBand2"_s, 8.0);
    Label& text = detail.addLabel(u"LblTexto"_s, QRectF(0, 2, 80, 4));
    text.font = {u"Liberation Mono"_s, 10.0, false, false}; // 37 characters a line
    text.wordWrap = true;
    text.autoStretch = true;
    QStringList words;
    // Words "palavra0" to "palavra1499", 8 to 11 characters each: about 16,900 characters with
    // blanks, far more than one page holds at 37 a line.
    for (int i = 0; i < 1500; ++i)
        words << u"palavra%1"_s.arg(i);
    const QString caption = words.join(u' ');
    int row = 0;
    report.onNeedData = [&](Report& sender, bool& moreData) {
        if (row++ < 2) {
            // The first row gets the long caption, the second the short "fim".
            sender.setCaption(u"LblTexto"_s, row == 1 ? caption : u"fim"_s);
            moreData = true;
        }
    };
    const std::optional<PreparedReport> prepared = report.prepare();
    QVERIFY(prepared);
    // Only two pages: what does not fit of the first row is dropped rather than continued, and the
    // second row opens page two.
    QCOMPARE(prepared->pages.size(), 2);
    const QList<Placed> placed = texts(*prepared);
    QStringList firstPage;
    for (const Placed& line : placed) {
        if (line.page == 0)
            firstPage << line.text;
    }
    QVERIFY(firstPage.size() > 50);
    const QString ellipsis(1, QChar(0x2026));
    // Exactly one line carries an ellipsis, and it is the last line shown on the page.
    QCOMPARE(firstPage.filter(ellipsis).size(), 1);
    QVERIFY(firstPage.last().endsWith(ellipsis));
    QString shown = firstPage.join(u' ');
    // chop drops the ellipsis. Joining with single blanks rebuilds a prefix of the caption because
    // wrapping breaks only at blanks and drops them.
    shown.chop(1);
    QVERIFY(caption.startsWith(shown));
    // Less than half the caption shows, so the cut happened well before its end.
    QVERIFY(shown.size() < caption.size() / 2);
    // Page 0's texts come first in `placed`, so this index is the last line on page one.
    const PageItem& last = placed.at(firstPage.size() - 1).item;
    // The baseline stays above the bottom margin (297 − 10), and the right edge stays inside left
    // margin + width (10 + 80), allowing float rounding.
    QVERIFY(last.y <= 297 - 10);
    QVERIFY(last.x + last.w <= 10 + 80 + 1e-3);
    // Exactly one text, "fim", follows on page two.
    QCOMPARE(placed.size(), firstPage.size() + 1);
    QCOMPARE(placed.last().page, 1);
    QCOMPARE(placed.last().text, u"fim"_s);
}

void TestReportEngine::autoSizeKeepsAlignedEdge()
{
    Report report;
    Band& title = report.addBand(BandKind::Title, u"TitleBand1"_s, 30);
    // The box spans 100–150 mm. Auto-sizing a right-aligned label changes its width but must keep
    // the right edge at left margin + 150.
    Label& right = title.addLabel(u"LblDireita"_s, QRectF(100, 0, 50, 5), u"direita"_s);
    right.alignment = Qt::AlignRight;
    right.autoSize = true;
    // Not auto-sized; its text's centre must stay at the box centre, 100 + 25 = 125 mm from the
    // margin.
    Label& centred = title.addLabel(u"LblCentro"_s, QRectF(100, 10, 50, 5), u"centro"_s);
    centred.alignment = Qt::AlignHCenter;
    // A 5 mm left-aligned box that auto-sizes grows rightwards from x 0, so the whole text shows
    // uncut.
    Label& grown = title.addLabel(u"LblCresce"_s, QRectF(0, 20, 5, 5), u"texto que cresce"_s);
    grown.autoSize = true;
    const std::optional<PreparedReport> prepared = report.prepare();
    QVERIFY(prepared);
    const QList<Placed> placed = texts(*prepared);
    QCOMPARE(placed.size(), 3);
    const float left = report.page.leftMargin;
    // Edges are compared within 1e-3 mm, allowing float rounding.
    QCOMPARE_LE(qAbs(placed.at(0).item.x + placed.at(0).item.w - (left + 150)), 1e-3);
    QCOMPARE_LE(qAbs(placed.at(1).item.x + placed.at(1).item.w / 2 - (left + 125)), 1e-3);
    // An auto-sized label grows to its whole text, from its left edge.
    QCOMPARE(placed.at(2).text, u"texto que cresce"_s);
    QCOMPARE(placed.at(2).item.x, left);
    QVERIFY(placed.at(2).item.w > 5);
}

void TestReportEngine::textWiderThanItsBox_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("width"); // mm of the label, 10 pt, between two neighbours
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("shrink");
    QTest::addColumn<QStringList>("shown"); // "…" at the end: the beginning of the caption, cut
    QTest::addColumn<bool>("smaller");
    // Shared by the three alignment rows, which differ only in alignment.
    const QString name = u"CAMPO MOURÃO/PR - ASSOCIAÇÃO DOS SERVIDORES"_s;
    // 25 characters do not fit 20 mm at 10 pt, so shrinking lowers the point size and the whole
    // code shows.
    QTest::newRow("code shrinks to its box") << u"00080100240331.990.615-16"_s << 20.0 << int(Qt::AlignLeft)
                                             << true << QStringList{u"00080100240331.990.615-16"_s} << true;
    QTest::newRow("centred code shrinks, on its line")
        << u"1234.5678.9012.3456"_s << 15.0 << int(Qt::AlignHCenter) << true
        << QStringList{u"1234.5678.9012.3456"_s} << true;
    // A code that already fits keeps 10 pt, so "smaller" is false.
    QTest::newRow("code that fits keeps its size")
        << u"100001"_s << 20.0 << int(Qt::AlignRight) << true << QStringList{u"100001"_s} << false;
    // Cutting keeps the caption's start for every alignment: the text is cut at its end, never at
    // its start or on both sides.
    QTest::newRow("long name cut at its end")
        << name << 30.0 << int(Qt::AlignLeft) << false << QStringList{u"CAMPO MOUR…"_s} << false;
    QTest::newRow("centred name keeps its beginning")
        << name << 30.0 << int(Qt::AlignHCenter) << false << QStringList{u"CAMPO MOUR…"_s} << false;
    QTest::newRow("right-aligned name keeps its beginning")
        << name << 30.0 << int(Qt::AlignRight) << false << QStringList{u"CAMPO MOUR…"_s} << false;
    // Each line is cut on its own: the first loses its end, while "BAIRRO" fits whole.
    QTest::newRow("each line of a text with line breaks")
        << u"RUA DAS FLORES DO CAMPO, 100\rBAIRRO"_s << 25.0 << int(Qt::AlignLeft) << false
        << QStringList{u"RUA DAS FL…"_s, u"BAIRRO"_s} << false;
    // 80 nines in 10 mm overflow even at the smallest size, so the text is cut as well, and its
    // font is still smaller than 10 pt.
    QTest::newRow("too long even at the smallest size: cut")
        << QString(80, u'9') << 10.0 << int(Qt::AlignLeft) << true << QStringList{u"999999999999…"_s} << true;
}

// A label between two neighbours 0.2 mm away: whatever its text, nothing of
// it prints outside its box, and what prints begins as the text does.
void TestReportEngine::textWiderThanItsBox()
{
    QFETCH(QString, caption);
    QFETCH(double, width);
    QFETCH(int, alignment);
    QFETCH(bool, shrink);
    QFETCH(QStringList, shown);
    QFETCH(bool, smaller);
    Report report;
    // Labels without their own font take this page default, the 10 pt the rows assume.
    report.page.defaultFont = {u"Times New Roman"_s, 10.0, false, false};
    Band& title = report.addBand(BandKind::Title, u"TitleBand1"_s, 30);
    // The neighbours' edges sit 0.2 mm from the label's own (29.8 and 30.2 + width), so any
    // overdraw would run into them.
    title.addLabel(u"LblAntes"_s, QRectF(0, 0, 29.8, 9), u"antes"_s);
    Label& label = title.addLabel(u"LblTexto"_s, QRectF(30, 0, width, 9), caption);
    label.alignment = Qt::Alignment(alignment);
    label.overflow = shrink ? Label::Overflow::Shrink : Label::Overflow::CutAtEnd;
    title.addLabel(u"LblDepois"_s, QRectF(30.2 + width, 0, 30, 9), u"depois"_s);
    const std::optional<PreparedReport> prepared = report.prepare();
    QVERIFY(prepared);
    const QList<Placed> placed = texts(*prepared);
    // Texts come in order of adding: the left neighbour, the label's lines, then the right
    // neighbour.
    QCOMPARE(placed.size(), shown.size() + 2);
    // Page x of the label's left edge: the margin plus its 30 mm offset.
    const double left = report.page.leftMargin + 30;
    const double neighbourBaseline = placed.first().item.y;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const Placed& line = placed.at(i + 1);
        QCOMPARE(line.text, shown.at(i));
        // Each line must stay inside the box, within 1e-4 mm of its edges.
        QVERIFY2(line.item.x >= left - 1e-4 && line.item.x + line.item.w <= left + width + 1e-4,
                 qPrintable(u"%1 + %2"_s.arg(line.item.x).arg(line.item.w)));
        // The ellipsis is removed before checking that what remains is part of the caption.
        const QString kept = line.text.endsWith(QChar(0x2026)) ? line.text.chopped(1) : line.text;
        QVERIFY(caption.contains(kept));
        // item.font indexes the prepared font table. The point size is below 10 exactly when the
        // row expects the text to have shrunk.
        QCOMPARE(prepared->fonts[line.item.font].pointSize < 10.0, smaller);
        if (i == 0) // a shrunk text stands on its neighbours' line
            QCOMPARE_LE(qAbs(line.item.y - neighbourBaseline), 1e-3);
    }
    if (shown.first().endsWith(QChar(0x2026))) {
        // Cut as late as the box allows: one character more would not fit.
        const Placed& line = placed.at(1);
        // The kept characters number size − 1, so `next` indexes the first caption character not
        // shown. For "CAMPO MOUR…" (11 characters), next is 10.
        qsizetype next = line.text.size() - 1;
        // Blanks after the cut are skipped, so the check adds the next visible character.
        while (caption.at(next).isSpace())
            ++next;
        // The font is registered in a throw-away report so the prepared report's font table stays
        // as it is.
        PreparedReport scratch;
        TextMeasure measure;
        const quint16 font = measure.fontIndex(prepared->fonts[line.item.font], scratch);
        // The caption's first next + 1 characters plus an ellipsis must be wider than the box; for
        // the name rows, "CAMPO MOURÃ…" must exceed 30 mm.
        QVERIFY(measure.widthMm(font, QString(caption.first(next + 1) + QChar(0x2026))) > width);
    }
}

void TestReportEngine::shapesAndImages()
{
    // Thirty rows; the lookup expects the sample's design to contain the shape "QRShape3".
    SampleReport sample(sampleRows(30));
    Shape* line = sample.report.shape(u"QRShape3"_s);
    QVERIFY(line);
    int row = 0;
    // Every other detail row hides its top line with a zero width.
    sample.report.band(BandKind::Detail)->onBeforePrint = [&](Band&, bool&) {
        // Even rows keep the 193.1 mm line and odd rows get zero width, so 15 of the 30 rows keep
        // it.
        line->rect.setWidth(row++ % 2 ? 0 : 193.1);
    };
    const std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared);
    int horizontalLines = 0, pictures = 0, silver = 0;
    for (const PreparedPage& page : prepared->pages) {
        for (const PageItem& item : page.items) {
            // Only a full-width horizontal line counts: a Line item with zero height and more than
            // 190 mm wide.
            horizontalLines += item.kind == PageItem::Line && item.h == 0 && item.w > 190;
            pictures += item.kind == PageItem::Picture;
            silver += item.kind == PageItem::Rectangle && (item.flags & PageItem::SilverFill);
        }
    }
    QCOMPARE(horizontalLines, 15);
    // One picture item per detail row.
    QCOMPARE(pictures, 30);
    QCOMPARE(prepared->images.size(), 1);         // one picture however often it prints
    QCOMPARE(silver, 2 * prepared->pages.size()); // header bar and footer bar
}

void TestReportEngine::roundTripRendersIdentically()
{
    // 70 rows in groups of 30 give at least three pages.
    SampleReport sample(sampleRows(70, 30));
    const std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared);
    QVERIFY(prepared->pages.size() >= 3);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"relatorio.QRP"_s);
    // Goes through a real file on disk, not only the in-memory encoding.
    QVERIFY(saveQrp(*prepared, path));

    PreparedReport loaded;
    QCOMPARE(loadQrp(path, loaded), QrpError::None);
    QCOMPARE(loaded.pages.size(), prepared->pages.size());
    QCOMPARE(loaded.fonts, prepared->fonts);
    QCOMPARE(loaded.images.size(), 1);
    for (qsizetype p = 0; p < prepared->pages.size(); ++p) {
        QCOMPARE(loaded.pages.at(p).items, prepared->pages.at(p).items);
        // Both renders use the same argument, so any difference comes from the loaded data and is
        // caught pixel for pixel.
        const QImage before = renderPage(*prepared, p, 100);
        const QImage after = renderPage(loaded, p, 100);
        QVERIFY(!before.isNull());
        QVERIFY2(before == after, qPrintable(u"page %1 differs"_s.arg(p + 1)));
    }
    // Re-encoding the loaded report yields the same bytes, so nothing was lost or reordered on the
    // way.
    QCOMPARE(encodeQrp(loaded), encodeQrp(*prepared));
}

void TestReportEngine::cancelledExportKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qsizetype>("cancelAt"); // the page whose progress answers false
    // Three export kinds × two cancel points make six rows.
    for (const char* kind : {"PDF", "PNG pages", "printed to a file"}) {
        QTest::addRow("%s, first page", kind) << QString::fromLatin1(kind) << qsizetype(1);
        QTest::addRow("%s, third page", kind) << QString::fromLatin1(kind) << qsizetype(3);
    }
}

void TestReportEngine::cancelledExportKeepsTheOldFile()
{
    // The exports as plain functions of the pages, without a window.
    QFETCH(QString, kind);
    QFETCH(qsizetype, cancelAt);
    SampleReport sample(sampleRows(70, 30));
    const PreparedReport report = *sample.report.prepare();
    QVERIFY(report.pages.size() >= 3);
    QTemporaryDir dir;
    // The PNG export names its files per page from the given path, so the files planted beforehand
    // are pagina-1 to pagina-3; the PDF and printer kinds write a single file.
    const QString path = dir.filePath(kind == u"PNG pages"_s ? u"pagina.png"_s : u"relatorio.pdf"_s);
    const QStringList names = kind == u"PNG pages"_s
                                  ? QStringList{u"pagina-1.png"_s, u"pagina-2.png"_s, u"pagina-3.png"_s}
                                  : QStringList{u"relatorio.pdf"_s};
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each planted file holds its own name, so an overwrite or a swap would show.
        file.write("earlier " + name.toUtf8());
    }
    qsizetype calls = 0;
    // The callback gets the pages done and answers false when done reaches cancelAt. With cancelAt
    // 3, calls 1 and 2 return true and call 3 stops the export, so `calls` must equal cancelAt and
    // no later page may be attempted.
    const Progress progress = [&](qsizetype done) {
        ++calls;
        return done < cancelAt;
    };
    // Preset to non-empty strings so the test sees that a cancel leaves both empty.
    ExportError error{u"x"_s, u"y"_s};
    bool done = true;
    if (kind == u"PDF"_s) {
        done = exportPdf(report, path, progress, &error);
    } else if (kind == u"PNG pages"_s) {
        done = exportPng(report, path, 0, 2, 30, progress, &error);
    } else {
        // A printer writing PDF to a file stands in for a real device.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        done = printPages(report, printer, progress, &error);
    }
    QVERIFY(!done);
    QCOMPARE(calls, cancelAt);
    QVERIFY(error.file.isEmpty() && error.reason.isEmpty()); // a cancel is no failure to tell
    // The folder must list only the planted files, hidden ones included, so no temporary or
    // partial file remains.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), names);
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "earlier " + name.toUtf8());
    }
}

void TestReportEngine::damagedFiles_data()
{
    // Three rows fit one page with its picture; `good` is the valid encoding that each row below
    // alters.
    SampleReport sample(sampleRows(3));
    const QByteArray good = encodeQrp(*sample.report.prepare());
    // Overwrites bytes in place, keeping the length.
    const auto patched = [&good](qsizetype at, const QByteArray& bytes) {
        QByteArray copy = good;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    const QByteArray huge = QByteArrayLiteral("\xFF\xFF\xFF\xF0");

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QrpError>("error");
    QTest::newRow("empty file") << QByteArray() << QrpError::Damaged;
    QTest::newRow("foreign file") << QByteArrayLiteral("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj")
                                  << QrpError::Damaged;
    QTest::newRow("magic only") << good.left(8) << QrpError::Damaged;
    // A newer version, whole: its CRC holds.
    QByteArray newer = patched(8, QByteArrayLiteral("\0\0\0\x03"));
    newer.chop(4);
    newer += QByteArray(4, '\0');
    qToBigEndian(crc32(QByteArrayView(newer).chopped(4)), newer.data() + newer.size() - 4);
    QTest::newRow("newer version") << newer << QrpError::NewerVersion;
    // Zero is written without repairing the CRC; the expected answer is Damaged.
    QTest::newRow("version zero") << patched(8, QByteArray(4, '\0')) << QrpError::Damaged;
    // Offset 12 gets the `huge` bytes; the CRC is left as it was.
    QTest::newRow("absurd font count") << patched(12, huge) << QrpError::Damaged;
    QTest::newRow("cut in the middle") << good.left(good.size() / 2) << QrpError::Damaged;
    QTest::newRow("end mark missing") << good.left(good.size() - 4) << QrpError::Damaged;
    QTest::newRow("bytes after the end mark") << good + QByteArrayLiteral("x") << QrpError::Damaged;
    // One changed byte anywhere: the card number "...1268" once loaded as "...12É8".
    const auto flipped = [&good](qsizetype at) {
        QByteArray copy = good;
        // XOR with 0x01 flips only the lowest bit of one byte.
        copy[at] = char(copy[at] ^ 0x01);
        return copy;
    };
    const PreparedReport pages = *sample.report.prepare();
    QByteArray textStart;
    // The page text's first four characters as big-endian UTF-16 bytes, so indexOf finds where the
    // text sits in the file.
    for (const QChar c : pages.pages.at(0).text.left(4))
        textStart += char(c.unicode() >> 8) + QByteArray(1, char(c.unicode()));
    // The offsets below depend on both markers being found.
    QVERIFY(good.indexOf(textStart) > 0 && good.indexOf("PNG") > 0);
    QTest::newRow("flipped: magic") << flipped(3) << QrpError::Damaged;
    QTest::newRow("flipped: version") << flipped(11) << QrpError::Damaged;
    QTest::newRow("flipped: a font's family") << flipped(17) << QrpError::Damaged;
    // 40 bytes past "PNG" falls inside the stored picture.
    QTest::newRow("flipped: a picture's data") << flipped(good.indexOf("PNG") + 40) << QrpError::Damaged;
    QTest::newRow("flipped: a page's paper") << flipped(good.indexOf(textStart) - 9) << QrpError::Damaged;
    QTest::newRow("flipped: a page's text") << flipped(good.indexOf(textStart) + 3) << QrpError::Damaged;
    QTest::newRow("flipped: the last item's width")
        << flipped(good.size() - 8 - 32 + 12) << QrpError::Damaged;
    QTest::newRow("flipped: end mark") << flipped(good.size() - 6) << QrpError::Damaged;
    QTest::newRow("flipped: CRC") << flipped(good.size() - 1) << QrpError::Damaged;
    // Bounds on what a page may cost: a picture export of the page, a paint.
    const QSizeF a4(210, 297);
    // Each pictureFile row is well formed, with a valid CRC, and is refused only for what drawing
    // it would cost.
    QTest::newRow("paper 5,000 mm a side")
        << pictureFile(QSizeF(5000, 5000), 1, QRectF(10, 10, 20, 20)) << QrpError::Damaged;
    QTest::newRow("paper a metre long")
        << pictureFile(QSizeF(210, 1000), 1, QRectF(10, 10, 20, 20)) << QrpError::Damaged;
    QTest::newRow("a small picture drawn 5,000 times on a page")
        << pictureFile(a4, 5000, QRectF(10, 10, 2, 2)) << QrpError::Damaged;
    QTest::newRow("pictures covering the page twenty times over")
        << pictureFile(a4, 20, QRectF(QPointF(0, 0), a4)) << QrpError::Damaged;
}

void TestReportEngine::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QrpError, error);
    PreparedReport report;
    // A 1 × 2 mm page that no test report produces. On any refusal the target must keep exactly
    // this page, so decoding writes nothing unless it succeeds.
    report.pages.append(PreparedPage{QSizeF(1, 2), {}, {}});
    QCOMPARE(decodeQrp(bytes, report), error);
    QCOMPARE(report.pages.size(), 1); // untouched
    QCOMPARE(report.pages.at(0).paperMm, QSizeF(1, 2));
}

void TestReportEngine::everyChangedByteIsRefused()
{
    SampleReport sample(sampleRows(3));
    const QByteArray good = encodeQrp(*sample.report.prepare());
    PreparedReport out;
    // The unchanged file decodes, so every refusal below comes from the altered byte.
    QCOMPARE(decodeQrp(good, out), QrpError::None);
    for (qsizetype at = 0; at < good.size(); ++at) {
        // Each byte is tried with its lowest bit, its highest bit and all eight bits flipped:
        // three decodes per byte.
        for (const char mask : {char(0x01), char(0x80), char(0xFF)}) {
            QByteArray bytes = good;
            bytes[at] = char(bytes[at] ^ mask);
            QVERIFY2(decodeQrp(bytes, out) == QrpError::Damaged, qPrintable(u"byte %1"_s.arg(at)));
        }
    }
}

void TestReportEngine::previousVersionLoads()
{
    // Written by the version before the CRC, which stays readable.
    const QString path = qEnvironmentVariable("QARN_SOURCE_DIR") + u"/tests/reportengine/data/version1.QRP"_s;
    PreparedReport loaded;
    QString message;
    // loadQrp also fills `message`; the expected result is success.
    QCOMPARE(loadQrp(path, loaded, &message), QrpError::None);
    QCOMPARE(loaded.pages.size(), 1);
    QCOMPARE(loaded.pages.at(0).paperMm, QSizeF(210, 297));
    QCOMPARE(loaded.pages.at(0).text, u"Cartão 6059.0010.0000.1268  CNPJ 32.645.639/0001-00"_s);
    QCOMPARE(loaded.fonts.size(), 1);
    QCOMPARE(loaded.fonts.at(0).family, u"Liberation Sans"_s);
    QCOMPARE(loaded.images.size(), 1);
    QCOMPARE(loaded.images.at(0).size(), QSize(8, 8));
    // Saved again, it is a file of this version with its CRC.
    const QByteArray again = encodeQrp(loaded);
    // The format version sits big-endian at offset 8 and must now be this build's kQrpVersion.
    QCOMPARE(qFromBigEndian<quint32>(again.constData() + 8), kQrpVersion);
    PreparedReport reloaded;
    QCOMPARE(decodeQrp(again, reloaded), QrpError::None);
    // Items survive both the old-format read and the new-format write.
    QCOMPARE(reloaded.pages.at(0).items, loaded.pages.at(0).items);
}

void TestReportEngine::truncatedOrScrambledFilesNeverCrash()
{
    // Without its picture: libpng would only report the scrambled image data.
    SampleReport sample(sampleRows(2));
    PreparedReport prepared = *sample.report.prepare();
    // Images and picture items are removed together, so no item refers to an image that is gone.
    prepared.images.clear();
    for (PreparedPage& page : prepared.pages)
        page.items.removeIf([](const PageItem& item) { return item.kind == PageItem::Picture; });
    const QByteArray good = encodeQrp(prepared);
    // Every proper prefix, from empty to one byte short, must be refused: n − 1 bytes is as
    // damaged as zero.
    for (qsizetype length = 0; length < good.size(); ++length) {
        PreparedReport out;
        QCOMPARE(decodeQrp(good.left(length), out), QrpError::Damaged);
    }
    // Scrambled bytes: the reader either refuses the file or yields pages
    // whose every reference is in range (checked by drawing them).
    QRandomGenerator random(20261212);
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = good;
        // bounded(4) gives 0 to 3, so each round changes 1 to 4 bytes.
        for (int flips = 1 + random.bounded(4); flips > 0; --flips)
            bytes[random.bounded(12, int(bytes.size()))] = char(random.bounded(256));
        PreparedReport out;
        if (decodeQrp(bytes, out) == QrpError::None) {
            // Drawing every page visits every item's font, text and image reference.
            for (qsizetype p = 0; p < out.pages.size(); ++p)
                renderPage(out, p, 20);
        }
    }
}

void TestReportEngine::pdfPlacesLinesWherePagesSay()
{
    // Skipped only when running "pdftotext -v" fails and the program is not found on PATH either.
    if (tool(u"pdftotext"_s, {u"-v"_s}).isNull() && QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext is not installed");
    // Forty rows in groups of 20 give enough one-word lines to pass the count checked at the end.
    SampleReport sample(sampleRows(40, 20));
    const std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"relatorio.pdf"_s);
    QVERIFY(exportPdf(*prepared, pdf));
    // -bbox writes HTML with one box per word in points; "-" sends it to standard output.
    const QString html = tool(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    QVERIFY(!html.isEmpty());
    // One <page element per prepared page.
    QCOMPARE(html.count(u"<page "_s), prepared->pages.size());

    // Every one-word line of the prepared pages against the PDF's words of its page.
    static const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    // Splitting on "<page " and dropping what precedes the first one makes index p the text of
    // page p.
    const QStringList pageTexts = html.split(u"<page "_s).mid(1);
    // Points per millimetre, about 2.835: an item at 10 mm becomes 28.35 pt.
    constexpr double kPt = 72.0 / 25.4;
    int checked = 0;
    for (const Placed& placed : texts(*prepared)) {
        // pdftotext splits multi-word lines into separate words and escapes '&' in its HTML, so
        // those lines cannot match a single word; empty ones have nothing to find.
        if (placed.text.contains(u' ') || placed.text.contains(u'&') || placed.text.isEmpty())
            continue;
        const double x = placed.item.x * kPt;
        const double baseline = placed.item.y * kPt;
        bool found = false;
        for (const QRegularExpressionMatch& m : word.globalMatch(pageTexts.at(placed.page))) {
            const double xMin = m.captured(1).toDouble(), yMin = m.captured(2).toDouble();
            const double xMax = m.captured(3).toDouble(), yMax = m.captured(4).toDouble();
            // Text, left edge and width must agree within 0.5 pt (about 0.18 mm), and the item's
            // y, its baseline, must lie between the word's top and bottom. Both are measured down
            // from the top of the page.
            if (m.captured(5) == placed.text && qAbs(xMin - x) < 0.5 &&
                qAbs(xMax - xMin - placed.item.w * kPt) < 0.5 && yMin < baseline && baseline < yMax) {
                found = true;
                break;
            }
        }
        QVERIFY2(found, qPrintable(u"%1 on page %2"_s.arg(placed.text).arg(placed.page + 1)));
        ++checked;
    }
    // More than a hundred words must have been matched, so the test cannot pass vacuously.
    QVERIFY(checked > 100);
}

void TestReportEngine::pdfShowsOnlyWhatThePageShows()
{
    // A page header with captions the design keeps out of sight, and some it shows.
    Report report;
    report.title = u"Relatório de Solicitações por Mês"_s;
    Band& header = report.addBand(BandKind::PageHeader, u"QRBand1"_s, 30.0);
    // This label lies wholly inside the bar added after it (1–191 × 0–4), so the bar paints over
    // all of it.
    header.addLabel(u"Coberto"_s, QRectF(120, 1.0, 40, 2.4), u"Escondido sob a faixa"_s).font.pointSize = 6;
    header.addShape(u"Faixa"_s, ShapeKind::Rectangle, QRectF(1, 0, 190, 4)).silverFill = true;
    // Added after the bar, so it is drawn on top of it.
    header.addLabel(u"SobreAFaixa"_s, QRectF(2, 0.5, 60, 3), u"Legenda visível"_s).font.pointSize = 6;
    // Zero width: nothing of it may print, not even an ellipsis.
    header.addLabel(u"SemLargura"_s, QRectF(2, 10, 0, 4), u"Sem largura"_s);
    // The box spans y 20–25 and the lower bar starts at 22.5, so only part is covered and the text
    // still prints.
    header.addLabel(u"MeioCoberto"_s, QRectF(2, 20, 60, 5), u"Metade à mostra"_s);
    header.addShape(u"FaixaBaixa"_s, ShapeKind::Rectangle, QRectF(1, 22.5, 190, 6)).silverFill = true;
    header.addLabel(u"Invisivel"_s, QRectF(100, 10, 60, 4), u"Rótulo invisível"_s).visible = false;
    // Under a picture: hidden when the picture is opaque, shown through a transparent one.
    QImage opaque(8, 8, QImage::Format_RGB32);
    opaque.fill(Qt::darkBlue);
    QImage clear(8, 8, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // The opaque picture (118–168 × 8–18) covers this whole label (120–160 × 10–15).
    header.addLabel(u"SobFoto"_s, QRectF(120, 10, 40, 5), u"Sob a foto"_s);
    header.addImage(u"Foto"_s, QRectF(118, 8, 50, 10), opaque);
    // The transparent picture covers this label too, but lets it show through.
    header.addLabel(u"SobMarca"_s, QRectF(120, 20, 40, 5), u"Sob a marca"_s);
    header.addImage(u"Marca"_s, QRectF(118, 19, 50, 9), clear);
    bool printed = false;
    // Hands out exactly one detail row.
    report.onNeedData = [&printed](Report&, bool& moreData) {
        moreData = !printed;
        printed = true;
    };
    report.addBand(BandKind::Detail, u"QRBand2"_s, 5.0).addLabel(u"Linha"_s, QRectF(2, 0, 60, 4), u"Linha"_s);
    const std::optional<PreparedReport> prepared = report.prepare();
    QVERIFY(prepared);
    QStringList shown;
    for (const Placed& placed : texts(*prepared))
        shown << placed.text;
    // The prepared text list already leaves out every hidden caption, in drawing order.
    QCOMPARE(shown, (QStringList{u"Legenda visível"_s, u"Metade à mostra"_s, u"Sob a marca"_s, u"Linha"_s}));
    QCOMPARE(prepared->title, report.title);

    // The tool checks come after the parts of the test that need no tools.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() ||
        QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
        QSKIP("pdftotext or pdfinfo is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"relatorio.pdf"_s);
    QVERIFY(exportPdf(*prepared, pdf));
    // pdfinfo reports the title and the creator string written into the PDF.
    const QString info = tool(u"pdfinfo"_s, {pdf});
    QVERIFY2(info.contains(QRegularExpression(u"Title: +Relatório de Solicitações por Mês\n"_s)),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(u"Creator: +Qarn-Cliente\n"_s)), qPrintable(info));
    const QString text = tool(u"pdftotext"_s, {pdf, u"-"_s});
    QVERIFY(text.contains(u"Legenda visível"_s) && text.contains(u"Metade à mostra"_s));
    // The ellipsis is listed too, so a covered or zero-width label cannot leak out as cut text.
    for (const QString& hidden : {u"Escondido"_s, u"Sem largura"_s, u"…"_s, u"invisível"_s, u"Sob a foto"_s})
        QVERIFY2(!text.contains(hidden), qPrintable(hidden));
}

void TestReportEngine::previewNavigation()
{
    // 90 rows in groups of 30 give at least four pages.
    SampleReport sample(sampleRows(90, 30));
    std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared);
    const qsizetype pages = prepared->pages.size();
    QVERIFY(pages >= 4);
    // No regenerate function: this dialog only shows the pages it was given.
    PreviewDialog dialog(std::move(*prepared), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* pageOf = dialog.findChild<QLabel*>(u"PageOf"_s);
    QVERIFY(pageOf);
    // The label counts pages from 1 while currentPage() counts from 0.
    QVERIFY(pageOf->text().startsWith(u"Página 1 de %1"_s.arg(pages)));

    QWidget* view = dialog.pageView();
    QTest::keyClick(view, Qt::Key_PageDown);
    QCOMPARE(dialog.currentPage(), 1);
    QVERIFY(pageOf->text().startsWith(u"Página 2 de %1"_s.arg(pages)));
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(dialog.currentPage(), pages - 1);
    QTest::keyClick(view, Qt::Key_PageDown); // stays on the last page
    QCOMPARE(dialog.currentPage(), pages - 1);
    QTest::keyClick(view, Qt::Key_PageUp);
    QCOMPARE(dialog.currentPage(), pages - 2);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(dialog.currentPage(), 0);
    auto* box = dialog.findChild<QSpinBox*>(u"PageNumber"_s);
    // The spin box is one-based, so 3 selects index 2.
    box->setValue(3);
    QCOMPARE(dialog.currentPage(), 2);

    PageView* pageView = dialog.pageView();
    // Starts from 1.0 so the wheel's effect can be measured.
    pageView->setZoomFactor(1.0);
    const QPointF centre = QPointF(pageView->viewport()->rect().center());
    // Ctrl with a wheel turn of 120 eighths of a degree, one notch upwards, must zoom in beyond
    // 1.2.
    QWheelEvent wheel(centre, pageView->viewport()->mapToGlobal(centre), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pageView->viewport(), &wheel);
    QCOMPARE_GT(pageView->zoomFactor(), 1.2);
    // Page-width mode derives the factor from the viewport, so it must come out positive.
    pageView->setZoomMode(PageView::ZoomMode::PageWidth);
    QCOMPARE_GT(pageView->zoomFactor(), 0.0);

    // Escape closes the dialog.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void TestReportEngine::previewLoadReplacesPagesOrKeepsThem()
{
    QTemporaryDir dir;
    SampleReport sample(sampleRows(50, 20));
    const std::optional<PreparedReport> saved = sample.report.prepare();
    QVERIFY(saved);
    const QString good = dir.filePath(u"bom.QRP"_s);
    QVERIFY(saveQrp(*saved, good));
    const QString damaged = dir.filePath(u"ruim.QRP"_s);
    {
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the first 300 bytes, so decoding fails partway through.
        file.write(encodeQrp(*saved).left(300));
    }

    // A report without bands, as the saved-report viewer opens with.
    Report empty;
    empty.page.paper = PaperSize::Letter;
    std::optional<PreparedReport> blank = empty.prepare();
    QVERIFY(blank);
    // With a regenerate function the pages can be made again, so printer setup is enabled.
    PreviewDialog dialog(std::move(*blank), [&empty] { return empty.prepare(); });
    QVERIFY(dialog.printerSetupEnabled());
    // Records the messages the dialog raises, for the checks below.
    MessageRecorder messages;

    // A missing file gives one information message and keeps the blank page.
    QVERIFY(!dialog.loadFrom(dir.filePath(u"nao-existe.QRP"_s)));
    QCOMPARE(messages.texts(), QStringList{u"File does not exist"_s});
    QCOMPARE(messages.entries().at(0).kind, msg::Kind::Information);
    QCOMPARE(dialog.report().pages.size(), 1);

    messages.clear();
    // A damaged file gives one error and leaves the shown pages and printer setup as they were.
    QVERIFY(!dialog.loadFrom(damaged));
    QCOMPARE(messages.entries().size(), 1);
    QCOMPARE(messages.entries().at(0).kind, msg::Kind::Error);
    QVERIFY(messages.texts().at(0).contains(u"danificado"_s));
    QCOMPARE(dialog.report().pages.size(), 1);
    QVERIFY(dialog.printerSetupEnabled());

    messages.clear();
    // Starting at page 0 shows that a successful load lands on the first page.
    dialog.goToPage(0);
    QVERIFY(dialog.loadFrom(good));
    QVERIFY(messages.texts().isEmpty());
    QCOMPARE(dialog.report().pages.size(), saved->pages.size());
    QCOMPARE(dialog.currentPage(), 0);
    // Loaded pages have no report behind them to generate again, so printer setup turns off.
    QVERIFY(!dialog.printerSetupEnabled());
    QCOMPARE(renderPage(dialog.report(), 1, 50), renderPage(*saved, 1, 50));

    // Printing the loaded pages prints them, not the viewer's blank page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(u"impresso.pdf"_s));
    // Printing uses the loaded pages, not the blank page the dialog was built with.
    QVERIFY(dialog.printTo(printer));
    const QString info = tool(u"pdfinfo"_s, {dir.filePath(u"impresso.pdf"_s)});
    // The page count is checked only when pdfinfo ran.
    if (!info.isEmpty())
        QVERIFY(info.contains(QRegularExpression(u"Pages:\\s+%1\\b"_s.arg(saved->pages.size()))));
}

void TestReportEngine::printGeneratesAgain()
{
    SampleReport sample(sampleRows(40, 20));
    std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared);
    const qsizetype pages = prepared->pages.size();
    // Given a regenerate function, printing from the dialog prepares the report afresh.
    PreviewDialog dialog(std::move(*prepared), [&sample] { return sample.report.prepare(); });
    // Drops the log of the first prepare, so the counts below cover only the print.
    sample.log.clear();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(u"impresso.pdf"_s));
    printer.setPrintRange(QPrinter::PageRange);
    // Pages 2 to 3 only.
    printer.setFromTo(2, 3);
    QVERIFY(dialog.printTo(printer));
    // One new run: a single before-print, all 40 details and one header per page, so the page
    // count matches the first run even though two pages print.
    QCOMPARE(sample.log.count(u"before"_s), 1);
    QCOMPARE(sample.log.count(u"detail"_s), 40);
    QCOMPARE(sample.log.count(u"header"_s), pages);
    const QString info = tool(u"pdfinfo"_s, {dir.filePath(u"impresso.pdf"_s)});
    if (!info.isEmpty()) {
        QVERIFY(info.contains(QRegularExpression(u"Pages:\\s+2\\b"_s)));
        QVERIFY(info.contains(u"612 x 792 pts"_s)); // the report's Letter paper
    }
}

void TestReportEngine::previewReturnsWhenClosed()
{
    // The preview is modal: look at it from a timer, then close it.
    SampleReport sample(sampleRows(45, 20));
    sample.report.title = u"Lista"_s;
    // Page count from a fresh prepare, to compare with what the dialog shows.
    const qsizetype pages = sample.report.prepare()->pages.size();
    qsizetype shownPages = -1;
    QString shownTitle;
    // A zero-delay timer fires once preview()'s modal dialog is running its event loop.
    QTimer::singleShot(0, this, [&] {
        if (auto* dialog = qobject_cast<PreviewDialog*>(QApplication::activeModalWidget())) {
            shownPages = dialog->report().pages.size();
            shownTitle = dialog->windowTitle();
            // reject ends the modal loop, so preview() returns and the checks can run.
            dialog->reject();
        }
    });
    sample.report.preview();
    QCOMPARE(shownPages, pages);
    QCOMPARE(shownTitle, u"Lista"_s);

    // A cancelled run opens nothing.
    sample.report.onBeforePrint = [](Report&, bool& printReport) { printReport = false; };
    // Set only if some modal widget appears.
    bool opened = false;
    QTimer::singleShot(0, this, [&] {
        if (auto* dialog = QApplication::activeModalWidget()) {
            opened = true;
            dialog->close();
        }
    });
    sample.report.preview();
    // If preview() never ran an event loop, the timer fires here and finds no modal widget, so
    // `opened` stays false.
    QCoreApplication::processEvents();
    QVERIFY(!opened);
}

void TestReportEngine::paperSizeAndOrientation_data()
{
    QTest::addColumn<PaperSize>("paper");
    QTest::addColumn<Orientation>("orientation");
    QTest::addColumn<QSizeF>("sizeMm");
    QTest::addColumn<QString>("pdfPoints");
    // Letter is 8.5 × 11 in: 215.9 × 279.4 mm, or 612 × 792 pt.
    QTest::newRow("Letter portrait") << PaperSize::Letter << Orientation::Portrait << QSizeF(215.9, 279.4)
                                     << u"612 x 792 pts (letter)"_s;
    // A4 at 72 / 25.4 pt a millimetre: 210 mm gives 595.3 and 297 mm gives 841.9, shown rounded as
    // 595 × 842.
    QTest::newRow("A4 portrait") << PaperSize::A4 << Orientation::Portrait << QSizeF(210, 297)
                                 << u"595 x 842 pts (A4)"_s;
    // Landscape swaps the sides in both millimetres and points.
    QTest::newRow("A4 landscape") << PaperSize::A4 << Orientation::Landscape << QSizeF(297, 210)
                                  << u"842 x 595 pts (A4)"_s;
}

void TestReportEngine::paperSizeAndOrientation()
{
    QFETCH(PaperSize, paper);
    QFETCH(Orientation, orientation);
    QFETCH(QSizeF, sizeMm);
    QFETCH(QString, pdfPoints);
    Report report;
    report.page.paper = paper;
    report.page.orientation = orientation;
    report.addBand(BandKind::Title, u"TitleBand1"_s, 10).addLabel(u"Lbl"_s, QRectF(0, 0, 50, 5), u"canto"_s);
    const std::optional<PreparedReport> prepared = report.prepare();
    QVERIFY(prepared);
    // Prepared pages carry the paper size with the orientation already applied.
    QCOMPARE(prepared->pages.at(0).paperMm, sizeMm);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"papel.pdf"_s);
    // Report::exportPdf prepares the report itself before writing.
    QVERIFY(report.exportPdf(pdf));
    const QString info = tool(u"pdfinfo"_s, {pdf});
    // Skipped only after the millimetre size has been checked.
    if (info.isEmpty())
        QSKIP("pdfinfo is not installed");
    QVERIFY2(info.contains(pdfPoints), qPrintable(info));
}

QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
