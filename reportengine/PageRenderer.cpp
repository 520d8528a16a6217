#include "reportengine/PageRenderer.h"

#include "reportengine/TextMeasure.h"

#include <QPageLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace qre {

namespace {

const QColor kSilver(192, 192, 192);

QPen shapePen(const PageItem& item, double dotsPerMm)
{
    QPen pen(Qt::black, std::max(0.0, double(item.pen) * dotsPerMm));
    pen.setStyle(item.flags & PageItem::Dotted ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QRectF deviceRect(const PageItem& item, double dotsPerMm)
{
    return QRectF(item.x * dotsPerMm, item.y * dotsPerMm, item.w * dotsPerMm, item.h * dotsPerMm);
}

} // namespace

QPageLayout pageLayoutFor(QSizeF paperMm)
{
    const bool landscape = paperMm.width() > paperMm.height();
    const QSizeF portrait = landscape ? paperMm.transposed() : paperMm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

void paintPage(QPainter& painter, const PreparedReport& report, qsizetype pageIndex, double dotsPerMm)
{
    if (pageIndex < 0 || pageIndex >= report.pages.size())
        return;
    const PreparedPage& page = report.pages.at(pageIndex);
    // Everything is drawn in reference pixels, with the painter scaled down
    // to the device: the texts with the very fonts they were measured with,
    // so that a line is exactly as wide at every zoom and on every device as
    // the layout measured it (a font made for the device's own pixel size
    // would round its size and advances to whole pixels).
    constexpr double kUnit = kReferenceDpi / 25.4; // reference pixels per mm
    // Point sizes are converted by the device's own logical resolution.
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    const double pointScale = kReferenceDpi / (deviceDpi > 0 ? deviceDpi : 96);
    std::vector<std::optional<QFont>> fonts(size_t(report.fonts.size()));
    int currentFont = -1;
    bool clipNext = false;
    bool textPen = true;

    painter.save();
    // A PDF at the reference resolution needs no scaling at all.
    if (const double scale = dotsPerMm / kUnit; qAbs(scale - 1.0) > 1e-9)
        painter.scale(scale, scale);
    painter.setPen(Qt::black);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::ClipRect:
            painter.save();
            painter.setClipRect(deviceRect(item, kUnit), Qt::IntersectClip);
            clipNext = true;
            break;
        case PageItem::Text: {
            if (item.font < fonts.size() && item.font != currentFont) {
                if (!fonts[item.font])
                    fonts[item.font] = makeFont(report.fonts.at(item.font), pointScale);
                painter.setFont(*fonts[item.font]);
                currentFont = item.font;
            }
            if (!textPen) {
                painter.setPen(Qt::black);
                textPen = true;
            }
            // The page's text outlives the call: no copy of the line.
            painter.drawText(QPointF(item.x * kUnit, item.y * kUnit),
                             QString::fromRawData(page.text.constData() + item.ref, item.length));
            if (clipNext) {
                painter.restore();
                currentFont = -1;
                textPen = false;
                clipNext = false;
            }
            break;
        }
        case PageItem::Rectangle:
            textPen = false;
            painter.setPen(shapePen(item, kUnit));
            painter.setBrush(item.flags & PageItem::SilverFill ? QBrush(kSilver) : QBrush(Qt::NoBrush));
            painter.drawRect(deviceRect(item, kUnit));
            break;
        case PageItem::Line:
            textPen = false;
            painter.setPen(shapePen(item, kUnit));
            painter.drawLine(
                QLineF(item.x * kUnit, item.y * kUnit, (item.x + item.w) * kUnit, (item.y + item.h) * kUnit));
            break;
        case PageItem::Picture:
            if (item.ref < quint32(report.images.size()))
                painter.drawImage(deviceRect(item, kUnit), report.images.at(item.ref));
            break;
        }
    }
    if (clipNext)
        painter.restore();
    painter.restore();
}

QSize pagePixels(QSizeF paperMm, double dpi)
{
    const double dotsPerMm = dpi / 25.4;
    const auto side = [&](double mm) {
        const double dots = std::round(mm * dotsPerMm);
        return std::isfinite(dots) ? int(std::clamp(dots, 1.0, 1e9)) : 1;
    };
    return {side(paperMm.width()), side(paperMm.height())};
}

QImage renderPage(const PreparedReport& report, qsizetype pageIndex, double dpi)
{
    if (pageIndex < 0 || pageIndex >= report.pages.size())
        return {};
    const QSize size = pagePixels(report.pages.at(pageIndex).paperMm, dpi);
    if (qint64(size.width()) * size.height() > kMaxPicturePixels)
        return {};
    const double dotsPerMm = dpi / 25.4;
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintPage(painter, report, pageIndex, dotsPerMm);
    return image;
}

} // namespace qre
