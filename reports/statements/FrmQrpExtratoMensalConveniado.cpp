/*
 * Describes the merchant statement's page as data and sends its request. statementDesign fills a
 * StatementDesign on A4 paper with 10 pt detail lines, which StatementReportKind receives at
 * construction. buildQuery adds the session's client company, the later-months flag and, only when
 * one is given, the merchant code to the month query.
 */
#include "reports/statements/FrmQrpExtratoMensalConveniado.h"

using namespace Qt::Literals::StringLiterals;
using namespace statement;

namespace {

StatementDesign statementDesign()
{
    StatementDesign d;
    d.title = u"Extrato Mensal de Compras por Conveniado"_s;
    d.paper = qre::PaperSize::A4;
    // printedWhenEmpty is not set here, so StatementDesign's own default applies, unlike the
    // member statement, which sets it to false.
    d.sideMargin = 7.0;

    d.headerHeight = 55.0;
    // Header cells read answer columns 0 to 4 and 7 to 11. The page key below takes 1 to 7, so
    // columns 5 and 6 also split pages, though no header cell shows them.
    d.rows = {
        {{7.0, 7.5, 16}, {{u"Prestadora do Serviço"_s, u"LblPrseRazaoSocial"_s, 0}}},
        {{17.5, 5.5, 12},
         {{u"Empresa Cliente"_s, u"LblPejuRSCliente"_s, 1, 140.0}, {u"CNPJ"_s, u"LblPejuCnpjCliente"_s, 2}}},
        {{26.0, 5.5, 12},
         {{u"Estabelecimento Conveniado"_s, u"LblPejuRSConveniado"_s, 3, 140.0},
          {u"CNPJ"_s, u"LblPejuCnpjConveniado"_s, 4}}},
        {{34.5, 5.5, 12},
         {{u"Mês/Ano Referência"_s, u"LblMesAnoRef"_s, 7, 0.0, Qt::AlignHCenter},
          {u"Valor Total de Compras - R$"_s, u"LblValorTotaCompras"_s, 8, 0.0, Qt::AlignRight},
          {u"Taxa Administrativa - %"_s, u"LblConvTaxaAdmPerc"_s, 9, 0.0, Qt::AlignRight},
          {u"Taxa Administrativa - R$"_s, u"LblConvTaxaAdmReal"_s, 10, 0.0, Qt::AlignRight},
          {u"Valor à pagar - R$"_s, u"LblValorAPagar"_s, 11, 0.0, Qt::AlignRight}}},
    };
    d.section = {u"Demonstrativos das Transações"_s, 44.0, 4.0, 44.8};
    d.headings = {49.0, 52.1};

    // One page per client company, merchant and reference month.
    d.keyColumns = {1, 2, 3, 4, 5, 6, 7};

    // The detail line, 10 pt in a 5 mm band: moment, operator card, sale
    // number, instalment of instalments, member's code and name, amount.
    d.line = {5.0, 0.4, 4.2, 10};
    // Columns mostly leave 0.2 mm gaps, such as 2.4 + 32.0 = 34.4 before 34.6, and 1 mm before
    // Associado. The amount ends on kRight. Parcela and Associado each join two answer columns,
    // with "/" and " - " between them.
    d.columns = {
        {u"Data da transação"_s, u"LblTranDatahora"_s, 2.4, 32.0, Qt::AlignLeft, 12},
        {u"Cartão Operação"_s, u"LblCaopNumero"_s, 34.6, 26.0, Qt::AlignHCenter, 13},
        {u"Número Transação"_s, u"LblTransCodigo"_s, 60.8, 16.0, Qt::AlignHCenter, 14},
        {u"Parcela"_s, u"LblParcela"_s, 77.0, 11.0, Qt::AlignHCenter, 15, u"/"_s, 16},
        {u"Associado"_s, u"LblAssoNome"_s, 89.0, 82.3, Qt::AlignLeft, 17, u" - "_s, 18},
        {u"Valor - R$"_s, u"LblMoviValor"_s, kRight - 21.0, 21.0, Qt::AlignRight, 19},
    };
    d.freeTexts = {u"LblPrseRazaoSocial"_s, u"LblPejuRSCliente"_s, u"LblPejuRSConveniado"_s,
                   u"LblAssoNome"_s};
    return d;
}

} // namespace

TFrmQrpExtratoMensalConveniado::TFrmQrpExtratoMensalConveniado(SiteAccess& site, Session& session)
    : StatementReportKind(site, session, statementDesign())
{
}

QString TFrmQrpExtratoMensalConveniado::buildQuery() const
{
    // PejuCodigoCli always comes from the session. PejuCodigoCon is dropped when empty, which
    // lists every merchant.
    return monthQuery()
        .add(u"PejuCodigoCli", session().PejuCodigo)
        .add(u"Posteriores", state().params.posteriores)
        .addIfNotEmpty(u"PejuCodigoCon", state().params.pejuCodigoCon)
        .toString();
}
