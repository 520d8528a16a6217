/*
 * Qt Test cases for the report preview, driven through PreviewDialog, PageView, PreviewFind, the
 * text measure and the export and print functions, with small reports built either by SampleReport
 * or by the helpers at the top. The helpers render a page to an image to measure its ink, produce
 * numbered detail rows, send synthetic mouse and wheel events, and run checks inside a modal
 * preview by polling for its window with a timer. MemorySettings installs in-memory settings
 * callbacks on PreviewDialog for as long as it lives, so any test that reads or presets settings
 * must keep one alive around the dialogs it creates. The printing tests build only when
 * QARN_HAVE_CUPS is defined; they share one lazily started print queue, held in m_printServer and
 * released in cleanupTestCase, and without that library each of them just skips.
 */
#include "SampleReport.h"
#include "reportengine/CsvFile.h"
#include "reportengine/PageRenderer.h"
#include "reportengine/PageView.h"
#include "reportengine/PreviewDialog.h"
#include "reportengine/PreviewFind.h"
#include "reportengine/QrpFile.h"
#include "reportengine/TextMeasure.h"
#include "support/FileFaults.h"
#include "support/MessageRecorder.h"
#include "support/ModalDialog.h"
#include "support/PageText.h"
#include "tests/support/ProcessMemory.h"

#ifdef QARN_HAVE_CUPS
#include "support/CupsQueue.h"
#endif

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace qre;

namespace {

// A page with one line of text, as the generator would lay it out.
PreparedReport oneLine(const QString& text, double* widthMm)
{
    // Builds a one-page report holding a single text item and writes the layout's own width for
    // that text to `widthMm`, so the caller can compare the measured width against the ink
    // actually drawn. The page is wide enough for a line of over 200 mm that starts at x = 10 mm.
    PreparedReport report;
    TextMeasure measure;
    // The font is resolved against `report`, and the index refers to that report's font list; the
    // same index is then given to both widthMm and addText, so measuring and drawing use the same
    // font.
    const quint16 font = measure.fontIndex({u"Liberation Serif"_s, 10.0, false, false}, report);
    *widthMm = measure.widthMm(font, text);
    PreparedPage page;
    page.paperMm = QSizeF(279.4, 40.0);
    // The arguments are x and baseline in mm, then the item's width, font index and text. The
    // width passed in is exactly the measured one, so any gap between drawing and measuring shows
    // up in the ink.
    page.addText(10.0f, 20.0f, float(*widthMm), font, text);
    report.pages.append(page);
    return report;
}

// Left and right edge of the ink, in device pixels, with the partial
// coverage of the edge pixels counted as a fraction.
std::pair<double, double> inkSpan(const QImage& image)
{
    // One value per column: the darkest pixel found in that column, as 1 - gray/255. A white
    // column gives 0 and a fully black pixel gives 1, so an antialiased edge column gets a
    // fraction.
    QList<double> coverage(image.width(), 0.0);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            coverage[x] = std::max(coverage[x], 1.0 - qGray(line[x]) / 255.0);
    }
    // Columns lighter than 0.02 count as blank, which keeps faint antialiasing noise from moving
    // the edges outward.
    int left = 0;
    while (left < image.width() && coverage[left] < 0.02)
        ++left;
    int right = image.width() - 1;
    // The right scan stops at `left`, so the span can never turn negative.
    while (right > left && coverage[right] < 0.02)
        --right;
    // A partly inked edge column counts only for its inked share. Example: left column 10 with
    // coverage 0.25 gives 10 + 1 - 0.25 = 10.75, and right column 50 with coverage 0.6 gives 50.6,
    // for a span of 39.85 pixels.
    return {left + 1.0 - coverage[left], right + coverage[right]};
}

// The page drawn on an image of the given resolution and device pixel
// ratio, the way PageView (logical pixels) and the printer (device dots) do.
double drawnWidthMm(const PreparedReport& report, double logicalDpi, double zoom, double pixelRatio)
{
    // Logical pixels per mm of paper. At 96 dpi and zoom 1 this is 96 / 25.4 ≈ 3.78, so a 279.4 mm
    // wide page becomes 1056 logical pixels, or 2112 device pixels when pixelRatio is 2.
    const double dotsPerMm = zoom * logicalDpi / 25.4;
    const QSizeF paper = report.pages.at(0).paperMm;
    QImage image(qCeil(paper.width() * dotsPerMm * pixelRatio),
                 qCeil(paper.height() * dotsPerMm * pixelRatio), QImage::Format_RGB32);
    // With the device pixel ratio set, the painter and paintPage work in logical pixels while the
    // image stores pixelRatio times as many, the way a high-density screen does.
    image.setDevicePixelRatio(pixelRatio);
    // The resolution is in dots per metre (dpi / 0.0254) and covers the device pixels. Fonts are
    // sized from it, so text is drawn at the resolution under test: 1200 dpi gives 47244 dots per
    // metre.
    image.setDotsPerMeterX(qRound(logicalDpi * pixelRatio / 0.0254));
    image.setDotsPerMeterY(qRound(logicalDpi * pixelRatio / 0.0254));
    // White background, so every pixel the page does not paint reads as zero coverage in inkSpan.
    image.fill(Qt::white);
    {
        // The painter sits in its own block so it ends, and finishes painting, before inkSpan
        // reads the pixels.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Page 0 is drawn at `dotsPerMm` logical pixels per mm, the same scale the preview would
        // use.
        paintPage(painter, report, 0, dotsPerMm);
    }
    const auto [left, right] = inkSpan(image);
    // The span is in device pixels, so dividing by device pixels per mm gives millimetres.
    // Example: at 1200 dpi a span of 9449 pixels over 47.24 pixels per mm is about 200 mm.
    return (right - left) / (dotsPerMm * pixelRatio);
}

// Peak resident memory of this process so far, in MiB.
double peakMiB()
{
    // processmemory::peak is divided by 1024² to give MiB. Since this is a high-water mark,
    // callers compare two readings and look only at how much it grew between them.
    return double(processmemory::peak()) / (1024.0 * 1024.0);
}

// Builds `count` rows with five columns each. The first is a company name that changes every
// `groupSize` rows (100000 keeps every row in "Empresa 0"), then a five-digit zero-padded code
// (row 7 gives "00007"), a long description on every seventh row and a short word otherwise, a
// fixed address, and an amount whose cents are i % 100 padded to two digits. pagesOf identifies
// pages by these codes, and the find tests search for the long description.
QList<QStringList> rows(int count, int groupSize)
{
    QList<QStringList> out;
    for (int i = 0; i < count; ++i)
        out.append({u"Empresa %1"_s.arg(i / groupSize), u"%1"_s.arg(i, 5, 10, QChar(u'0')),
                    i % 7 == 0 ? u"Manutenção preventiva do equipamento"_s : u"Curta"_s,
                    u"Rua das Flores, 100"_s, u"1.234,%1"_s.arg(i % 100, 2, 10, QChar(u'0'))});
    return out;
}

// Words placed as a report would place them, one text item each, drawn in
// the order given: (x, baseline) in mm and the text.
PreparedReport placedWords(const QList<std::tuple<double, double, QString>>& items)
{
    // Every word uses Liberation Sans 10, the first and only font of the report, which is why
    // later tests can read it back as fonts.at(0).
    PreparedReport report;
    TextMeasure measure;
    const quint16 font = measure.fontIndex({u"Liberation Sans"_s, 10.0, false, false}, report);
    PreparedPage page;
    // A 120 x 60 mm page. The tests place their words at x of 10 to 60 mm and baselines of 20 to
    // 26 mm, all inside it.
    page.paperMm = QSizeF(120.0, 60.0);
    for (const auto& [x, baseline, text] : items)
        page.addText(float(x), float(baseline), float(measure.widthMm(font, text)), font, text);
    report.pages.append(page);
    return report;
}

