/*
 * Builds the cash report's layout in code and feeds it from the report script's answer through
 * GridReport. The constructor sets up an A4 portrait page and adds the page header, detail and
 * page footer bands before connecting the callbacks. buildQuery asks for one date and the
 * session's card. The group key of columns 0 to 4 gives each provider, merchant, CNPJ, card and
 * date its own page, whose header labels come from that group's first row. Each detail row fills
 * four labels straight from the grid and three composed labels in QuickRep1NeedData.
 */
#include "reports/cash/FrmQrpRelatorioCaixa.h"

#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "reports/common/ReportFrame.h"
#include "util/Conversions.h"

using namespace Qt::Literals::StringLiterals;
using namespace qre;

namespace {

constexpr double kLeft = 1.3; // the frame's left edge, mm from the band's left
// The frame's right edge; kRight - kLeft gives the 193.1 mm width that every full-width strip and
// box spans.
constexpr double kRight = 194.4;
constexpr double kStrip = 3.7; // height of a silver strip
constexpr double kBox = 6.6;   // height of the boxes of the lower rows

// A strip from left to right at top, with its caption just inside.
ReportFrame::Caption stripCaption(const QString& name, double left, double top, const QString& text)
{
    // The caption sits 0.8 mm right of and 0.6 mm below the strip's corner and is 60 mm wide. For
    // the strip at left 1.3 and top 7.4, it lands at (2.1, 8.0), and its 2.4 mm height ends 3.0 mm
    // down, inside the 3.7 mm strip.
    return {name, left + 0.8, top + 0.6, text, 60.0};
}

} // namespace

TFrmQrpRelatorioCaixa::TFrmQrpRelatorioCaixa(SiteAccess& site, Session& session)
    : GridReportKind(site, session)
{
    QuickRep1.title = u"Relatório de Caixa"_s;
    PageSetup& page = QuickRep1.page;
    page.paper = PaperSize::A4;
    page.orientation = Orientation::Portrait;
    page.topMargin = page.bottomMargin = 10.0;
    page.leftMargin = page.rightMargin = 7.0;
    page.columns = 1;
    page.defaultFont = FontSpec{u"Times New Roman"_s, 10.0, false, false};
    page.pageHeaderOnFirstPage = true;
    page.pageFooterOnLastPage = true;
    // The bands must exist before connectCallbacks, which hooks the page header's before-print
    // callback only if that band is already there.
    createPageHeader();
    createDetail();
    createPageFooter();
    connectCallbacks();
}

