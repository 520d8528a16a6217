#include "reports/statements/FrmQrpExtratoMensalAssociado.h"

#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "reports/statements/StatementFrame.h"
#include "util/Conversions.h"

using namespace Qt::Literals::StringLiterals;
using namespace qre;
using namespace statement;

namespace {

constexpr double kHeaderHeight = 54.8;
constexpr double kFigureWidth = kWidth / 4;

// The detail line: card, sale number, moment, description, instalment, amount.
const QList<Column>& columns()
{
    static const QList<Column> c = {
        {u"QRLabel20"_s, u"Número do Cartão de Crédito"_s, u"LblAssoCacrNumero"_s, 2.4, 30.0},
        {u"QRLabel21"_s, u"Número Transação"_s, u"LblTranCodigo"_s, 33.0, 18.0, Qt::AlignHCenter},
        {u"QRLabel22"_s, u"Data da transação"_s, u"LblTranDataHora"_s, 52.0, 27.5},
        {u"QRLabel23"_s, u"Descrição"_s, u"LblDescricao"_s, 80.0, 81.0},
        {u"QRLabel24"_s, u"Parcela"_s, u"LblParcela"_s, 161.5, 12.0, Qt::AlignHCenter},
        {u"QRLabel25"_s, u"Valor - R$"_s, u"LblMoviValor"_s, kRight - 19.0, 19.0, Qt::AlignRight},
    };
    return c;
}

} // namespace

TFrmQrpExtratoMensalAssociado::TFrmQrpExtratoMensalAssociado(SiteAccess& site, Session& session)
    : GridReportKind(site, session)
{
    QuickRep1.title = u"Extrato Mensal de Compras do Associado"_s;
    QuickRep1.page.paper = PaperSize::Letter;
    QuickRep1.page.orientation = Orientation::Portrait;
    QuickRep1.page.topMargin = QuickRep1.page.bottomMargin = 10.0;
    QuickRep1.page.leftMargin = QuickRep1.page.rightMargin = 10.0;
    QuickRep1.page.defaultFont = FontSpec{u"Arial"_s, 10.0, false, false};
    QuickRep1.page.pageHeaderOnFirstPage = true;
    QuickRep1.page.pageFooterOnLastPage = true;
    QuickRep1.page.printedWhenEmpty = false;
    createPageHeader();
    createDetail();
    createPageFooter();
    connectCallbacks();
}

void TFrmQrpExtratoMensalAssociado::createPageHeader()
{
    ReportFrame f(QuickRep1.addBand(BandKind::PageHeader, u"QRBand1"_s, kHeaderHeight));
    title(f, u"Extrato Mensal de Compras do Associado"_s);

    field(f,
          {u"QRShape2"_s, u"QRLabel2"_s, u"Prestadora do Serviço"_s, u"QRShape3"_s, u"LblPrseRazaoSocial"_s},
          7.0, 7.5, 16);
    // The statement names no provider: the box always reads the same.
    f.band().label(u"LblPrseRazaoSocial"_s)->caption = u"Prestadora Serviço"_s;

    field(f,
          {u"QRShape4"_s, u"QRLabel3"_s, u"Empresa Cliente"_s, u"QRShape5"_s, u"LblPejuRazaoSocial"_s, kLeft,
           140.0},
          17.5, 5.5, 12);
    field(f,
          {u"QRShape6"_s, u"QRLabel4"_s, u"CNPJ"_s, u"QRShape7"_s, u"LblPejuCnpj"_s, kLeft + 140.0,
           kWidth - 140.0},
          17.5, 5.5, 12);
    field(f, {u"QRShape8"_s, u"QRLabel5"_s, u"Associado"_s, u"QRShape9"_s, u"LblAssoNome"_s, kLeft, 140.0},
          26.0, 5.5, 12);
    field(f,
          {u"QRShape10"_s, u"QRLabel6"_s, u"CPF"_s, u"QRShape11"_s, u"LblAssoCpf"_s, kLeft + 140.0,
           kWidth - 140.0, Qt::AlignHCenter},
          26.0, 5.5, 12);

    const QStringList figures{u"Mês/Ano Referência"_s, u"Limite Crédito Mensal - R$"_s,
                              u"Limite de Crédito Total - R$"_s, u"Valor Total de Compras - R$"_s};
    const QStringList labels{u"LblMesAnoRef"_s, u"LblAssoLimiteMensal"_s, u"LblAssoLimiteTotal"_s,
                             u"LblAssoTotalCompras"_s};
    for (int i = 0; i < 4; ++i) {
        field(f,
              {u"QRShape%1"_s.arg(12 + 2 * i), u"QRLabel%1"_s.arg(7 + i), figures[i],
               u"QRShape%1"_s.arg(13 + 2 * i), labels[i], kLeft + i * kFigureWidth, kFigureWidth,
               i == 0 ? Qt::AlignHCenter : Qt::AlignRight},
              34.5, 5.5, 12);
    }

    f.captionStrip(u"QRShape20"_s, {kLeft, 44.0, kWidth, 4.0},
                   {u"QRLabel11"_s, kLeft + kInset, 44.8, u"Demonstrativos das Transações"_s});
    headings(f, u"QRShape21"_s, 49.0, kHeaderHeight - 49.0, 51.9, columns());
}

