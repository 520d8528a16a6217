#pragma once

#include "reportengine/PreparedReport.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace qre {

class TextMeasure;

// Where `length` characters of a text item, from `from` on, stand on its
// page, mm from the paper's corner: as wide as they print, as high as the
// font's lines, from its ascent above the item's baseline. `text` is the
// item's text and `font` its font as `measure` numbers it.
QRectF textRunMm(const TextMeasure& measure, quint16 font, const PageItem& item, QStringView text,
                 qsizetype from, qsizetype length);

// The words of one prepared page with their boxes, in reading order (lines
// from the top, words from the left), for selecting and copying text in the
// preview. A word is a run of characters between blanks of one text item; a
// word that a clip hides entirely is left out, one it hides in part keeps
// the visible part of its box.
class PageText {
public:
    struct Word {
        quint32 start = 0; // into PreparedPage::text
        quint32 length = 0;
        QRectF boxMm;   // from the paper's corner
        qsizetype line; // in reading order, from 0
        qsizetype item; // the text item it belongs to, in drawing order
    };

    PageText() = default;
    // `measure` numbers its fonts as report.fonts does (see PreviewFind).
    PageText(const PreparedReport& report, qsizetype page, TextMeasure& measure);

    qsizetype page() const { return m_page; }
    const QList<Word>& words() const { return m_words; }
    bool isEmpty() const { return m_words.isEmpty(); }

    // The word whose box holds the point, or -1.
    qsizetype wordAt(QPointF mm) const;
    // The word a selection dragged to the point ends on: on the line at the
    // point's height (or the nearest line), the last word that begins left
    // of the point; before the first word of the page, 0.
    qsizetype wordNear(QPointF mm) const;
    // Words from..to (inclusive, any order) as text: the blanks between two
    // words of one item as printed, a tab between two items of one line, a
    // line break between lines.
    QString text(qsizetype from, qsizetype to) const;

private:
    QString m_text; // the page's text, shared with the page
    QList<Word> m_words;
    qsizetype m_page = -1;
};

} // namespace qre
