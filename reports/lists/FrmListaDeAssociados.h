#pragma once

#include "util/FormDialog.h"

class QPushButton;
class SiteAccess;
class TRadioGroup;
struct Session;

// "Lista de Associados": which information of the members to list and in
// which order. Each OK opens one list in the preview and the dialog stays
// open for another. Deletes itself once closed.
class TFrmListaDeAssociados : public FormDialog {
    Q_OBJECT
public:
    TFrmListaDeAssociados(SiteAccess& site, Session& session, QWidget* parent = nullptr);

    void FormShow();
    void BotOkClick();
    void BotCancelarClick();
    void BotCartoesProvisoriosClick();

    TRadioGroup* GrpDadosAsso = nullptr;
    TRadioGroup* GrpOrdem = nullptr;
    QPushButton* BotOk = nullptr;
    QPushButton* BotCancelar = nullptr;
    QPushButton* BotCartoesProvisorios = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SiteAccess& m_site;
    Session& m_session;
};
