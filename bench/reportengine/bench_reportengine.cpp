// The report engine on a long report: 100 000 detail rows of eight labels
// (about 5 000 Letter pages). Prints generation time, peak memory, PDF export
// time against drawing the same strings straight into a QPdfWriter, the print
// of the same pages to a file printer against the PDF export, and the time
// until the preview shows its first page.

#include "reportengine/PageRenderer.h"
#include "reportengine/PageView.h"
#include "reportengine/PreviewDialog.h"
#include "reportengine/Report.h"
#include "reportengine/ReportExport.h"
#include "reportengine/TextMeasure.h"
#include "tests/support/ProcessMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Peak resident memory of this process so far, in MiB.
double peakMiB()
{
    // processmemory::peak() is in bytes, as the KiB conversion elsewhere shows. main subtracts the
    // baseline taken here from later readings.
    return double(processmemory::peak()) / (1024.0 * 1024.0);
}

// Places one detail label in the detail band, in millimetres. The name serves twice: buildReport
// creates the label under it and later finds the label again by it.
struct Column {
    const char16_t* name;
    double left, width;
    Qt::Alignment alignment;
    double top;
};

// Six labels share a first line at top 0.5 mm, and two more sit on a second line at 5.5 mm. With a
// height of 4.2 mm, the second line ends at 9.7 mm, inside the 11.2 mm band.
const Column kColumns[8] = {
    {u"LblSequencial", 2.0, 15.0, Qt::AlignLeft, 0.5}, {u"LblNome", 18.0, 70.0, Qt::AlignLeft, 0.5},
    {u"LblCpf", 90.0, 28.0, Qt::AlignHCenter, 0.5},    {u"LblInscricao", 120.0, 20.0, Qt::AlignLeft, 0.5},
    {u"LblLimite", 150.0, 20.0, Qt::AlignRight, 0.5},  {u"LblTotal", 172.0, 22.0, Qt::AlignRight, 0.5},
    {u"LblEndereco", 18.0, 120.0, Qt::AlignLeft, 5.5}, {u"LblCidade", 140.0, 54.0, Qt::AlignLeft, 5.5},
};

// Each value depends only on the row, so the engine run, the direct PDF and the preview all draw
// the same strings. The row is zero-based, and column 0 shows row + 1.
QString cell(int row, int column)
{
    switch (column) {
    case 0:
        return QString::number(row + 1);
    case 1:
        return u"ASSOCIADO NÚMERO %1 DA SILVA"_s.arg(row + 1);
    case 2:
        // Example for row 1234: 1234 % 1000 = 234, 1234 % 997 = 237, 1234 % 991 = 243 and 1234 %
        // 97 = 70, giving "234.237.243-70".
        return u"%1.%2.%3-%4"_s.arg(row % 1000, 3, 10, QChar(u'0'))
            .arg(row % 997, 3, 10, QChar(u'0'))
            .arg(row % 991, 3, 10, QChar(u'0'))
            .arg(row % 97, 2, 10, QChar(u'0'));
    case 3:
        return QString::number(100000 + row);
    case 4:
        return u"%1,00"_s.arg(500 + row % 1000);
    case 5:
        // Example for row 1234: 1000 + 1234 % 5000 = 2234 and 1234 % 100 = 34, giving "2234,34".
        return u"%1,%2"_s.arg(1000 + row % 5000).arg(row % 100, 2, 10, QChar(u'0'));
    case 6:
        return u"Rua %1, número %2 - Setor Central"_s.arg(row % 300).arg(row % 2000);
    // The default branch covers column 7, the city.
    default:
        return u"Brasília - DF"_s;
    }
}

// Twenty rows take 224 mm; in directPdf they run from 40 mm down to 264 mm.
constexpr double kDetailHeight = 11.2; // 20 rows on a Letter page under a 30 mm header