void TFrmQrpRelatorioCaixa::createPageHeader()
{
    // A 45 mm band holding, from the top: the title box, provider, merchant and CNPJ, the four
    // cells of date, card and totals, and then the transactions strip with its column headings.
    ReportFrame f(QuickRep1.addBand(BandKind::PageHeader, u"QRBand1"_s, 45.0));
    f.box(u"QRShape1"_s, mmSpan(kLeft, kRight, 0.5, 7.1));
    f.label(u"QRLabel1"_s, {2.1, 1.2, 120.0, 5.8}, FontSpec{u"Arial"_s, 14, false, false}, Qt::AlignLeft,
            u"Relatório de Caixa"_s);
    // Filled from answer column 16 through headerColumns. Shrinking keeps the whole text inside
    // 58.5 mm, right-aligned against the frame.
    shrinkToFit(f.label(u"LblEmissao"_s, mmSpan(134.4, 192.9, 2.0, 4.2), 10, false, Qt::AlignRight));

    f.captionStrip(u"QRShape2"_s, mmSpan(kLeft, kRight, 7.4, kStrip),
                   stripCaption(u"QRLabel2"_s, kLeft, 7.4, u"Prestadora do Serviço"_s));
    f.box(u"QRShape3"_s, mmSpan(kLeft, kRight, 10.6, 7.9));
    f.label(u"LblPrseRazaoSocial"_s, mmSpan(3.2, 159.0, 11.2, 6.7), 16);

    // The merchant strip stops at 141.3 and the CNPJ strip starts at 141.0, so the two overlap by
    // 0.3 mm and leave no gap between them.
    f.captionStrip(u"QRShape4"_s, mmSpan(kLeft, 141.3, 18.3, kStrip),
                   stripCaption(u"QRLabel3"_s, kLeft, 18.3, u"Estabelecimento Conveniado"_s));
    f.captionStrip(u"QRShape5"_s, mmSpan(141.0, kRight, 18.3, kStrip),
                   stripCaption(u"QRLabel4"_s, 141.0, 18.3, u"CNPJ"_s));
    f.box(u"QRShape6"_s, mmSpan(kLeft, 141.3, 21.7, kBox));
    f.label(u"LblPejuRSConveniado"_s, mmSpan(3.2, 140.0, 22.5, 5.0), 12);
    f.box(u"QRShape7"_s, mmSpan(141.0, kRight, 21.7, kBox));
    shrinkToFit(f.label(u"LblPejuCnpjConveniado"_s, mmSpan(142.6, 193.4, 22.5, 5.0), 12));

    // Date, card and the two totals, each a strip over a box.
    struct Cell {
        double left, right;
        const char16_t* strip;
        const char16_t* caption;
        const char16_t* text;
        const char16_t* box;
        const char16_t* label;
        Qt::Alignment alignment;
    };
    // Neighbouring cells overlap by a few tenths of a millimetre (41.0 against 40.7), so their
    // borders meet.
    const Cell cells[] = {
        {1.3, 41.0, u"QRShape8", u"QRLabel5", u"Data do Caixa", u"QRShape9", u"LblData", Qt::AlignHCenter},
        {40.7, 93.9, u"QRShape10", u"QRLabel6", u"Cartão de Operação", u"QRShape11", u"LblCaopNumero",
         Qt::AlignHCenter},
        {93.7, 141.6, u"QRShape12", u"QRLabel7", u"Total de Estornado", u"QRShape13", u"LblTotalEstornado",
         Qt::AlignRight},
        {141.3, 194.5, u"QRShape14", u"QRLabel8", u"Total de Vendas", u"QRShape15", u"LblTotalVendas",
         Qt::AlignRight},
    };
    // All four strips go in before any box, so each box, added later, covers the 0.2 mm where its
    // strip (28.0 to 31.7) runs into it (box from 31.5).
    for (const Cell& c : cells) {
        f.captionStrip(QString::fromUtf16(c.strip), mmSpan(c.left, c.right, 28.0, kStrip),
                       stripCaption(QString::fromUtf16(c.caption), c.left, 28.0, QString::fromUtf16(c.text)));
    }
    for (const Cell& c : cells) {
        f.box(QString::fromUtf16(c.box), mmSpan(c.left, c.right, 31.5, kBox));
        // The value label is inset 1.5 mm on each side of its box: for the date cell, that is 2.8
        // to 39.5 mm.
        shrinkToFit(f.label(QString::fromUtf16(c.label), mmSpan(c.left + 1.5, c.right - 1.5, 32.3, 5.0), 12,
                            false, c.alignment));
    }

    f.captionStrip(u"QRShape16"_s, mmSpan(kLeft, kRight, 37.8, kStrip),
                   stripCaption(u"QRLabel9"_s, kLeft, 37.8, u"Demonstrativos das Transações"_s));
    // The headings sit at 41.8, just under the strip that ends at 41.5, with their left edges
    // roughly above the detail labels of createDetail.
    const std::pair<double, const char16_t*> headings[] = {
        {2.1, u"Número"},       {11.4, u"Hora Transação"}, {27.3, u"Pessoa Jurídica"},
        {92.9, u"Associado"},   {148.2, u"Qtd. Parcelas"}, {167.2, u"Tipo"},
        {184.2, u"Valor - R$"},
    };
    // Numbering continues after QRLabel2 to QRLabel9 used above, so the seven headings become
    // QRLabel10 to QRLabel16.
    int n = 10;
    for (const auto& [left, text] : headings)
        f.caption(u"QRLabel"_s + QString::number(n++), left, 41.8, QString::fromUtf16(text), 20.0);
}

void TFrmQrpRelatorioCaixa::createDetail()
{
    // A 4.8 mm band printed once per answer row. Its values come from detailColumns and from the
    // composed labels set in QuickRep1NeedData.
    ReportFrame f(QuickRep1.addBand(BandKind::Detail, u"QRBand2"_s, 4.8));
    constexpr double top = 0.3;
    // Numbers, the time and the kind of movement print smaller when wider
    // than their place: a reversal must read as one. The names are cut.
    shrinkToFit(f.label(u"LblTranCodigo"_s, {2.1, top, 7.9, 4.2}, 10));
    shrinkToFit(f.label(u"LblTranDatahora"_s, {10.8, top, 15.1, 4.2}, 10));
    // The two name labels are filled in QuickRep1NeedData, each from two columns.
    f.label(u"LblPejuNome"_s, {27.0, top, 65.6, 3.4}, 8);
    f.label(u"LblAssoNome"_s, {93.4, top, 57.9, 3.4}, 8);
    shrinkToFit(f.label(u"LblParcela"_s, {151.6, top, 5.0, 4.2}, 10, false, Qt::AlignHCenter));
    shrinkToFit(f.label(u"LblTipo"_s, {156.9, top, 22.8, 3.4}, 8, false, Qt::AlignHCenter));
    shrinkToFit(f.label(u"LblTranValor"_s, {180.2, top, 13.8, 4.2}, 10, false, Qt::AlignRight));
}

