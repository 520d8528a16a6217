#pragma once

#include "reportengine/PreparedReport.h"

#include <QAbstractScrollArea>

namespace qre {

// Shows one prepared page on a grey desk, scrollable when zoomed in. Only
// the part of the page inside the viewport is drawn, straight onto the
// widget, so high-DPI screens get device-resolution text and lines and the
// cost of a page does not depend on the length of the report.
class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { WholePage, PageWidth, Factor };

    explicit PageView(QWidget* parent = nullptr);

    // The report is not owned and must outlive its use here.
    void setReport(const PreparedReport* report);
    // What the desk shows for a report without pages.
    static QString emptyReportText();
    void setPage(qsizetype index); // clamped; scrolls to the page's top
    qsizetype page() const { return m_page; }

    void setZoomMode(ZoomMode mode);
    void setZoomFactor(double factor); // 1.0 is the paper's real size
    void zoomIn();
    void zoomOut();
    ZoomMode zoomMode() const { return m_mode; }
    double zoomFactor() const; // the factor in effect, whatever the mode

signals:
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QSizeF paperMm() const;
    double dotsPerMm() const; // logical pixels per mm at the zoom in effect
    void updateScrollBars();

    const PreparedReport* m_report = nullptr;
    qsizetype m_page = 0;
    ZoomMode m_mode = ZoomMode::WholePage;
    double m_factor = 1.0;
};

} // namespace qre
