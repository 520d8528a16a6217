/*
 * Shows a prepared report as pages on a grey desk, one at a time or stacked in a column
 * (continuous), at a zoom that fits the page, its width, or a set factor. layoutPages turns the
 * zoom into page tops and scroll ranges and runs after every change of zoom, page, count or size;
 * pageTopLeft and pageAtPoint then map viewport pixels to a page and its millimetres. Pressing on
 * a word starts a selection held as that page's PageText, elsewhere a pan; search matches and the
 * selection are painted under each page.
 */
#include "reportengine/PageView.h"

#include "reportengine/PageRenderer.h"
#include "reportengine/TextMeasure.h"
#include "reportengine/Texts.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace qre {

namespace {
constexpr int kDeskMargin = 12; // logical pixels around and between pages
// Bounds of a set zoom factor, where 1.0 shows the paper at its size on the screen's logical
// resolution; the fitted modes are not held to them.
constexpr double kMinFactor = 0.1;
constexpr double kMaxFactor = 8.0;
// zoomIn multiplies by this and zoomOut divides: from 1.0, two steps in give 1.5625.
constexpr double kStep = 1.25;
constexpr int kWheelNotch = 120; // angle of one notch of a mouse wheel
const QColor kSelectionColour(0, 120, 215, 90);
} // namespace

PageView::PageView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    // Moves arrive with no button held, so the cursor can show text or panning under the mouse.
    viewport()->setMouseTracking(true);
}

PageView::~PageView() = default;

QString PageView::emptyReportText()
{
    return texts::emptyReport();
}

void PageView::setReport(const PreparedReport* report)
{
    m_report = report;
    // A negative limit shows every page; one set for the previous report is dropped.
    m_limit = -1;
    m_matches.clear();
    m_currentMatch = -1;
    // Another report may number its fonts otherwise.
    m_measure.reset();
    // Words cached for the previous report are dropped too.
    m_hoverText = PageText();
    clearSelection();
    // clearSelection resets only the ends, so the words are dropped here.
    m_selection = PageText();
    setPage(0);
}

qsizetype PageView::pageCount() const
{
    const qsizetype all = m_report ? m_report->pages.size() : 0;
    // With 10 pages, a limit of 3 gives 3 and a limit of 20 gives 10.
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
    // Marks this scroll as the program's, so scrollContentsBy takes no page from it; single-page
    // mode always starts at the page's top.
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
    // Only a change from a fitted mode takes over its factor; setZoomFactor sets the mode first,
    // so its own clamped factor is kept.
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
    // With no report or no such page the paper is A4 portrait, so zoom and layout still have a
    // size.
    if (!m_report || page < 0 || page >= m_report->pages.size())
        return QSizeF(210, 297);
    return m_report->pages.at(page).paperMm;
}

