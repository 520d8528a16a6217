/*
 * Sets out the financial list of members: one detail line with registration, joining and leaving
 * dates, instalment permission and the monthly and total limits, requested with Tipo fixed at 2.
 * Every label but the instalment one comes straight from its column; composeDetail turns column 12
 * into words.
 */
#include "reports/lists/FrmQrpListaAssociadosFinanceiro.h"

using namespace Qt::Literals::StringLiterals;

namespace {

ListDesign listDesign()
{
    ListDesign d;
    d.title = u"Lista de Associados - Informações Financeiras"_s;
    d.titleLabel = u"QRLabel1"_s;
    d.fixedTipo = u"2"_s;
    d.columnCaptions = {{2.4, u"Sequencial"_s},      {17.5, u"Associado"_s},    {89.4, u"Inscrição"_s},
                        {107.4, u"Adesão"_s},        {125.1, u"Recisão"_s},     {144.5, u"Parcelamento"_s},
                        {165.6, u"Limite Mensal"_s}, {183.4, u"Limite Total"_s}};
    d.fields = {
        {u"LblAssoSequencial"_s, 2.6, 12.2, Qt::AlignHCenter, 5, 0, true},
        {u"LblAssoNome"_s, 17.2, 71.2, Qt::AlignLeft, 6},
        {u"LblAssoInscricao"_s, 88.9, 13.0, Qt::AlignLeft, 7, 0, true},
        {u"LblAssoAdesao"_s, 102.9, 16.4, Qt::AlignLeft, 8, 0, true},
        {u"LblAssoRecisao"_s, 120.4, 16.4, Qt::AlignLeft, 9, 0, true},
        {u"LblParcelamento"_s, 140.0, 21.4, Qt::AlignHCenter, ListDesign::kComposed, 0, true},
        {u"LblLimiteMensal"_s, 163.2, 14.8, Qt::AlignRight, 10, 0, true},
        {u"LblLimiteTotal"_s, 179.1, 14.8, Qt::AlignRight, 11, 0, true},
    };
    return d;
}

} // namespace

TFrmQrpListaAssociadosFinanceiro::TFrmQrpListaAssociadosFinanceiro(SiteAccess& site, Session& session)
    : ListReportKind(site, session, listDesign())
{
}

void TFrmQrpListaAssociadosFinanceiro::composeDetail(int row)
{
    // Only the trimmed text "1" reads as allowed; any other value, a blank one included, prints
    // "não permitido".
    setCaption(u"LblParcelamento"_s, cell(12, row) == u"1" ? u"permitido"_s : u"não permitido"_s);
}