// The settings the preview reads and writes, in memory while it lives.
struct MemorySettings {
    // The settings by name, such as "Zoom", "Geometry", "Continuous" and "Folder". Tests preset
    // values through the constructor, or change them directly between dialogs, and read back what
    // a dialog wrote.
    QHash<QString, QString> values;
    explicit MemorySettings(QHash<QString, QString> initial = {})
        : values(std::move(initial))
    {
        // The getter returns QHash::value, which is an empty string for a key never written; the
        // setter overwrites. Both lambdas capture `this`, so the object must stay at its address
        // and outlive every dialog that reads or writes settings.
        PreviewDialog::setSettings(
            {[this](const QString& key) { return values.value(key); },
             [this](const QString& key, const QString& value) { values[key] = value; }});
    }
    // Installing an empty pair on destruction leaves no callback into the destroyed hash. For the
    // same reason two instances must not overlap: the one destroyed later would remove the other's
    // callbacks.
    ~MemorySettings() { PreviewDialog::setSettings({}); }
};

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // A move event carries no triggering button, while a press or release reports the left button;
    // `buttons` is the held state after the event. The event is delivered synchronously, so the
    // widget has handled it before this returns.
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A left-button drag in steps, as a hand makes it.
void drag(QWidget* widget, QPoint from, QPoint to)
{
    // The press, four evenly spaced moves and the release. The fourth move lands exactly on `to`,
    // so the release comes at the last position the widget saw.
    sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        sendMouse(widget, QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void wheel(QWidget* widget, int delta)
{
    // The wheel is turned at the centre of the widget. The vertical angle delta uses Qt's units,
    // where 120 is one ordinary notch and a negative value turns the wheel towards the user,
    // scrolling down; the pixel delta stays empty, as from a mouse wheel.
    const QPoint at = widget->rect().center();
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Whether the picture has a pixel of the find highlight's colours.
bool hasHighlight(const QImage& shot)
{
    // Checks every second pixel in each direction, which is enough for a highlight several pixels
    // wide, and returns at the first pixel with strong red, moderate green and little blue.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 230 && c.green() > 150 && c.blue() < 150)
                return true;
        }
    return false;
}

// The pages of a PDF (from 1) as pages of `report`: each known by the first
// row code it shows. Empty when pdftotext (poppler-utils) is missing.
QList<int> pagesOf(const QString& pdf, const PreparedReport& report)
{
    // Runs pdftotext with "-" as the output, so the text arrives on standard output. A failure to
    // start, a timeout after 60 s or a non-zero exit gives an empty list, which the callers take
    // as the tool missing and skip.
    QProcess process;
    process.start(u"pdftotext"_s, {pdf, u"-"_s});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    // pdftotext ends each page with a form feed, so splitting on it gives one entry per page plus
    // an empty one after the last.
    QStringList texts = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    texts.removeLast(); // after the last page's form feed
    // Anchored at both ends, so only a line that is exactly five digits counts: the row codes that
    // rows() produces, and none of the amounts or names.
    const QRegularExpression code(u"^\\d{5}$"_s);
    QStringList firstCodes;
    // For each report page, the first row code among its text lines, or an empty string for a page
    // without one, which then never matches.
    for (const PreparedPage& page : report.pages) {
        const QStringList lines = pageTexts(page);
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&code](const QString& line) { return code.match(line).hasMatch(); });
        firstCodes << (found == lines.end() ? QString() : *found);
    }
    QList<int> pages;
    // Each PDF page becomes the 1-based number of the first report page whose first code it
    // contains, or 0 if none does. Example: if report page 3 begins with "00084" and the first PDF
    // page contains "00084", the list begins with 3. Codes differ from row to row, so a page's own
    // first code picks it out.
    for (const QString& text : texts) {
        int which = 0;
        // The `which == 0` condition stops the search at the first report page that matches.
        for (qsizetype p = 0; p < firstCodes.size() && which == 0; ++p) {
            if (!firstCodes.at(p).isEmpty() && text.contains(firstCodes.at(p)))
                which = int(p + 1);
        }
        pages << which;
    }
    return pages;
}

} // namespace

namespace {

// Runs `body` once the preview is on screen, then closes the preview however
// the body's checks end, so a failed check never leaves a modal window open.
template <typename Body> void onPreview(QObject* context, Body body)
{
    // preview() is modal and does not return until its window closes, so the checks must run from
    // a timer inside its event loop. The timer polls every 5 ms and is a child of `context`, so it
    // cannot outlive the test object.
    auto* timer = new QTimer(context);
    timer->setInterval(5);
    // The lambda is mutable so that `body`, stored by copy, can be called even when its own call
    // operator is not const.
    QObject::connect(timer, &QTimer::timeout, context, [timer, body]() mutable {
        PreviewDialog* dialog = nullptr;
        // Looks for a visible PreviewDialog among the top-level windows and keeps the last one
        // found; until one is showing, each timeout just returns and polling goes on.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<PreviewDialog*>(w); d && d->isVisible())
                dialog = d;
        }
        if (!dialog)
            return;
        // Stopping before `body` runs makes the body run exactly once. The timer is deleted later
        // rather than at once because this code is running inside its own timeout signal.
        timer->stop();
        timer->deleteLater();
        // QVERIFY and QCOMPARE return from the lambda when they fail; the guard still rejects the
        // dialog, so preview() returns and the test function can report the failure instead of
        // hanging in the modal loop.
        const auto close = qScopeGuard([dialog] { dialog->reject(); });
        body(dialog);
    });
    timer->start();
}

// Rows that come slowly, as from a busy window: each detail row costs
// `nanoseconds` of work before it is handed over.
void slowRows(SampleReport& sample, qint64 nanoseconds)
{
    // The earlier callback is copied into the wrapper by value, so the wrapper calls it instead of
    // calling itself.
    const auto needData = sample.report.onNeedData;
    // Each call spins until `nanoseconds` have passed and then hands over to the earlier callback.
    // Example: 6000 rows at 80000 ns take about 0.48 s more than usual.
    sample.report.onNeedData = [needData, nanoseconds](Report& report, bool& moreData) {
        QElapsedTimer spin;
        spin.start();
        while (spin.nsecsElapsed() < nanoseconds) {
        }
        needData(report, moreData);
    };
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void drawnWidthEqualsMeasuredWidth_data();
    void drawnWidthEqualsMeasuredWidth();
    void pictureBombIsRefused();
    void measuredByPairsAsShaped();
    void previewShowsFirstPagesWhileGenerating();
    void cancelledGenerationKeepsFinishedPages();
    void cancelledPdfOrPrintLeavesNoFile();
    void csvOfRowsIsByteExact();
    void failedSaveKeepsTheOldFiles_data();
    void failedSaveKeepsTheOldFiles();
    void saveDialogOffersItsFileTypes();
    void pictureTooLargeIsRefused();
    void findGoesThroughMatchesAcrossPages();
    void findIgnoresCaseAndAccents_data();
    void findIgnoresCaseAndAccents();
    void findKeepsItsHighlightsWhilePaging();
    void wheelTurnsThePageAtItsEnd();
    void dragPansAPageLargerThanTheWindow();
    void selectionCopiesWordsInReadingOrder();
    void previewRemembersItsView();
    void damagedViewSettingsFallBack_data();
    void damagedViewSettingsFallBack();
    void closeNeverGoesIntoTheOverflowMenu();
    void saveOffersANameFromTheReport();
    void cancelledPrintLeavesNoJob_data();
    void cancelledPrintLeavesNoJob();
    void printGivesTheChosenSheets_data();
    void printGivesTheChosenSheets();
    void cancelWhilePrintingFromThePreview();
    void printDialogRanges_data();
    void printDialogRanges();
    void refusedPrintIsTold();
    void cleanupTestCase();

private:
#ifdef QARN_HAVE_CUPS
    // The test's own print server, started by the first test that needs it.
    CupsQueue& printServer();
    // Created on first use by printServer() and reset in cleanupTestCase, so every printing test
    // shares one print server for the run.
    std::unique_ptr<CupsQueue> m_printServer;
#endif
};

// Runs once after the last test; the scope of the print server ends here rather than at each test.
void TestPreview::cleanupTestCase()
{
#ifdef QARN_HAVE_CUPS
    m_printServer.reset(); // stops the print server
#endif
}

void TestPreview::drawnWidthEqualsMeasuredWidth_data()
{
    // Rows cover the on-screen zoom levels at 96 dpi, the same with a device pixel ratio of 2, and
    // printer and PDF resolutions. A row's name carries the zoom as a percentage, so zoom 1.29
    // gives "screen at 129 %".
    QTest::addColumn<double>("logicalDpi");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("pixelRatio");
    for (const double zoom : {0.5, 0.75, 1.0, 1.29, 1.5, 2.0, 3.0, 4.0})
        QTest::addRow("screen at %d %%", qRound(zoom * 100)) << 96.0 << zoom << 1.0;
    for (const double zoom : {0.5, 1.0, 1.29, 2.0})
        QTest::addRow("2x screen at %d %%", qRound(zoom * 100)) << 96.0 << zoom << 2.0;
    QTest::newRow("printer at 300 dpi") << 300.0 << 1.0 << 1.0;
    QTest::newRow("printer at 600 dpi") << 600.0 << 1.0 << 1.0;
    QTest::newRow("PDF at 1200 dpi") << 1200.0 << 1.0 << 1.0;
}

void TestPreview::drawnWidthEqualsMeasuredWidth()
{
    QFETCH(double, logicalDpi);
    QFETCH(double, zoom);
    QFETCH(double, pixelRatio);
    double measured = 0.0;
    const PreparedReport report =
        oneLine(u"Descrição da solicitação: manutenção preventiva do equipamento de refrigeração, "
                u"troca de filtros, limpeza das serpentinas e verificação do gás"_s,
                &measured);
    // A line of over 200 mm keeps one pixel small next to the width: at 96 dpi and zoom 1 a pixel
    // is 0.26 mm, about 0.13 % of 200 mm.
    QVERIFY(measured > 200.0);
    // The ink of the line at the reference resolution, where a pixel is
    // 0.02 mm, is what the layout measured (less the side bearings).
    static const double reference = drawnWidthMm(report, 1200.0, 1.0, 1.0);
    // The reference may differ from the layout's width by at most 1 %, which leaves room for the
    // side bearings counted in the width but not inked.
    QVERIFY(qAbs(reference - measured) < 0.01 * measured);
    const double drawn = drawnWidthMm(report, logicalDpi, zoom, pixelRatio);
    // The size of one device pixel in mm. At 96 dpi, zoom 0.5 and pixel ratio 1 it is 25.4 / 48 ≈
    // 0.53 mm; at 1200 dpi it is about 0.021 mm.
    const double pixelMm = 25.4 / (logicalDpi * zoom * pixelRatio);
    // The drawn width may differ from the reference by 0.5 % plus one pixel. Example: a 210 mm
    // reference at 96 dpi and zoom 1 allows 1.05 + 0.26 ≈ 1.31 mm. The message gives both widths
    // and the difference as a percentage.
    QVERIFY2(qAbs(drawn - reference) <= 0.005 * reference + pixelMm,
             qPrintable(u"drawn %1 mm, measured %2 mm (%3 %)"_s.arg(drawn, 0, 'f', 2)
                            .arg(reference, 0, 'f', 2)
                            .arg((drawn / reference - 1) * 100, 0, 'f', 2)));
}

