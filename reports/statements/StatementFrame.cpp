/*
 * Helpers that draw pieces of the statement frame onto a ReportFrame. The caller passes every
 * element name explicitly; nothing is numbered automatically. field puts a caption strip over a
 * box and centres a value label in the box vertically. headings and detailLine place the column
 * headings and the labels under them from the same Column list. title and footerBar draw the fixed
 * title box and the footer bar.
 */
#include "reports/statements/StatementFrame.h"

using namespace Qt::Literals::StringLiterals;
using namespace qre;

namespace statement {

void field(ReportFrame& f, const Field& d, double top, double boxHeight, double points)
{
    f.captionStrip(d.stripName, {d.left, top, d.width, kStripHeight},
                   {d.captionName, d.left + kInset, top + 0.3, d.caption, d.width - 2 * kInset});
    // Centre is tested before right. A left-aligned field keeps the strip's default caption
    // alignment.
    if (d.alignment & Qt::AlignHCenter) {
        f.band().label(d.captionName)->alignment = Qt::AlignHCenter;
    } else if (d.alignment & Qt::AlignRight) {
        f.band().label(d.captionName)->alignment = Qt::AlignRight;
    }
    const double boxTop = top + kStripHeight;
    f.box(d.boxName, {d.left, boxTop, d.width, boxHeight});
    // The label height is points × 25.4 / 72 × 1.2 mm. For example, 10 pt gives about 4.23 mm,
    // centred in the box.
    const double labelHeight = points * 25.4 / 72.0 * 1.2;
    f.label(d.labelName,
            {d.left + kInset, boxTop + (boxHeight - labelHeight) / 2, d.width - 2 * kInset, labelHeight},
            points, false, d.alignment);
}

void headings(ReportFrame& f, const QString& stripName, double top, double height, double captionTop,
              const QList<Column>& columns)
{
    QList<ReportFrame::Caption> captions;
    for (const Column& c : columns)
        captions.append({c.headingName, c.left, captionTop, c.heading, c.width});
    f.headingStrip(stripName, {kLeft, top, kWidth, height}, captions);
    // Alignment and wrapping are applied after headingStrip has created the labels, which are
    // found by headingName.
    for (const Column& c : columns) {
        Label* l = f.band().label(c.headingName);
        l->alignment = c.alignment;
        if (c.wrapHeading) {
            l->wordWrap = true;
            // A wrapped heading is two caption heights tall, so it has room for its second line.
            l->rect.setHeight(2 * ReportFrame::kCaptionHeight);
        }
    }
}

void detailLine(ReportFrame& f, const QList<Column>& columns, double top, double height, double points)
{
    for (const Column& c : columns)
        f.label(c.labelName, {c.left, top, c.width, height}, points, false, c.alignment);
}

void title(ReportFrame& f, const QString& text)
{
    f.box(u"QRShape1"_s, {kLeft, 0.0, kWidth, kTitleHeight});
    f.label(u"QRLabel1"_s, {kLeft + kInset, 0.8, kWidth - 2 * kInset, 5.6},
            FontSpec{u"Arial"_s, 14, false, false}, Qt::AlignLeft, text);
}

void footerBar(ReportFrame& f)
{
    // In a 4 mm footer band this bar runs from 0.5 to 3.5 mm.
    f.strip(u"QRShapeRodape"_s, {kLeft, 0.5, kWidth, 3.0});
}

} // namespace statement
