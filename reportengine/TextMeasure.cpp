/*
 * Measures text in millimetres for prepared fonts and breaks captions into lines. Metrics come
 * from a one-pixel image set to the reference resolution, not from the screen. fontIndex must be
 * called first: it adds the font to the report's font list and builds the metrics cache entry that
 * every other method reaches by that index. Widths come either from a cache of single-character
 * advances and pair corrections, or, when the font's probes show that this differs from shaping,
 * from shaping the whole string. Line breaking splits at CR and LF, then wraps at blanks, using a
 * growing-then-halving search for the longest prefix that fits.
 */
#include "reportengine/TextMeasure.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace qre {

namespace {
// A width in reference-device pixels times this gives millimetres.
constexpr double kMmPerReferencePixel = 25.4 / kReferenceDpi;

bool isBlank(QChar c)
{
    // Only space and tab are break points; any other character belongs to a word.
    return c == u' ' || c == u'\t';
}
} // namespace

QString installedFamily(const QString& layoutFamily)
{
    static const QHash<QString, QString> map = {
        {u"times new roman"_s, u"Liberation Serif"_s},
        {u"times"_s, u"Liberation Serif"_s},
        {u"arial"_s, u"Liberation Sans"_s},
        {u"helvetica"_s, u"Liberation Sans"_s},
        {u"ms sans serif"_s, u"Liberation Sans"_s},
        {u"tahoma"_s, u"Liberation Sans"_s},
        {u"courier new"_s, u"Liberation Mono"_s},
        {u"courier"_s, u"Liberation Mono"_s},
    };
    // The key is trimmed and lower-cased; a family not in the map is returned exactly as given.
    return map.value(layoutFamily.trimmed().toLower(), layoutFamily);
}

QFont makeFont(const PreparedFont& wanted, double pointScale)
{
    QFont font(wanted.family);
    // The size is multiplied by pointScale, so one prepared font can be measured at a scaled size.
    font.setPointSizeF(wanted.pointSize * pointScale);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    // No hinting and a preference for outlines keep advances from being fitted to the device's
    // pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

TextMeasure::TextMeasure()
    : m_device(1, 1, QImage::Format_Mono)
{
    // Dots per metre is dots per inch divided by 0.0254 m per inch, rounded to an integer.
    const int dotsPerMeter = qRound(kReferenceDpi / 0.0254);
    m_device.setDotsPerMeterX(dotsPerMeter);
    m_device.setDotsPerMeterY(dotsPerMeter);
}

quint16 TextMeasure::fontIndex(const PreparedFont& font, PreparedReport& report)
{
    // Equal fonts share one index; a new font is appended at the end.
    qsizetype index = report.fonts.indexOf(font);
    if (index < 0) {
        index = report.fonts.size();
        report.fonts.append(font);
    }
    // The cache is indexed like report.fonts, so it fills every index up to the one asked for, and
    // it relies on the same PreparedReport being used on each call.
    while (m_metrics.size() <= size_t(index)) {
        const PreparedFont& next = report.fonts.at(qsizetype(m_metrics.size()));
        Metrics& metrics = m_metrics.emplace_back();
        metrics.shaped = std::make_unique<QFontMetricsF>(makeFont(next), &m_device);
        // A value of -1 marks an advance that has not been measured yet.
        metrics.advance.assign(kTableEnd, -1.0);
        metrics.byPairs = true;
        // Measured by pairs only when that gives what shaping gives.
        static const QString probes[] = {
            u"fi fl ffi ffl ff Th To Ta Te Yo Va AV AW LT P. r, y. \"A' Wa T\u00e1 \u00c1V"_s,
            u"ASSOCIADO N\u00daMERO 12 DA SILVA; Rua 7, n\u00famero 1.234,56 - Bras\u00edlia/DF"_s,
            u"Manuten\u00e7\u00e3o preventiva: troca de filtros e verifica\u00e7\u00e3o (\u00f3leo) [ok]"_s};
        for (const QString& probe : probes) {
            // Prefixes of 1, 4, 7 and more characters are compared; the first mismatch above 1e-6
            // pixels turns off pair measuring for this font.
            for (qsizetype end = 1; end <= probe.size() && metrics.byPairs; end += 3) {
                const QStringView text = QStringView(probe).left(end);
                if (qAbs(pairedWidth(metrics, text) - shapedWidth(metrics, text)) > 1e-6)
                    metrics.byPairs = false;
            }
        }
    }
    return quint16(index);
}

double TextMeasure::ascentMm(quint16 font) const
{
    // at() throws for an index that fontIndex never returned.
    return m_metrics.at(font).shaped->ascent() * kMmPerReferencePixel;
}

double TextMeasure::lineSpacingMm(quint16 font) const
{
    return m_metrics.at(font).shaped->lineSpacing() * kMmPerReferencePixel;
}

double TextMeasure::shapedWidth(const Metrics& metrics, QStringView text) const
{
    return metrics.shaped->horizontalAdvance(text.toString());
}

// Adds each character's cached advance and a cached correction for each adjacent pair. It returns
// -1 for control characters, the range 0x7F to 0x9F, or characters past the table, so that widthMm
// falls back to shaping.
double TextMeasure::pairedWidth(Metrics& metrics, QStringView text) const
{
    double width = 0.0;
    char16_t previous = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= kTableEnd || (u >= 0x7F && u < 0xA0))
            return -1.0;
        double& advance = metrics.advance[u];
        if (advance < 0)
            advance = shapedWidth(metrics, QStringView(&c, 1));
        width += advance;
        if (previous) {
            // The key holds the previous character in the high 16 bits and the current one in the
            // low 16 bits.
            const quint32 pair = (quint32(previous) << 16) | u;
            auto it = metrics.kerning.constFind(pair);
            if (it == metrics.kerning.constEnd()) {
                const char16_t both[2] = {previous, u};
                // The correction is the shaped pair minus both single advances: if "AV" shapes to
                // 13.0 and A and V are 7.0 each, the pair adds -1.0.
                it = metrics.kerning.insert(pair, shapedWidth(metrics, QStringView(both, 2)) -
                                                      metrics.advance[previous] - advance);
            }
            width += it.value();
        }
        previous = u;
    }
    return width;
}