void TestPreview::pictureBombIsRefused()
{
    // Four 8000 x 4000 pictures: a few kilobytes of PNG, 512 MiB decoded.
    QImage huge(8000, 4000, QImage::Format_Mono);
    // A uniform picture compresses to almost nothing, which is what lets the saved file stay under
    // 1,000,000 bytes while its pictures are large once decoded.
    huge.fill(0);
    PreparedReport bomb;
    for (int i = 0; i < 4; ++i)
        bomb.images.append(huge);
    PreparedPage page;
    page.paperMm = QSizeF(210, 297);
    bomb.pages.append(page);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bomba.QRP"_s);
    QVERIFY(saveQrp(bomb, path));
    QCOMPARE_LT(QFileInfo(path).size(), 1'000'000);
    // Both the picture and the report are released before the load, so the memory they held is not
    // what the load is measured against.
    huge = QImage();
    bomb = PreparedReport();

    // Peak memory is read before and after the load; its rise has to stay under 16 MiB, so the
    // refused pictures cannot have been decoded while they were read.
    const double before = peakMiB();
    PreparedReport out;
    QString message;
    // The test expects the refusal to be reported as a damaged file, with a message that quotes
    // the path in native separators, and to leave `out` without pages.
    QCOMPARE(loadQrp(path, out, &message), QrpError::Damaged);
    QCOMPARE(message, u"O arquivo \"%1\" não é um relatório salvo, ou está danificado."_s.arg(
                          QDir::toNativeSeparators(path)));
    QVERIFY(out.pages.isEmpty());
    QCOMPARE_LT(peakMiB() - before, 16.0);

    // One picture of the same size is within the bound and loads.
    PreparedReport one;
    // A single picture of the same size, filled differently, must save and load back at its full
    // size: the limit lies between one and four such pictures rather than at the size of any one
    // of them.
    one.images.append(QImage(8000, 4000, QImage::Format_Mono));
    one.images.first().fill(1);
    one.pages.append(page);
    QVERIFY(saveQrp(one, path));
    QCOMPARE(loadQrp(path, out), QrpError::None);
    QCOMPARE(out.images.size(), 1);
    QCOMPARE(out.images.first().size(), QSize(8000, 4000));
}

void TestPreview::measuredByPairsAsShaped()
{
    // Widths from cached advances and kerning pairs against shaping the
    // whole text, for the fonts the reports use.
    PreparedReport report;
    TextMeasure measure;
    // A 1 x 1 image used only as the paint device for QFontMetricsF, so the shaped widths are
    // taken at the reference resolution that TextMeasure also uses.
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(qRound(kReferenceDpi / 0.0254));
    device.setDotsPerMeterY(qRound(kReferenceDpi / 0.0254));
    const QString alphabet =
        u"abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 .,;:-/()'\"áéíóúâêôãõçÁÉÍÓÚÂÊÔÃÕÇ"_s;
    // The fixed seed makes the same random strings come up on every run, so a failure can be
    // repeated.
    QRandomGenerator random(17);
    for (const PreparedFont& font : {PreparedFont{u"Liberation Serif"_s, 10.0, false, false},
                                     PreparedFont{u"Liberation Serif"_s, 16.0, true, false},
                                     PreparedFont{u"Liberation Sans"_s, 8.0, false, false},
                                     PreparedFont{u"Liberation Sans"_s, 9.0, true, true},
                                     PreparedFont{u"Liberation Mono"_s, 10.0, false, false}}) {
        // The font is registered once per font and then measured with 300 random strings.
        const quint16 index = measure.fontIndex(font, report);
        const QFontMetricsF shaped(makeFont(font), &device);
        for (int i = 0; i < 300; ++i) {
            QString text;
            // bounded(1, 40) excludes 40, so each string is 1 to 39 characters drawn from the
            // alphabet, accented letters included.
            for (int n = int(random.bounded(1, 40)); n > 0; --n)
                text.append(alphabet.at(random.bounded(alphabet.size())));
            // The whole text is shaped at once and converted from device pixels to mm: pixels ×
            // 25.4 / kReferenceDpi. The cached-pairs width must agree with it to within 1e-6 mm.
            const double expected = shaped.horizontalAdvance(text) * 25.4 / kReferenceDpi;
            QVERIFY2(qAbs(measure.widthMm(index, text) - expected) < 1e-6,
                     qPrintable(u"%1 in %2"_s.arg(text, font.family)));
        }
    }
}

