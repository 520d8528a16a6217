/*
 * Sets out the workplace list of members, one detail line each with sequence, name, matrícula,
 * lotação and job/role, requested with Tipo fixed at 3. Only the job/role label is composed, from
 * two cells.
 */
#include "reports/lists/FrmQrpListaAssociadosLocalTrabalho.h"

using namespace Qt::Literals::StringLiterals;

namespace {

ListDesign listDesign()
{
    ListDesign d;
    d.title = u"Lista de Associados - Informações do local de trabalho"_s;
    d.titleLabel = u"QRLabel1"_s;
    d.fixedTipo = u"3"_s;
    d.columnCaptions = {{2.4, u"Sequencial"_s},
                        {17.5, u"Associado"_s},
                        {81.5, u"Matrícula"_s},
                        {105.6, u"Lotação"_s},
                        {128.9, u"Cargo/Função"_s}};
    d.fields = {
        {u"LblAssoSequencial"_s, 2.6, 12.2, Qt::AlignHCenter, 5, 0, true},
        {u"LblAssoNome"_s, 17.2, 61.4, Qt::AlignLeft, 6},
        {u"LblAssoMatricula"_s, 79.6, 11.1, Qt::AlignHCenter, 10, 0, true},
        {u"LblAssoLotacao"_s, 91.3, 36.0, Qt::AlignHCenter, 7},
        {u"LblAssoCargoFuncao"_s, 128.1, 66.4, Qt::AlignLeft, ListDesign::kComposed},
    };
    return d;
}

} // namespace

TFrmQrpListaAssociadosLocalTrabalho::TFrmQrpListaAssociadosLocalTrabalho(SiteAccess& site, Session& session)
    : ListReportKind(site, session, listDesign())
{
}

void TFrmQrpListaAssociadosLocalTrabalho::composeDetail(int row)
{
    // Cells 8 and 9 joined as the "Cargo/Função" caption reads; "Analista" and "Chefe" give
    // "Analista/Chefe".
    setCaption(u"LblAssoCargoFuncao"_s, cell(8, row) + u'/' + cell(9, row));
}
