/*
 * Builds the word list of one prepared page for text selection. Each text item is paired with the
 * clip set just before it, grouped into lines by baseline, ordered by line and then by x, and
 * split at blanks into words; each word's box is measured through TextMeasure and cut to the clip.
 * wordAt, wordNear and text then work only on that list and the page's shared text, by index into
 * it.
 */
#include "reportengine/PageText.h"

#include "reportengine/TextMeasure.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace qre {

namespace {

// One text item that can give words: its index in page.items, its font renumbered by the measure,
// its baseline and x in mm, and the ascent used to group lines.
struct Placed {
    qsizetype item;
    quint16 font; // as the measure numbers it
    double baseline;
    double ascent;
    double x;
};

} // namespace

QRectF textRunMm(const TextMeasure& measure, quint16 font, const PageItem& item, QStringView text,
                 qsizetype from, qsizetype length)
{
    // The run starts where the characters before it end, at the item's x plus their measured
    // width; from = 3 puts it after the first three characters.
    const double left = item.x + measure.widthMm(font, text.first(from));
    return {left, item.y - measure.ascentMm(font), measure.widthMm(font, text.sliced(from, length)),
            measure.lineSpacingMm(font)};
}

PageText::PageText(const PreparedReport& report, qsizetype pageIndex, TextMeasure& measure)
    : m_page(pageIndex)
{
    if (pageIndex < 0 || pageIndex >= report.pages.size())
        return;
    const PreparedPage& page = report.pages.at(pageIndex);
    m_text = page.text;
    PreparedReport fonts;
    fonts.fonts = report.fonts;

    // The text items with their clips, then lines: items whose baselines
    // lie within half an ascent of the line's first are one line.
    QList<Placed> placed;
    QList<std::optional<QRectF>> clips(page.items.size());
    std::optional<QRectF> clip;
    for (qsizetype i = 0; i < page.items.size(); ++i) {
        const PageItem& item = page.items.at(i);
        if (item.kind == PageItem::ClipRect) {
            clip = QRectF(item.x, item.y, item.w, item.h);
            continue;
        }
        if (item.kind != PageItem::Text)
            continue;
        // A clip applies to the next text item only, whatever non-text items lie between; taking
        // it clears it, even for an item skipped just below.
        clips[i] = std::exchange(clip, std::nullopt);
        if (item.font >= report.fonts.size() || item.length == 0)
            continue;
        const quint16 font = measure.fontIndex(report.fonts.at(item.font), fonts);
        placed.append({i, font, item.y, measure.ascentMm(font), item.x});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.baseline < b.baseline; });
    QList<qsizetype> lineOf(placed.size());
    qsizetype line = -1;
    double lineBaseline = 0.0;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        // Each item is compared with the first baseline of the current line, not with the previous
        // item: with a 4 mm ascent and a line starting at 10 mm, 11.5 mm joins it and 12.5 mm
        // begins a new line.
        if (line < 0 || placed.at(i).baseline - lineBaseline > placed.at(i).ascent / 2) {
            ++line;
            lineBaseline = placed.at(i).baseline;
        }
        lineOf[i] = line;
    }
    QList<qsizetype> order(placed.size());
    std::iota(order.begin(), order.end(), 0);
    // Reading order: by line, then left to right by the item's x; equal x keeps baseline order,
    // both sorts being stable.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return lineOf[a] != lineOf[b] ? lineOf[a] < lineOf[b] : placed.at(a).x < placed.at(b).x;
    });

    for (const qsizetype p : order) {
        const PageItem& item = page.items.at(placed.at(p).item);
        const quint16 font = placed.at(p).font;
        const QStringView text = page.textOf(item);
        for (qsizetype at = 0; at < text.size();) {
            if (text[at].isSpace()) {
                ++at;
                continue;
            }
            qsizetype end = at;
            while (end < text.size() && !text[end].isSpace())
                ++end;
            QRectF box = textRunMm(measure, font, item, text, at, end - at);
            if (const auto& c = clips.at(placed.at(p).item))
                box = box.intersected(*c);
            // A word whose box is empty, cut away entirely by its clip, is dropped, so a line may
            // be left with no word.
            if (!box.isEmpty())
                m_words.append(
                    {item.ref + quint32(at), quint32(end - at), box, lineOf[p], placed.at(p).item});
            at = end;
        }
    }
    // Lines renumbered without the ones left empty.
    qsizetype previous = -1;
    qsizetype renumbered = -1;
    for (Word& word : m_words) {
        if (word.line != previous) {
            previous = word.line;
            ++renumbered;
        }
        word.line = renumbered;
    }
}

qsizetype PageText::wordAt(QPointF mm) const
{
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        if (m_words.at(i).boxMm.contains(mm))
            return i;
    }
    return -1;
}

qsizetype PageText::wordNear(QPointF mm) const
{
    if (m_words.isEmpty())
        return -1;
    // The line at the point's height: the first whose bottom is below it.
    qsizetype first = 0;
    while (first < m_words.size()) {
        const qsizetype line = m_words.at(first).line;
        qsizetype end = first;
        double bottom = 0.0;
        while (end < m_words.size() && m_words.at(end).line == line)
            bottom = std::max(bottom, m_words.at(end++).boxMm.bottom());
        if (mm.y() <= bottom || end == m_words.size()) {
            qsizetype found = first;
            // Starts at the line's first word, so a point left of every word on the line still
            // gives that word.
            for (qsizetype i = first; i < end && m_words.at(i).boxMm.left() <= mm.x(); ++i)
                found = i;
            return found;
        }
        first = end;
    }
    return m_words.size() - 1;
}

QString PageText::text(qsizetype from, qsizetype to) const
{
    if (m_words.isEmpty())
        return {};
    // Both ends are clamped to the list, so text(-5, 100) on ten words gives all ten.
    if (from > to)
        std::swap(from, to);
    from = std::clamp<qsizetype>(from, 0, m_words.size() - 1);
    to = std::clamp<qsizetype>(to, 0, m_words.size() - 1);
    QString out;
    for (qsizetype i = from; i <= to; ++i) {
        const Word& word = m_words.at(i);
        if (i > from) {
            const Word& before = m_words.at(i - 1);
            if (before.line != word.line)
                out += u'\n';
            else if (before.item == word.item && before.start < word.start)
                out += QStringView(m_text).sliced(before.start + before.length,
                                                  word.start - before.start - before.length);
            else
                out += u'\t';
        }
        out += QStringView(m_text).sliced(word.start, word.length);
    }
    return out;
}

} // namespace qre
