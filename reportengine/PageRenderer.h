#pragma once

#include "reportengine/PreparedReport.h"

#include <QImage>
#include <QPageLayout>
#include <QString>

class QPainter;

namespace qre {

// Draws one prepared page with the paper's top-left corner at the painter's
// origin, at dotsPerMm device pixels per millimetre. Any device will do:
// a widget, an image, a printer (full-page mode) or a PDF writer.
void paintPage(QPainter& painter, const PreparedReport& report, qsizetype pageIndex, double dotsPerMm);

// A borderless page layout of the paper's size, landscape when it is wider
// than high, for printers and PDF writers.
QPageLayout pageLayoutFor(QSizeF paperMm);

// The size in pixels of a page of that paper at the given resolution (dots per inch).
QSize pagePixels(QSizeF paperMm, double dpi);

// The largest picture of one page the program makes (an A4 page at 1,200 dpi
// is 139 million pixels, 4 bytes each).
inline constexpr qint64 kMaxPicturePixels = 150'000'000;

// The page as a white image at the given resolution (dots per inch); a null
// image when it would be larger than kMaxPicturePixels.
QImage renderPage(const PreparedReport& report, qsizetype pageIndex, double dpi);

} // namespace qre
