#include "reports/statements/FrmQrpExtratoMensalConveniado.h"

#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "reports/statements/StatementFrame.h"
#include "util/Conversions.h"

using namespace Qt::Literals::StringLiterals;
using namespace qre;
using namespace statement;

namespace {

constexpr double kHeaderHeight = 55.0;
constexpr double kFigureWidth = kWidth / 5;

// The detail line: moment, operator card, sale number, instalment, member, amount.
const QList<Column>& columns()
{
    static const QList<Column> c = {
        {u"QRLabel20"_s, u"Data da transação"_s, u"LblTranDatahora"_s, 2.4, 32.0},
        {u"QRLabel21"_s, u"Cartão Operação"_s, u"LblCaopNumero"_s, 34.6, 26.0, Qt::AlignHCenter},
        {u"QRLabel22"_s, u"Número Transação"_s, u"LblTransCodigo"_s, 60.8, 16.0, Qt::AlignHCenter},
        {u"QRLabel23"_s, u"Parcela"_s, u"LblParcela"_s, 77.0, 11.0, Qt::AlignHCenter},
        {u"QRLabel24"_s, u"Associado"_s, u"LblAssoNome"_s, 89.0, 82.3},
        {u"QRLabel25"_s, u"Valor - R$"_s, u"LblMoviValor"_s, kRight - 21.0, 21.0, Qt::AlignRight},
    };
    return c;
}

} // namespace

TFrmQrpExtratoMensalConveniado::TFrmQrpExtratoMensalConveniado(SiteAccess& site, Session& session)
    : GridReportKind(site, session)
{
    QuickRep1.title = u"Extrato Mensal de Compras por Conveniado"_s;
    QuickRep1.page.paper = PaperSize::A4;
    QuickRep1.page.orientation = Orientation::Portrait;
    QuickRep1.page.topMargin = QuickRep1.page.bottomMargin = 10.0;
    QuickRep1.page.leftMargin = QuickRep1.page.rightMargin = 7.0;
    QuickRep1.page.defaultFont = FontSpec{u"Arial"_s, 10.0, false, false};
    QuickRep1.page.pageHeaderOnFirstPage = true;
    QuickRep1.page.pageFooterOnLastPage = true;
    createPageHeader();
    createDetail();
    createPageFooter();
    connectCallbacks();
}

void TFrmQrpExtratoMensalConveniado::createPageHeader()
{
    ReportFrame f(QuickRep1.addBand(BandKind::PageHeader, u"QRBand1"_s, kHeaderHeight));
    title(f, u"Extrato Mensal de Compras por Conveniado"_s);

    field(f,
          {u"QRShape2"_s, u"QRLabel2"_s, u"Prestadora do Serviço"_s, u"QRShape3"_s, u"LblPrseRazaoSocial"_s},
          7.0, 7.5, 16);
    field(f,
          {u"QRShape4"_s, u"QRLabel3"_s, u"Empresa Cliente"_s, u"QRShape5"_s, u"LblPejuRSCliente"_s, kLeft,
           140.0},
          17.5, 5.5, 12);
    field(f,
          {u"QRShape6"_s, u"QRLabel4"_s, u"CNPJ"_s, u"QRShape7"_s, u"LblPejuCnpjCliente"_s, kLeft + 140.0,
           kWidth - 140.0},
          17.5, 5.5, 12);
    field(f,
          {u"QRShape8"_s, u"QRLabel5"_s, u"Estabelecimento Conveniado"_s, u"QRShape9"_s,
           u"LblPejuRSConveniado"_s, kLeft, 140.0},
          26.0, 5.5, 12);
    field(f,
          {u"QRShape10"_s, u"QRLabel6"_s, u"CNPJ"_s, u"QRShape11"_s, u"LblPejuCnpjConveniado"_s,
           kLeft + 140.0, kWidth - 140.0},
          26.0, 5.5, 12);

    const QStringList figures{u"Mês/Ano Referência"_s, u"Valor Total de Compras - R$"_s,
                              u"Taxa Administrativa - %"_s, u"Taxa Administrativa - R$"_s,
                              u"Valor à pagar - R$"_s};
    const QStringList labels{u"LblMesAnoRef"_s, u"LblValorTotaCompras"_s, u"LblConvTaxaAdmPerc"_s,
                             u"LblConvTaxaAdmReal"_s, u"LblValorAPagar"_s};
    for (int i = 0; i < 5; ++i) {
        field(f,
              {u"QRShape%1"_s.arg(12 + 2 * i), u"QRLabel%1"_s.arg(7 + i), figures[i],
               u"QRShape%1"_s.arg(13 + 2 * i), labels[i], kLeft + i * kFigureWidth, kFigureWidth,
               i == 0 ? Qt::AlignHCenter : Qt::AlignRight},
              34.5, 5.5, 12);
    }

    f.captionStrip(u"QRShape22"_s, {kLeft, 44.0, kWidth, 4.0},
                   {u"QRLabel12"_s, kLeft + kInset, 44.8, u"Demonstrativos das Transações"_s});
    headings(f, u"QRShape23"_s, 49.0, kHeaderHeight - 49.0, 52.1, columns());
}

