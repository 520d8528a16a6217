/*
 * Describes the member statement's page as data and sends its request. statementDesign fills a
 * StatementDesign, which StatementReportKind receives at construction. buildQuery adds the
 * company, the later-months flag and, only when one is given, the member code to the month query.
 * Header cells and detail columns refer to the answer columns they read by number.
 */
#include "reports/statements/FrmQrpExtratoMensalAssociado.h"

using namespace Qt::Literals::StringLiterals;
using namespace statement;

namespace {

StatementDesign statementDesign()
{
    StatementDesign d;
    d.title = u"Extrato Mensal de Compras do Associado"_s;
    // Letter paper with 10 mm sides, where the merchant statement uses A4 with 7 mm.
    d.paper = qre::PaperSize::Letter;
    d.sideMargin = 10.0;
    d.printedWhenEmpty = false;

    d.headerHeight = 54.8;
    // The number after a cell's label is the answer column it reads. keyColumns below reuses these
    // numbers: 1, 2, 3 and 7 are the company's CNPJ, the member's name, the CPF and the reference
    // month, so a change in any of them starts a new page.
    d.rows = {
        // The statement names no provider: the box always reads the same.
        {{7.0, 7.5, 16},
         {{.caption = u"Prestadora do Serviço"_s,
           .label = u"LblPrseRazaoSocial"_s,
           .text = u"Prestadora Serviço"_s}}},
        {{17.5, 5.5, 12},
         {{u"Empresa Cliente"_s, u"LblPejuRazaoSocial"_s, 0, 140.0}, {u"CNPJ"_s, u"LblPejuCnpj"_s, 1}}},
        {{26.0, 5.5, 12},
         {{u"Associado"_s, u"LblAssoNome"_s, 2, 140.0},
          {u"CPF"_s, u"LblAssoCpf"_s, 3, 0.0, Qt::AlignHCenter}}},
        {{34.5, 5.5, 12},
         {{u"Mês/Ano Referência"_s, u"LblMesAnoRef"_s, 7, 0.0, Qt::AlignHCenter},
          {u"Limite Crédito Mensal - R$"_s, u"LblAssoLimiteMensal"_s, 5, 0.0, Qt::AlignRight},
          {u"Limite de Crédito Total - R$"_s, u"LblAssoLimiteTotal"_s, 4, 0.0, Qt::AlignRight},
          {u"Valor Total de Compras - R$"_s, u"LblAssoTotalCompras"_s, 15, 0.0, Qt::AlignRight}}},
    };
    d.section = {u"Demonstrativos das Transações"_s, 44.0, 4.0, 44.8};
    d.headings = {49.0, 51.9};

    // One page per company, member and reference month.
    d.keyColumns = {1, 2, 3, 7};

    // The detail line, 8 pt in a 4 mm band: card, sale number, moment,
    // merchant and kind, instalment of instalments, amount.
    d.line = {4.0, 0.3, 3.4, 8};
    // Descrição and Parcela each join two answer columns with the text between them. For example,
    // 2 in column 10 and 5 in column 11 print "2/5". Columns leave small gaps, such as 2.4 + 30.0
    // = 32.4 before 33.0. The amount's left edge kRight - 19.0 plus its width of 19.0 ends exactly
    // on kRight.
    d.columns = {
        {u"Número do Cartão de Crédito"_s, u"LblAssoCacrNumero"_s, 2.4, 30.0, Qt::AlignLeft, 6},
        {u"Número Transação"_s, u"LblTranCodigo"_s, 33.0, 18.0, Qt::AlignHCenter, 9},
        {u"Data da transação"_s, u"LblTranDataHora"_s, 52.0, 27.5, Qt::AlignLeft, 8},
        {u"Descrição"_s, u"LblDescricao"_s, 80.0, 81.0, Qt::AlignLeft, 13, u" - "_s, 12},
        {u"Parcela"_s, u"LblParcela"_s, 161.5, 12.0, Qt::AlignHCenter, 10, u"/"_s, 11},
        {u"Valor - R$"_s, u"LblMoviValor"_s, kRight - 19.0, 19.0, Qt::AlignRight, 14},
    };
    d.freeTexts = {u"LblPrseRazaoSocial"_s, u"LblPejuRazaoSocial"_s, u"LblAssoNome"_s, u"LblDescricao"_s};
    return d;
}

} // namespace

TFrmQrpExtratoMensalAssociado::TFrmQrpExtratoMensalAssociado(SiteAccess& site, Session& session)
    : StatementReportKind(site, session, statementDesign())
{
}

QString TFrmQrpExtratoMensalAssociado::buildQuery() const
{
    // addIfNotEmpty drops AssoSequencial when the member code is empty, which is how the
    // all-members dialog asks for every member.
    return monthQuery()
        .add(u"PejuCodigo", session().PejuCodigo)
        .add(u"Posteriores", state().params.posteriores)
        .addIfNotEmpty(u"AssoSequencial", state().params.assoSequencial)
        .toString();
}
