#include "reportengine/PageView.h"

#include "reportengine/PageRenderer.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace qre {

namespace {
constexpr int kDeskMargin = 12; // logical pixels around the page
constexpr double kMinFactor = 0.1;
constexpr double kMaxFactor = 8.0;
constexpr double kStep = 1.25;
} // namespace

PageView::PageView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
}

QString PageView::emptyReportText()
{
    return QStringLiteral("This report has no pages: there is no data to show.");
}

void PageView::setReport(const PreparedReport* report)
{
    m_report = report;
    setPage(0);
}

void PageView::setPage(qsizetype index)
{
    const qsizetype count = m_report ? m_report->pages.size() : 0;
    m_page = std::clamp<qsizetype>(index, 0, std::max<qsizetype>(0, count - 1));
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PageView::setZoomMode(ZoomMode mode)
{
    if (mode == ZoomMode::Factor && m_mode != ZoomMode::Factor)
        m_factor = zoomFactor(); // keep the size on screen
    m_mode = mode;
    updateScrollBars();
    viewport()->update();
    emit zoomChanged();
}

void PageView::setZoomFactor(double factor)
{
    m_factor = std::clamp(factor, kMinFactor, kMaxFactor);
    m_mode = ZoomMode::Factor;
    setZoomMode(ZoomMode::Factor);
}

void PageView::zoomIn()
{
    setZoomFactor(zoomFactor() * kStep);
}
void PageView::zoomOut()
{
    setZoomFactor(zoomFactor() / kStep);
}

QSizeF PageView::paperMm() const
{
    if (!m_report || m_report->pages.isEmpty())
        return QSizeF(210, 297);
    return m_report->pages.at(m_page).paperMm;
}

double PageView::zoomFactor() const
{
    const double realDotsPerMm = logicalDpiX() / 25.4;
    const QSizeF paper = paperMm();
    const double width = std::max(1, viewport()->width() - 2 * kDeskMargin);
    const double height = std::max(1, viewport()->height() - 2 * kDeskMargin);
    switch (m_mode) {
    case ZoomMode::WholePage:
        return std::min(width / paper.width(), height / paper.height()) / realDotsPerMm;
    case ZoomMode::PageWidth:
        return width / paper.width() / realDotsPerMm;
    case ZoomMode::Factor:
        break;
    }
    return m_factor;
}

double PageView::dotsPerMm() const
{
    return zoomFactor() * logicalDpiX() / 25.4;
}

void PageView::updateScrollBars()
{
    const QSizeF paper = paperMm() * dotsPerMm();
    const int width = qCeil(paper.width()) + 2 * kDeskMargin;
    const int height = qCeil(paper.height()) + 2 * kDeskMargin;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(20, viewport()->height() / 20));
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
    if (!m_report)
        return;
    if (m_report->pages.isEmpty()) {
        painter.setPen(Qt::white);
        painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, emptyReportText());
        return;
    }
    const double scale = dotsPerMm();
    const QSizeF size = paperMm() * scale;
    // Centred when narrower than the viewport, else scrolled.
    const double left = size.width() + 2 * kDeskMargin <= viewport()->width()
                            ? (viewport()->width() - size.width()) / 2
                            : kDeskMargin - horizontalScrollBar()->value();
    const double top = size.height() + 2 * kDeskMargin <= viewport()->height()
                           ? (viewport()->height() - size.height()) / 2
                           : kDeskMargin - verticalScrollBar()->value();
    const QRectF paper(QPointF(left, top), size);
    painter.fillRect(paper.translated(3, 3), QColor(64, 64, 64));
    painter.fillRect(paper, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(paper);
    painter.translate(paper.topLeft());
    paintPage(painter, *m_report, m_page, scale);
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    // A fitted zoom follows the window, and so does the figure shown for it.
    if (m_mode != ZoomMode::Factor)
        emit zoomChanged();
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const int delta = event->angleDelta().y();
        if (delta > 0)
            zoomIn();
        else if (delta < 0)
            zoomOut();
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

} // namespace qre
