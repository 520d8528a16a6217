/*
 * Sets out the identification list of members, two detail lines each, requested with Tipo fixed at
 * 0. The first line carries sequence, name, CPF, identity card, birth date and birthplace; the
 * second carries parents and nationality under their own small captions. composeDetail joins the
 * card number with its issuing body and the father with the mother.
 */
#include "reports/lists/FrmQrpListaAssociadosIdentificacao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

ListDesign listDesign()
{
    ListDesign d;
    d.title = u"Lista de Associados - Informações de Identificação"_s;
    d.titleLabel = u"QRLabel1"_s;
    d.fixedTipo = u"0"_s;
    d.detailHeight = 8.5;
    d.columnCaptions = {{2.4, u"Sequencial"_s},   {17.5, u"Associado"_s},
                        {96.8, u"CPF"_s},         {115.6, u"RG (Número / Orgao)"_s},
                        {147.1, u"Nascimento"_s}, {171.7, u"Naturalidade"_s}};
    d.fields = {
        {u"LblAssoSequencial"_s, 2.6, 12.2, Qt::AlignHCenter, 5, 0, true},
        {u"LblAssoNome"_s, 17.2, 71.2, Qt::AlignLeft, 6},
        {u"LblAssoCpf"_s, 88.9, 21.7, Qt::AlignHCenter, 7, 0, true},
        {u"LblAssoCiNumero"_s, 110.9, 32.8, Qt::AlignHCenter, ListDesign::kComposed, 0, true},
        {u"LblAssoNascimento"_s, 145.0, 16.1, Qt::AlignHCenter, 13, 0, true},
        {u"LblNaturalidade"_s, 161.9, 31.5, Qt::AlignHCenter, 14},
        {u"LblFiliacao"_s, 21.4, 122.5, Qt::AlignLeft, ListDesign::kComposed, 1},
        {u"LblNacionalidade"_s, 161.9, 31.5, Qt::AlignHCenter, 15, 1},
    };
    // columnNames names second-line fields from these captions: LblNacionalidade at 161.9 mm is
    // nearer 147.1 than 2.9, so column 15 is called "Nacionalidade".
    d.lineCaptions = {{2.9, u"Filiação(Pai / Mãe):"_s}, {147.1, u"Nacionalidade"_s}};
    return d;
}

} // namespace

TFrmQrpListaAssociadosIdentificacao::TFrmQrpListaAssociadosIdentificacao(SiteAccess& site, Session& session)
    : ListReportKind(site, session, listDesign())
{
}

void TFrmQrpListaAssociadosIdentificacao::composeDetail(int row)
{
    // For example cells "1234567" and "SSP" print "1234567 / SSP".
    setCaption(u"LblAssoCiNumero"_s, cell(8, row) + u" / "_s + cell(9, row));
    setCaption(u"LblFiliacao"_s, cell(11, row) + u" / "_s + cell(12, row));
}
