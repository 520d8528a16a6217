/*
 * Sets out the addressing list of members for the shared list report: a two-line detail band with
 * sequence, name, phones and e-mail on the first line and the composed address on the second,
 * requested with Tipo fixed at 1. The base class fills the column labels of each row, then
 * composeDetail fills the address label.
 */
#include "reports/lists/FrmQrpListaAssociadosEnderecamento.h"

using namespace Qt::Literals::StringLiterals;

namespace {

ListDesign listDesign()
{
    ListDesign d;
    d.title = u"Lista de Associados - Informações de Endereçamento"_s;
    d.titleLabel = u"QRLabel1"_s;
    d.fixedTipo = u"1"_s;
    d.detailHeight = 8.5;
    d.columnCaptions = {
        {2.4, u"Sequencial"_s}, {17.5, u"Associado"_s}, {89.4, u"Fones Contato"_s}, {145.3, u"E-mail"_s}};
    d.fields = {
        {u"LblAssoSequencial"_s, 2.6, 12.2, Qt::AlignHCenter, 5, 0, true},
        {u"LblAssoNome"_s, 17.2, 71.2, Qt::AlignLeft, 6},
        {u"LblAssoFones"_s, 88.9, 55.6, Qt::AlignLeft, 13},
        {u"LblEmail"_s, 145.3, 48.9, Qt::AlignLeft, 14},
        {u"LblEndereco"_s, 15.1, 178.9, Qt::AlignLeft, ListDesign::kComposed, 1},
    };
    d.lineCaptions = {{2.9, u"Endereço:"_s}};
    return d;
}

} // namespace

TFrmQrpListaAssociadosEnderecamento::TFrmQrpListaAssociadosEnderecamento(SiteAccess& site, Session& session)
    : ListReportKind(site, session, listDesign())
{
}

void TFrmQrpListaAssociadosEnderecamento::composeDetail(int row)
{
    // Street, number - district - city/state, then the ZIP code.
    QString address = cell(7, row) + u',' + cell(9, row) + u" - "_s + cell(10, row) + u" - "_s +
                      cell(11, row) + u"    "_s + cell(12, row);
    // cell() trims, so a blank complement adds nothing. For example "Rua A", "10", "Centro",
    // "Natal/RN" and "59000-000" give "Rua A,10 - Centro - Natal/RN    59000-000".
    if (!cell(8, row).isEmpty())
        address += u"  Compl.:"_s + cell(8, row);
    setCaption(u"LblEndereco"_s, address);
}
