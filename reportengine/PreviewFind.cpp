#include "reportengine/PreviewFind.h"

#include "reportengine/Texts.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace qre {

namespace {

// A character without its accents and case: its canonical decomposition
// without the combining marks, case-folded ("Ç" and "ç" give "c", "ß" "ss").
QStringView foldedChar(char16_t c)
{
    static QHash<char16_t, QString> cache;
    auto it = cache.constFind(c);
    if (it == cache.constEnd()) {
        QString folded;
        for (const QChar part : QString(QChar(c)).normalized(QString::NormalizationForm_D)) {
            const QChar::Category category = part.category();
            if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
                category != QChar::Mark_Enclosing)
                folded.append(part);
        }
        it = cache.insert(c, folded.toCaseFolded());
    }
    return *it;
}

} // namespace

void foldForFind(QStringView text, QString& folded, QList<qsizetype>* origin)
{
    folded.clear();
    folded.reserve(text.size());
    if (origin) {
        origin->clear();
        origin->reserve(text.size() + 1);
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            folded.append(QChar(c >= u'A' && c <= u'Z' ? c + 32 : c));
            if (origin)
                origin->append(i);
            continue;
        }
        for (const QChar part : foldedChar(c)) {
            folded.append(part);
            if (origin)
                origin->append(i);
        }
    }
    if (origin)
        origin->append(text.size());
}

void PreviewFind::start(const QString& needle)
{
    m_needle = needle;
    foldForFind(needle, m_folded);
    m_matches.clear();
    m_current = -1;
    m_searchedPages = 0;
}

bool PreviewFind::searchNewPages(const PreparedReport& report, qsizetype pages)
{
    if (m_folded.isEmpty()) {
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
            foldForFind(page.textOf(item), m_line, &m_origin);
            for (qsizetype at = m_line.indexOf(m_folded); at >= 0;
                 at = m_line.indexOf(m_folded, at + m_folded.size())) {
                // Back to the printed characters: from the one the match
                // begins in to the one it ends in.
                const qsizetype from = m_origin.at(at);
                const qsizetype to = m_origin.at(at + m_folded.size() - 1) + 1;
                const quint16 font = m_measure->fontIndex(report.fonts.at(item.font), m_fonts);
                m_matches.append({p, textRunMm(*m_measure, font, item, page.textOf(item), from, to - from)});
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
