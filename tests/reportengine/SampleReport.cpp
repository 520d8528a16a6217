/*
 * Sets up a report with title, page header, detail and footer bands, filled one row at a time from
 * rows. The report's onBeforePrint resets cursor and previousKey, so each preparation starts from
 * the first row. onNeedData puts cells 1–4 into the detail labels. When cell 0 changes, it records
 * groupRow and asks for a new page, and the header callback then shows that row's first cell.
 * Every band callback appends to log in the order the engine calls them.
 */
#include "SampleReport.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

// A 160 by 159 pixel picture, drawn into a 5 by 4.8 box on the detail band.
QImage samplePicture()
{
    QImage picture(160, 159, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(QColor(30, 90, 160));
    painter.drawEllipse(QRect(10, 10, 140, 139));
    return picture;
}

} // namespace

SampleReport::SampleReport(QList<QStringList> data)
    : rows(std::move(data))
{
    using namespace qre;
    report.page.paper = PaperSize::Letter;
    report.page.defaultFont = {u"Arial"_s, 10.0, false, false};

    Band& title = report.addBand(BandKind::Title, u"TitleBand1"_s, 12.0);
    Label& heading = title.addLabel(u"QRLabel1"_s, QRectF(0, 1, 195.8, 9.8), u"QARN"_s);
    heading.font = {u"Times New Roman"_s, 24.0, true, false};
    heading.alignment = Qt::AlignHCenter;

    Band& header = report.addBand(BandKind::PageHeader, u"QRBand1"_s, 16.0);
    Shape& bar = header.addShape(u"QRShape1"_s, ShapeKind::Rectangle, QRectF(1.3, 0, 193.1, 3.7));
    bar.silverFill = true;
    Label& caption = header.addLabel(u"QRLabel2"_s, QRectF(2.4, 0.3, 0, 3), u"Empresa Cliente"_s);
    caption.font = {u"Times New Roman"_s, 6.0, false, false};
    caption.autoSize = true;
    header.addShape(u"QRShape2"_s, ShapeKind::Rectangle, QRectF(1.3, 3.7, 193.1, 7.0));
    Label& group = header.addLabel(u"LblPejuRazaoSocial"_s, QRectF(2.4, 4.5, 150, 5.3));
    group.font = {u"Times New Roman"_s, 12.0, true, false};
    Label& pageNote = header.addLabel(u"LblPagina"_s, QRectF(150, 12, 44.4, 4), u"Grupo"_s);
    pageNote.alignment = Qt::AlignRight;
    pageNote.autoSize = true;
    // Reads groupRow, which onNeedData sets before newPage, so a new page's header shows the new
    // group. rows.value gives an empty caption for a missing row or cell.
    header.onBeforePrint = [this](Band& band, bool&) {
        log << u"header"_s;
        band.label(u"LblPejuRazaoSocial"_s)->caption = rows.value(groupRow).value(0);
    };

    Band& detail = report.addBand(BandKind::Detail, u"QRBand2"_s, 10.0);
    detail.addShape(u"QRShape3"_s, ShapeKind::HorizontalLine, QRectF(1.3, 0, 193.1, 0.2));
    // Keeps the default family and sets only the point size.
    detail.addLabel(u"LblCodigo"_s, QRectF(2.0, 0.5, 20, 4.2)).font.pointSize = 10;
    Label& text = detail.addLabel(u"LblDescricao"_s, QRectF(25, 0.5, 60, 4.2));
    text.wordWrap = true;
    text.autoStretch = true;
    text.font = {u"Times New Roman"_s, 10.0, false, true};
    Label& lines = detail.addLabel(u"LblEndereco"_s, QRectF(90, 0.5, 60, 9));
    lines.wordWrap = true;
    lines.autoStretch = true;
    Label& amount = detail.addLabel(u"LblValor"_s, QRectF(160, 0.5, 33, 4.2));
    amount.alignment = Qt::AlignRight;
    amount.font.bold = true;
    Shape& dotted = detail.addShape(u"QRShp3"_s, ShapeKind::VerticalLine, QRectF(156, 0, 1, 9));
    dotted.penStyle = Qt::DotLine;
    detail.addImage(u"QRImage1"_s, QRectF(187, 5, 5, 4.8), samplePicture());
    detail.onBeforePrint = [this](Band&, bool&) { log << u"detail"_s; };

    Band& footer = report.addBand(BandKind::PageFooter, u"QRBand3"_s, 4.0);
    footer.addShape(u"QRShape4"_s, ShapeKind::Rectangle, QRectF(1.3, 0, 193.1, 3.7)).silverFill = true;
    footer.onBeforePrint = [this](Band&, bool&) { log << u"footer"_s; };

    report.onBeforePrint = [this](Report&, bool&) {
        log << u"before"_s;
        cursor = 0;
        previousKey.clear();
    };
    // Past the last row it returns without setting moreData, so the flag keeps the value the
    // engine passed in. For rows A, A, B: row 0 sets groupRow to 0 without a page break, row 1
    // keeps the group, and row 2 sets groupRow to 2 and starts a new page.
    report.onNeedData = [this](Report& sender, bool& moreData) {
        log << (moreData ? u"need:1"_s : u"need:0"_s);
        if (cursor >= rows.size())
            return;
        const QStringList& row = rows.at(cursor);
        if (row.value(0) != previousKey) {
            groupRow = cursor;
            // For the first group previousKey is empty, so no blank page comes before the first
            // row. A row whose first cell is empty never counts as a new group.
            if (!previousKey.isEmpty())
                sender.newPage();
            previousKey = row.value(0);
        }
        sender.setCaption(u"LblCodigo"_s, row.value(1));
        sender.setCaption(u"LblDescricao"_s, row.value(2));
        sender.setCaption(u"LblEndereco"_s, row.value(3));
        sender.setCaption(u"LblValor"_s, row.value(4));
        ++cursor;
        moreData = true;
    };
}
