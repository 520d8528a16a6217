#pragma once

#include "reports/statements/StatementDesign.h"

struct ExtratoConveniadoParams {
    QString mes;           // as typed
    QString ano;           // as typed
    QString posteriores;   // "1": the later months too; "0": this month only
    QString pejuCodigoCon; // one merchant's code; empty: every merchant
};

// The monthly purchase statement of the merchants: one page per client
// company, merchant and reference month, with the month's total, the
// administrative fee and the amount to pay in the header.
class TFrmQrpExtratoMensalConveniado
    : public StatementReportKind<TFrmQrpExtratoMensalConveniado, ExtratoConveniadoParams> {
public:
    static constexpr auto kReportCode = u"0017";

    TFrmQrpExtratoMensalConveniado(SiteAccess& site, Session& session);

protected:
    QString buildQuery() const override;
};
