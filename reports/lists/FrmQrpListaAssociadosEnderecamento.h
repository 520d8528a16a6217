#pragma once

#include "reports/lists/ListReport.h"

// The members' addresses, phones and e-mail, two lines to a member.
class TFrmQrpListaAssociadosEnderecamento : public ListReportKind<TFrmQrpListaAssociadosEnderecamento> {
public:
    static constexpr auto kReportCode = u"2";

    TFrmQrpListaAssociadosEnderecamento(SiteAccess& site, Session& session);

protected:
    void composeDetail(int row) override;
};
