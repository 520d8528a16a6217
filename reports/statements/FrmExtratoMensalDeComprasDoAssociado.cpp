/*
 * Two statement dialogs built on StatementDialog that differ in how they fill the report's
 * parameters. The one for all members passes an empty member code, which buildQuery leaves out of
 * the request. The per-member one runs a picker from FormShow, keeps the chosen code in a
 * function-local static and fetches the member's details into three read-only fields. Later, run
 * passes that code to the report together with kOneMemberCode.
 */
#include "reports/statements/FrmExtratoMensalDeComprasDoAssociado.h"

#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "net/SiteAccess.h"
#include "reports/pickers/FrmSelecionarAssociado.h"
#include "reports/statements/FrmQrpExtratoMensalAssociado.h"
#include "util/MaskEdit.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

TFrmExtratoMensalDeComprasDoAssociadoTodosAssociados::TFrmExtratoMensalDeComprasDoAssociadoTodosAssociados(
    SiteAccess& site, Session& session, QWidget* parent)
    : StatementDialog(site, session, u"FrmExtratoMensalDeComprasDoAssociadoTodosAssociados"_s,
                      u"Extrato Mensal de Compras do Associado (Todos Associados)"_s, Kind::Statement, parent)
{
}

void TFrmExtratoMensalDeComprasDoAssociadoTodosAssociados::run(const QString& mes, const QString& ano,
                                                               const QString& posteriores)
{
    // The empty fourth value is the member code, so the request names no member and the report
    // covers them all.
    TFrmQrpExtratoMensalAssociado::setParams({mes, ano, posteriores, QString()});
    TFrmQrpExtratoMensalAssociado report(m_site, m_session);
    report.preview(this);
}

TFrmExtratoMensalDeComprasDoAssociadoPorAssociado::TFrmExtratoMensalDeComprasDoAssociadoPorAssociado(
    SiteAccess& site, Session& session, QWidget* parent)
    : StatementDialog(site, session, u"FrmExtratoMensalDeComprasDoAssociadoPorAssociado"_s,
                      u"Extrato Mensal de Compras do Associado (por Associado)"_s, Kind::Statement, parent)
{
    EdtInscricao = addReadOnlyField(u"Label11"_s, u"Inscrição:"_s, new QLineEdit(this), u"EdtInscricao"_s);
    EdtInscricao->setMaxLength(10);
    EdtCpf = new TMaskEdit(this);
    EdtCpf->setEditMask(u"000\\.000\\.000\\-00;1;_"_s);
    addReadOnlyField(u"Label5"_s, u"CPF:"_s, EdtCpf, u"EdtCpf"_s);
    EdtNome = addReadOnlyField(u"Label2"_s, u"Nome:"_s, new QLineEdit(this), u"EdtNome"_s);
    EdtNome->setMaxLength(100);
    EdtNome->setMinimumWidth(320);
}

QString& TFrmExtratoMensalDeComprasDoAssociadoPorAssociado::memberCode()
{
    // A function-local static, so one value is shared by every instance and kept from FormShow
    // until run reads it. A new pick overwrites it; an abandoned pick leaves it empty.
    static QString code;
    return code;
}

bool TFrmExtratoMensalDeComprasDoAssociadoPorAssociado::FormShow()
{
    StatementDialog::FormShow();
    {
        // The picker lives in its own scope and is destroyed once exec returns. Its choice is read
        // afterwards through the static chosenMemberCode.
        TFrmSelecionarAssociado picker(m_site, m_session, parentWidget());
        picker.exec();
    }
    memberCode() = TFrmSelecionarAssociado::chosenMemberCode();
    if (memberCode().isEmpty())
        return false;
    ResponseLines& lines = m_session.ListaResposta;
    const QString query = QueryBuilder(u"RecuperarAlteracaoCreditoMensal.php"_s)
                              .add(u"PrseCodigo", m_session.PrseCodigo)
                              .add(u"PejuCodigo", m_session.PejuCodigo)
                              .add(u"AssoSequencial", memberCode())
                              .toString();
    // A failed request still returns true: the dialog opens with the three fields unfilled, and
    // run uses memberCode all the same.
    if (!m_site.GetSite(query, lines))
        return true;
    // A short answer leaves the fields it lacks empty.
    EdtInscricao->setText(lines.value(0));
    EdtNome->setText(lines.value(1));
    EdtCpf->setText(lines.value(2));
    // The response list belongs to the session, so it is emptied once the three values are copied
    // out.
    lines.clear();
    return true;
}

void TFrmExtratoMensalDeComprasDoAssociadoPorAssociado::run(const QString& mes, const QString& ano,
                                                            const QString& posteriores)
{
    // kOneMemberCode (0016) goes with the member's code, whereas the all-members dialog relies on
    // the class's kReportCode (0015).
    TFrmQrpExtratoMensalAssociado::setParams({mes, ano, posteriores, memberCode()},
                                             TFrmQrpExtratoMensalAssociado::kOneMemberCode);
    TFrmQrpExtratoMensalAssociado report(m_site, m_session);
    report.preview(this);
}
