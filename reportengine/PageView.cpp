#include "reportengine/PageView.h"

#include "reportengine/PageRenderer.h"
#include "reportengine/Texts.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace qre {

namespace {
constexpr int kDeskMargin = 12; // logical pixels around and between pages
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
    return texts::emptyReport();
}

void PageView::setReport(const PreparedReport* report)
{
    m_report = report;
    m_limit = -1;
    m_matches.clear();
    m_currentMatch = -1;
    setPage(0);
}

qsizetype PageView::pageCount() const
{
    const qsizetype all = m_report ? m_report->pages.size() : 0;
    return m_limit < 0 ? all : std::min(all, m_limit);
}

void PageView::setPageCount(qsizetype count)
{
    if (count == m_limit)
        return;
    m_limit = count;
    layoutPages();
    viewport()->update();
}

void PageView::setPage(qsizetype index)
{
    m_page = std::clamp<qsizetype>(index, 0, std::max<qsizetype>(0, pageCount() - 1));
    layoutPages();
    m_settingPage = true;
    verticalScrollBar()->setValue(m_continuous && size_t(m_page) < m_tops.size() ? qRound(m_tops[m_page])
                                                                                 : 0);
    m_settingPage = false;
    viewport()->update();
}

void PageView::setContinuous(bool continuous)
{
    if (continuous == m_continuous)
        return;
    m_continuous = continuous;
    setPage(m_page);
}

void PageView::setZoomMode(ZoomMode mode)
{
    if (mode == ZoomMode::Factor && m_mode != ZoomMode::Factor)
        m_factor = zoomFactor(); // keep the size on screen
    // The page on screen stays on screen.
    const qsizetype page = m_page;
    m_mode = mode;
    setPage(page);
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

QSizeF PageView::paperMm(qsizetype page) const
{
    if (!m_report || page < 0 || page >= m_report->pages.size())
        return QSizeF(210, 297);
    return m_report->pages.at(page).paperMm;
}

double PageView::zoomFactor() const
{
    const double realDotsPerMm = logicalDpiX() / 25.4;
    const QSizeF paper = paperMm(m_page);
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

void PageView::layoutPages()
{
    const double scale = dotsPerMm();
    double widest = paperMm(m_page).width() * scale;
    m_tops.clear();
    m_totalHeight = 0.0;
    if (m_continuous) {
        const qsizetype count = pageCount();
        m_tops.reserve(size_t(count));
        double y = kDeskMargin;
        for (qsizetype i = 0; i < count; ++i) {
            m_tops.push_back(y);
            const QSizeF paper = paperMm(i) * scale;
            widest = std::max(widest, paper.width());
            y += paper.height() + kDeskMargin;
        }
        m_totalHeight = y;
    } else {
        m_totalHeight = paperMm(m_page).height() * scale + 2 * kDeskMargin;
    }
    const int width = qCeil(widest) + 2 * kDeskMargin;
    const QSignalBlocker blocker(verticalScrollBar());
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, qCeil(m_totalHeight) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(20, viewport()->height() / 20));
}

qsizetype PageView::pageAt(int y) const
{
    if (m_tops.empty())
        return m_page;
    const auto it = std::upper_bound(m_tops.begin(), m_tops.end(), double(y));
    return std::max<qsizetype>(0, qsizetype(it - m_tops.begin()) - 1);
}

void PageView::scrollContentsBy(int dx, int dy)
{
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    if (!m_continuous || m_settingPage)
        return;
    // The page box follows the page that fills the middle of the window.
    const qsizetype page = pageAt(verticalScrollBar()->value() + viewport()->height() / 2);
    if (page != m_page) {
        m_page = page;
        emit pageChanged(page);
    }
}

void PageView::setMatches(QList<Match> matches, qsizetype current)
{
    m_matches = std::move(matches);
    m_currentMatch = current;
    if (current >= 0 && current < m_matches.size()) {
        const Match& match = m_matches.at(current);
        if (match.page != m_page || m_continuous)
            setPage(match.page);
        // Bring the match into view, a little below the window's top.
        const double scale = dotsPerMm();
        const double pageTop =
            m_continuous && size_t(match.page) < m_tops.size() ? m_tops[match.page] : kDeskMargin;
        const int y = qRound(pageTop + match.rectMm.top() * scale);
        QScrollBar* bar = verticalScrollBar();
        if (y < bar->value() || y + match.rectMm.height() * scale > bar->value() + viewport()->height()) {
            m_settingPage = true;
            bar->setValue(y - viewport()->height() / 3);
            m_settingPage = false;
        }
    }
    viewport()->update();
}

void PageView::paintOne(QPainter& painter, qsizetype page, QPointF topLeft)
{
    const double scale = dotsPerMm();
    const QRectF paper(topLeft, paperMm(page) * scale);
    painter.save();
    painter.fillRect(paper.translated(3, 3), QColor(64, 64, 64));
    painter.fillRect(paper, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(paper);
    painter.translate(paper.topLeft());
    for (qsizetype i = 0; i < m_matches.size(); ++i) {
        const Match& match = m_matches.at(i);
        if (match.page != page)
            continue;
        const QRectF box(match.rectMm.topLeft() * scale, match.rectMm.size() * scale);
        painter.fillRect(box.adjusted(-1, -1, 1, 1),
                         i == m_currentMatch ? QColor(255, 140, 0, 150) : QColor(255, 230, 0, 120));
    }
    paintPage(painter, *m_report, page, scale);
    painter.restore();
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
    if (!m_report)
        return;
    if (pageCount() == 0) {
        painter.setPen(Qt::white);
        painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, emptyReportText());
        return;
    }
    const double scale = dotsPerMm();
    const auto leftOf = [&](qsizetype page) {
        // Centred when narrower than the viewport, else scrolled.
        const double width = paperMm(page).width() * scale;
        return width + 2 * kDeskMargin <= viewport()->width() ? (viewport()->width() - width) / 2
                                                              : kDeskMargin - horizontalScrollBar()->value();
    };
    if (m_continuous) {
        const int top = verticalScrollBar()->value();
        for (qsizetype page = pageAt(top); page < pageCount() && size_t(page) < m_tops.size(); ++page) {
            const double y = m_tops[page] - top;
            if (y > viewport()->height())
                break;
            paintOne(painter, page, QPointF(leftOf(page), y));
        }
        return;
    }
    const QSizeF size = paperMm(m_page) * scale;
    const double top = size.height() + 2 * kDeskMargin <= viewport()->height()
                           ? (viewport()->height() - size.height()) / 2
                           : kDeskMargin - verticalScrollBar()->value();
    paintOne(painter, m_page, QPointF(leftOf(m_page), top));
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    layoutPages();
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
