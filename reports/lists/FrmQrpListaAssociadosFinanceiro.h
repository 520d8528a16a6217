#pragma once

#include "reports/lists/ListReport.h"

// The members' registration, dates of joining and leaving, whether they may
// buy in instalments and their limits.
class TFrmQrpListaAssociadosFinanceiro : public ListReportKind<TFrmQrpListaAssociadosFinanceiro> {
public:
    static constexpr auto kReportCode = u"2";

    TFrmQrpListaAssociadosFinanceiro(SiteAccess& site, Session& session);

protected:
    void composeDetail(int row) override;
};
