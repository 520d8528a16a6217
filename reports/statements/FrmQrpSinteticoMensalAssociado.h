#pragma once

#include "reports/statements/StatementDesign.h"

struct SinteticoParams {
    QString mes; // as typed
    QString ano; // as typed
};

// The month's totals per member: one page per company with the company's
// limits and purchases in the header and one line per member.
class TFrmQrpSinteticoMensalAssociado
    : public StatementReportKind<TFrmQrpSinteticoMensalAssociado, SinteticoParams> {
public:
    static constexpr auto kReportCode = u"0019";

    TFrmQrpSinteticoMensalAssociado(SiteAccess& site, Session& session);

protected:
    QString buildQuery() const override;
};
