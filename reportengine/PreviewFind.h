#pragma once

#include "reportengine/PageView.h"
#include "reportengine/PreparedReport.h"
#include "reportengine/TextMeasure.h"

#include <QList>
#include <QString>

#include <memory>

namespace qre {

// Text as find compares it: every character without its accents and case
// ("Câmara" gives "camara"). `origin`, when given, gets for each character of
// `folded` the index of the character of `text` it came from, and text's
// length at its end.
void foldForFind(QStringView text, QString& folded, QList<qsizetype>* origin = nullptr);

// Find in a prepared report: every match of a text (without regard to case
// or accents: "camara" finds "Câmara") in the pages searched so far, with its place on the page, and the
// match gone to. Pages still being generated are searched as they come.
class PreviewFind {
public:
    // A new search: no match yet, no page searched.
    void start(const QString& needle);
    // Searches the pages from the last one searched up to `pages`; true when
    // matches were added.
    bool searchNewPages(const PreparedReport& report, qsizetype pages);
    // The report's fonts changed (another report was loaded).
    void forgetFonts() { m_measure.reset(); }

    const QString& needle() const { return m_needle; }
    const QList<PageView::Match>& matches() const { return m_matches; }
    qsizetype current() const { return m_current; }
    void setCurrent(qsizetype index) { m_current = m_matches.isEmpty() ? -1 : index; }
    // The first match on or after the page, or the first of all.
    qsizetype firstFrom(qsizetype page) const;
    qsizetype next() const { return m_matches.isEmpty() ? -1 : (m_current + 1) % m_matches.size(); }
    qsizetype previous() const
    {
        return m_matches.isEmpty() ? -1 : (m_current - 1 + m_matches.size()) % m_matches.size();
    }

    // "2 of 7" beside the find bar ("..." while more pages may come), "No
    // match", or nothing when there is no text to find.
    QString countText(bool morePagesToCome) const;

private:
    QString m_needle;
    QString m_folded; // the needle as compared
    QString m_line;   // the line being searched, folded, and where its characters came from
    QList<qsizetype> m_origin;
    QList<PageView::Match> m_matches;
    qsizetype m_current = -1;
    qsizetype m_searchedPages = 0;
    std::unique_ptr<TextMeasure> m_measure;
    PreparedReport m_fonts;
};

} // namespace qre
