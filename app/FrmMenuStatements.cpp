// The monthly statements and the synthetic reports: each command opens its
// dialog modally; the dialog deletes itself once closed.
#include "app/FrmMenu.h"

#include "reports/statements/FrmExtratoMensalDeComprasDoAssociado.h"
#include "reports/statements/FrmExtratoMensalDeComprasPorConveniado.h"
#include "reports/statements/FrmSinteticoMensalDeCompras.h"

namespace {

// The shared body of the six statement commands. Dialog must be constructible from a SiteAccess,
// the Session and a parent widget, and must offer exec.
template <typename Dialog> void openDialog(SiteAccess* site, Session& session, QWidget* parent)
{
    // With no site access the command returns silently and no dialog is created.
    if (!site)
        return;
    auto* dialog = new Dialog(*site, session, parent);
    // exec runs a local event loop and blocks here until the dialog is closed. The pointer is then
    // dropped, which relies on the dialog deleting itself as the file's header says.
    dialog->exec();
}

} // namespace

void TFrmMenu::ExtratodeComprasdoAssociadoTodos1Click()
{
    openDialog<TFrmExtratoMensalDeComprasDoAssociadoTodosAssociados>(m_site.get(), m_session, this);
}

void TFrmMenu::ExtratodeComprasdoAssociadoporAssociado1Click()
{
    openDialog<TFrmExtratoMensalDeComprasDoAssociadoPorAssociado>(m_site.get(), m_session, this);
}

void TFrmMenu::ExtratodeComprasporConveniadoTodos1Click()
{
    openDialog<TFrmExtratoMensalDeComprasPorConveniadoTodosConvenios>(m_site.get(), m_session, this);
}

void TFrmMenu::ExtratodeComprasporconveniadoporConveniado1Click()
{
    openDialog<TFrmExtratoMensalDeComprasPorConveniadoPorConvenio>(m_site.get(), m_session, this);
}

void TFrmMenu::SintticodeComprasdaAssociaoporAssociado1Click()
{
    // The two synthetic reports differ only in their dialog type. In the menu, the per-associate
    // one sits under SimplesComferncia1 and the per-conveniado one under DocumentosGerados1.
    openDialog<TFrmSinteticoMensalDeComprasPorAssociado>(m_site.get(), m_session, this);
}

void TFrmMenu::SintticodeComprasdaAssociaoporConveniado1Click()
{
    openDialog<TFrmSinteticoMensalDeComprasPorConveniado>(m_site.get(), m_session, this);
}
