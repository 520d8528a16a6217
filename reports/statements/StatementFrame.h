#pragma once

#include "reports/common/ReportFrame.h"

// The frame the three monthly statements share, in millimetres from the
// band's left edge: boxes from kLeft, kWidth wide, amounts ending at
// kRight; the title box, the caption strips and the footer bar.
namespace statement {

constexpr double kLeft = 1.2;
constexpr double kWidth = 193.4;
constexpr double kRight = kLeft + kWidth - 1.2; // right edge of right-aligned values
constexpr double kInset = 1.2;                  // of labels from their box's left edge
constexpr double kStripHeight = 3.0;
constexpr double kTitleHeight = 7.0;

// A value box under its caption strip: `caption` in a strip at `top`, the
// box below it `boxHeight` high, and the value label inside.
struct Field {
    QString stripName, captionName, caption;
    QString boxName, labelName;
    double left = kLeft, width = kWidth;
    Qt::Alignment alignment = Qt::AlignLeft;
};
void field(ReportFrame& f, const Field& field, double top, double boxHeight, double points);

// A column of the detail line: its label and, over it, its heading.
struct Column {
    QString headingName, heading;
    QString labelName;
    double left = 0.0, width = 0.0;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wrapHeading = false; // the heading may take two lines
};
// The silver strip of the column headings, each heading over its label
// and aligned as it.
void headings(ReportFrame& f, const QString& stripName, double top, double height, double captionTop,
              const QList<Column>& columns);
// The detail labels of the columns, on one line.
void detailLine(ReportFrame& f, const QList<Column>& columns, double top, double height, double points);

// The boxed title across the width, Arial 14 pt.
void title(ReportFrame& f, const QString& text);
// The 4 mm footer band's silver bar.
void footerBar(ReportFrame& f);

} // namespace statement