void TFrmQrpExtratoMensalAssociado::createDetail()
{
    ReportFrame f(QuickRep1.addBand(BandKind::Detail, u"QRBand2"_s, 4.0));
    detailLine(f, columns(), 0.3, 3.4, 8);
    f.band().onBeforePrint = [this](Band&, bool&) { composeDetail(); };
}

void TFrmQrpExtratoMensalAssociado::createPageFooter()
{
    ReportFrame f(QuickRep1.addBand(BandKind::PageFooter, u"QRBand3"_s, 4.0));
    footerBar(f);
}

void TFrmQrpExtratoMensalAssociado::composeDetail()
{
    const int r = state().rowCursor - 1;
    if (r < 0 || r >= GrdRel.rowCount())
        return;
    const auto cell = [&](int col) { return trimText(GrdRel.cell(col, r)); };
    QuickRep1.setCaption(u"LblParcela"_s, cell(10) + u'/' + cell(11));
    QuickRep1.setCaption(u"LblDescricao"_s, cell(13) + u" - "_s + cell(12));
}

QString TFrmQrpExtratoMensalAssociado::buildQuery() const
{
    const State& s = state();
    return QueryBuilder(u"GerarRelatorio.php"_s)
        .add(u"TserCodigo", s.reportCode)
        .add(u"Mes", s.params.mes)
        .add(u"Ano", s.params.ano)
        .add(u"PrseCodigo", session().PrseCodigo)
        .add(u"PejuCodigo", session().PejuCodigo)
        .add(u"Posteriores", s.params.posteriores)
        .addIfNotEmpty(u"AssoSequencial", s.params.assoSequencial)
        .toString();
}

QList<int> TFrmQrpExtratoMensalAssociado::keyColumns() const
{
    return {1, 2, 3, 7};
}

GridReport::ColumnMap TFrmQrpExtratoMensalAssociado::headerColumns() const
{
    return {{0, u"LblPejuRazaoSocial"_s}, {1, u"LblPejuCnpj"_s},         {2, u"LblAssoNome"_s},
            {3, u"LblAssoCpf"_s},         {4, u"LblAssoLimiteTotal"_s},  {5, u"LblAssoLimiteMensal"_s},
            {7, u"LblMesAnoRef"_s},       {15, u"LblAssoTotalCompras"_s}};
}

GridReport::ColumnMap TFrmQrpExtratoMensalAssociado::detailColumns() const
{
    return {{6, u"LblAssoCacrNumero"_s},
            {8, u"LblTranDataHora"_s},
            {9, u"LblTranCodigo"_s},
            {14, u"LblMoviValor"_s}};
}
