/*
 * Builds the monthly requests report on GridReportKind. The constructor sets a Letter page and
 * creates the page header, detail and footer bands. The overrides supply the query and the column
 * maps: answer columns 0 to 3 go to labels in the page header and columns 4 to 10 to labels in the
 * detail band. columnNames covers all eleven columns, and keyColumns names the same four as the
 * header.
 */
#include "reports/requests/FrmQrpSolicitacoes.h"

#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "reports/common/ReportFrame.h"

using namespace Qt::Literals::StringLiterals;
using namespace qre;

namespace {

constexpr double kLeft = 1.2;    // the form's boxes, mm from the band's left
// 140 + 53.4 is the client row split into the company and CNPJ boxes, so every box ends at 1.2 +
// 193.4 = 194.6 mm.
constexpr double kWidth = 193.4; // 140 + 53.4
constexpr double kBarHeight = 3.0;

} // namespace

TFrmQrpSolicitacoes::TFrmQrpSolicitacoes(SiteAccess& site, Session& session)
    : GridReportKind(site, session)
{
    QuickRep1.title = u"Relatório de Solicitações por Mês"_s;
    QuickRep1.page.paper = PaperSize::Letter;
    QuickRep1.page.orientation = Orientation::Portrait;
    QuickRep1.page.topMargin = QuickRep1.page.bottomMargin = 10.0;
    QuickRep1.page.leftMargin = QuickRep1.page.rightMargin = 10.0;
    QuickRep1.page.columns = 1;
    QuickRep1.page.defaultFont = FontSpec{u"Arial"_s, 10.0, false, false};
    // The page header prints on the first page too, and the footer on the last page too.
    QuickRep1.page.pageHeaderOnFirstPage = true;
    QuickRep1.page.pageFooterOnLastPage = true;
    createPageHeader();
    createDetail();
    createPageFooter();
    connectCallbacks();
}

void TFrmQrpSolicitacoes::createPageHeader()
{
    ReportFrame f(QuickRep1.addBand(BandKind::PageHeader, u"QRBand1"_s, 43.9));
    // Drawn before the strips of the month and of the column headings,
    // which cover them.
    f.caption(u"QRLabel20"_s, 132.3, 26.4, u"Data de  Atendimento"_s, 20.0);
    // 26.4 falls inside the month strip (26.0 to 29.0) and 34.3 inside the heading strip (34.0 to
    // 40.6).
    f.caption(u"QRLabel21"_s, 132.3, 34.3, u"Data de  Atendimento"_s, 20.0);

    f.box(u"QRShape1"_s, {kLeft, 0.0, kWidth, 7.0});
    // Left-aligned, with the inset of the other labels of the frame.
    f.label(u"QRLabel1"_s, {2.4, 0.8, kWidth - 2.4, 5.6}, FontSpec{u"Arial"_s, 14, false, false},
            Qt::AlignLeft, u"Relatório de Solicitações por Mês"_s);

    f.captionStrip(u"QRShape2"_s, {kLeft, 7.0, kWidth, kBarHeight},
                   {u"QRLabel2"_s, 2.4, 7.3, u"Prestadora do Serviço"_s});
    f.box(u"QRShape3"_s, {kLeft, 10.0, kWidth, 7.5});
    f.label(u"LblPrseRazaoSocial"_s, {2.4, 10.6, 190.0, 6.4}, 16);

    f.captionStrip(u"QRShape4"_s, {kLeft, 17.5, 140.0, kBarHeight},
                   {u"QRLabel3"_s, 2.4, 17.8, u"Empresa Cliente"_s});
    // The CNPJ strip starts where the 140 mm company strip ends. Its caption at kLeft + 141.2
    // keeps the same 1.2 mm inset.
    f.captionStrip(u"QRShape5"_s, {kLeft + 140.0, 17.5, 53.4, kBarHeight},
                   {u"QRLabel4"_s, kLeft + 141.2, 17.8, u"CNPJ"_s, 30.0});
    f.box(u"QRShape6"_s, {kLeft, 20.5, 140.0, 5.5});
    f.label(u"LblPejuRazaoSocial"_s, {2.4, 20.9, 137.0, 4.8}, 12);
    f.box(u"QRShape7"_s, {kLeft + 140.0, 20.5, 53.4, 5.5});
    shrinkToFit(f.label(u"LblPejuCnpj"_s, {kLeft + 141.2, 20.9, 51.0, 4.8}, 12));

    f.captionStrip(u"QRShape8"_s, {kLeft, 26.0, kWidth, kBarHeight},
                   {u"QRLabel5"_s, 2.4, 26.3, u"Mês/Ano de Solicitação"_s});
    f.box(u"QRShape9"_s, {kLeft, 29.0, kWidth, 5.0});
    shrinkToFit(f.label(u"LblSoliMesAno"_s, {2.4, 29.6, 190.0, 4.0}, 10));

    // The column headings, in two lines.
    f.headingStrip(u"QRShape10"_s, {kLeft, 34.0, kWidth, 6.6},
                   {{u"QRLabel6"_s, 2.4, 34.4, u"Número"_s, 9.0},
                    {u"QRLabel7"_s, 11.6, 34.4, u"Data da Solicitação"_s, 28.0},
                    {u"QRLabel8"_s, 40.0, 34.4, u"Data Atendimento"_s, 27.0},
                    {u"QRLabel9"_s, 68.0, 34.4, u"Nún. Cartão de Operação"_s, 25.0},
                    {u"QRLabel10"_s, 93.1, 34.4, u"Tipo do serviço solicitado"_s},
                    {u"QRLabel11"_s, 2.4, 37.5, u"Descrição"_s},
                    {u"QRLabel12"_s, 93.1, 37.5, u"Resposta à solicitação"_s}});
}

