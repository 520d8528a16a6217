#pragma once

#include "reportengine/PreparedReport.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QRectF>

#include <vector>

namespace qre {

// Shows prepared pages on a grey desk: one page at a time, or every page one
// under the other (continuous). Only the part of the pages inside the
// viewport is drawn, straight onto the widget, so high-DPI screens get
// device-resolution text and lines and the cost of painting does not depend
// on the length of the report.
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

signals:
    void zoomChanged();
    void pageChanged(qsizetype page); // continuous scrolling moved to another page

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF paperMm(qsizetype page) const;
    double dotsPerMm() const; // logical pixels per mm at the zoom in effect
    void layoutPages();       // page tops and scroll ranges
    qsizetype pageAt(int y) const;
    void paintOne(QPainter& painter, qsizetype page, QPointF topLeft);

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
};

} // namespace qre