void TFrmQrpExtratoMensalConveniado::createDetail()
{
    ReportFrame f(QuickRep1.addBand(BandKind::Detail, u"QRBand2"_s, 5.0));
    detailLine(f, columns(), 0.4, 4.2, 10);
    f.band().onBeforePrint = [this](Band&, bool&) { composeDetail(); };
}

void TFrmQrpExtratoMensalConveniado::createPageFooter()
{
    ReportFrame f(QuickRep1.addBand(BandKind::PageFooter, u"QRBand3"_s, 4.0));
    footerBar(f);
}

void TFrmQrpExtratoMensalConveniado::composeDetail()
{
    const int r = state().rowCursor - 1;
    if (r < 0 || r >= GrdRel.rowCount())
        return;
    const auto cell = [&](int col) { return trimText(GrdRel.cell(col, r)); };
    QuickRep1.setCaption(u"LblParcela"_s, cell(15) + u'/' + cell(16));
    QuickRep1.setCaption(u"LblAssoNome"_s, cell(17) + u" - "_s + cell(18));
}

QString TFrmQrpExtratoMensalConveniado::buildQuery() const
{
    const State& s = state();
    return QueryBuilder(u"GerarRelatorio.php"_s)
        .add(u"TserCodigo", s.reportCode)
        .add(u"Mes", s.params.mes)
        .add(u"Ano", s.params.ano)
        .add(u"PrseCodigo", session().PrseCodigo)
        .add(u"PejuCodigoCli", session().PejuCodigo)
        .add(u"Posteriores", s.params.posteriores)
        .addIfNotEmpty(u"PejuCodigoCon", s.params.pejuCodigoCon)
        .toString();
}

QList<int> TFrmQrpExtratoMensalConveniado::keyColumns() const
{
    return {1, 2, 3, 4, 5, 6, 7};
}

GridReport::ColumnMap TFrmQrpExtratoMensalConveniado::headerColumns() const
{
    return {{0, u"LblPrseRazaoSocial"_s},  {1, u"LblPejuRSCliente"_s},      {2, u"LblPejuCnpjCliente"_s},
            {3, u"LblPejuRSConveniado"_s}, {4, u"LblPejuCnpjConveniado"_s}, {7, u"LblMesAnoRef"_s},
            {8, u"LblValorTotaCompras"_s}, {9, u"LblConvTaxaAdmPerc"_s},    {10, u"LblConvTaxaAdmReal"_s},
            {11, u"LblValorAPagar"_s}};
}

GridReport::ColumnMap TFrmQrpExtratoMensalConveniado::detailColumns() const
{
    return {{12, u"LblTranDatahora"_s},
            {13, u"LblCaopNumero"_s},
            {14, u"LblTransCodigo"_s},
            {19, u"LblMoviValor"_s}};
}
