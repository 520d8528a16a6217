#pragma once

#include "reportengine/PreparedReport.h"

#include <QAbstractListModel>
#include <QCache>
#include <QPixmap>

namespace qre {

// The pages as miniatures for the preview's side panel. A miniature is drawn
// when the list first asks for it (the pages in view) and kept in a bounded cache.
class PreviewThumbnails : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kWidth = 110; // pixels

    explicit PreviewThumbnails(QObject* parent = nullptr);

    // The report is not owned; `count` pages of it are listed.
    void setReport(const PreparedReport* report, qsizetype count);
    void setCount(qsizetype count); // pages were added

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const PreparedReport* m_report = nullptr;
    qsizetype m_count = 0;
    mutable QCache<qsizetype, QPixmap> m_cache{200};
};

} // namespace qre