// cursor lives with the caller because the callbacks capture it by reference, so it must outlive
// every run of the report. main runs the same report twice: first as a ReportRun, then through
// prepare().
void buildReport(qre::Report& report, int rows, int& cursor)
{
    using namespace qre;
    report.page.paper = PaperSize::Letter;
    report.page.defaultFont = {u"Times New Roman"_s, 10.0, false, false};
    Band& header = report.addBand(BandKind::PageHeader, u"QRBand1"_s, 30.0);
    header.addShape(u"QRShape1"_s, ShapeKind::Rectangle, QRectF(1.3, 0, 193.1, 3.7)).silverFill = true;
    header.addLabel(u"QRLabel1"_s, QRectF(2.4, 0.5, 100, 3), u"Prestadora do Serviço"_s).font.pointSize = 6;
    header.addShape(u"QRShape2"_s, ShapeKind::Rectangle, QRectF(1.3, 3.7, 193.1, 8));
    Label& title = header.addLabel(u"LblTitulo"_s, QRectF(2.4, 4.5, 190, 6), u"Lista de Associados"_s);
    title.font = {u"Times New Roman"_s, 16.0, true, false};
    Band& detail = report.addBand(BandKind::Detail, u"QRBand2"_s, kDetailHeight);
    detail.addShape(u"QRShape3"_s, ShapeKind::HorizontalLine, QRectF(1.3, 0, 193.1, 0.1));
    for (const Column& column : kColumns) {
        Label& label = detail.addLabel(QString::fromUtf16(column.name),
                                       QRectF(column.left, column.top, column.width, 4.2));
        label.alignment = column.alignment;
    }
    Band& footer = report.addBand(BandKind::PageFooter, u"QRBand3"_s, 4.0);
    footer.addShape(u"QRShape4"_s, ShapeKind::Rectangle, QRectF(1.3, 0, 193.1, 3.7)).silverFill = true;

    // The label pointers are looked up once here, so each data row only assigns captions instead
    // of searching by name.
    std::vector<Label*> labels;
    for (const Column& column : kColumns)
        labels.push_back(report.label(QString::fromUtf16(column.name)));
    // Resetting the cursor at each run's start lets a second run of the same report see all the
    // rows again.
    report.onBeforePrint = [&cursor](Report&, bool&) { cursor = 0; };
    report.onNeedData = [&cursor, rows, labels](Report&, bool& moreData) {
        // Past the last row, the callback returns without touching moreData; only a call that
        // filled a row sets it to true.
        if (cursor >= rows)
            return;
        // Each call fills all eight captions with the current row's values, then moves to the next
        // row.
        for (int c = 0; c < 8; ++c)
            labels[size_t(c)]->caption = cell(cursor, c);
        ++cursor;
        moreData = true;
    };
}

// The same strings drawn straight into a PDF: no engine, fonts made once,
// left-aligned at the columns' edges.
double directPdf(const QString& path, int rows)
{
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const double dotsPerMm = writer.resolution() / 25.4;
    QPainter painter(&writer);
    // Since dotsPerMm * 25.4 is the writer's resolution, scale is resolution divided by
    // logicalDpiY. It is handed to makeFont together with the 10 pt size.
    const double scale = dotsPerMm * 25.4 / writer.logicalDpiY();
    const QFont font = qre::makeFont({u"Liberation Serif"_s, 10.0, false, false}, scale);
    painter.setFont(font);
    const int perPage = 20;
    for (int row = 0; row < rows; ++row) {
        // The break comes before rows 20, 40 and so on, never before row 0, because the writer
        // already begins on a page.
        if (row > 0 && row % perPage == 0)
            writer.newPage();
        // Example: row 25 is the 6th row of the second page, so its top is 10 + 30 + 5 * 11.2 = 96
        // mm.
        const double top = 10.0 + 30.0 + (row % perPage) * kDetailHeight;
        for (int c = 0; c < 8; ++c) {
            const Column& column = kColumns[c];
            // The text is placed at its baseline, 3.5 mm below the label's top. Example: column 1
            // of row 25 is drawn at x = 10 + 18 = 28 mm and y = 96 + 0.5 + 3.5 = 100 mm.
            painter.drawText(QPointF((10.0 + column.left) * dotsPerMm, (top + column.top + 3.5) * dotsPerMm),
                             cell(row, c));
        }
    }
    // end() finishes the file before the clock is read, so the time includes writing it.
    painter.end();
    return double(timer.nsecsElapsed()) / 1e9;
}