double TextMeasure::widthMm(quint16 font, QStringView text) const
{
    Metrics& metrics = m_metrics.at(font);
    if (metrics.byPairs) {
        const double width = pairedWidth(metrics, text);
        if (width >= 0)
            return width * kMmPerReferencePixel;
    }
    return shapedWidth(metrics, text) * kMmPerReferencePixel;
}

QList<TextLine> TextMeasure::breakLines(quint16 font, QStringView text, double wrapWidthMm) const
{
    QList<TextLine> lines;
    qsizetype start = 0;
    // i runs to text.size() inclusive, so the last paragraph is emitted even when it is empty: an
    // empty text gives one empty line, and a trailing newline gives a final empty line.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && text[i] != u'\r' && text[i] != u'\n')
            continue;
        const QStringView paragraph = text.mid(start, i - start);
        // A wrap width of zero or less means one unwrapped line for each paragraph.
        if (wrapWidthMm > 0)
            wrapParagraph(font, paragraph, start, wrapWidthMm, lines);
        else
            lines.append({start, paragraph.size(), widthMm(font, paragraph)});
        // CR LF counts as one break, while a lone CR or LF each count as one.
        if (!end && text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

qsizetype TextMeasure::fittingLength(quint16 font, QStringView text, double maxWidthMm, double& widthMm) const
{
    widthMm = 0.0;
    // Because partial is true, the exact longest prefix is found, possibly of length 0.
    return longestFit(font, text, 0, text.size(), maxWidthMm, true, widthMm);
}

qsizetype TextMeasure::longestFit(quint16 font, QStringView text, qsizetype fits, qsizetype limit,
                                  double wrapWidthMm, bool partial, double& fitWidthMm) const
{
    constexpr double kSlack = 1e-6;
    // Prefixes at least twice as long each time, so that a run far longer
    // than a line (a long word, a run of zero-width characters) costs a few
    // measures of about the length that fits, never one per character.
    const auto next = [limit](qsizetype length) {
        // From 0 the probes are 64, 128, 256 and so on; from 100 the next probe is 200; none goes
        // past limit.
        return std::min(limit, std::max(2 * length, length + 64));
    };
    // limit + 1 means that no prefix has been measured as too long yet.
    qsizetype tooLong = limit + 1;
    for (qsizetype probe = next(fits); probe > fits; probe = next(probe)) {
        const double width = widthMm(font, text.first(probe));
        // The slack lets a width equal to the limit, up to rounding, count as fitting.
        if (width > wrapWidthMm + kSlack) {
            tooLong = probe;
            break;
        }
        fits = probe;
        fitWidthMm = width;
    }
    // Callers that do not ask for a partial fit only check whether the whole limit fitted.
    if (!partial)
        return fits;
    // Halves the gap between the longest fitting prefix and the shortest one too long; e.g. 64 and
    // 128 take about six measures.
    while (tooLong - fits > 1 && tooLong <= limit) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        const double width = widthMm(font, text.first(middle));
        if (width > wrapWidthMm + kSlack) {
            tooLong = middle;
        } else {
            fits = middle;
            fitWidthMm = width;
        }
    }
    return fits;
}

void TextMeasure::wrapParagraph(quint16 font, QStringView text, qsizetype offset, double wrapWidthMm,
                                QList<TextLine>& lines) const
{
    qsizetype lineStart = 0;
    // The end (into text) of the last run of non-blanks found: a run that
    // breaks into many lines is walked once, not once for each of them.
    qsizetype runEnd = 0;
    do {
        // Take whole words while they fit.
        const QStringView rest = text.sliced(lineStart);
        qsizetype lineEnd = 0;
        double lineWidth = 0.0;
        while (lineEnd < rest.size()) {
            qsizetype wordEnd = lineEnd;
            while (wordEnd < rest.size() && isBlank(rest[wordEnd]))
                ++wordEnd;
            // A run of non-blanks is found once; later lines cut from the same long run reuse
            // runEnd.
            if (lineStart + wordEnd >= runEnd) {
                runEnd = lineStart + wordEnd;
                while (runEnd < text.size() && !isBlank(text[runEnd]))
                    ++runEnd;
            }
            // A word is taken together with the blanks before it, so those blanks only enter a
            // line that also takes the word.
            wordEnd = runEnd - lineStart;
            // A word longer than a whole line: as many characters as fit, at least one.
            const bool firstWord = lineEnd == 0;
            double width = lineWidth;
            const qsizetype fit = longestFit(font, rest, lineEnd, wordEnd, wrapWidthMm, firstWord, width);
            if (fit == wordEnd) {
                lineEnd = wordEnd;
                lineWidth = width;
                continue;
            }
            // Only a line's first word may be split; a later word that does not fit starts the
            // next line.
            if (firstWord) {
                // At least one character is taken, so the loop advances even when one character is
                // wider than the line.
                lineEnd = std::max<qsizetype>(fit, 1);
                lineWidth = fit > 0 ? width : widthMm(font, rest.first(1));
            }
            break;
        }
        lines.append({offset + lineStart, lineEnd, lineWidth});
        lineStart += lineEnd;
        // The blanks where a line breaks belong to neither line.
        while (lineStart < text.size() && isBlank(text[lineStart]))
            ++lineStart;
    } while (lineStart < text.size());
}

} // namespace qre
