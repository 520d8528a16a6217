#pragma once

#include "reportengine/PageText.h"
#include "reportengine/PreparedReport.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QRectF>

#include <memory>
#include <vector>

namespace qre {

// Shows prepared pages on a grey desk: one page at a time, or every page one
// under the other (continuous). Only the part of the pages inside the
// viewport is drawn, straight onto the widget, so high-DPI screens get
// device-resolution text and lines and the cost of painting does not depend
// on the length of the report.
//
// The mouse, as in document viewers: the wheel scrolls, and in single-page
// mode turns to the next (previous) page once the page's end (top) is
// reached; Ctrl+wheel zooms. A drag that begins on a word selects text, word
// by word in reading order, within that page; a drag that begins elsewhere
// pans a page larger than the window (the cursor shows which: a text cursor
// over words, an open hand where the page can be moved). A click clears the
// selection. Ctrl+C copies the selected text, Ctrl+A selects the whole text
// of the page in view, Escape clears the selection.
class TextMeasure;

class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { WholePage, PageWidth, Factor };

    // A found text: the page and its box in mm from the paper's corner.
    struct Match {
        qsizetype page = 0;
        QRectF rectMm;
    };

    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    // The report is not owned and must outlive its use here.
    void setReport(const PreparedReport* report);
    // Only the first `count` pages are shown (the rest is being generated);
    // -1 shows them all.
    void setPageCount(qsizetype count);
    qsizetype pageCount() const;
    // What the desk shows for a report without pages.
    static QString emptyReportText();
    void setPage(qsizetype index); // clamped; scrolls to the page's top
    qsizetype page() const { return m_page; }

    // Every page one under the other, the scroll bar through the whole report.
    void setContinuous(bool continuous);
    bool continuous() const { return m_continuous; }

    void setZoomMode(ZoomMode mode);
    void setZoomFactor(double factor); // 1.0 is the paper's real size
    void zoomIn();
    void zoomOut();
    ZoomMode zoomMode() const { return m_mode; }
    double zoomFactor() const; // the factor in effect, whatever the mode

    // Found texts, highlighted; the current one stands out and is scrolled into view.
    void setMatches(QList<Match> matches, qsizetype current);

    // Where a point of a page (mm from its corner) shows in the viewport.
    QPoint viewportPoint(qsizetype page, QPointF mm) const
    {
        return (pageTopLeft(page) + mm * dotsPerMm()).toPoint();
    }

    // The selected text: the page and the words (inclusive, reading order).
    bool hasSelection() const { return m_anchor >= 0; }
    QString selectedText() const;
    void selectPageText(); // every word of the page in view
    void clearSelection();
    void copySelection() const; // to the clipboard (and the X11 selection)

signals:
    void zoomChanged();
    // The page in view changed without setPage(): continuous scrolling, or
    // the wheel at the end of a page.
    void pageChanged(qsizetype page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSizeF paperMm(qsizetype page) const;
    double dotsPerMm() const; // logical pixels per mm at the zoom in effect
    void layoutPages();       // page tops and scroll ranges
    qsizetype pageAt(int y) const;
    void paintOne(QPainter& painter, qsizetype page, QPointF topLeft);
    QPointF pageTopLeft(qsizetype page) const; // in the viewport, logical pixels
    // The page under a point of the viewport and the point in mm from its
    // corner; page -1 when the point is on the desk.
    std::pair<qsizetype, QPointF> pageAtPoint(QPoint point) const;
    const PageText& textOf(qsizetype page);
    bool canPan() const;
    void turnPageByWheel(int delta);

    const PreparedReport* m_report = nullptr;
    qsizetype m_limit = -1;
    qsizetype m_page = 0;
    ZoomMode m_mode = ZoomMode::WholePage;
    double m_factor = 1.0;
    bool m_continuous = false;
    std::vector<double> m_tops; // continuous: each page's top, in logical pixels
    double m_totalHeight = 0.0;
    QList<Match> m_matches;
    qsizetype m_currentMatch = -1;
    bool m_settingPage = false;
    int m_wheelTurn = 0; // wheel angle gathered at a page's end, towards a turn

    // Selection and panning
    std::unique_ptr<TextMeasure> m_measure;
    PageText m_hoverText;    // the words of the last page the mouse was over
    PageText m_selection;    // the words of the page the selection is on
    qsizetype m_anchor = -1; // words of m_selection; -1 without a selection
    qsizetype m_focus = -1;
    enum class Drag { None, Select, Pan } m_drag = Drag::None;
    qsizetype m_pressWord = -1;
    QPoint m_pressAt;
    QPoint m_lastAt;
    bool m_moved = false;
};

} // namespace qre