// With --screenshot FILE: shows the preview of a short report on the real
// screen (run it under xvfb-run), grabs the screen into FILE and ends.
int screenshot(const QString& path)
{
    int cursor = 0;
    qre::Report report;
    // Sixty rows at 20 a page make three pages.
    buildReport(report, 60, cursor);
    std::optional<qre::PreparedReport> prepared = report.prepare();
    qre::PreviewDialog preview(std::move(*prepared), {});
    preview.setWindowTitle(u"Lista de Associados"_s);
    preview.resize(1100, 800);
    preview.move(0, 0);
    preview.show();
    // Moves to the second page, so the grab shows a page other than the first.
    preview.nextPage();
    // The grab waits 800 ms for the window to be painted. grabWindow(0) takes the whole screen,
    // not just the dialog.
    QTimer::singleShot(800, &preview, [&preview, path] {
        preview.screen()->grabWindow(0).save(path);
        preview.accept();
    });
    preview.exec();
    // The exit code only says whether the image was written.
    return QFileInfo::exists(path) ? 0 : 1;
}

// With --export-screenshot FILE: the preview of the whole report writing its
// PDF; the screen is grabbed into FILE while it writes, then the export is
// cancelled.
int exportScreenshot(const QString& path, int rows)
{
    int cursor = 0;
    qre::Report report;
    buildReport(report, rows, cursor);
    std::optional<qre::PreparedReport> prepared = report.prepare();
    qre::PreviewDialog preview(std::move(*prepared), {});
    preview.setWindowTitle(u"Lista de Associados"_s);
    preview.resize(1100, 800);
    preview.move(0, 0);
    preview.show();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"lista.pdf"_s);
    // saveTo runs inside this 300 ms callback, and the timers below fire while it is still
    // writing, so saveTo must keep the event loop turning. Measured from the start, the status is
    // printed at 2.8 s, the screen is grabbed at 2.7 s and the export is cancelled at 3.3 s.
    QTimer::singleShot(300, &preview, [&preview, pdf] {
        QTimer::singleShot(2500, &preview, [&preview, pdf] {
            std::printf("while writing: \"%s\"\n", qPrintable(preview.statusText()));
            std::fflush(stdout);
        });
        QTimer::singleShot(3000, &preview, [&preview] { preview.cancelWork(); });
        const bool saved = preview.saveTo(pdf, qre::PreviewDialog::FileType::Pdf);
        // This prints what saveTo returned after the cancel, and whether a PDF file was left
        // behind.
        std::printf("saved %d, file left %d, status after \"%s\"\n", int(saved), int(QFileInfo::exists(pdf)),
                    qPrintable(preview.statusText()));
        preview.accept();
    });
    QTimer::singleShot(2700, &preview, [&preview, path] { preview.screen()->grabWindow(0).save(path); });
    preview.exec();
    return QFileInfo::exists(path) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--screenshot") == 0)
        return screenshot(QString::fromLocal8Bit(argv[2]));
    if (argc > 2 && qstrcmp(argv[1], "--export-screenshot") == 0)
        return exportScreenshot(QString::fromLocal8Bit(argv[2]), 100000);
    // A non-numeric argument gives toInt() = 0, which is then raised to 1 row.
    const int rows = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 100000;
    QTemporaryDir dir;
    const double baseline = peakMiB();

    // This cursor is shared by the preview run and the prepare() below; onBeforePrint resets it
    // before each run.
    int cursor = 0;
    qre::Report report;
    buildReport(report, rows, cursor);
    QElapsedTimer timer;

    // What Report::preview() does: the window opens on the first page while
    // the rest is generated in the event loop.
    timer.start();
    {
        auto run = std::make_unique<qre::ReportRun>(report);
        run->start();
        // Steps the run in calls of 20 until one page is ready or advance() reports that the run
        // is over.
        while (run->advance(20) && run->readyPages() < 1) {
        }
        // The preview takes ownership of the run. The block destroys both before prepare() runs
        // the report again.
        qre::PreviewDialog preview(std::move(run), {});
        preview.resize(1200, 900);
        preview.show();
        // grab() paints the page synchronously, as the first expose would.
        const QPixmap shown = preview.pageView()->viewport()->grab();
        // The time includes the synchronous paint done by grab().
        const double firstPage = double(timer.nsecsElapsed()) / 1e9;
        if (shown.isNull())
            return 1;
        std::printf("preview: first page on screen %.3f s after the data is loaded\n", firstPage);
    }

    timer.restart();
    std::optional<qre::PreparedReport> prepared = report.prepare();
    const double generation = double(timer.nsecsElapsed()) / 1e9;
    // The peak after generation minus the baseline taken before the report was built.
    const double afterGeneration = peakMiB();
    qsizetype items = 0;
    for (const qre::PreparedPage& page : prepared->pages)
        items += page.items.size();
    std::printf("rows %d, pages %lld, drawing records %lld\n", rows, qlonglong(prepared->pages.size()),
                qlonglong(items));
    std::printf("generation: %.2f s (%.1f us a row)\n", generation, generation * 1e6 / rows);
    std::printf("peak memory: %.0f MiB before, %.0f MiB after generation (prepared report ~%.0f MiB)\n",
                baseline, afterGeneration, afterGeneration - baseline);

    timer.restart();
    const QString enginePdf = dir.filePath(u"engine.pdf"_s);
    qre::exportPdf(*prepared, enginePdf);
    const double engineSeconds = double(timer.nsecsElapsed()) / 1e9;
    const QString directPath = dir.filePath(u"direct.pdf"_s);
    const double directSeconds = directPdf(directPath, rows);
    // A ratio above 1 means the engine took longer than drawing the strings straight into the
    // writer.
    std::printf("PDF export: engine %.2f s (%.1f MB), direct QPainter %.2f s (%.1f MB), ratio %.2f\n",
                engineSeconds, QFileInfo(enginePdf).size() / 1e6, directSeconds,
                QFileInfo(directPath).size() / 1e6, engineSeconds / directSeconds);

    // The same pages printed to a file printer, as the print dialog's "print
    // to file" does.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printedPdf = dir.filePath(u"printed.pdf"_s);
    printer.setOutputFileName(printedPdf);
    timer.restart();
    // A failed print ends the benchmark with exit code 1.
    if (!qre::printPages(*prepared, printer, {}))
        return 1;
    const double printSeconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("print to a file printer: %.2f s (%.1f MB), %.2f x the PDF export\n", printSeconds,
                QFileInfo(printedPdf).size() / 1e6, printSeconds / engineSeconds);

    // The prepared pages move into the preview here; prepared is not used after this line.
    qre::PreviewDialog preview(std::move(*prepared), {});
    preview.resize(1200, 900);
    preview.show();
    // Painting the last page tests drawing a page deep in the report, not one near the start.
    preview.lastPage();
    timer.restart();
    const QPixmap last = preview.pageView()->viewport()->grab();
    std::printf("preview: painting the last page %.4f s\n", double(timer.nsecsElapsed()) / 1e9);
    if (last.isNull())
        return 1;
    std::printf("peak memory at the end: %.0f MiB\n", peakMiB());
    return 0;
}
