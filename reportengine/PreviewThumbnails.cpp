/*
 * Lists a report's pages as rows of a Qt list model for the side panel: `setReport` resets the
 * model to a report and a page count, `setCount` only appends rows as more pages become ready, and
 * `data` gives each row its number, a tooltip and, for the decoration role, a miniature rendered
 * on first request and kept in `m_cache`.
 */
#include "reportengine/PreviewThumbnails.h"

#include "reportengine/PageRenderer.h"
#include "reportengine/Texts.h"

#include <QPainter>

namespace qre {

PreviewThumbnails::PreviewThumbnails(QObject* parent)
    : QAbstractListModel(parent)
{
}

void PreviewThumbnails::setReport(const PreparedReport* report, qsizetype count)
{
    beginResetModel();
    m_report = report;
    // The count is clamped to the pages the report holds; a null report lists no rows.
    m_count = report ? std::min(count, report->pages.size()) : 0;
    m_cache.clear();
    endResetModel();
}

void PreviewThumbnails::setCount(qsizetype count)
{
    if (!m_report)
        return;
    count = std::min(count, m_report->pages.size());
    // Only growth is announced; a count equal to or below the current one changes nothing.
    if (count <= m_count)
        return;
    beginInsertRows({}, int(m_count), int(count - 1));
    m_count = count;
    endInsertRows();
}

int PreviewThumbnails::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_count);
}

QVariant PreviewThumbnails::data(const QModelIndex& index, int role) const
{
    if (!m_report || !index.isValid() || index.row() >= m_count)
        return {};
    const qsizetype page = index.row();
    if (role == Qt::DisplayRole)
        return QString::number(page + 1);
    if (role == Qt::ToolTipRole)
        return texts::pageNumber(page + 1);
    if (role != Qt::DecorationRole)
        return {};
    if (const QPixmap* cached = m_cache.object(page))
        return *cached;
    // Chosen so the page's width in inches times the dpi is kWidth: an A4 page 210 mm wide gives
    // 110 * 25.4 / 210 ≈ 13.3 dpi, and 8.27 in * 13.3 ≈ 110 pixels.
    const double dpi = kWidth * 25.4 / m_report->pages.at(page).paperMm.width();
    QImage image = renderPage(*m_report, page, dpi);
    {
        QPainter frame(&image);
        frame.setPen(Qt::darkGray);
        frame.drawRect(image.rect().adjusted(0, 0, -1, -1));
    }
    auto* pixmap = new QPixmap(QPixmap::fromImage(image));
    // The copy is taken before the insert because QCache owns the pixmap from then on and may
    // delete it at once.
    const QPixmap shown = *pixmap;
    m_cache.insert(page, pixmap);
    return shown;
}

} // namespace qre
