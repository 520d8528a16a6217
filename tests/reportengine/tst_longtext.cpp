// Texts far longer than a line: words wider than the line break in time
// linear in their length, and whatever the engine lays out, the saved report
// of it reads back.

#include "reportengine/QrpFile.h"
#include "reportengine/Report.h"
#include "reportengine/TextMeasure.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace qre;

class TestLongText : public QObject {
    Q_OBJECT
private slots:
    void longWordsBreakWhereTheLineIsFull_data();
    void longWordsBreakWhereTheLineIsFull();
    void zeroWidthRunsBreakQuickly();
    void savedReportReadsBack_data();
    void savedReportReadsBack();
};

void TestLongText::longWordsBreakWhereTheLineIsFull_data()
{
    const QString shy(1, QChar(0x00AD));
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::newRow("one long word") << QString(300, u'W') << 40.0;
    QTest::newRow("words, then a long word") << u"um dois tres "_s + QString(250, u'x') + u" fim"_s << 30.0;
    QTest::newRow("soft hyphens inside a long word")
        << QString(shy.repeated(500) + QString(80, u'M')).repeated(3) << 25.0;
    QTest::newRow("line narrower than one letter") << u"WWW WW"_s << 0.5;
    QTest::newRow("blanks between long words") << QString(QString(90, u'i') + u"   "_s).repeated(4) << 12.0;
    // A cell of 10 MB without a blank (a pasted file, say): many lines from
    // one run, each found without going over the rest of the run again.
    QTest::newRow("ten megabytes without a blank")
        << u"Rua/das-Flores,100;Bras\u00edlia(DF)."_s.repeated(320'000) << 40.0;
}

// Every line is as long as the width allows: it fits (or holds a single
// character), and one character more, or the next word, would not fit. The
// lines cover the text in order, blanks at the breaks dropped.
void TestLongText::longWordsBreakWhereTheLineIsFull()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    PreparedReport report;
    TextMeasure measure;
    const quint16 font = measure.fontIndex({u"Liberation Serif"_s, 16.0, false, false}, report);
    const QList<TextLine> lines = measure.breakLines(font, text, width);
    QVERIFY(lines.size() > 1);
    qsizetype next = 0;
    for (const TextLine& line : lines) {
        while (next < line.start && text[next] == u' ')
            ++next;
        QCOMPARE(line.start, next);
        QVERIFY(line.length > 0);
        const QStringView shown = QStringView(text).sliced(line.start, line.length);
        QCOMPARE(line.widthMm, measure.widthMm(font, shown));
        QVERIFY2(line.widthMm <= width + 1e-6 || line.length == 1, qPrintable(shown.toString()));
        const qsizetype after = line.start + line.length;
        if (after < text.size() && text[after] != u' ' && (after == 0 || text[after - 1] != u' ')) {
            // Broken inside a word: one character more would pass the width.
            QVERIFY(measure.widthMm(font, QStringView(text).sliced(line.start, line.length + 1)) > width);
        }
        next = after;
    }
    QCOMPARE(QStringView(text).sliced(next).trimmed().size(), 0);
}

void TestLongText::zeroWidthRunsBreakQuickly()
{
    // Soft hyphens from a server's description: zero width, so a whole run
    // fits on one line and the wrap must not measure it once per character.
    PreparedReport report;
    TextMeasure measure;
    const quint16 font = measure.fontIndex({u"Liberation Sans"_s, 10.0, false, false}, report);
    for (const int count : {12000, 32000}) {
        const QString text = u"Descricao "_s + QString(count, QChar(0x00AD)) + QString(2000, u'W');
        QElapsedTimer timer;
        timer.start();
        const QList<TextLine> lines = measure.breakLines(font, text, 60.0);
        const qint64 ms = timer.elapsed();
        qInfo("%d soft hyphens: %d lines in %lld ms", count, int(lines.size()), ms);
        QVERIFY(lines.size() > 10);
        QVERIFY2(ms < 3000, qPrintable(u"%1 ms"_s.arg(ms)));
    }
}

void TestLongText::savedReportReadsBack_data()
{
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<int>("alignment");
    QTest::newRow("auto width, left") << true << int(Qt::AlignLeft);
    QTest::newRow("auto width, right") << true << int(Qt::AlignRight);
    QTest::newRow("auto width, centred") << true << int(Qt::AlignHCenter);
    QTest::newRow("fixed width, right") << false << int(Qt::AlignRight);
}

void TestLongText::savedReportReadsBack()
{
    QFETCH(bool, autoSize);
    QFETCH(int, alignment);
    // About 1,900 "W" at 16 pt measure over 10 m: wider than any page.
    const QString caption = QString(1876, u'W');
    Report report;
    report.page.defaultFont = {u"Arial"_s, 10.0, false, false};
    Band& detail = report.addBand(BandKind::Detail, u"QRBand1"_s, 10.0);
    Label& label = detail.addLabel(u"LblDescricao"_s, QRectF(20, 1, 60, 7), caption);
    label.font = {u"Arial"_s, 16.0, false, false};
    label.autoSize = autoSize;
    label.alignment = Qt::Alignment(alignment);
    bool printed = false;
    report.onNeedData = [&printed](Report&, bool& more) {
        more = !printed;
        printed = true;
    };
    const std::optional<PreparedReport> prepared = report.prepare();
    QVERIFY(prepared);

    PreparedReport loaded;
    QCOMPARE(decodeQrp(encodeQrp(*prepared), loaded), QrpError::None);
    const PreparedPage& page = loaded.pages.at(0);
    const auto text = std::find_if(page.items.cbegin(), page.items.cend(),
                                   [](const PageItem& item) { return item.kind == PageItem::Text; });
    QVERIFY(text != page.items.cend());
    // What the page keeps of the label is its beginning: as wide as the
    // largest paper where the label grows, cut to its box with "…" where not.
    const QString shown = page.textOf(*text).toString();
    QCOMPARE(shown.endsWith(QChar(0x2026)), !autoSize);
    QVERIFY(caption.startsWith(autoSize ? shown : shown.chopped(1)));
    QVERIFY(text->length < quint32(caption.size()));
    if (autoSize)
        QVERIFY(text->length > 50 && text->w <= kMaxPaperMm && text->w > kMaxPaperMm - 20);
    else
        QVERIFY(text->w <= 60 && text->w > 50);
}

QTEST_MAIN(TestLongText)
#include "tst_longtext.moc"