double PageView::zoomFactor() const
{
    const double realDotsPerMm = logicalDpiX() / 25.4;
    const QSizeF paper = paperMm(m_page);
    // The viewport without the desk margins, at least one pixel. A viewport of 800 × 600 at 96 dpi
    // with A4 fits the whole page at min(776/210, 576/297)/3.78 ≈ 0.51 and the width at ≈ 0.98.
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
    // Starts from the current page, so in single-page mode the horizontal range fits only it.
    double widest = paperMm(m_page).width() * scale;
    m_tops.clear();
    m_totalHeight = 0.0;
    if (m_continuous) {
        const qsizetype count = pageCount();
        m_tops.reserve(size_t(count));
        // Each page's top is the previous top plus its height and a margin: two A4 pages at 2
        // pixels per mm get tops 12 and 618, a total height of 1224.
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
    QScrollBar* bar = verticalScrollBar();
    {
        const QSignalBlocker blocker(bar);
        horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        bar->setRange(0, std::max(0, qCeil(m_totalHeight) - viewport()->height()));
        bar->setPageStep(viewport()->height());
        bar->setSingleStep(std::max(20, viewport()->height() / 20));
    }
    // The scroll area shows or hides the bar on this signal, which the
    // blocker held back (with the moves the new range made).
    emit bar->rangeChanged(bar->minimum(), bar->maximum());
}

qsizetype PageView::pageAt(int y) const
{
    if (m_tops.empty())
        return m_page;
    // The last top at or above y: with tops 12 and 618, y = 600 gives page 0 and y = 618 page 1; a
    // y above the first top gives 0.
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
        // Continuous mode always goes to the match's page top first; single-page mode changes the
        // page only when the match is on another.
        if (match.page != m_page || m_continuous)
            setPage(match.page);
        // Bring the match into view, a little below the window's top.
        const double scale = dotsPerMm();
        const double pageTop =
            m_continuous && size_t(match.page) < m_tops.size() ? m_tops[match.page] : kDeskMargin;
        const int y = qRound(pageTop + match.rectMm.top() * scale);
        QScrollBar* bar = verticalScrollBar();
        // Scrolls only when the match starts above the window or runs past its bottom; then its
        // top lands a third of the viewport's height down.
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
    // A shadow three pixels down and right, mostly covered by the paper painted over it.
    painter.fillRect(paper.translated(3, 3), QColor(64, 64, 64));
    painter.fillRect(paper, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Highlights and page content stay inside the paper, and from here on the paper's corner is
    // the origin.
    painter.setClipRect(paper);
    painter.translate(paper.topLeft());
    for (qsizetype i = 0; i < m_matches.size(); ++i) {
        const Match& match = m_matches.at(i);
        if (match.page != page)
            continue;
        const QRectF box(match.rectMm.topLeft() * scale, match.rectMm.size() * scale);
        // Each match box is grown by a pixel on every side; the current match is orange and more
        // opaque.
        painter.fillRect(box.adjusted(-1, -1, 1, 1),
                         i == m_currentMatch ? QColor(255, 140, 0, 150) : QColor(255, 230, 0, 120));
    }
    if (hasSelection() && m_selection.page() == page) {
        // Word by word, the blanks between two words of one label included.
        const QList<PageText::Word>& words = m_selection.words();
        const auto [from, to] = std::minmax(m_anchor, m_focus);
        for (qsizetype i = from; i <= to && i < words.size(); ++i) {
            QRectF box = words.at(i).boxMm;
            // Widened only up to the next word of the same item and line; at the end of a line or
            // an item the box stays the word's own.
            if (i < to && words.at(i + 1).item == words.at(i).item &&
                words.at(i + 1).line == words.at(i).line)
                box.setRight(std::max(box.right(), words.at(i + 1).boxMm.left()));
            painter.fillRect(QRectF(box.topLeft() * scale, box.size() * scale), kSelectionColour);
        }
    }
    // Drawn after the translucent highlights, so the text stays on top of them.
    paintPage(painter, *m_report, page, scale);
    painter.restore();
}

QPointF PageView::pageTopLeft(qsizetype page) const
{
    // An 800 pixel wide viewport and a 400 pixel wide page give a left of 200; when the margins
    // don't fit, the page moves with the horizontal bar.
    const double scale = dotsPerMm();
    const QSizeF size = paperMm(page) * scale;
    // Centred when narrower than the viewport, else scrolled.
    const double left = size.width() + 2 * kDeskMargin <= viewport()->width()
                            ? (viewport()->width() - size.width()) / 2
                            : kDeskMargin - horizontalScrollBar()->value();
    // Continuous mode places pages by their laid-out tops, moved up by the scroll.
    if (m_continuous && size_t(page) < m_tops.size())
        return {left, m_tops[page] - verticalScrollBar()->value()};
    const double top = size.height() + 2 * kDeskMargin <= viewport()->height()
                           ? (viewport()->height() - size.height()) / 2
                           : kDeskMargin - verticalScrollBar()->value();
    return {left, top};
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
    if (m_continuous) {
        const int top = verticalScrollBar()->value();
        // From the page at the top of the view down to the first page whose top is below the
        // viewport.
        for (qsizetype page = pageAt(top); page < pageCount() && size_t(page) < m_tops.size(); ++page) {
            const QPointF corner = pageTopLeft(page);
            if (corner.y() > viewport()->height())
                break;
            paintOne(painter, page, corner);
        }
        return;
    }
    paintOne(painter, m_page, pageTopLeft(m_page));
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
    const int delta = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        if (delta > 0)
            zoomIn();
        else if (delta < 0)
            zoomOut();
        event->accept();
        return;
    }
    // One page at a time: past the page's end the wheel goes on to the next
    // page (and before its top to the previous one's end), a notch's worth
    // of turning after the end was reached.
    const QScrollBar* bar = verticalScrollBar();
    const bool down = delta < 0;
    const bool atEdge = down ? bar->value() >= bar->maximum() : bar->value() <= bar->minimum();
    const bool pageBeyond = down ? m_page + 1 < pageCount() : m_page > 0;
    // Only single-page mode turns pages; continuous mode simply scrolls.
    if (!m_continuous && delta != 0 && atEdge && pageBeyond) {
        turnPageByWheel(delta);
        event->accept();
        return;
    }
    // Any ordinary scroll forgets a partial turn toward another page.
    m_wheelTurn = 0;
    QAbstractScrollArea::wheelEvent(event);
}

void PageView::turnPageByWheel(int delta)
{
    if ((m_wheelTurn < 0) != (delta < 0))
        m_wheelTurn = 0;
    m_wheelTurn += delta;
    // Touchpad events of -40 each turn to the next page on the third one; the count then starts
    // again, and a turn the other way starts it from zero.
    if (std::abs(m_wheelTurn) < kWheelNotch)
        return;
    const bool down = m_wheelTurn < 0;
    m_wheelTurn = 0;
    setPage(m_page + (down ? 1 : -1));
    if (!down) {
        // The previous page shows its end, where reading left it.
        m_settingPage = true;
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        m_settingPage = false;
    }
    emit pageChanged(m_page);
}

// --- Selection and panning -------------------------------------------------

std::pair<qsizetype, QPointF> PageView::pageAtPoint(QPoint point) const
{
    if (!m_report || pageCount() == 0)
        return {-1, {}};
    const double scale = dotsPerMm();
    qsizetype page = m_page;
    // In continuous mode the page is the one whose top is at or above the point in content
    // coordinates.
    if (m_continuous)
        page = std::min(pageAt(point.y() + verticalScrollBar()->value()), pageCount() - 1);
    const QPointF mm = (QPointF(point) - pageTopLeft(page)) / scale;
    const QSizeF paper = paperMm(page);
    // Points off the paper give -1, still with their mm, which may be negative or beyond the
    // paper.
    if (mm.x() < 0 || mm.y() < 0 || mm.x() > paper.width() || mm.y() > paper.height())
        return {-1, mm};
    return {page, mm};
}

const PageText& PageView::textOf(qsizetype page)
{
    // The selection's own words are returned so its word indices stay valid.
    if (hasSelection() && m_selection.page() == page)
        return m_selection;
    // One other page's words are cached; asking for another page rebuilds them in place, so a
    // reference taken earlier then shows the new page.
    if (m_hoverText.page() != page) {
        if (!m_measure)
            m_measure = std::make_unique<TextMeasure>();
        m_hoverText = PageText(*m_report, page, *m_measure);
    }
    return m_hoverText;
}

bool PageView::canPan() const
{
    return horizontalScrollBar()->maximum() > 0 || verticalScrollBar()->maximum() > 0;
}

QString PageView::selectedText() const
{
    return hasSelection() ? m_selection.text(m_anchor, m_focus) : QString();
}

void PageView::selectPageText()
{
    if (!m_report || pageCount() == 0)
        return;
    const PageText& text = textOf(m_page);
    if (text.isEmpty())
        return;
    // In continuous mode m_page is the page filling the middle of the window.
    m_selection = text;
    m_anchor = 0;
    m_focus = m_selection.words().size() - 1;
    viewport()->update();
}

void PageView::clearSelection()
{
    if (!hasSelection())
        return;
    m_anchor = m_focus = -1;
    viewport()->update();
}

void PageView::copySelection() const
{
    if (!hasSelection())
        return;
    const QString text = selectedText();
    QGuiApplication::clipboard()->setText(text);
    // Where a primary selection exists, the text goes there too.
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_pressAt = m_lastAt = event->position().toPoint();
    m_moved = false;
    const auto [page, mm] = pageAtPoint(m_pressAt);
    const qsizetype word = page >= 0 ? textOf(page).wordAt(mm) : -1;
    if (word >= 0) {
        m_selection = textOf(page);
        m_anchor = m_focus = -1; // shown once the mouse moves
        m_drag = Drag::Select;
        m_pressWord = word;
    } else if (canPan()) {
        m_drag = Drag::Pan;
        viewport()->setCursor(Qt::ClosedHandCursor);
    } else {
        m_drag = Drag::None;
    }
    event->accept();
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Once the mouse has gone the platform's drag distance from the press, the gesture stays a
    // drag until release.
    if (!m_moved && (at - m_pressAt).manhattanLength() >= QApplication::startDragDistance())
        m_moved = true;
    switch (m_drag) {
    case Drag::Select:
        if (m_moved) {
            // Words of the page the drag began on, whatever page the mouse is over now.
            const QPointF mm = (QPointF(at) - pageTopLeft(m_selection.page())) / dotsPerMm();
            m_anchor = m_pressWord;
            // wordNear gives a word even for a point off that page, from the nearest line.
            m_focus = m_selection.wordNear(mm);
            viewport()->update();
        }
        break;
    case Drag::Pan:
        // The bars move against the mouse: dragging 10 pixels right lowers the horizontal value by
        // 10, so the page follows the hand.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (at.x() - m_lastAt.x()));
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (at.y() - m_lastAt.y()));
        break;
    case Drag::None: {
        const auto [page, mm] = pageAtPoint(at);
        if (page >= 0 && textOf(page).wordAt(mm) >= 0)
            viewport()->setCursor(Qt::IBeamCursor);
        else if (canPan())
            viewport()->setCursor(Qt::OpenHandCursor);
        else
            viewport()->unsetCursor();
        break;
    }
    }
    m_lastAt = at;
    event->accept();
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    // A click, on text or not, clears the selection.
    if (!m_moved)
        clearSelection();
    else if (m_drag == Drag::Select && hasSelection() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
    // A drag that selected leaves its text in the primary selection where one exists, not in the
    // clipboard; the gesture ends here.
    m_drag = Drag::None;
    viewport()->setCursor(canPan() ? Qt::OpenHandCursor : Qt::ArrowCursor);
    event->accept();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy) && hasSelection()) {
        copySelection();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectPageText();
        event->accept();
        return;
    }
    // Escape is taken only when it clears something and has no modifiers; otherwise it goes on to
    // the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && hasSelection()) {
        clearSelection();
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

} // namespace qre
