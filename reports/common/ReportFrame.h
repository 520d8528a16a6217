#pragma once

#include "reportengine/ReportModel.h"

#include <QList>
#include <QRectF>
#include <QString>

// The boxed frame that the grid reports draw in their bands: plain boxes
// holding values, silver strips holding small captions, a heading strip
// with the column captions, a silver footer bar. Every position is in
// millimetres from the band's top-left corner, as the layouts give them;
// the builder adds the elements in the order it is called, so later ones
// cover earlier ones.
//
//     ReportFrame f(band);
//     f.strip(u"QRShape2", qre::mmSpan(1.3, 194.4, 7.4, 3.7));
//     f.caption(u"QRLabel2", 2.1, 7.9, u"Prestadora do Serviço");
//     f.box(u"QRShape3", qre::mmSpan(1.3, 194.4, 10.6, 7.9));
//     f.label(u"LblPrseRazaoSocial", {3.2, 11.2, 155.8, 6.4}, 16);
class ReportFrame {
public:
    // Labels default to this family; captions are 6 pt of it.
    explicit ReportFrame(qre::Band& band, QString family = QStringLiteral("Times New Roman"));

    static constexpr double kCaptionPoints = 6.0;
    static constexpr double kCaptionHeight = 2.4; // mm

    qre::Band& band() { return m_band; }

    // An unfilled rectangle.
    qre::Shape& box(const QString& name, const QRectF& rectMm);
    // A rectangle filled with silver.
    qre::Shape& strip(const QString& name, const QRectF& rectMm);
    // A 6 pt caption whose top-left corner is at (left, top).
    qre::Label& caption(const QString& name, double left, double top, const QString& text,
                        double widthMm = 60.0);
    // A label of the frame's family (or another, given in font).
    qre::Label& label(const QString& name, const QRectF& rectMm, double points, bool bold = false,
                      Qt::Alignment alignment = Qt::AlignLeft, const QString& text = {});
    qre::Label& label(const QString& name, const QRectF& rectMm, const qre::FontSpec& font,
                      Qt::Alignment alignment = Qt::AlignLeft, const QString& text = {});

    // A strip with its caption inside, `inset` mm from the strip's left edge
    // and `drop` mm from its top.
    struct Caption {
        QString name;
        double left = 0.0; // mm from the band's left
        double top = 0.0;  // mm from the band's top
        QString text;
        double width = 60.0;
    };
    qre::Shape& captionStrip(const QString& stripName, const QRectF& rectMm, const Caption& caption);
    // A strip holding several captions: the column headings.
    qre::Shape& headingStrip(const QString& stripName, const QRectF& rectMm, const QList<Caption>& captions);

private:
    qre::Band& m_band;
    QString m_family;
};

namespace qre {
// The rectangle from `left` to `right` (mm), `top` to top + height.
inline QRectF mmSpan(double left, double right, double top, double height)
{
    return QRectF(left, top, right - left, height);
}

// Makes a label a code, number, date or short fixed text: wider than its
// box, it prints smaller instead of being cut at its end.
inline Label& shrinkToFit(Label& label)
{
    label.overflow = Label::Overflow::Shrink;
    return label;
}
} // namespace qre
