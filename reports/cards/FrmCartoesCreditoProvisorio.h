#pragma once

#include "reports/protocol/ReportGrid.h"
#include "util/FormDialog.h"

class QPushButton;
class SiteAccess;
class TCheckListBox;
struct Session;

// "Cartões de Crédito Provisorio": the credit cards of the operator's
// companies, one tickable item per card ("number - holder"); Imprimir
// prints one label per ticked card. Deletes itself once closed.
class TFrmCartoesCreditoProvisorio : public FormDialog {
    Q_OBJECT
public:
    TFrmCartoesCreditoProvisorio(SiteAccess& site, Session& session, QWidget* parent = nullptr);

    void FormShow();
    void BotImprimirClick();

    TCheckListBox* ChkCartao = nullptr;
    QPushButton* BotImprimir = nullptr;
    ReportGrid GrdRel; // the cards; row i is item i of ChkCartao

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fetchCards();

    SiteAccess& m_site;
    Session& m_session;
};
