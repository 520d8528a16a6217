/*
 * Two merchant statement dialogs built on StatementDialog. The one for all merchants passes an
 * empty merchant code. The per-merchant one runs a merchant picker in FormShow, then fetches that
 * merchant's record into read-only fields and a hidden code field. In run it sends the hidden code
 * as the report's merchant filter, or the picker's code when the hidden one is blank. m_chosen is
 * set only in FormShow, so run relies on FormShow having run first.
 */
#include "reports/statements/FrmExtratoMensalDeComprasPorConveniado.h"

#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "net/SiteAccess.h"
#include "reports/pickers/FrmSelecionarConveniado.h"
#include "reports/statements/FrmQrpExtratoMensalConveniado.h"
#include "util/Conversions.h"
#include "util/MaskEdit.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

TFrmExtratoMensalDeComprasPorConveniadoTodosConvenios::TFrmExtratoMensalDeComprasPorConveniadoTodosConvenios(
    SiteAccess& site, Session& session, QWidget* parent)
    : StatementDialog(site, session, u"FrmExtratoMensalDeComprasPorConveniadoTodosConvenios"_s,
                      u"Extrato Mensal de Compras por Conveniado (Todos Convênios)"_s, Kind::Statement,
                      parent)
{
}

void TFrmExtratoMensalDeComprasPorConveniadoTodosConvenios::run(const QString& mes, const QString& ano,
                                                                const QString& posteriores)
{
    // The empty fourth value leaves PejuCodigoCon out of the report's request, so every merchant
    // is listed.
    TFrmQrpExtratoMensalConveniado::setParams({mes, ano, posteriores, QString()});
    TFrmQrpExtratoMensalConveniado report(m_site, m_session);
    report.preview(this);
}

TFrmExtratoMensalDeComprasPorConveniadoPorConvenio::TFrmExtratoMensalDeComprasPorConveniadoPorConvenio(
    SiteAccess& site, Session& session, QWidget* parent)
    : StatementDialog(site, session, u"FrmExtratoMensalDeComprasPorConveniadoPorConvenio"_s,
                      u"Extrato Mensal de Compras por Conveniado (Por Convênio)"_s, Kind::Statement, parent)
{
    EdtCnpj = new TMaskEdit(this);
    EdtCnpj->setEditMask(u"00\\.000\\.000\\/0000\\-00;1;_"_s);
    addReadOnlyField(u"Label2"_s, u"CNPJ"_s, EdtCnpj, u"EdtCnpj"_s);
    EdtRazaoSocial =
        addReadOnlyField(u"Label3"_s, u"Razão Social"_s, new QLineEdit(this), u"EdtRazaoSocial"_s);
    EdtRazaoSocial->setMinimumWidth(320);
    EdtNomeFantasia =
        addReadOnlyField(u"Label4"_s, u"Nome Fantasia"_s, new QLineEdit(this), u"EdtNomeFantasia"_s);
    EdtInscricaoEstadual = addReadOnlyField(u"Label5"_s, u"Inscrição Estadual"_s, new QLineEdit(this),
                                            u"EdtInscricaoEstadual"_s);
    // Never shown: it only carries the merchant code read from the record, which run passes to the
    // report.
    EdtPejuConveniado = new QLineEdit(this);
    EdtPejuConveniado->setObjectName(u"EdtPejuConveniado"_s);
    EdtPejuConveniado->setVisible(false);
}

bool TFrmExtratoMensalDeComprasPorConveniadoPorConvenio::FormShow()
{
    StatementDialog::FormShow();
    {
        // The picker is destroyed at the end of this scope. choice() is static, so the pick can
        // still be read afterwards.
        TFrmSelecionarConveniado picker(m_session, parentWidget());
        picker.exec();
    }
    const MerchantChoice choice = TFrmSelecionarConveniado::choice();
    m_chosen = choice.merchantCode;
    if (m_chosen.isEmpty())
        return false;
    ResponseLines& lines = m_session.ListaResposta;
    // The provider and client company sent here come from the picker's choice, not from the
    // session. The report's own request later sends the session's client company instead.
    const QString query = QueryBuilder(u"RecuperarAlteracaoConvenio.php"_s)
                              .add(u"PrseCodigo", choice.prseCodigo)
                              .add(u"PejuCodigoCliente", choice.pejuCodigo)
                              .add(u"PejuCodigoConveniado", m_chosen)
                              .toString();
    // On failure this still returns true, so the dialog opens with the record's fields unfilled
    // and run falls back to m_chosen.
    if (!m_site.GetSite(query, lines))
        return true;
    // A short answer leaves the fields it lacks empty.
    EdtPejuConveniado->setText(lines.value(2));
    EdtCnpj->setText(lines.value(33));
    EdtRazaoSocial->setText(lines.value(34));
    EdtNomeFantasia->setText(lines.value(35));
    EdtInscricaoEstadual->setText(lines.value(36));
    // Empties the session's shared response list once the five values are copied out.
    lines.clear();
    return true;
}

void TFrmExtratoMensalDeComprasPorConveniadoPorConvenio::run(const QString& mes, const QString& ano,
                                                             const QString& posteriores)
{
    // Without the record's code (its request failed, or the answer was
    // short) the picker's code still names the merchant: an empty filter
    // would print every merchant under this dialog's title.
    QString merchant = EdtPejuConveniado->text();
    if (trimText(merchant).isEmpty())
        merchant = m_chosen;
    TFrmQrpExtratoMensalConveniado::setParams({mes, ano, posteriores, merchant});
    TFrmQrpExtratoMensalConveniado report(m_site, m_session);
    report.preview(this);
}
