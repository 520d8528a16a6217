// The lists of members and cards.
#include "app/FrmMenu.h"

#include "reports/lists/FrmListaDeAssociados.h"
#include "reports/lists/FrmQrpListaCartoesCredito.h"
#include "reports/lists/FrmQrpListaCartoesOperacao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A card list of one status ("0" blocked, "1" active, "2" all), straight
// into the preview; its window goes when the preview closes.
template <typename List>
void runCardList(SiteAccess* site, Session& session, const QString& status, QWidget* parent)
{
    // Without site access the command does nothing: no parameters are stored and no report is
    // built.
    if (!site)
        return;
    // setParams is called on the class, not on an object, so the status must be stored before the
    // report is constructed. The second parameter is left empty.
    List::setParams({status, QString()});
    List report(*site, session);
    // The report is a local object, so it is destroyed as soon as preview returns.
    report.preview(parent);
}

} // namespace

void TFrmMenu::Associados2Click()
{
    if (!m_site)
        return;
    auto* dialog = new TFrmListaDeAssociados(*m_site, m_session, this);
    dialog->exec();
}

void TFrmMenu::Bloqueados1Click()
{
    // Operation cards, blocked. Bloqueados2 sends the same status "0" to the credit-card list.
    runCardList<TFrmQrpListaCartoesOperacao>(m_site.get(), m_session, u"0"_s, this);
}

void TFrmMenu::Ativos1Click()
{
    runCardList<TFrmQrpListaCartoesOperacao>(m_site.get(), m_session, u"1"_s, this);
}

void TFrmMenu::Todos1Click()
{
    runCardList<TFrmQrpListaCartoesOperacao>(m_site.get(), m_session, u"2"_s, this);
}

void TFrmMenu::Bloqueados2Click()
{
    runCardList<TFrmQrpListaCartoesCredito>(m_site.get(), m_session, u"0"_s, this);
}

void TFrmMenu::Ativos2Click()
{
    runCardList<TFrmQrpListaCartoesCredito>(m_site.get(), m_session, u"1"_s, this);
}

void TFrmMenu::Todos2Click()
{
    runCardList<TFrmQrpListaCartoesCredito>(m_site.get(), m_session, u"2"_s, this);
}