void TFrmQrpSolicitacoes::createDetail()
{
    ReportFrame f(QuickRep1.addBand(BandKind::Detail, u"QRBand2"_s, 8.7));
    // The number, the dates and the card print smaller when wider than
    // their place; the kind of service is cut.
    shrinkToFit(f.label(u"LblSoliNumero"_s, {1.6, 0.6, 9.0, 3.4}, 8, true));
    // Each first-line label starts about where its heading starts: 11.6, 39.2, 68.3 and 93.4
    // against 11.6, 40.0, 68.0 and 93.1.
    shrinkToFit(f.label(u"LblSoliData"_s, {11.6, 0.6, 20.0, 3.4}, 8, true));
    shrinkToFit(f.label(u"LblSoliDataAtendimento"_s, {39.2, 0.6, 27.0, 3.4}, 8, true));
    shrinkToFit(f.label(u"LblCaopNumero"_s, {68.3, 0.6, 24.0, 3.4}, 8, true));
    f.label(u"LblTserNome"_s, {93.4, 0.6, 100.3, 3.4}, 8, true);
    for (const auto& [name, x, w] :
         {std::tuple{u"LblSoliDescricao"_s, 1.6, 91.0}, std::tuple{u"LblSoliResposta"_s, 93.1, 100.8}}) {
        // The description and the response share the second line at 4.6 mm. Both wrap and can
        // stretch, so long texts make the detail taller than 8.7 mm.
        Label& l = f.label(name, {x, 4.6, w, 3.4}, 8);
        l.wordWrap = true;
        l.autoStretch = true;
    }
}

void TFrmQrpSolicitacoes::createPageFooter()
{
    ReportFrame f(QuickRep1.addBand(BandKind::PageFooter, u"QRBand3"_s, 4.0));
    // The footer holds only this strip, as wide as the header's boxes.
    f.strip(u"QRShape11"_s, {kLeft, 0.5, kWidth, 3.0});
}

QString TFrmQrpSolicitacoes::buildQuery() const
{
    // Month and year are always sent. addIfNotEmpty leaves out CaopNumero when no card was given.
    const State& s = state();
    return QueryBuilder(u"GerarRelatorio.php"_s)
        .add(u"RelCodigo", s.reportCode)
        .add(u"Mes", s.params.mes)
        .add(u"Ano", s.params.ano)
        .add(u"PrseCodigo", session().PrseCodigo)
        .add(u"PejuCodigo", session().PejuCodigo)
        .addIfNotEmpty(u"CaopNumero", s.params.caopNumero)
        .toString();
}

QList<int> TFrmQrpSolicitacoes::keyColumns() const
{
    // The same four columns that headerColumns puts in the page header.
    return {0, 1, 2, 3};
}

GridReport::ColumnMap TFrmQrpSolicitacoes::headerColumns() const
{
    return {{0, u"LblPrseRazaoSocial"_s},
            {1, u"LblPejuRazaoSocial"_s},
            {2, u"LblPejuCnpj"_s},
            {3, u"LblSoliMesAno"_s}};
}

GridReport::ColumnMap TFrmQrpSolicitacoes::columnNames() const
{
    // Column 8, the service date, follows the request date here, just as its heading and label
    // come before the card number's.
    return {{0, u"Prestadora do Serviço"_s},
            {1, u"Empresa Cliente"_s},
            {2, u"CNPJ"_s},
            {3, u"Mês/Ano de Solicitação"_s},
            {4, u"Número"_s},
            {5, u"Data da Solicitação"_s},
            {8, u"Data Atendimento"_s},
            {6, u"Número do Cartão de Operação"_s},
            {7, u"Tipo do serviço solicitado"_s},
            {9, u"Descrição"_s},
            {10, u"Resposta à solicitação"_s}};
}

GridReport::ColumnMap TFrmQrpSolicitacoes::detailColumns() const
{
    // Column 8 goes to the label at 39.2 mm, between the request date (column 5) and the card
    // (column 6).
    return {{4, u"LblSoliNumero"_s},          {5, u"LblSoliData"_s},
            {6, u"LblCaopNumero"_s},          {7, u"LblTserNome"_s},
            {8, u"LblSoliDataAtendimento"_s}, {9, u"LblSoliDescricao"_s},
            {10, u"LblSoliResposta"_s}};
}
