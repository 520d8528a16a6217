#pragma once

#include "reports/statements/StatementDesign.h"

struct ExtratoAssociadoParams {
    QString mes;            // as typed
    QString ano;            // as typed
    QString posteriores;    // "1": the later months too; "0": this month only
    QString assoSequencial; // one member's code; empty: every member
};

// The monthly purchase statement of the members: one page per company,
// member and reference month, with the member's limits and total in the
// header and one line per instalment. Not printed when empty.
class TFrmQrpExtratoMensalAssociado
    : public StatementReportKind<TFrmQrpExtratoMensalAssociado, ExtratoAssociadoParams> {
public:
    static constexpr auto kReportCode = u"0015"; // every member
    static constexpr auto kOneMemberCode = u"0016";

    TFrmQrpExtratoMensalAssociado(SiteAccess& site, Session& session);

protected:
    QString buildQuery() const override;
};
