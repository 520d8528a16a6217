/*
 * Adds boxes, silver strips and labels to one band. Each call appends an element through the band
 * and returns a reference to it. Captions are labels with a fixed 6 pt size and 2.4 mm height. The
 * strip helpers add a strip first, then its captions on top of it.
 */
#include "reports/common/ReportFrame.h"

#include <utility>

using namespace qre;

ReportFrame::ReportFrame(Band& band, QString family)
    : m_band(band)
    , m_family(std::move(family))
{
}

Shape& ReportFrame::box(const QString& name, const QRectF& rectMm)
{
    return m_band.addShape(name, ShapeKind::Rectangle, rectMm);
}

Shape& ReportFrame::strip(const QString& name, const QRectF& rectMm)
{
    Shape& s = box(name, rectMm);
    s.silverFill = true;
    return s;
}

Label& ReportFrame::caption(const QString& name, double left, double top, const QString& text, double widthMm)
{
    return label(name, QRectF(left, top, widthMm, kCaptionHeight), kCaptionPoints, false, Qt::AlignLeft,
                 text);
}

Label& ReportFrame::label(const QString& name, const QRectF& rectMm, double points, bool bold,
                          Qt::Alignment alignment, const QString& text)
{
    // A label given in points takes the frame's family, neither bold nor italic.
    return label(name, rectMm, FontSpec{m_family, points, bold, false}, alignment, text);
}

Label& ReportFrame::label(const QString& name, const QRectF& rectMm, const FontSpec& font,
                          Qt::Alignment alignment, const QString& text)
{
    Label& l = m_band.addLabel(name, rectMm, text);
    l.font = font;
    l.alignment = alignment;
    return l;
}

Shape& ReportFrame::captionStrip(const QString& stripName, const QRectF& rectMm, const Caption& c)
{
    return headingStrip(stripName, rectMm, {c});
}

Shape& ReportFrame::headingStrip(const QString& stripName, const QRectF& rectMm,
                                 const QList<Caption>& captions)
{
    strip(stripName, rectMm);
    // The strip's reference goes stale when the captions are added.
    const qsizetype stripIndex = qsizetype(m_band.elements().size()) - 1;
    for (const Caption& c : captions)
        caption(c.name, c.left, c.top, c.text, c.width);
    return std::get<Shape>(m_band.elements()[size_t(stripIndex)]);
}
