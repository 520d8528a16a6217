/*
 * Two members of the statement dialog family. The by-member dialog sets the month and year on the
 * synthetic report class, builds that report and previews it. The by-provider dialog adds two
 * hidden edits. It shows itself without clearing its fields, and its OK button and run do nothing.
 * Both pass Kind::Synthetic, so neither dialog has the later-statements check box.
 */
#include "reports/statements/FrmSinteticoMensalDeCompras.h"

#include "reports/statements/FrmQrpSinteticoMensalAssociado.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

TFrmSinteticoMensalDeComprasPorAssociado::TFrmSinteticoMensalDeComprasPorAssociado(SiteAccess& site,
                                                                                   Session& session,
                                                                                   QWidget* parent)
    : StatementDialog(site, session, u"FrmSinteticoMensalDeComprasPorAssociado"_s,
                      u"Sintético Mensal de Compras da Associação por Associado"_s, Kind::Synthetic, parent)
{
}

void TFrmSinteticoMensalDeComprasPorAssociado::run(const QString& mes, const QString& ano, const QString&)
{
    // The parameters are set on the class before the report object is built. The third argument,
    // the later-statements flag, is not used by this report.
    TFrmQrpSinteticoMensalAssociado::setParams({mes, ano});
    // The report is a local object, so it lasts only as long as this call.
    TFrmQrpSinteticoMensalAssociado report(m_site, m_session);
    report.preview(this);
}

TFrmSinteticoMensalDeComprasPorConveniado::TFrmSinteticoMensalDeComprasPorConveniado(SiteAccess& site,
                                                                                     Session& session,
                                                                                     QWidget* parent)
    : StatementDialog(site, session, u"FrmSinteticoMensalDeComprasPorConveniado"_s,
                      u"Sintético Mensal de Compras da Associação por Conveniado"_s, Kind::Synthetic, parent)
{
    EdtPrse = new QLineEdit(this);
    EdtPrse->setObjectName(u"EdtPrse"_s);
    EdtPrse->setVisible(false);
    EdtPeju = new QLineEdit(this);
    EdtPeju->setObjectName(u"EdtPeju"_s);
    EdtPeju->setVisible(false);
}

// This override does not call the base version, so ClearControls never runs and the fields keep
// their contents. Returning true lets exec() go on to show the dialog.
bool TFrmSinteticoMensalDeComprasPorConveniado::FormShow()
{
    return true;
}

// Nothing is checked, nothing is run and nothing is closed, so OK leaves the dialog open.
void TFrmSinteticoMensalDeComprasPorConveniado::BotOkClick() {}

// The base BotOkClick is replaced, so this is never reached from OK.
void TFrmSinteticoMensalDeComprasPorConveniado::run(const QString&, const QString&, const QString&) {}
