#include "reports/statements/FrmQrpSinteticoMensalAssociado.h"

#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "reports/statements/StatementFrame.h"

using namespace Qt::Literals::StringLiterals;
using namespace qre;
using namespace statement;

namespace {

constexpr double kHeaderHeight = 43.4;
constexpr double kFigureWidth = kWidth / 5;

// The detail line: CPF, matrícula, inscrição, name, limits and purchases.
const QList<Column>& columns()
{
    static const QList<Column> c = {
        {u"QRLabel20"_s, u"CPF"_s, u"LblAssoCpf"_s, 2.4, 26.0},
        {u"QRLabel21"_s, u"Matrícula"_s, u"LblAssoMatricula"_s, 29.0, 18.0},
        {u"QRLabel22"_s, u"Inscrição"_s, u"LblAssoInscricao"_s, 47.5, 17.0, Qt::AlignHCenter},
        {u"QRLabel23"_s, u"Associado"_s, u"LblAssoNome"_s, 65.0, 71.2},
        {u"QRLabel24"_s, u"Limite de Crédito Mensal(R$)"_s, u"LblAssoLimiteMensal"_s, kRight - 56.4, 18.4,
         Qt::AlignRight, true},
        {u"QRLabel25"_s, u"Limite de Crédito Total(R$)"_s, u"LblAssoLimiteTotal"_s, kRight - 37.4, 18.4,
         Qt::AlignRight, true},
        {u"QRLabel26"_s, u"Valor de Compras(R$)"_s, u"LblAssoValorTotal"_s, kRight - 18.4, 18.4,
         Qt::AlignRight, true},
    };
    return c;
}

} // namespace

TFrmQrpSinteticoMensalAssociado::TFrmQrpSinteticoMensalAssociado(SiteAccess& site, Session& session)
    : GridReportKind(site, session)
{
    QuickRep1.title = u"Sintético Mensal do Valor Total de Compras da Associação por Associado"_s;
    QuickRep1.page.paper = PaperSize::Letter;
    QuickRep1.page.orientation = Orientation::Portrait;
    QuickRep1.page.topMargin = QuickRep1.page.bottomMargin = 10.0;
    QuickRep1.page.leftMargin = QuickRep1.page.rightMargin = 10.0;
    QuickRep1.page.defaultFont = FontSpec{u"Arial"_s, 10.0, false, false};
    QuickRep1.page.pageHeaderOnFirstPage = true;
    QuickRep1.page.pageFooterOnLastPage = true;
    createPageHeader();
    createDetail();
    createPageFooter();
    connectCallbacks();
}

void TFrmQrpSinteticoMensalAssociado::createPageHeader()
{
    ReportFrame f(QuickRep1.addBand(BandKind::PageHeader, u"QRBand1"_s, kHeaderHeight));
    title(f, u"Sintético Mensal do Valor Total de Compras da Associação por Associado"_s);

    field(f,
          {u"QRShape2"_s, u"QRLabel2"_s, u"Prestadora do Serviço"_s, u"QRShape3"_s, u"LblPrseRazaoSocial"_s},
          7.0, 7.5, 16);
    field(f,
          {u"QRShape4"_s, u"QRLabel3"_s, u"Empresa Cliente"_s, u"QRShape5"_s, u"LblPejuRazaoSocial"_s, kLeft,
           140.0},
          17.5, 5.5, 12);
    field(f,
          {u"QRShape6"_s, u"QRLabel4"_s, u"CNPJ"_s, u"QRShape7"_s, u"LblPejuCnpj"_s, kLeft + 140.0,
           kWidth - 140.0},
          17.5, 5.5, 12);

    const QStringList figures{u"Data de Emissão"_s, u"Mês/Ano Referência"_s,
                              u"Limite de Crédito Mensal (R$)"_s, u"Limite de Crédito Total.(R$)"_s,
                              u"Valor Total (R$)"_s};
    const QStringList labels{u"LblEmissao"_s, u"LblMesAnoRef"_s, u"LblPejuLimiteMensal"_s,
                             u"LblPejuLimiteTotal"_s, u"LblPejuValorTotal"_s};
    for (int i = 0; i < 5; ++i) {
        field(f,
              {u"QRShape%1"_s.arg(8 + 2 * i), u"QRLabel%1"_s.arg(5 + i), figures[i],
               u"QRShape%1"_s.arg(9 + 2 * i), labels[i], kLeft + i * kFigureWidth, kFigureWidth,
               i < 2 ? Qt::AlignHCenter : Qt::AlignRight},
              26.0, 5.0, 10);
    }

    f.captionStrip(u"QRShape18"_s, {kLeft, 34.5, kWidth, 3.0},
                   {u"QRLabel10"_s, kLeft + kInset, 34.8, u"Relação de Associados"_s});
    headings(f, u"QRShape19"_s, 38.0, kHeaderHeight - 38.0, 38.4, columns());
}

void TFrmQrpSinteticoMensalAssociado::createDetail()
{
    ReportFrame f(QuickRep1.addBand(BandKind::Detail, u"QRBand2"_s, 5.0));
    detailLine(f, columns(), 0.4, 4.2, 10);
}

void TFrmQrpSinteticoMensalAssociado::createPageFooter()
{
    ReportFrame f(QuickRep1.addBand(BandKind::PageFooter, u"QRBand3"_s, 4.0));
    footerBar(f);
}

QString TFrmQrpSinteticoMensalAssociado::buildQuery() const
{
    const State& s = state();
    return QueryBuilder(u"GerarRelatorio.php"_s)
        .add(u"TserCodigo", s.reportCode)
        .add(u"Mes", s.params.mes)
        .add(u"Ano", s.params.ano)
        .add(u"PrseCodigo", session().PrseCodigo)
        .add(u"PejuCodigo", session().PejuCodigo)
        .toString();
}

QList<int> TFrmQrpSinteticoMensalAssociado::keyColumns() const
{
    return {2, 3, 5};
}

GridReport::ColumnMap TFrmQrpSinteticoMensalAssociado::headerColumns() const
{
    return {{0, u"LblPrseRazaoSocial"_s}, {2, u"LblPejuRazaoSocial"_s}, {3, u"LblPejuCnpj"_s},
            {4, u"LblEmissao"_s},         {5, u"LblMesAnoRef"_s},       {6, u"LblPejuLimiteMensal"_s},
            {7, u"LblPejuLimiteTotal"_s}, {8, u"LblPejuValorTotal"_s}};
}

GridReport::ColumnMap TFrmQrpSinteticoMensalAssociado::detailColumns() const
{
    return {{9, u"LblAssoCpf"_s},        {10, u"LblAssoMatricula"_s},    {11, u"LblAssoInscricao"_s},
            {12, u"LblAssoNome"_s},      {13, u"LblAssoLimiteMensal"_s}, {14, u"LblAssoLimiteTotal"_s},
            {15, u"LblAssoValorTotal"_s}};
}
