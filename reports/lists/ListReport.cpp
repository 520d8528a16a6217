/*
 * Holds the steps every member and card list shares. It builds the request suffix from a design
 * and the run's parameters, picks a card list's title by status, lays out the page header, detail
 * and footer bands, and maps the design's fields to grid columns. ListReportKind calls buildLayout
 * once in its constructor, query from buildQuery on each run, and the column maps through its
 * overrides. Each function reads only the ListDesign and the values it is given.
 */
#include "reports/lists/ListReport.h"

#include "net/QueryBuilder.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace qre;

namespace lists {

namespace {

// All positions are millimetres. kLeft and kRight bound the full-width boxes and strips, so
// changing them moves the frame's edges.
constexpr double kLeft = 1.3; // the frame's boxes and strips, mm from the band's left
constexpr double kRight = 194.4;
constexpr double kStripHeight = 3.7;
constexpr double kCaptionDrop = 0.6; // a strip's caption below its top
constexpr double kCaptionsTop = 31.8;
// Line n of the detail band starts n × 4.2 mm down; a second-line label spans 4.4 to 8.3 mm,
// inside the 8.5 mm two-line band.
constexpr double kLineHeight = 4.2; // one line of the detail band

} // namespace

QString query(const ListDesign& design, const QString& reportCode, const ListParams& params,
              const QString& prseCodigo, const QString& pejuCodigo)
{
    QueryBuilder q(u"GerarRelatorio.php"_s);
    // A design's fixed kind wins over params.tipo: the addressing list always sends Tipo=1, while
    // a card list sends the chosen status.
    q.add(u"RelCodigo", reportCode)
        .add(u"PrseCodigo", prseCodigo)
        .add(u"PejuCodigo", pejuCodigo)
        .add(u"Tipo", design.fixedTipo.isEmpty() ? params.tipo : design.fixedTipo);
    // Only Chosen passes the dialog's order; CardNumber forces 3 and None leaves the key out.
    switch (design.order) {
    case ListDesign::Order::Chosen:
        q.add(u"Ordem", params.ordem);
        break;
    case ListDesign::Order::CardNumber:
        q.add(u"Ordem", u"3");
        break;
    case ListDesign::Order::None:
        break;
    }
    return q.toString();
}

// Only the three status codes get a suffix. Any other value returns empty, and the caller then
// keeps the design title on the label.
QString titleForStatus(const QString& statusTitle, const QString& status)
{
    if (status == u"0")
        return statusTitle + u" - Bloqueados"_s;
    if (status == u"1")
        return statusTitle + u" - Ativos"_s;
    if (status == u"2")
        return statusTitle + u" - Todos"_s;
    return {};
}

namespace {

void buildPageHeader(Report& report, const ListDesign& design)
{
    ReportFrame f(report.addBand(BandKind::PageHeader, u"QRBand1"_s, 34.9));
    f.box(u"QRShape1"_s, mmSpan(kLeft, kRight, 0.5, 7.1));
    f.label(design.titleLabel, {2.1, 1.1, 140.0, 5.8}, FontSpec{u"Arial"_s, 14, false, false}, Qt::AlignLeft,
            design.title);
    shrinkToFit(f.label(u"LblEmissao"_s, mmSpan(143.9, 192.8, 2.2, 4.0), 10, false, Qt::AlignRight));

    f.captionStrip(u"QRShape2"_s, mmSpan(kLeft, kRight, 7.4, kStripHeight),
                   {u"QRLabel2"_s, 2.1, 7.4 + kCaptionDrop, u"Prestadora do Serviço"_s});
    f.box(u"QRShape3"_s, mmSpan(kLeft, kRight, 10.6, 7.9));
    f.label(u"LblPrseRazaoSocial"_s, mmSpan(3.2, 192.8, 11.4, 6.6), 16);

    f.captionStrip(u"QRShape4"_s, mmSpan(kLeft, 141.3, 18.3, kStripHeight),
                   {u"QRLabel3"_s, 2.1, 18.3 + kCaptionDrop, u"Empresa Cliente"_s});
    f.captionStrip(u"QRShape5"_s, mmSpan(141.0, kRight, 18.3, kStripHeight),
                   {u"QRLabel4"_s, 142.9, 18.3 + kCaptionDrop, u"CNPJ"_s, 40.0});
    f.box(u"QRShape6"_s, mmSpan(kLeft, 141.3, 21.7, 6.6));
    f.label(u"LblPejuRazaoSocial"_s, mmSpan(2.9, 140.5, 22.4, 5.2), 12);
    f.box(u"QRShape7"_s, mmSpan(141.0, kRight, 21.7, 6.6));
    shrinkToFit(f.label(u"LblPejuCnpj"_s, mmSpan(142.9, 193.6, 22.4, 5.2), 12));

    f.captionStrip(u"QRShape8"_s, mmSpan(kLeft, kRight, 28.0, kStripHeight),
                   {u"QRLabel5"_s, 2.1, 28.0 + kCaptionDrop, u"Relação de Associados"_s});
    // Numbered from QRLabel6 so they follow the fixed captions QRLabel2 to QRLabel5 above, in
    // design order.
    int n = 6;
    for (const auto& [left, text] : design.columnCaptions)
        f.caption(u"QRLabel%1"_s.arg(n++), left, kCaptionsTop, text, 40.0);
}

void buildDetail(Report& report, const ListDesign& design)
{
    ReportFrame f(report.addBand(BandKind::Detail, u"QRBand2"_s, design.detailHeight));
    f.band().addShape(u"QRShape9"_s, ShapeKind::HorizontalLine, mmSpan(kLeft, kRight, 0.0, 0.0));
    for (const ListDesign::Field& field : design.fields) {
        Label& label = f.label(field.label, {field.left, 0.2 + field.line * kLineHeight, field.width, 3.9},
                               10, false, field.alignment);
        if (field.shrink)
            shrinkToFit(label);
    }
    // Numbered from QRLabel30, clear of the header's run from QRLabel6. They are placed 5.6 mm
    // down, on the second line.
    int n = 30;
    for (const auto& [left, text] : design.lineCaptions)
        f.caption(u"QRLabel%1"_s.arg(n++), left, kLineHeight + 1.4, text, 30.0);
}

} // namespace

void buildLayout(Report& report, const ListDesign& design)
{
    report.title = design.title;
    PageSetup& page = report.page;
    page.paper = PaperSize::Letter;
    page.orientation = Orientation::Portrait;
    page.topMargin = page.bottomMargin = page.leftMargin = page.rightMargin = 10.0;
    page.columns = 1;
    page.defaultFont = FontSpec{u"Times New Roman"_s, 10.0, false, false};
    page.pageHeaderOnFirstPage = true;
    page.pageFooterOnLastPage = true;

    buildPageHeader(report, design);
    buildDetail(report, design);
    ReportFrame footer(report.addBand(BandKind::PageFooter, u"QRBand3"_s, 4.0));
    footer.strip(u"QRShape10"_s, mmSpan(kLeft, kRight, 0.15, kStripHeight));
}

GridReport::ColumnMap columnNames(const ListDesign& design)
{
    // The header's columns come first, ahead of every detail column.
    GridReport::ColumnMap map = {
        {4, u"Emissão"_s}, {0, u"Prestadora do Serviço"_s}, {2, u"Empresa Cliente"_s}, {3, u"CNPJ"_s}};
    QList<ListDesign::Field> fields = design.fields;
    // Ordered by line, then left edge, so names follow print order; stable_sort keeps design order
    // when both are equal.
    std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) {
        return a.line != b.line ? a.line < b.line : a.left < b.left;
    });
    for (const ListDesign::Field& field : fields) {
        if (field.column == ListDesign::kComposed)
            continue;
        // Second-line fields use the line captions when the design has any, else the column
        // captions.
        const auto& captions =
            field.line > 0 && !design.lineCaptions.isEmpty() ? design.lineCaptions : design.columnCaptions;
        QString name;
        double distance = 0.0;
        for (const auto& [left, text] : captions) {
            // The first caption seeds the search, and a later one replaces it only when strictly
            // nearer, so a tie keeps the earlier one. For example the financial list's
            // LblAssoInscricao at 88.9 mm is 0.5 mm from the 89.4 caption and takes "Inscrição".
            // With no captions the name stays empty.
            if (name.isEmpty() || qAbs(left - field.left) < distance) {
                name = text;
                distance = qAbs(left - field.left);
            }
        }
        // Trailing colons and blanks are cut, so "Responsável:" becomes "Responsável".
        while (name.endsWith(u':') || name.endsWith(u' '))
            name.chop(1);
        map.append({field.column, name});
    }
    return map;
}

GridReport::ColumnMap detailColumns(const ListDesign& design)
{
    GridReport::ColumnMap map;
    // Composed fields are left out, so the grid never writes those labels and composeDetail alone
    // fills them.
    for (const ListDesign::Field& field : design.fields) {
        if (field.column != ListDesign::kComposed)
            map.append({field.column, field.label});
    }
    return map;
}

} // namespace lists
