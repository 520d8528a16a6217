#pragma once

#include "reports/lists/ListReport.h"

// The members' identification: CPF, identity card, birth and parents, two
// lines to a member.
class TFrmQrpListaAssociadosIdentificacao : public ListReportKind<TFrmQrpListaAssociadosIdentificacao> {
public:
    static constexpr auto kReportCode = u"2";

    TFrmQrpListaAssociadosIdentificacao(SiteAccess& site, Session& session);

protected:
    void composeDetail(int row) override;
};