void TFrmQrpRelatorioCaixa::createPageFooter()
{
    // A 4 mm footer band holding only the 3.7 mm silver bar across the frame's full width.
    ReportFrame f(QuickRep1.addBand(BandKind::PageFooter, u"QRBand3"_s, 4.0));
    f.strip(u"QRShape17"_s, mmSpan(kLeft, kRight, 0.0, kStrip));
}

QString TFrmQrpRelatorioCaixa::buildQuery() const
{
    const State& s = state();
    // The report code and date come from the parameters stored by setParams. The card number comes
    // from the session, not from the dialog.
    return QueryBuilder(u"GerarRelatorio.php"_s)
        .add(u"TserCodigo", s.reportCode)
        .add(u"Data", s.params.data)
        .add(u"CaopNumero", session().CaopNumero)
        .toString();
}

QList<int> TFrmQrpRelatorioCaixa::keyColumns() const
{
    // A change in provider, merchant, CNPJ, card or date (columns 0 to 4, as headerColumns maps
    // them) starts a new page.
    return {0, 1, 2, 3, 4};
}

GridReport::ColumnMap TFrmQrpRelatorioCaixa::headerColumns() const
{
    // These labels are filled once per page from the group's first row, so the totals in columns
    // 14 and 15 are read from that row alone.
    return {{0, u"LblPrseRazaoSocial"_s},
            {1, u"LblPejuRSConveniado"_s},
            {2, u"LblPejuCnpjConveniado"_s},
            {3, u"LblCaopNumero"_s},
            {4, u"LblData"_s},
            {15, u"LblTotalEstornado"_s},
            {14, u"LblTotalVendas"_s},
            {16, u"LblEmissao"_s}};
}

GridReport::ColumnMap TFrmQrpRelatorioCaixa::columnNames() const
{
    // The kind of movement prints from column 11, "ESTORNO DE" before it
    // when column 13 is filled.
    return {{16, u"Emissão"_s},
            {0, u"Prestadora do Serviço"_s},
            {1, u"Estabelecimento Conveniado"_s},
            {2, u"CNPJ"_s},
            {4, u"Data do Caixa"_s},
            {3, u"Cartão de Operação"_s},
            {15, u"Total de Estornado"_s},
            {14, u"Total de Vendas"_s},
            {17, u"Número"_s},
            {5, u"Hora Transação"_s},
            {7, u"Pessoa Jurídica"_s},
            {6, u"Pessoa Jurídica (2)"_s},
            {8, u"Associado"_s},
            {9, u"Associado (2)"_s},
            {10, u"Qtd. Parcelas"_s},
            {11, u"Tipo"_s},
            {13, u"Estorno"_s},
            {12, u"Valor - R$"_s}};
}

GridReport::ColumnMap TFrmQrpRelatorioCaixa::detailColumns() const
{
    // Only the columns printed unchanged; the names and the kind of movement are composed in
    // QuickRep1NeedData.
    return {
        {17, u"LblTranCodigo"_s}, {5, u"LblTranDatahora"_s}, {10, u"LblParcela"_s}, {12, u"LblTranValor"_s}};
}

void TFrmQrpRelatorioCaixa::QuickRep1NeedData(bool& moreData)
{
    // Read before the base call, which moves the cursor to r + 1, so r is the row the base has
    // just handled.
    const qint32 r = gridState().rowCursor;
    GridReport::QuickRep1NeedData(moreData);
    // A negative cursor, or the call past the last row, leaves no row to compose from.
    if (r < 0 || r >= GrdRel.rowCount())
        return;
    auto cell = [&](int col) { return trimText(GrdRel.cell(col, r)); };
    // Columns 7 and 6 are joined by " - ", and the next line joins 8 and 9 the same way.
    QuickRep1.setCaption(u"LblPejuNome"_s, cell(7) + u" - "_s + cell(6));
    QuickRep1.setCaption(u"LblAssoNome"_s, cell(8) + u" - "_s + cell(9));
    // A filled column 13 marks a reversal: with column 11 holding T, the label reads "ESTORNO DE
    // T".
    QuickRep1.setCaption(u"LblTipo"_s, cell(13).isEmpty() ? cell(11) : u"ESTORNO DE "_s + cell(11));
}
