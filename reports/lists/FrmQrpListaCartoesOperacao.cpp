/*
 * Sets out the operator card list in the credit card list's shape: card number, blocking date and
 * the holder's CPF, name and sector on one line, each label filled straight from its column.
 */
#include "reports/lists/FrmQrpListaCartoesOperacao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

ListDesign listDesign()
{
    ListDesign d;
    d.title = d.statusTitle = u"Lista de Cartões de Operação"_s;
    d.titleLabel = u"LblTitulo"_s;
    // The request carries no Ordem, so the lines come in the script's own order; Tipo still
    // carries the chosen status.
    d.order = ListDesign::Order::None;
    d.columnCaptions = {{6.1, u"Cartão de Operação"_s},
                        {35.2, u"Data de Bloqueio"_s},
                        {59.8, u"Responsável:"_s},
                        {76.7, u"CPF"_s},
                        {91.3, u"Nome"_s},
                        {152.7, u"Setor"_s}};
    d.fields = {
        {u"LblCaopNumero"_s, 2.4, 23.3, Qt::AlignHCenter, 5, 0, true},
        {u"LblCaopDataBloqueio"_s, 27.3, 30.2, Qt::AlignHCenter, 6, 0, true},
        {u"LblCaopRespCpf"_s, 67.2, 22.5, Qt::AlignHCenter, 7, 0, true},
        {u"LblCaopRespNome"_s, 91.0, 58.7, Qt::AlignLeft, 8},
        {u"LblCaopRespSetor"_s, 152.1, 41.8, Qt::AlignLeft, 9},
    };
    return d;
}

} // namespace

TFrmQrpListaCartoesOperacao::TFrmQrpListaCartoesOperacao(SiteAccess& site, Session& session)
    : ListReportKind(site, session, listDesign())
{
}
