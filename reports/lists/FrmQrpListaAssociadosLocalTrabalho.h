#pragma once

#include "reports/lists/ListReport.h"

// Where the members work: matrícula, department, job and role.
class TFrmQrpListaAssociadosLocalTrabalho : public ListReportKind<TFrmQrpListaAssociadosLocalTrabalho> {
public:
    static constexpr auto kReportCode = u"2";

    TFrmQrpListaAssociadosLocalTrabalho(SiteAccess& site, Session& session);

protected:
    void composeDetail(int row) override;
};
