/*
 * Describes the page of the month's totals per member and sends its request. statementDesign
 * builds a StatementDesign with a three-row header and seven detail columns, the last three made
 * by one lambda. buildQuery sends only the month query and the session's company, with no
 * later-months flag or member filter, which is why SinteticoParams holds just the month and year.
 */
#include "reports/statements/FrmQrpSinteticoMensalAssociado.h"

using namespace Qt::Literals::StringLiterals;
using namespace statement;

namespace {

StatementDesign statementDesign()
{
    StatementDesign d;
    d.title = u"Sintético Mensal do Valor Total de Compras da Associação por Associado"_s;
    d.paper = qre::PaperSize::Letter;
    d.sideMargin = 10.0;

    d.headerHeight = 43.4;
    // Header cells read answer columns 0 and 2 to 8. The page key below, 2, 3 and 5, is the
    // company's name, its CNPJ and the reference month. Column 1 is read by no header cell, key or
    // detail column.
    d.rows = {
        {{7.0, 7.5, 16}, {{u"Prestadora do Serviço"_s, u"LblPrseRazaoSocial"_s, 0}}},
        {{17.5, 5.5, 12},
         {{u"Empresa Cliente"_s, u"LblPejuRazaoSocial"_s, 2, 140.0}, {u"CNPJ"_s, u"LblPejuCnpj"_s, 3}}},
        {{26.0, 5.0, 10},
         {{u"Data de Emissão"_s, u"LblEmissao"_s, 4, 0.0, Qt::AlignHCenter},
          {u"Mês/Ano Referência"_s, u"LblMesAnoRef"_s, 5, 0.0, Qt::AlignHCenter},
          {u"Limite de Crédito Mensal (R$)"_s, u"LblPejuLimiteMensal"_s, 6, 0.0, Qt::AlignRight},
          {u"Limite de Crédito Total.(R$)"_s, u"LblPejuLimiteTotal"_s, 7, 0.0, Qt::AlignRight},
          {u"Valor Total (R$)"_s, u"LblPejuValorTotal"_s, 8, 0.0, Qt::AlignRight}}},
    };
    d.section = {u"Relação de Associados"_s, 34.5, 3.0, 34.8};
    d.headings = {38.0, 38.4};

    // One page per company and reference month.
    d.keyColumns = {2, 3, 5};

    // The detail line, 10 pt in a 5 mm band: CPF, matrícula, inscrição, name,
    // limits and purchases; the amounts' headings take two lines.
    d.line = {5.0, 0.4, 4.2, 10};
    // Builds the three amount columns alike: 18.4 mm wide, right-aligned and with headings that
    // may wrap. They differ only in heading, label, left edge and answer column.
    const auto amount = [](const QString& heading, const QString& label, double left, int column) {
        return StatementDesign::Column{.heading = heading,
                                       .label = label,
                                       .left = left,
                                       .width = 18.4,
                                       .alignment = Qt::AlignRight,
                                       .column = column,
                                       .wrapHeading = true};
    };
    // The amounts' left edges kRight - 56.4, - 37.4 and - 18.4, each with width 18.4, end at
    // kRight - 38.0, kRight - 19.0 and kRight, leaving 0.6 mm between them.
    d.columns = {
        {u"CPF"_s, u"LblAssoCpf"_s, 2.4, 26.0, Qt::AlignLeft, 9},
        {u"Matrícula"_s, u"LblAssoMatricula"_s, 29.0, 18.0, Qt::AlignLeft, 10},
        {u"Inscrição"_s, u"LblAssoInscricao"_s, 47.5, 17.0, Qt::AlignHCenter, 11},
        {u"Associado"_s, u"LblAssoNome"_s, 65.0, 71.2, Qt::AlignLeft, 12},
        amount(u"Limite de Crédito Mensal(R$)"_s, u"LblAssoLimiteMensal"_s, kRight - 56.4, 13),
        amount(u"Limite de Crédito Total(R$)"_s, u"LblAssoLimiteTotal"_s, kRight - 37.4, 14),
        amount(u"Valor de Compras(R$)"_s, u"LblAssoValorTotal"_s, kRight - 18.4, 15),
    };
    d.freeTexts = {u"LblPrseRazaoSocial"_s, u"LblPejuRazaoSocial"_s, u"LblAssoNome"_s};
    return d;
}

} // namespace

TFrmQrpSinteticoMensalAssociado::TFrmQrpSinteticoMensalAssociado(SiteAccess& site, Session& session)
    : StatementReportKind(site, session, statementDesign())
{
}

QString TFrmQrpSinteticoMensalAssociado::buildQuery() const
{
    return monthQuery().add(u"PejuCodigo", session().PejuCodigo).toString();
}
