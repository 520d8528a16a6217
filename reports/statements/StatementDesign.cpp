/*
 * Turns a StatementDesign into report bands and the column maps the grid report reads. buildLayout
 * sets up the page, then the page header: the title box, each row of boxes, the section strip and
 * the heading strip. After that it adds a detail band with one label per column and a footer band
 * with its bar. The element names come from a counter, so they follow the order in which the boxes
 * are drawn. The other functions walk the same design to pair answer columns with label names or
 * captions. joinColumns fills the two-column labels for one grid row.
 */
#include "reports/statements/StatementDesign.h"

#include "reports/common/ReportFrame.h"
#include "util/Conversions.h"

using namespace Qt::Literals::StringLiterals;
using namespace qre;

namespace statement {

namespace {

// The element names, numbered as the page header is drawn.
struct Names {
    // Both counters start at 2 because QRShape1 and QRLabel1 are the title box and its label.
    int shape = 2;
    int label = 2;
    // Each call returns the current number and then advances it. The call order in box() therefore
    // names the first box QRShape2, QRLabel2 and QRShape3, and the second box QRShape4, QRLabel3
    // and QRShape5.
    QString nextShape() { return u"QRShape%1"_s.arg(shape++); }
    QString nextLabel() { return u"QRLabel%1"_s.arg(label++); }
};

// A value box under its caption strip: the strip at the row's top, the box
// below it, and the value's label in the middle of the box.
void box(ReportFrame& f, Names& names, const StatementDesign::Box& b, double left, double width,
         const StatementDesign::Row::Measures& m)
{
    const QString stripName = names.nextShape();
    const QString captionName = names.nextLabel();
    f.captionStrip(stripName, {left, m.top, width, kStripHeight},
                   {captionName, left + kInset, m.top + 0.3, b.caption, width - 2 * kInset});
    // The caption takes only the horizontal part of the box's alignment. The value label gets the
    // full alignment.
    f.band().label(captionName)->alignment = b.alignment & Qt::AlignHorizontal_Mask;
    const double boxTop = m.top + kStripHeight;
    f.box(names.nextShape(), {left, boxTop, width, m.boxHeight});
    // The label height comes from the point size in millimetres times 1.2. For example, 12 pt
    // gives 4.233 mm × 1.2 = 5.08 mm, which in a 7 mm box starts 0.96 mm below the box top.
    const double labelHeight = m.points * 25.4 / 72.0 * 1.2;
    f.label(b.label,
            {left + kInset, boxTop + (m.boxHeight - labelHeight) / 2, width - 2 * kInset, labelHeight},
            m.points, false, b.alignment, b.text);
}

// Codes, numbers and dates print smaller when too wide; names are cut.
void fitValues(Band& band, const StatementDesign& d)
{
    for (Band::Element& element : band.elements()) {
        Label* label = std::get_if<Label>(&element);
        // Only value labels, whose names start with "Lbl", are shrunk, and only when they are not
        // listed in freeTexts (compared ignoring case). Captions and headings, named QRLabel…, are
        // left as they are.
        if (label && label->name.startsWith(u"Lbl") &&
            !d.freeTexts.contains(label->name, Qt::CaseInsensitive))
            shrinkToFit(*label);
    }
}

// A row of boxes: those without a width share what the others leave.
void row(ReportFrame& f, Names& names, const StatementDesign::Row& r)
{
    // The first pass adds up the fixed widths and counts the boxes with width 0.
    double given = 0.0;
    int sharing = 0;
    for (const StatementDesign::Box& b : r.boxes) {
        given += b.width;
        sharing += b.width > 0.0 ? 0 : 1;
    }
    // With no sharing boxes the share is 0 and is never used. For example, widths 40, 0 and 0 give
    // a share of (193.4 − 40) / 2 = 76.7.
    const double share = sharing > 0 ? (kWidth - given) / sharing : 0.0;
    double givenBefore = 0.0;
    int sharedBefore = 0;
    for (const StatementDesign::Box& b : r.boxes) {
        // Each left edge is the fixed widths before the box plus one share per sharing box before
        // it. In the example the left edges are 1.2, 41.2 and 117.9.
        const double left = kLeft + givenBefore + sharedBefore * share;
        box(f, names, b, left, b.width > 0.0 ? b.width : share, r.measures);
        givenBefore += b.width;
        sharedBefore += b.width > 0.0 ? 0 : 1;
    }
}

void buildPageHeader(Report& report, const StatementDesign& d)
{
    // The page header is headerHeight high. The title uses fixed names, which is why the Names
    // counters start at 2.
    ReportFrame f(report.addBand(BandKind::PageHeader, u"QRBand1"_s, d.headerHeight));
    f.box(u"QRShape1"_s, {kLeft, 0.0, kWidth, kTitleHeight});
    f.label(u"QRLabel1"_s, {kLeft + kInset, 0.8, kWidth - 2 * kInset, 5.6},
            FontSpec{u"Arial"_s, 14, false, false}, Qt::AlignLeft, d.title);

    Names names;
    for (const StatementDesign::Row& r : d.rows)
        row(f, names, r);

    // The section strip is drawn after all the rows, so its shape and label take the next numbers
    // after the last box.
    f.captionStrip(names.nextShape(), {kLeft, d.section.top, kWidth, d.section.height},
                   {names.nextLabel(), kLeft + kInset, d.section.captionTop, d.section.caption});

    // The column headings, each over its label and aligned as it.
    QList<ReportFrame::Caption> captions;
    for (int i = 0; i < d.columns.size(); ++i) {
        const StatementDesign::Column& c = d.columns[i];
        // Heading names are fixed at QRLabel20 upward by column index and do not come from the
        // Names counter.
        captions.append({u"QRLabel%1"_s.arg(20 + i), c.left, d.headings.captionTop, c.heading, c.width});
    }
    // The heading strip runs from headings.top to the bottom of the header band.
    f.headingStrip(names.nextShape(), {kLeft, d.headings.top, kWidth, d.headerHeight - d.headings.top},
                   captions);
    // The strip has created the heading labels by now, so they can be found by name and aligned
    // like the column they head.
    for (int i = 0; i < d.columns.size(); ++i) {
        Label* l = f.band().label(captions[i].name);
        l->alignment = d.columns[i].alignment;
        if (d.columns[i].wrapHeading) {
            l->wordWrap = true;
            // A wrapped heading gets twice the caption height so it has room for its second line.
            l->rect.setHeight(2 * ReportFrame::kCaptionHeight);
        }
    }
    // This runs last, once every header label exists.
    fitValues(f.band(), d);
}

} // namespace

void buildLayout(Report& report, const StatementDesign& d)
{
    report.title = d.title;
    PageSetup& page = report.page;
    page.paper = d.paper;
    page.orientation = Orientation::Portrait;
    page.topMargin = page.bottomMargin = 10.0;
    page.leftMargin = page.rightMargin = d.sideMargin;
    page.defaultFont = FontSpec{u"Arial"_s, 10.0, false, false};
    page.pageHeaderOnFirstPage = true;
    page.pageFooterOnLastPage = true;
    page.printedWhenEmpty = d.printedWhenEmpty;

    buildPageHeader(report, d);
    // Every detail label shares the line's top, height and point size. Only the left edge, width
    // and alignment vary by column.
    ReportFrame detail(report.addBand(BandKind::Detail, u"QRBand2"_s, d.line.bandHeight));
    for (const StatementDesign::Column& c : d.columns)
        detail.label(c.label, {c.left, d.line.top, c.width, d.line.height}, d.line.points, false,
                     c.alignment);
    fitValues(detail.band(), d);
    // The footer band is 4 mm high, and its bar runs from 0.5 to 3.5 mm.
    ReportFrame footer(report.addBand(BandKind::PageFooter, u"QRBand3"_s, 4.0));
    footer.strip(u"QRShapeRodape"_s, {kLeft, 0.5, kWidth, 3.0});
}

GridReport::ColumnMap headerColumns(const StatementDesign& design)
{
    GridReport::ColumnMap map;
    for (const StatementDesign::Row& r : design.rows) {
        for (const StatementDesign::Box& b : r.boxes) {
            // Boxes without a column hold fixed text and are left out of the map.
            if (b.column != StatementDesign::kNoColumn)
                map.append({b.column, b.label});
        }
    }
    return map;
}

GridReport::ColumnMap detailColumns(const StatementDesign& design)
{
    GridReport::ColumnMap map;
    for (const StatementDesign::Column& c : design.columns) {
        // Columns joined with another one are left out, because joinColumns sets their text for
        // each row.
        if (c.column != StatementDesign::kNoColumn && c.joined == StatementDesign::kNoColumn)
            map.append({c.column, c.label});
    }
    return map;
}

GridReport::ColumnMap columnNames(const StatementDesign& design)
{
    GridReport::ColumnMap map;
    for (const StatementDesign::Row& r : design.rows) {
        for (const StatementDesign::Box& b : r.boxes) {
            if (b.column != StatementDesign::kNoColumn)
                map.append({b.column, b.caption});
        }
    }
    for (const StatementDesign::Column& c : design.columns) {
        if (c.column != StatementDesign::kNoColumn)
            map.append({c.column, c.heading});
        if (c.joined != StatementDesign::kNoColumn)
            map.append({c.joined, c.heading + u" (2)"_s});
    }
    return map;
}

void joinColumns(Report& report, const ReportGrid& grid, const StatementDesign& design, int row)
{
    // An out-of-range row does nothing. The detail callback passes rowCursor − 1, which is −1 when
    // the cursor is 0.
    if (row < 0 || row >= grid.rowCount())
        return;
    for (const StatementDesign::Column& c : design.columns) {
        if (c.joined != StatementDesign::kNoColumn) {
            // Both cells are trimmed and put together with the joiner between them. For example,
            // "12 " and " Ana" with joiner " - " give "12 - Ana".
            report.setCaption(c.label, trimText(grid.cell(c.column, row)) + c.joiner +
                                           trimText(grid.cell(c.joined, row)));
        }
    }
}

} // namespace statement
