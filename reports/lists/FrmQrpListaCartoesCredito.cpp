/*
 * Sets out the credit card list: one line per card with number, blocking date and the holder's
 * CPF, name and department. With no composeDetail, each label comes from its column. The title
 * label shows the status title, which the base completes from the chosen status.
 */
#include "reports/lists/FrmQrpListaCartoesCredito.h"

using namespace Qt::Literals::StringLiterals;

namespace {

ListDesign listDesign()
{
    ListDesign d;
    d.title = d.statusTitle = u"Lista de Cartões de Crédito"_s;
    d.titleLabel = u"LblTitulo"_s;
    // Sends Ordem=3 whatever order the dialog holds; Tipo comes from the parameters, as fixedTipo
    // is empty.
    d.order = ListDesign::Order::CardNumber;
    d.columnCaptions = {{9.3, u"Cartão de Crédito"_s},
                        {39.4, u"Data de Bloqueio"_s},
                        {59.8, u"Responsável:"_s},
                        {76.7, u"CPF"_s},
                        {91.3, u"Nome"_s},
                        {152.7, u"Lotação"_s}};
    d.fields = {
        {u"LblCacrNumero"_s, 2.1, 29.4, Qt::AlignHCenter, 5, 0, true},
        {u"LblCacrDataBloqueio"_s, 33.1, 30.2, Qt::AlignHCenter, 6, 0, true},
        {u"LblCacrRespCpf"_s, 67.2, 22.5, Qt::AlignHCenter, 7, 0, true},
        {u"LblCacrRespNome"_s, 91.0, 58.7, Qt::AlignLeft, 8},
        {u"LblCacrRespSetor"_s, 152.1, 41.8, Qt::AlignLeft, 9},
    };
    return d;
}

} // namespace

TFrmQrpListaCartoesCredito::TFrmQrpListaCartoesCredito(SiteAccess& site, Session& session)
    : ListReportKind(site, session, listDesign())
{
}
