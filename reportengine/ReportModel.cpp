/*
 * Builds the elements a band holds and finds them again by name, and gives the paper size in
 * millimetres. Each add constructs the element, appends it to the band's element vector and
 * returns a reference to the stored copy. Lookups scan that vector in the order elements were
 * added.
 */
#include "reportengine/ReportModel.h"

#include <utility>

namespace qre {

Band::Band(BandKind kind, QString name, double heightMm)
    : m_kind(kind)
    , m_name(std::move(name))
    , m_height(heightMm)
{
}

Label& Band::addLabel(const QString& name, const QRectF& rectMm, const QString& caption)
{
    Label label;
    label.name = name;
    label.rect = rectMm;
    label.caption = caption;
    // The new element was just built as this alternative, so std::get cannot fail here.
    return std::get<Label>(m_elements.emplace_back(std::move(label)));
}

Shape& Band::addShape(const QString& name, ShapeKind kind, const QRectF& rectMm)
{
    Shape shape;
    shape.name = name;
    shape.kind = kind;
    shape.rect = rectMm;
    return std::get<Shape>(m_elements.emplace_back(std::move(shape)));
}

Image& Band::addImage(const QString& name, const QRectF& rectMm, const QImage& picture)
{
    Image image;
    image.name = name;
    image.rect = rectMm;
    image.picture = picture;
    return std::get<Image>(m_elements.emplace_back(std::move(image)));
}

template <typename T> T* Band::find(const QString& name)
{
    for (Element& element : m_elements) {
        // The first element of this type whose name matches without regard to case wins, so of two
        // equal names the one added earlier is returned.
        if (T* item = std::get_if<T>(&element); item && item->name.compare(name, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

Label* Band::label(const QString& name)
{
    return find<Label>(name);
}
Shape* Band::shape(const QString& name)
{
    return find<Shape>(name);
}
Image* Band::image(const QString& name)
{
    return find<Image>(name);
}

QSizeF PageSetup::paperSizeMm() const
{
    // Any paper other than Letter gets the A4 size.
    const QSizeF portrait = paper == PaperSize::Letter ? QSizeF(215.9, 279.4) : QSizeF(210.0, 297.0);
    // Landscape swaps the sides, so A4 becomes 297 x 210 mm.
    return orientation == Orientation::Portrait ? portrait : portrait.transposed();
}

} // namespace qre
