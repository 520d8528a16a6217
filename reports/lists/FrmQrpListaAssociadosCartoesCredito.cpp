#include "reports/lists/FrmQrpListaAssociadosCartoesCredito.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The member's labels, filled on the first line of the member's cards only.
const QStringList& memberLabels()
{
    static const QStringList names{u"LblAssoSequencial"_s, u"LblAssoInscricao"_s, u"LblCacrRespCpf"_s,
                                   u"LblCacrRespNome"_s, u"LblCacrRespSetor"_s};
    return names;
}

ListDesign listDesign()
{
    ListDesign d;
    d.title = u"Lista de Associados - Informações do Cartão de Crédito"_s;
    d.titleLabel = u"LblTitulo"_s;
    d.columnCaptions = {{2.1, u"Sequencial"_s},
                        {12.4, u"Inscrição"_s},
                        {30.4, u"CPF"_s},
                        {43.9, u"Nome"_s},
                        {103.2, u"Lotação"_s},
                        {133.3, u"Cartão de Crédito"_s},
                        {163.5, u"Data de Bloqueio"_s}};
    d.fields = {
        {u"LblAssoSequencial"_s, 1.9, 9.5, Qt::AlignHCenter, 10, 0, true},
        {u"LblAssoInscricao"_s, 12.2, 8.2, Qt::AlignHCenter, 11, 0, true},
        {u"LblCacrRespCpf"_s, 20.9, 22.5, Qt::AlignHCenter, 7, 0, true},
        {u"LblCacrRespNome"_s, 45.0, 56.4, Qt::AlignLeft, 8},
        {u"LblCacrRespSetor"_s, 102.7, 30.2, Qt::AlignLeft, 9},
        {u"LblCacrNumero"_s, 133.3, 29.4, Qt::AlignHCenter, 5, 0, true},
        {u"LblCacrDataBloqueio"_s, 164.3, 30.2, Qt::AlignHCenter, 6, 0, true},
    };
    return d;
}

} // namespace

TFrmQrpListaAssociadosCartoesCredito::TFrmQrpListaAssociadosCartoesCredito(SiteAccess& site, Session& session)
    : ListReportKind(site, session, listDesign())
{
}

QString& TFrmQrpListaAssociadosCartoesCredito::previousMemberKey()
{
    static QString key;
    return key;
}

void TFrmQrpListaAssociadosCartoesCredito::QuickRep1BeforePrint(qre::Report& report, bool& printReport)
{
    ListReportKind::QuickRep1BeforePrint(report, printReport);
    // Every pass starts afresh, so printing repeats the preview's lines.
    previousMemberKey().clear();
}

void TFrmQrpListaAssociadosCartoesCredito::composeDetail(int row)
{
    // The member's labels hold this row's cells already. A change of client
    // company does not start the member afresh: the key is the holder's.
    const QString member = cell(7, row) + cell(8, row);
    if (member != previousMemberKey()) {
        previousMemberKey() = member;
        return;
    }
    for (const QString& label : memberLabels())
        setCaption(label, QString());
}
