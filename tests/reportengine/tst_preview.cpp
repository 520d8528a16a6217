#include "SampleReport.h"
#include "reportengine/PageRenderer.h"
#include "reportengine/QrpFile.h"
#include "reportengine/TextMeasure.h"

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
    PreparedReport report;
    TextMeasure measure;
    const quint16 font = measure.fontIndex({u"Liberation Serif"_s, 10.0, false, false}, report);
    *widthMm = measure.widthMm(font, text);
    PreparedPage page;
    page.paperMm = QSizeF(279.4, 40.0);
    page.addText(10.0f, 20.0f, float(*widthMm), font, text);
    report.pages.append(page);
    return report;
}

// Left and right edge of the ink, in device pixels, with the partial
// coverage of the edge pixels counted as a fraction.
std::pair<double, double> inkSpan(const QImage& image)
{
    QList<double> coverage(image.width(), 0.0);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            coverage[x] = std::max(coverage[x], 1.0 - qGray(line[x]) / 255.0);
    }
    int left = 0;
    while (left < image.width() && coverage[left] < 0.02)
        ++left;
    int right = image.width() - 1;
    while (right > left && coverage[right] < 0.02)
        --right;
    return {left + 1.0 - coverage[left], right + coverage[right]};
}

// The page drawn on an image of the given resolution and device pixel
// ratio, the way PageView (logical pixels) and the printer (device dots) do.
double drawnWidthMm(const PreparedReport& report, double logicalDpi, double zoom, double pixelRatio)
{
    const double dotsPerMm = zoom * logicalDpi / 25.4;
    const QSizeF paper = report.pages.at(0).paperMm;
    QImage image(qCeil(paper.width() * dotsPerMm * pixelRatio),
                 qCeil(paper.height() * dotsPerMm * pixelRatio), QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.setDotsPerMeterX(qRound(logicalDpi * pixelRatio / 0.0254));
    image.setDotsPerMeterY(qRound(logicalDpi * pixelRatio / 0.0254));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintPage(painter, report, 0, dotsPerMm);
    }
    const auto [left, right] = inkSpan(image);
    return (right - left) / (dotsPerMm * pixelRatio);
}

// Peak resident memory of this process so far, in MiB.
double peakMiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void drawnWidthEqualsMeasuredWidth_data();
    void drawnWidthEqualsMeasuredWidth();
    void pictureBombIsRefused();
};

void TestPreview::drawnWidthEqualsMeasuredWidth_data()
{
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
    QVERIFY(measured > 200.0);
    // The ink of the line at the reference resolution, where a pixel is
    // 0.02 mm, is what the layout measured (less the side bearings).
    static const double reference = drawnWidthMm(report, 1200.0, 1.0, 1.0);
    QVERIFY(qAbs(reference - measured) < 0.01 * measured);
    const double drawn = drawnWidthMm(report, logicalDpi, zoom, pixelRatio);
    const double pixelMm = 25.4 / (logicalDpi * zoom * pixelRatio);
    QVERIFY2(qAbs(drawn - reference) <= 0.005 * reference + pixelMm,
             qPrintable(u"drawn %1 mm, measured %2 mm (%3 %)"_s.arg(drawn, 0, 'f', 2)
                            .arg(reference, 0, 'f', 2)
                            .arg((drawn / reference - 1) * 100, 0, 'f', 2)));
}

void TestPreview::pictureBombIsRefused()
{
    // Four 8000 x 4000 pictures: a few kilobytes of PNG, 512 MiB decoded.
    QImage huge(8000, 4000, QImage::Format_Mono);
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
    huge = QImage();
    bomb = PreparedReport();

    const double before = peakMiB();
    PreparedReport out;
    QString message;
    QCOMPARE(loadQrp(path, out, &message), QrpError::Damaged);
    QCOMPARE(message, u"The file \"%1\" is not a saved report, or it is damaged."_s.arg(path));
    QVERIFY(out.pages.isEmpty());
    QCOMPARE_LT(peakMiB() - before, 16.0);

    // One picture of the same size is within the bound and loads.
    PreparedReport one;
    one.images.append(QImage(8000, 4000, QImage::Format_Mono));
    one.images.first().fill(1);
    one.pages.append(page);
    QVERIFY(saveQrp(one, path));
    QCOMPARE(loadQrp(path, out), QrpError::None);
    QCOMPARE(out.images.size(), 1);
    QCOMPARE(out.images.first().size(), QSize(8000, 4000));
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