void TestPreview::previewShowsFirstPagesWhileGenerating()
{
    // 6000 rows in one group; at 80 µs a row, generation takes about half a second, long enough
    // for the preview to open with only part of the pages.
    SampleReport sample(rows(6000, 100000));
    // Rows that come slowly, as from a busy window: about half a second in all.
    slowRows(sample, 80'000);
    // A full prepare beforehand gives the total page count. Clearing the log afterwards leaves
    // only the preview's own callbacks to be counted.
    const qsizetype total = sample.report.prepare()->pages.size();
    QVERIFY(total > 100);
    sample.log.clear();
    qsizetype pagesAtOpen = -1;
    bool generatingAtOpen = false;
    QString labelAtOpen;
    qsizetype pagesAtEnd = -1;
    QString labelAtEnd;
    onPreview(this, [&](PreviewDialog* dialog) {
        // The state is recorded inside the modal loop and checked after preview() returns, where a
        // failed check cannot leave the window open.
        generatingAtOpen = dialog->generating();
        pagesAtOpen = dialog->pageView()->pageCount();
        labelAtOpen = dialog->findChild<QLabel*>(u"PageOf"_s)->text();
        // Navigation works on the pages that exist.
        dialog->nextPage();
        QCOMPARE(dialog->currentPage(), 1);
        // Waits for generation to end, up to 60 s, before reading the final page count and label.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->generating(), 60000);
        pagesAtEnd = dialog->pageView()->pageCount();
        labelAtEnd = dialog->findChild<QLabel*>(u"PageOf"_s)->text();
    });
    sample.report.preview();
    QVERIFY(generatingAtOpen);
    QVERIFY(pagesAtOpen >= 1 && pagesAtOpen < total);
    // While generating, the label shows the pages made so far followed by "...".
    QVERIFY2(labelAtOpen.startsWith(u"Página 1 de %1..."_s.arg(pagesAtOpen)), qPrintable(labelAtOpen));
    QCOMPARE(pagesAtEnd, total);
    QVERIFY2(labelAtEnd.startsWith(u"Página 2 de %1 "_s.arg(total)), qPrintable(labelAtEnd));
    // One generation, every callback once.
    QCOMPARE(sample.log.count(u"before"_s), 1);
    QCOMPARE(sample.log.count(u"detail"_s), 6000);
}

void TestPreview::cancelledGenerationKeepsFinishedPages()
{
    // 20000 rows at 100 µs each take about 2 s, so the cancel always arrives while generation is
    // still going.
    SampleReport sample(rows(20000, 100000));
    // Rows that come slowly (about 2 s in all), so the cancel always finds
    // the generation running, however fast the machine.
    slowRows(sample, 100'000);
    qsizetype shown = -1;
    qsizetype kept = -1;
    bool saveOffered = true;
    int detailsAtCancel = -1;
    onPreview(this, [&](PreviewDialog* dialog) {
        shown = dialog->pageView()->pageCount();
        // The count of details is taken right after the cancel. The 50 ms wait gives any queued
        // work time to run, and the count after preview() returns must be the same.
        dialog->cancelWork();
        detailsAtCancel = int(sample.log.count(u"detail"_s));
        QTest::qWait(50);
        QVERIFY(!dialog->generating());
        kept = dialog->report().pages.size();
        // Finds the "Save Report" action and records whether it is enabled. `saveOffered` starts
        // true, so a missing action also fails the later check.
        for (QAction* action : dialog->actions()) {
            if (action->text() == u"Save Report"_s)
                saveOffered = action->isEnabled();
        }
        QVERIFY(dialog->statusText().contains(u"cancelado"_s));
    });
    sample.report.preview();
    QVERIFY(shown >= 1);
    // Pages already made are kept: at least as many as the preview showed when it opened.
    QVERIFY(kept >= shown);
    // Nothing ran after the cancel, and the pages cut short are not saved as the report.
    QCOMPARE(sample.log.count(u"detail"_s), detailsAtCancel);
    QVERIFY(sample.log.count(u"detail"_s) < 20000);
    QVERIFY(!saveOffered);
}

void TestPreview::cancelledPdfOrPrintLeavesNoFile()
{
    // 30000 rows without slowing; the long report is what keeps the PDF and the print running long
    // enough to be cancelled.
    SampleReport sample(rows(30000, 100000));
    std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared);
    // The second argument is a function that prepares the report again through the same
    // SampleReport.
    PreviewDialog dialog(std::move(*prepared), [&sample] { return sample.report.prepare(); });
    dialog.show();
    MessageRecorder messages;
    QTemporaryDir dir;

    // Cancels as the operator would: once the progress line shows (half a
    // second into the work), whatever the machine's speed or load.
    QString statusSeen;
    // Polls every 5 ms and cancels the first time the status text is non-empty, that is, once the
    // progress line shows; it then stops itself, so it must be started again before the next
    // operation.
    QTimer canceller;
    canceller.setInterval(5);
    connect(&canceller, &QTimer::timeout, &dialog, [&] {
        if (dialog.statusText().isEmpty())
            return;
        statusSeen = dialog.statusText();
        dialog.cancelWork();
        canceller.stop();
    });

    const QString pdf = dir.filePath(u"relatorio.pdf"_s);
    canceller.start();
    // A cancelled save returns false. The status seen shows the cancel came while the PDF was
    // being written, not before or after.
    QVERIFY(!dialog.saveTo(pdf, PreviewDialog::FileType::Pdf));
    QVERIFY2(statusSeen.startsWith(u"Gravando o PDF: página "_s), qPrintable(statusSeen));
    QVERIFY(!QFileInfo::exists(pdf));
    // The folder is empty, hidden files included, so no partial or temporary file is left either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // A cancel is not an error: no message is shown, and the status line is cleared afterwards.
    QVERIFY(messages.texts().isEmpty());
    QVERIFY(dialog.statusText().isEmpty());

    // A print to a file cancelled while it prints: no file either.
    const QString printed = dir.filePath(u"impresso.pdf"_s);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    statusSeen.clear();
    // Restarted because the first cancel stopped it; the same cancel then applies to a print into
    // a PDF file.
    canceller.start();
    QVERIFY(!dialog.printTo(printer));
    QVERIFY2(!statusSeen.isEmpty(), "the print ended before it could be cancelled");
    QVERIFY(!QFileInfo::exists(printed));
    QVERIFY(messages.texts().isEmpty());

    // The preview is usable afterwards: the same export runs to its end.
    QVERIFY(dialog.saveTo(pdf, PreviewDialog::FileType::Pdf));
    QVERIFY(QFileInfo(pdf).size() > 1000);
}

void TestPreview::csvOfRowsIsByteExact()
{
    // Covers accented letters, a field with quotes and the separator, a field with leading blanks,
    // a field with a line break and an empty last field.
    const QList<QStringList> answer = {
        {u"00123"_s, u"José da Conceição"_s, u"1.234,56"_s},
        {u"00124"_s, u"Loja \"Central\"; filial"_s, u"  7,00"_s},
        {u"00125"_s, u"Rua A\nCasa 2"_s, u""_s},
    };
    // The expected bytes start with a fixed three-byte prefix. Fields are joined by ';' and rows
    // end in CR LF; a field holding a quote, a ';', leading blanks or a line break is wrapped in
    // quotes with inner quotes doubled, while other fields, the empty one included, go out bare,
    // and the line break inside a field stays a single LF.
    const QByteArray expected = "\xEF\xBB\xBF"
                                "00123;Jos\xC3\xA9 da Concei\xC3\xA7\xC3\xA3o;1.234,56\r\n"
                                "00124;\"Loja \"\"Central\"\"; filial\";\"  7,00\"\r\n"
                                "00125;\"Rua A\nCasa 2\";\r\n";
    QCOMPARE(encodeCsv(answer), expected);

    // Through the preview, offered only while the report has rows.
    SampleReport sample(rows(3, 10));
    // With no second argument and no rows provider, the preview has no rows, and CSV must not be
    // offered.
    PreviewDialog dialog(*sample.report.prepare(), {});
    QVERIFY(!dialog.csvOffered());
    // CSV becomes available once a rows provider is set, and the file written through the preview
    // has the same bytes as encodeCsv.
    dialog.setRowsProvider([&answer] { return answer; });
    QVERIFY(dialog.csvOffered());
    QTemporaryDir dir;
    const QString csv = dir.filePath(u"linhas.csv"_s);
    QVERIFY(dialog.saveTo(csv, PreviewDialog::FileType::Csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
    const QString qrp = dir.filePath(u"salvo.QRP"_s);
    // A report saved as QRP and loaded back into the dialog no longer offers CSV, since the loaded
    // report comes with no rows.
    QVERIFY(dialog.saveTo(qrp, PreviewDialog::FileType::PreparedReport));
    QVERIFY(dialog.loadFrom(qrp));
    QVERIFY(!dialog.csvOffered());
}

void TestPreview::failedSaveKeepsTheOldFiles_data()
{
    // The file type goes in the column as an int and is turned back into the enum when the row
    // runs.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("range");   // PNG: pages 1 to 3, one picture each
    QTest::addColumn<bool>("printed"); // PDF: printed to a file
    QTest::addColumn<int>("fault");
    const QList<std::tuple<const char*, PreviewDialog::FileType, bool, bool>> types = {
        {"QRP", PreviewDialog::FileType::PreparedReport, false, false},
        {"PDF", PreviewDialog::FileType::Pdf, false, false},
        {"CSV", PreviewDialog::FileType::Csv, false, false},
        {"PNG", PreviewDialog::FileType::Png, false, false},
        {"PNG of three pages", PreviewDialog::FileType::Png, true, false},
        {"printed to a file", PreviewDialog::FileType::Pdf, false, true},
    };
    // Six kinds of save times three faults give 18 rows, each named "kind, fault".
    for (const auto& [name, type, range, printed] : types) {
        for (const auto kind : {FileFault::FullDisk, FileFault::ReadOnlyFolder, FileFault::MissingFolder})
            QTest::addRow("%s, %s", name, FileFault::name(kind))
                << int(type) << range << printed << int(kind);
    }
}

void TestPreview::failedSaveKeepsTheOldFiles()
{
    QFETCH(int, type);
    QFETCH(bool, range);
    QFETCH(bool, printed);
    QFETCH(int, fault);
    QARN_SKIP_UNMADE_FAULT(FileFault::Kind(fault));
    SampleReport sample(rows(150, 100000));
    PreviewDialog dialog(*sample.report.prepare(), {});
    QVERIFY(dialog.report().pages.size() >= 3);
    dialog.setRowsProvider([] { return QList<QStringList>{{u"1"_s, u"um"_s}}; });
    FileFault scene{FileFault::Kind(fault)};
    // A range of three pages is saved as three numbered pictures; every other kind writes a single
    // file named "relatorio".
    const QStringList names = range ? QStringList{u"pagina-1.png"_s, u"pagina-2.png"_s, u"pagina-3.png"_s}
                                    : QStringList{u"relatorio"_s};
    // Each earlier file holds content derived from its name, so the check can tell whether it was
    // overwritten.
    const auto old = [](const QString& name) -> QByteArray { return "an earlier save of " + name.toUtf8(); };
    // With the folder missing there is nowhere to put earlier files, so `before` stays empty.
    if (fault != FileFault::MissingFolder) {
        for (const QString& name : names)
            scene.putOldFile(name, old(name));
    }
    const QStringList before = scene.files();
    MessageRecorder messages;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(scene.path(u"relatorio"_s));

    // arm and disarm enclose only the save call, so setting up the folder and checking it
    // afterwards are not affected by the fault.
    scene.arm();
    // Printed to a file goes through printTo; a range saves pages 0 to 2 as PNG at 72 dpi under
    // the name "pagina.png", expected as "pagina-1.png" to "pagina-3.png"; a plain PNG saves page
    // 0; every other kind goes through saveTo.
    const bool saved = printed ? dialog.printTo(printer)
                       : range ? dialog.savePng(scene.path(u"pagina.png"_s), 0, 2, 72)
                       : type == int(PreviewDialog::FileType::Png)
                           ? dialog.savePng(scene.path(u"relatorio"_s), 0, 0, 72)
                           : dialog.saveTo(scene.path(u"relatorio"_s), PreviewDialog::FileType(type));
    scene.disarm();

    QVERIFY(!saved);
    // A failed save gives exactly one error message, naming the path and ending with the reason
    // the scene reports.
    QCOMPARE(messages.texts().size(), 1);
    QCOMPARE(messages.entries().first().kind, msg::Kind::Error);
    QVERIFY2(messages.texts().first().startsWith(u"Não foi possível salvar o relatório em \""_s),
             qPrintable(messages.texts().first()));
    QVERIFY2(messages.texts().first().endsWith(u": "_s + scene.reason()),
             qPrintable(messages.texts().first()));
    // The same files remain, with the same contents, so a failed save did not replace or remove
    // any earlier save.
    QCOMPARE(scene.files(), before);
    for (const QString& name : before) {
        QFile file(scene.path(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old(name));
    }
}

void TestPreview::saveDialogOffersItsFileTypes()
{
    SampleReport sample(rows(30, 100000));
    PreviewDialog dialog(*sample.report.prepare(), {});
    dialog.setRowsProvider([] { return QList<QStringList>{{u"1"_s, u"um"_s}}; });
    QTemporaryDir dir;
    const QString path = dir.filePath(u"relatorio.pdf"_s);
    // The dialogs open in the folder of the last save.
    MemorySettings settings({{u"Folder"_s, dir.path()}});
    QString title;
    QStringList types;
    QString saved;
    // The function runs on the modal file dialog once it shows. It picks the second filter, the
    // PDF one, and a path ending in .pdf, then accepts.
    onModal<QDialog>([&](QDialog* shown) {
        auto* files = qobject_cast<QFileDialog*>(shown);
        QVERIFY(files);
        title = files->windowTitle();
        types = files->nameFilters();
        files->selectNameFilter(types.value(1));
        files->selectFile(path);
        saved = files->selectedFiles().join(u' ');
        shown->accept();
    });
    // A PDF is written, as the filter chosen says; the file starting with "%PDF-" confirms the
    // type.
    dialog.saveReport();
    QCOMPARE(title, u"Save report"_s);
    // The saved report comes first: it is what "Save Report" is for.
    QCOMPARE(types, (QStringList{u"Relatório salvo (*.QRP *.qrp)"_s, u"Arquivo PDF (*.pdf *.PDF)"_s,
                                 u"Imagens PNG (*.png *.PNG)"_s, u"Planilha CSV (*.csv *.CSV)"_s}));
    QFile pdf(path);
    QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(saved));
    QVERIFY(pdf.read(5) == "%PDF-");

    // The load dialog offers only the saved report type, and the body leaves it without choosing.
    onModal<QDialog>([&](QDialog* shown) {
        auto* files = qobject_cast<QFileDialog*>(shown);
        QVERIFY(files);
        title = files->windowTitle();
        types = files->nameFilters();
    });
    dialog.loadReport();
    QCOMPARE(title, u"Load report"_s);
    QCOMPARE(types, QStringList{u"Relatório salvo (*.QRP *.qrp)"_s});
}

void TestPreview::pictureTooLargeIsRefused()
{
    // A page of a saved report may be larger than any the program makes; its
    // picture at 150 dpi would need gigabytes.
    PreparedReport huge;
    PreparedPage page;
    // 5000 mm at 150 dpi is 5000 / 25.4 × 150 ≈ 29527.6 pixels a side, which the expected message
    // gives as 29528.
    page.paperMm = QSizeF(5000.0, 5000.0);
    huge.pages.append(page);
    PreviewDialog dialog(std::move(huge), {});
    QTemporaryDir dir;
    MessageRecorder messages;
    // A refused picture is told in a single message suggesting a lower resolution, and no file of
    // any kind is left in the folder.
    QVERIFY(!dialog.saveTo(dir.filePath(u"grande.png"_s), PreviewDialog::FileType::Png));
    QCOMPARE(messages.texts(), QStringList{u"A página 1 daria uma imagem grande demais (29528 x 29528 pontos "
                                           u"a 150 dpi). Escolha uma resolução menor."_s});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestPreview::findGoesThroughMatchesAcrossPages()
{
    SampleReport sample(rows(120, 100000));
    std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared);
    // Where "manutenção" stands, page by page.
    QList<qsizetype> pagesWith;
    // Every occurrence of the word appends its page, so a page with two matches is listed twice.
    // pagesWith.at(k) is then the page of the k-th match, provided the preview orders its matches
    // page by page and by position on each page.
    for (qsizetype p = 0; p < prepared->pages.size(); ++p) {
        const PreparedPage& page = prepared->pages.at(p);
        for (const PageItem& item : page.items) {
            if (item.kind == PageItem::Text)
                for (qsizetype at = page.textOf(item).indexOf(u"manutenção"_s, 0, Qt::CaseInsensitive);
                     at >= 0; at = page.textOf(item).indexOf(u"manutenção"_s, at + 1, Qt::CaseInsensitive))
                    pagesWith.append(p);
        }
    }
    QVERIFY(pagesWith.size() > 3);
    PreviewDialog dialog(std::move(*prepared), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Ctrl+F on the page view must bring up the find field with the focus, so the typed text goes
    // into it.
    QTest::keyClick(dialog.pageView(), Qt::Key_F, Qt::ControlModifier);
    auto* text = dialog.findChild<QLineEdit*>(u"FindText"_s);
    QVERIFY(text->isVisible() && text->hasFocus());
    // Typing the needle in capitals finds the lower-case word: the count equals the occurrences,
    // and the first match's page is shown with the label "1 de N".
    QTest::keyClicks(text, u"MANUTENÇÃO"_s);
    QCOMPARE(dialog.matchCount(), pagesWith.size());
    QCOMPARE(dialog.currentMatch(), 0);
    QCOMPARE(dialog.currentPage(), pagesWith.at(0));
    auto* count = dialog.findChild<QLabel*>(u"FindCount"_s);
    QCOMPARE(count->text(), u"1 de %1"_s.arg(pagesWith.size()));
    // Return and F3 go forward one match; Shift+F3 goes back one.
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(dialog.currentMatch(), 1);
    QTest::keyClick(dialog.pageView(), Qt::Key_F3);
    QCOMPARE(dialog.currentMatch(), 2);
    QCOMPARE(dialog.currentPage(), pagesWith.at(2));
    QTest::keyClick(dialog.pageView(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(dialog.currentMatch(), 1);
    QCOMPARE(count->text(), u"2 de %1"_s.arg(pagesWith.size()));
    // Backwards from the first wraps to the last.
    dialog.findPrevious();
    dialog.findPrevious();
    QCOMPARE(dialog.currentMatch(), pagesWith.size() - 1);
    QCOMPARE(dialog.currentPage(), pagesWith.last());
    // The highlighted match is painted on the page: some pixels are the highlight colour.
    const QImage shot = dialog.pageView()->viewport()->grab().toImage();
    bool highlighted = false;
    // Scans every second pixel, stopping at the first in the highlight band: red above 230, green
    // between 150 and 220, blue below 150.
    for (int y = 0; y < shot.height() && !highlighted; y += 2)
        for (int x = 0; x < shot.width() && !highlighted; x += 2) {
            const QColor c = shot.pixelColor(x, y);
            highlighted = c.red() > 230 && c.green() > 150 && c.green() < 220 && c.blue() < 150;
        }
    QVERIFY(highlighted);
    // A needle with no occurrence clears the matches, and the label says so.
    dialog.find(u"não existe em lugar nenhum"_s);
    QCOMPARE(dialog.matchCount(), 0);
    QCOMPARE(count->text(), u"Nenhuma ocorrência"_s);
}

void TestPreview::findIgnoresCaseAndAccents_data()
{
    // Each row gives a printed line, a needle and the printed text of each expected match in
    // order.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QStringList>("found"); // the printed text of each match
    QTest::newRow("accents and case in the page")
        << u"Câmara Municipal"_s << u"camara"_s << QStringList{u"Câmara"_s};
    QTest::newRow("accents in the needle")
        << u"CAMARA de vereadores"_s << u"Câmara"_s << QStringList{u"CAMARA"_s};
    QTest::newRow("two matches, cedilla and tilde")
        << u"Ação e reação"_s << u"ACAO"_s << QStringList{u"Ação"_s, u"ação"_s};
    // The page holds a letter followed by a combining accent; the match, and its box, cover both
    // code points.
    QTest::newRow("decomposed accent in the page")
        << u"Ca\u0302mara"_s << u"câmara"_s << QStringList{u"Ca\u0302mara"_s};
    QTest::newRow("match ends after an accent") << u"São Paulo"_s << u"sao p"_s << QStringList{u"São P"_s};
    QTest::newRow("no match") << u"Camada"_s << u"camara"_s << QStringList{};
}

void TestPreview::findIgnoresCaseAndAccents()
{
    QFETCH(QString, line);
    QFETCH(QString, needle);
    QFETCH(QStringList, found);
    // The line comes after a fixed prefix, so a match never starts at the item's own left edge and
    // its offset has to be measured.
    const PreparedReport report = placedWords({{10.0, 20.0, u"antes: "_s + line}});
    TextMeasure measure;
    PreparedReport fonts;
    // The page's font is registered in a scratch report so this TextMeasure can measure with the
    // same font the page uses.
    const quint16 font = measure.fontIndex(report.fonts.at(0), fonts);
    PreviewFind finder;
    finder.start(needle);
    finder.searchNewPages(report, 1);
    QCOMPARE(finder.matches().size(), found.size());
    const QString printed = u"antes: "_s + line;
    qsizetype from = 0;
    for (qsizetype i = 0; i < found.size(); ++i) {
        // The box covers exactly the printed characters of the match.
        const qsizetype at = printed.indexOf(found.at(i), from);
        QVERIFY(at >= 0);
        from = at + found.at(i).size();
        const QRectF box = finder.matches().at(i).rectMm;
        // The box must begin at the item's x (10 mm) plus the width of the printed text before the
        // match, and be exactly as wide as the printed match: "sao p" in "São Paulo" gives a box
        // over "São P".
        QVERIFY2(qAbs(box.left() - (10.0 + measure.widthMm(font, printed.left(at)))) < 1e-6,
                 qPrintable(u"match %1 begins at %2 mm"_s.arg(i).arg(box.left())));
        QVERIFY2(qAbs(box.width() - measure.widthMm(font, found.at(i))) < 1e-6,
                 qPrintable(u"match %1 is %2 mm wide"_s.arg(i).arg(box.width())));
    }
}

void TestPreview::findKeepsItsHighlightsWhilePaging()
{
    SampleReport sample(rows(120, 100000));
    std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared);
    PreviewDialog dialog(std::move(*prepared), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.find(u"manutencao"_s);
    QVERIFY(dialog.matchCount() > 3);
    const qsizetype matches = dialog.matchCount();
    const QString count = dialog.findChild<QLabel*>(u"FindCount"_s)->text();
    // Page by page with the keyboard, in both modes: every page with a
    // match shows it highlighted, and the find stays as it was.
    for (const bool continuous : {false, true}) {
        dialog.pageView()->setContinuous(continuous);
        dialog.firstPage();
        for (int turn = 0; turn < 3; ++turn) {
            QTest::keyClick(dialog.pageView(), Qt::Key_PageDown);
            // Lets the work queued by the key press run before the viewport is grabbed.
            QApplication::processEvents();
            const QImage shot = dialog.pageView()->viewport()->grab().toImage();
            QVERIFY2(hasHighlight(shot),
                     qPrintable(u"page %1, continuous %2"_s.arg(dialog.currentPage() + 1).arg(continuous)));
        }
        // Paging must not restart or move the find: the count and its label stay as they were
        // before.
        QCOMPARE(dialog.matchCount(), matches);
        QCOMPARE(dialog.findChild<QLabel*>(u"FindCount"_s)->text(), count);
    }
}

void TestPreview::wheelTurnsThePageAtItsEnd()
{
    SampleReport sample(rows(150, 100000));
    std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared && prepared->pages.size() >= 3);
    PreviewDialog dialog(std::move(*prepared), {});
    // A window 1000 x 500 wide, so at zoom 1 a page fits across and is taller than the view.
    dialog.resize(1000, 500);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    PageView* view = dialog.pageView();
    QScrollBar* bar = view->verticalScrollBar();
    auto* pageBox = dialog.findChild<QSpinBox*>(u"PageNumber"_s);

    // A page taller than the window (as wide as it) scrolls to its end
    // first, its scroll bar saying so.
    view->setZoomFactor(1.0);
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    QTRY_VERIFY(bar->isVisible());
    // Full notches downward reach the page's end without turning it. The 500 cap only keeps the
    // loop finite.
    for (int notch = 0; notch < 500 && bar->value() < bar->maximum(); ++notch) {
        wheel(view->viewport(), -120);
        QCOMPARE(view->page(), 0);
    }
    QCOMPARE(bar->value(), bar->maximum());
    // A notch's worth more turns the page, even in small steps (a touchpad).
    wheel(view->viewport(), -60);
    QCOMPARE(view->page(), 0);
    wheel(view->viewport(), -60);
    QCOMPARE(view->page(), 1);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(pageBox->value(), 2);
    // Upwards at the top: the previous page, at its end.
    wheel(view->viewport(), 120);
    QCOMPARE(view->page(), 0);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(pageBox->value(), 1);

    // A whole page in view: every notch turns a page, none past the last.
    view->setZoomMode(PageView::ZoomMode::WholePage);
    const qsizetype last = view->pageCount() - 1;
    for (qsizetype turn = 0; turn < last + 3; ++turn)
        wheel(view->viewport(), -120);
    QCOMPARE(view->page(), last);
    QCOMPARE(pageBox->value(), int(last + 1));

    // Continuous pages scroll on, without turning.
    view->setContinuous(true);
    dialog.firstPage();
    wheel(view->viewport(), -120);
    QVERIFY(bar->value() > 0);
    QCOMPARE(view->page(), 0);
}

void TestPreview::dragPansAPageLargerThanTheWindow()
{
    const PreparedReport words = placedWords({{30.0, 20.0, u"palavra"_s}});
    PreviewDialog dialog(words, {});
    dialog.resize(500, 400);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    PageView* view = dialog.pageView();
    // At zoom 3 the 120 x 60 mm page overflows the 500 x 400 window both ways by more than 100
    // pixels.
    view->setZoomFactor(3.0);
    QScrollBar* across = view->horizontalScrollBar();
    QScrollBar* down = view->verticalScrollBar();
    QVERIFY(across->maximum() > 100 && down->maximum() > 100);
    // Starting both bars at 60 leaves room to pan either way.
    across->setValue(60);
    down->setValue(60);
    // From a blank part of the page, up and to the left: the page follows the hand.
    const QPoint blank = view->viewportPoint(0, QPointF(15.0, 30.0));
    QVERIFY(view->viewport()->rect().contains(blank));
    // Dragging 30 pixels left and 20 up moves the page with the hand, so both bars advance by the
    // same amounts: 60 to 90 across and 60 to 80 down. No selection is made.
    drag(view->viewport(), blank, blank + QPoint(-30, -20));
    QCOMPARE(across->value(), 90);
    QCOMPARE(down->value(), 80);
    QVERIFY(!view->hasSelection());
}

void TestPreview::selectionCopiesWordsInReadingOrder()
{
    // Two lines of two labels each, drawn out of reading order.
    const PreparedReport words = placedWords({{60.0, 26.0, u"fim"_s},
                                              {60.0, 20.0, u"Câmara Municipal"_s},
                                              {10.0, 26.0, u"segunda  linha"_s},
                                              {10.0, 20.0, u"Número 123"_s}});
    PreviewDialog dialog(words, {});
    dialog.resize(700, 500);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    PageView* view = dialog.pageView();
    view->setZoomFactor(1.5);
    QApplication::clipboard()->clear();

    // From "123" to "segunda": the rest of the first line and the start of the second.
    TextMeasure measure;
    PreparedReport fonts;
    const quint16 font = measure.fontIndex(words.fonts.at(0), fonts);
    // Half the ascent above the first baseline: the middle of the first line's letters. The second
    // line's middle is 6 mm lower.
    const double middle = 20.0 - measure.ascentMm(font) / 2;
    // The drag starts inside "123", just after its first digit, and ends inside "segunda", after
    // "seg"; the expected text has both words whole.
    const QPoint from = view->viewportPoint(0, {10.0 + measure.widthMm(font, u"Número 1"_s), middle});
    const QPoint to = view->viewportPoint(0, {10.0 + measure.widthMm(font, u"seg"_s), middle + 6.0});
    drag(view->viewport(), from, to);
    // Labels on the same line are joined by a tab and lines by a newline, in reading order: top to
    // bottom, then left to right.
    QCOMPARE(view->selectedText(), u"123\tCâmara Municipal\nsegunda"_s);
    // The selection shows.
    const QImage shot = view->viewport()->grab().toImage();
    // A point in "Câmara", on the first line, must be tinted by the selection, its blue at least
    // 40 above its red.
    const QColor under = shot.pixelColor(view->viewportPoint(0, {61.0, middle}));
    QVERIFY2(under.blue() > under.red() + 40, qPrintable(under.name()));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"123\tCâmara Municipal\nsegunda"_s);

    // Ctrl+A: the page's text, blanks inside a label as printed.
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view->selectedText(), u"Número 123\tCâmara Municipal\nsegunda  linha\tfim"_s);
    // Escape clears the selection and leaves the window open; then it closes it.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!view->hasSelection());
    QVERIFY(dialog.isVisible());
    // A click clears a selection too.
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    // A press and release at the same point, with no drag, also clears a selection.
    sendMouse(view->viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendMouse(view->viewport(), QEvent::MouseButtonRelease, from, Qt::NoButton);
    QVERIFY(!view->hasSelection());
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void TestPreview::previewRemembersItsView()
{
    MemorySettings settings;
    SampleReport sample(rows(60, 100000));
    const PreparedReport prepared = *sample.report.prepare();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A window offset from the screen corner and half its size, so a remembered geometry differs
    // from the default.
    const QRect placed(screen.left() + 40, screen.top() + 30, screen.width() / 2, screen.height() / 2);
    {
        PreviewDialog first(prepared, {});
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        first.setGeometry(placed);
        first.pageView()->setZoomFactor(1.5);
        // Triggers every checkable action; the check that follows confirms that this turned
        // continuous mode and thumbnails on.
        for (QAction* action : first.actions()) {
            if (action->isCheckable())
                action->trigger(); // continuous and thumbnails on
        }
        QVERIFY(first.pageView()->continuous() && first.thumbnailsVisible());
        first.reject();
    }
    // The zoom is written as a percentage: 1.5 becomes "150".
    QCOMPARE(settings.values.value(u"Zoom"_s), u"150"_s);
    // The second dialog is built without being shown and already has the factor zoom, continuous
    // mode, thumbnails and geometry of the first.
    PreviewDialog second(prepared, {});
    QCOMPARE(second.pageView()->zoomMode(), PageView::ZoomMode::Factor);
    QCOMPARE(second.pageView()->zoomFactor(), 1.5);
    QVERIFY(second.pageView()->continuous());
    QVERIFY(second.thumbnailsVisible());
    QCOMPARE(second.geometry(), placed);

    // A fitted mode is remembered as the mode, not as its figure.
    second.pageView()->setZoomMode(PageView::ZoomMode::PageWidth);
    second.show();
    second.reject();
    PreviewDialog third(prepared, {});
    QCOMPARE(third.pageView()->zoomMode(), PageView::ZoomMode::PageWidth);
}

void TestPreview::damagedViewSettingsFallBack_data()
{
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<QString>("geometry");
    // Each row damages the zoom and the geometry in a different way, from text that is not a
    // number to values that are out of range or empty.
    QTest::newRow("zoom not a number, window off every screen") << u"abc"_s << u"-5000,-5000,700,500"_s;
    QTest::newRow("zoom too large, window too short a text") << u"5000"_s << u"10,10,700"_s;
    QTest::newRow("empty values") << QString() << QString();
    QTest::newRow("zoom with a sign, window of letters") << u"-150"_s << u"a,b,c,d"_s;
}

void TestPreview::damagedViewSettingsFallBack()
{
    QFETCH(QString, zoom);
    QFETCH(QString, geometry);
    const PreparedReport words = placedWords({{10.0, 20.0, u"palavra"_s}});
    QSize fresh;
    {
        // The default size is taken with no saved values. This MemorySettings is destroyed before
        // the next one is made, so its destructor cannot remove the next one's callbacks.
        MemorySettings none;
        fresh = PreviewDialog(words, {}).size();
    }
    // With damaged values the dialog falls back to the whole-page zoom, a single page at a time
    // and the default size, even though "Continuous" holds "sim".
    MemorySettings settings({{u"Zoom"_s, zoom}, {u"Geometry"_s, geometry}, {u"Continuous"_s, u"sim"_s}});
    PreviewDialog dialog(words, {});
    QCOMPARE(dialog.pageView()->zoomMode(), PageView::ZoomMode::WholePage);
    QVERIFY(!dialog.pageView()->continuous());
    QCOMPARE(dialog.size(), fresh);
    // A size larger than the screen is brought within it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A geometry three times the screen's size is brought within the screen's available area.
    settings.values[u"Geometry"_s] = u"%1,%2,%3,%4"_s.arg(screen.left())
                                         .arg(screen.top())
                                         .arg(screen.width() * 3)
                                         .arg(screen.height() * 3);
    PreviewDialog large(words, {});
    QVERIFY(large.width() <= screen.width() && large.height() <= screen.height());
}

void TestPreview::closeNeverGoesIntoTheOverflowMenu()
{
    // The slow rows keep generation running, so the cancel below finds work to stop.
    SampleReport sample(rows(20000, 100000));
    slowRows(sample, 100'000);
    bool closeShown = false;
    bool closeInToolBar = true;
    bool closed = false;
    onPreview(this, [&](PreviewDialog* dialog) {
        // Cancelled ("... (cancelled)" widens the page count), in a narrow window.
        dialog->cancelWork();
        dialog->resize(dialog->minimumSizeHint().width(), 400);
        QApplication::processEvents();
        auto* close = dialog->findChild<QToolButton*>(u"Close"_s);
        QVERIFY(close);
        // The Close button must be visible, and its geometry, mapped into the dialog's
        // coordinates, must lie inside the dialog.
        closeShown = close->isVisible() && dialog->rect().contains(close->geometry().translated(
                                               close->parentWidget()->mapTo(dialog, QPoint(0, 0))));
        closeInToolBar = false;
        // Close must not sit in any toolbar, either as an action or as a widget inside one; only
        // then can no toolbar overflow menu take it.
        for (QToolBar* bar : dialog->findChildren<QToolBar*>()) {
            for (QAction* action : bar->actions())
                closeInToolBar = closeInToolBar || action == close->defaultAction();
            closeInToolBar = closeInToolBar || bar->isAncestorOf(close);
        }
        // Clicking the button closes the preview, which lets preview() return.
        QTest::mouseClick(close, Qt::LeftButton);
        closed = !dialog->isVisible();
    });
    sample.report.preview();
    QVERIFY(closeShown);
    QVERIFY(!closeInToolBar);
    QVERIFY(closed);
}

void TestPreview::saveOffersANameFromTheReport()
{
    // HOME points to an empty temporary folder and the guard restores it at the end, so the
    // suggested folder is known in advance.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const auto restoreHome = qScopeGuard([&oldHome] { qputenv("HOME", oldHome); });
    MemorySettings settings;
    const PreparedReport words = placedWords({{10.0, 20.0, u"palavra"_s}});
    PreviewDialog dialog(words, {});
    // With no document name set, the window title gives the file name.
    dialog.setWindowTitle(u"Relatório de Caixa"_s);
    // Without a name of its own, the window's title, in the home folder
    // (there is no Documents folder here; Windows always has the operator's,
    // wherever HOME points).
#ifdef Q_OS_WIN
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
#else
    const QDir folder(home.path());
#endif
    // The suggested path is the folder, then the title, then the type's extension.
    QCOMPARE(dialog.suggestedPath(PreviewDialog::FileType::Pdf),
             folder.filePath(u"Relatório de Caixa.pdf"_s));
    // Characters a file name cannot hold are replaced; each type its extension.
    dialog.setDocumentName(u"Solicitações 11/2026: a*b?"_s);
    QCOMPARE(dialog.suggestedPath(PreviewDialog::FileType::PreparedReport),
             folder.filePath(u"Solicitações 11-2026- a-b-.QRP"_s));
    QCOMPARE(dialog.suggestedPath(PreviewDialog::FileType::Csv),
             folder.filePath(u"Solicitações 11-2026- a-b-.csv"_s));
    // The folder last used, while it exists.
    QTemporaryDir used;
    // A "Folder" setting that names an existing folder takes the place of the default one.
    settings.values[u"Folder"_s] = used.path();
    dialog.setDocumentName(u"Solicitações 11-2026"_s);
    QCOMPARE(dialog.suggestedPath(PreviewDialog::FileType::Pdf),
             used.filePath(u"Solicitações 11-2026.pdf"_s));

    // The save dialog offers it, and another type switches the extension.
    dialog.show();
    QString offered;
    QString switched;
    onModal<QDialog>([&](QDialog* shown) {
        auto* files = qobject_cast<QFileDialog*>(shown);
        QVERIFY(files);
        offered = files->selectedFiles().value(0);
        // The type selector is found by its object name, as in the file dialog Qt draws itself.
        auto* types = files->findChild<QComboBox*>(u"fileTypeCombo"_s);
        QVERIFY(types);
        const int pdf = types->findText(u"PDF"_s, Qt::MatchContains);
        QVERIFY(pdf >= 0);
        types->setCurrentIndex(pdf);
        // setCurrentIndex does not emit activated, which Qt emits only for a choice made by the
        // user, so the test emits it to stand for that choice.
        emit types->activated(pdf);
        switched = files->selectedFiles().value(0);
        // The file dialog is rejected, so nothing is saved: the folder stays empty.
        files->reject();
    });
    dialog.saveReport();
    QCOMPARE(offered, used.filePath(u"Solicitações 11-2026.QRP"_s));
    QCOMPARE(switched, used.filePath(u"Solicitações 11-2026.pdf"_s));
    QCOMPARE(QDir(used.path()).entryList(QDir::Files), QStringList());
}

// --- Printing through the print server ---------------------------------------

#ifdef QARN_HAVE_CUPS
CupsQueue& TestPreview::printServer()
{
    // The server is made on first use, under the test program's folder, with a name formed from
    // the application's name and "-cups".
    if (!m_printServer)
        m_printServer = std::make_unique<CupsQueue>(QCoreApplication::applicationDirPath() + u'/' +
                                                    QCoreApplication::applicationName() + u"-cups"_s);
    return *m_printServer;
}

// The test's own print server, without jobs; the test is skipped where cups
// is not installed.
#define PRINT_SERVER(queue)                                                                                  \
    CupsQueue& queue = printServer();                                                                        \
    if (!queue.installed())                                                                                  \
        QSKIP(qPrintable(queue.problem()));                                                                  \
    QVERIFY2(queue.problem().isEmpty(), qPrintable(queue.problem()));                                        \
    QVERIFY2(queue.clear(), "the print server's jobs could not be cleared")

void TestPreview::cancelledPrintLeavesNoJob_data()
{
    // `at` is the share of the pages after which the progress callback cancels.
    QTest::addColumn<double>("at"); // where the cancel comes, as a share of the pages
    QTest::newRow("cancel at the first page") << 0.0;
    QTest::newRow("cancel at a middle page") << 0.5;
    QTest::newRow("cancel at the last page") << 1.0;
}

void TestPreview::cancelledPrintLeavesNoJob()
{
    QFETCH(double, at);
    PRINT_SERVER(queue);
    SampleReport sample(rows(150, 100000));
    const PreparedReport report = *sample.report.prepare();
    QVERIFY(report.pages.size() >= 4);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue.name());
    // NativeFormat means the print goes to the queue rather than to a file.
    QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
    printer.setCopyCount(2);
    // The print's own PDF is made in a temporary folder: nothing of it stays.
    QTemporaryDir temp;
    // TMPDIR points to an empty folder for the length of the test; the guard unsets it again if it
    // was not set before.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const auto restoreTemp = qScopeGuard([&oldTemp] {
        if (oldTemp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
    });

    // The page at which to cancel, never before the first. Example: with 6 pages, 0.0, 0.5 and 1.0
    // give 1, 3 and 6.
    const qsizetype cancelAt = std::max<qsizetype>(1, qRound64(at * double(report.pages.size())));
    qsizetype calls = 0;
    // The error starts out non-empty, so the check below shows that printPages cleared it.
    ExportError error{u"x"_s, u"y"_s};
    const bool printed = printPages(
        report, printer,
        [&](qsizetype done) {
            ++calls;
            return done < cancelAt;
        },
        &error);
    QVERIFY(!printed);
    QCOMPARE(calls, cancelAt);
    QVERIFY(error.file.isEmpty() && error.reason.isEmpty()); // a cancel is no failure to tell
    // After the cancel no job reaches the queue, and nothing is left in the temporary folder.
    QCOMPARE(queue.jobs().size(), 0);
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestPreview::printGivesTheChosenSheets_data()
{
    // Each row sets the destination, the range, the current page, copies, collation, order and
    // duplex, and gives the pages expected in the file together with the queue's attributes.
    QTest::addColumn<bool>("toQueue");   // else to a PDF file
    QTest::addColumn<QString>("ranges"); // the printer's page ranges; empty: every page
    QTest::addColumn<int>("current");    // > 0: the current page only, this one
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("lastFirst");
    QTest::addColumn<int>("duplex");
    QTest::addColumn<QList<int>>("pages"); // the pages of the file, from 1
    QTest::addColumn<QString>("handling"); // the queue's copies: collated or not ("" for one copy)
    QTest::addColumn<QString>("sides");

    // Values of the standard print-job attributes for document handling and sides; `handling`
    // stays empty for a single copy.
    const QString collated = u"separate-documents-collated-copies"_s;
    const QString uncollated = u"separate-documents-uncollated-copies"_s;
    const int none = QPrinter::DuplexNone;
    const int longSide = QPrinter::DuplexLongSide;
    // The queue makes the copies, and puts the last page first: each page is
    // in the file once, in its order.
    QTest::newRow("queue, pages 2-3, two copies") << true << u"2-3"_s << 0 << 2 << true << false << none
                                                  << QList<int>{2, 3} << collated << u"one-sided"_s;
    QTest::newRow("queue, pages 2-3, two uncollated copies on both sides")
        << true << u"2-3"_s << 0 << 2 << false << false << longSide << QList<int>{2, 3} << uncollated
        << u"two-sided-long-edge"_s;
    QTest::newRow("queue, pages 2 and 4") << true << u"2,4"_s << 0 << 1 << true << false << none
                                          << QList<int>{2, 4} << QString() << u"one-sided"_s;
    QTest::newRow("queue, current page") << true << QString() << 4 << 1 << true << false << none
                                         << QList<int>{4} << QString() << u"one-sided"_s;
    QTest::newRow("queue, pages 2-4, last page first") << true << u"2-4"_s << 0 << 1 << true << true << none
                                                       << QList<int>{2, 3, 4} << QString() << u"one-sided"_s;
    // A file has its copies painted, in the order chosen.
    QTest::newRow("file, pages 2-3, two copies") << false << u"2-3"_s << 0 << 2 << true << false << none
                                                 << QList<int>{2, 3, 2, 3} << QString() << QString();
    QTest::newRow("file, pages 2-3, two uncollated copies")
        << false << u"2-3"_s << 0 << 2 << false << false << none << QList<int>{2, 2, 3, 3} << QString()
        << QString();
    QTest::newRow("file, pages 2 and 4")
        << false << u"2,4"_s << 0 << 1 << true << false << none << QList<int>{2, 4} << QString() << QString();
    QTest::newRow("file, current page")
        << false << QString() << 4 << 1 << true << false << none << QList<int>{4} << QString() << QString();
    QTest::newRow("file, pages 2-4, last page first") << false << u"2-4"_s << 0 << 1 << true << true << none
                                                      << QList<int>{4, 3, 2} << QString() << QString();
}

void TestPreview::printGivesTheChosenSheets()
{
    QFETCH(bool, toQueue);
    QFETCH(QString, ranges);
    QFETCH(int, current);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, lastFirst);
    QFETCH(int, duplex);
    QFETCH(QList<int>, pages);
    QFETCH(QString, handling);
    QFETCH(QString, sides);
    SampleReport sample(rows(150, 100000));
    std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared && prepared->pages.size() >= 5);
    const PreparedReport report = *prepared;
    PreviewDialog dialog(std::move(*prepared), {});
    dialog.setWindowTitle(u"Extrato de todos os associados 11/2026"_s);
    // goToPage counts from 0, so `current` 4 opens page index 3, the fourth page.
    if (current > 0)
        dialog.goToPage(current - 1);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    if (toQueue) {
        // The macro skips the row where no print server is installed; its QSKIP returns from the
        // test function, not just from this block.
        PRINT_SERVER(queue);
        printer.setPrinterName(queue.name());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(u"impresso.pdf"_s));
    }
    if (!ranges.isEmpty()) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setPageRanges(QPageRanges::fromString(ranges));
    }
    // Set after the page ranges, so in a current-page row the current-page choice decides.
    if (current > 0)
        printer.setPrintRange(QPrinter::CurrentPage);
    printer.setCopyCount(copies);
    printer.setCollateCopies(collate);
    printer.setPageOrder(lastFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    printer.setDuplex(QPrinter::DuplexMode(duplex));
    MessageRecorder messages;

    QVERIFY(dialog.printTo(printer));
    QCOMPARE(messages.texts(), QStringList());
    // For a file the printer's output name is the PDF. For the queue it is replaced by the file
    // the job holds.
    QString file = printer.outputFileName();
    if (toQueue) {
        const QList<CupsQueue::Job> jobs = printServer().jobs();
        QCOMPARE(jobs.size(), 1);
        const CupsQueue::Job& job = jobs.first();
        QCOMPARE(job.title, u"Extrato de todos os associados 11/2026"_s);
        QCOMPARE(job.copies, copies);
        QCOMPARE(job.handling, handling);
        QCOMPARE(job.sides, sides);
        QCOMPARE(job.media, u"Letter"_s); // the report's paper
        QCOMPARE(job.order, lastFirst ? u"reverse"_s : QString());
        // The job carries no page selection: the pages are chosen once, in the file.
        QCOMPARE(job.pages, QString()); // the pages are chosen once, in the file
        file = job.file;
    }
    const QList<int> printed = pagesOf(file, report);
    // An empty list means pdftotext could not run, and the row is skipped rather than failed.
    if (printed.isEmpty())
        QSKIP("pdftotext is missing: scripts/setup.sh installs poppler-utils");
    QCOMPARE(printed, pages);
}

void TestPreview::cancelWhilePrintingFromThePreview()
{
    PRINT_SERVER(queue);
    // 30000 rows make a print long enough to be interrupted partway.
    SampleReport sample(rows(30000, 100000));
    std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared);
    PreviewDialog dialog(std::move(*prepared), [&sample] { return sample.report.prepare(); });
    dialog.show();
    MessageRecorder messages;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue.name());

    // Escape, as the operator would, once "Imprimindo: página n de m" shows.
    QString statusSeen;
    QTimer escape;
    escape.setInterval(5);
    // Presses Escape on the dialog the first time the status shows that a page is printing, then
    // stops polling.
    connect(&escape, &QTimer::timeout, &dialog, [&] {
        if (!dialog.statusText().startsWith(u"Imprimindo: página "_s))
            return;
        statusSeen = dialog.statusText();
        escape.stop();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    escape.start();
    // The cancelled print returns false, leaves no job and shows no message; the preview stays
    // open and its status is cleared.
    QVERIFY(!dialog.printTo(printer));
    QVERIFY2(!statusSeen.isEmpty(), "the print ended before it could be cancelled");
    QVERIFY(dialog.isVisible()); // Escape stopped the print, not the preview
    QCOMPARE(queue.jobs().size(), 0);
    QVERIFY(messages.texts().isEmpty());
    QVERIFY(dialog.statusText().isEmpty());

    // The next print goes out, once.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(1, 2);
    QVERIFY(dialog.printTo(printer));
    QCOMPARE(queue.jobs().size(), 1);
}

void TestPreview::printDialogRanges_data()
{
    QTest::addColumn<QString>("choice");   // the range's button in the print dialog
    QTest::addColumn<QList<int>>("pages"); // of the file, from 1
    // The current page is the third because the test opens page index 2.
    QTest::newRow("current page") << u"printCurrentPage"_s << QList<int>{3};
    QTest::newRow("pages from 2 to 4") << u"printRange"_s << QList<int>{2, 3, 4};
}

void TestPreview::printDialogRanges()
{
    QFETCH(QString, choice);
    QFETCH(QList<int>, pages);
    PRINT_SERVER(queue);
    SampleReport sample(rows(150, 100000));
    std::optional<PreparedReport> prepared = sample.report.prepare();
    QVERIFY(prepared && prepared->pages.size() >= 5);
    const PreparedReport report = *prepared;
    PreviewDialog dialog(std::move(*prepared), [&sample] { return sample.report.prepare(); });
    dialog.setWindowTitle(u"Extrato de todos os associados 11/2026"_s);
    dialog.goToPage(2);
    MessageRecorder messages;

    bool offered = false;
    QString printerShown;
    onModal<QPrintDialog>([&](QPrintDialog* print) {
        // The range buttons and spin boxes are found by their object names in Qt's print dialog.
        auto* button = print->findChild<QRadioButton*>(choice);
        QVERIFY(button);
        // `offered` records whether the chosen range could be picked at all: the button must be
        // neither hidden nor disabled.
        offered = !button->isHidden() && button->isEnabled();
        button->setChecked(true);
        if (choice == u"printRange"_s) {
            auto* from = print->findChild<QSpinBox*>(u"from"_s);
            auto* to = print->findChild<QSpinBox*>(u"to"_s);
            QVERIFY(from && to);
            from->setValue(2);
            to->setValue(4);
        }
        // The printer shown in the dialog must be the test's queue.
        printerShown = print->printer()->printerName();
        print->accept();
    });
    // print() opens the dialog and, once it is accepted, prints with the range chosen there.
    dialog.print();
    QVERIFY2(offered, "the print dialog does not offer that range");
    QCOMPARE(printerShown, queue.name());
    QCOMPARE(messages.texts(), QStringList());
    const QList<CupsQueue::Job> jobs = queue.jobs();
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs.first().title, u"Extrato de todos os associados 11/2026"_s);
    // As with printTo, the range is applied in the file itself, so the job has no page selection
    // and the file holds exactly the chosen pages.
    QCOMPARE(jobs.first().pages, QString());
    const QList<int> printed = pagesOf(jobs.first().file, report);
    if (printed.isEmpty())
        QSKIP("pdftotext is missing: scripts/setup.sh installs poppler-utils");
    QCOMPARE(printed, pages);
}

void TestPreview::refusedPrintIsTold()
{
    PRINT_SERVER(queue);
    // The queue is set to refuse jobs; the guard makes it accept them again however the test ends.
    QVERIFY2(queue.setAccepting(false), qPrintable(queue.problem()));
    const auto accept = qScopeGuard([&queue] { queue.setAccepting(true); });
    SampleReport sample(rows(150, 100000));
    PreviewDialog dialog(*sample.report.prepare(), {});
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue.name());
    MessageRecorder messages;
    // A refused print returns false and gives one error message, which names the printer, and
    // leaves no job in the queue.
    QVERIFY(!dialog.printTo(printer));
    QCOMPARE(messages.entries().size(), 1);
    QCOMPARE(messages.entries().first().kind, msg::Kind::Error);
    QVERIFY2(messages.texts().first().startsWith(u"A impressora \"Fila\" não aceitou a impressão: "_s),
             qPrintable(messages.texts().first()));
    QCOMPARE(queue.jobs().size(), 0);
}

#else
// Built without the print server's library (QARN_CUPS=OFF): printing goes
// through the toolkit's printer, and these tests have no server to look at.
void TestPreview::cancelledPrintLeavesNoJob_data() {}
// Without the print server's library each printing test skips; the data functions add no columns
// or rows.
void TestPreview::cancelledPrintLeavesNoJob()
{
    QSKIP("built without CUPS");
}
void TestPreview::printGivesTheChosenSheets_data() {}
void TestPreview::printGivesTheChosenSheets()
{
    QSKIP("built without CUPS");
}
void TestPreview::cancelWhilePrintingFromThePreview()
{
    QSKIP("built without CUPS");
}
void TestPreview::printDialogRanges_data() {}
void TestPreview::printDialogRanges()
{
    QSKIP("built without CUPS");
}
void TestPreview::refusedPrintIsTold()
{
    QSKIP("built without CUPS");
}
#endif

// Creates the application the widget tests need and runs the slots. The moc include is needed
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
