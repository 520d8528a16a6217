#include "reportengine/PreviewFind.h"

#include "reportengine/Texts.h"

using namespace Qt::Literals::StringLiterals;

namespace qre {

void PreviewFind::start(const QString& needle)
{
    m_needle = needle;
    m_matches.clear();
    m_current = -1;
    m_searchedPages = 0;
}

bool PreviewFind::searchNewPages(const PreparedReport& report, qsizetype pages)
{
    if (m_needle.isEmpty()) {
        m_searchedPages = pages;
        return false;
    }
    if (!m_measure)
        m_measure = std::make_unique<TextMeasure>();
    // The measure numbers its fonts as the report does: it is handed the
    // report's font list (shared, not copied), in which every font is found.
    m_fonts.fonts = report.fonts;
    const qsizetype before = m_matches.size();
    for (qsizetype p = m_searchedPages; p < pages; ++p) {
        const PreparedPage& page = report.pages.at(p);
        for (const PageItem& item : page.items) {
            if (item.kind != PageItem::Text || item.font >= report.fonts.size())
                continue;
            const QStringView line = page.textOf(item);
            for (qsizetype at = line.indexOf(m_needle, 0, Qt::CaseInsensitive); at >= 0;
                 at = line.indexOf(m_needle, at + m_needle.size(), Qt::CaseInsensitive)) {
                const quint16 font = m_measure->fontIndex(report.fonts.at(item.font), m_fonts);
                const double left = item.x + m_measure->widthMm(font, line.left(at));
                const double width = m_measure->widthMm(font, line.mid(at, m_needle.size()));
                const double ascent = m_measure->ascentMm(font);
                m_matches.append({p, QRectF(left, item.y - ascent, width, m_measure->lineSpacingMm(font))});
            }
        }
    }
    m_searchedPages = pages;
    return m_matches.size() != before;
}

qsizetype PreviewFind::firstFrom(qsizetype page) const
{
    for (qsizetype i = 0; i < m_matches.size(); ++i) {
        if (m_matches.at(i).page >= page)
            return i;
    }
    return m_matches.isEmpty() ? -1 : 0;
}

QString PreviewFind::countText(bool morePagesToCome) const
{
    if (m_needle.isEmpty())
        return {};
    if (m_matches.isEmpty())
        return texts::noMatch();
    return texts::matchOf(m_current + 1, m_matches.size(), morePagesToCome);
}

} // namespace qre
