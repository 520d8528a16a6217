#pragma once

#include "reports/common/GridReport.h"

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
    : public GridReportKind<TFrmQrpExtratoMensalConveniado, ExtratoConveniadoParams> {
public:
    static constexpr auto kReportCode = u"0017";

    TFrmQrpExtratoMensalConveniado(SiteAccess& site, Session& session);

protected:
    QString buildQuery() const override;
    QList<int> keyColumns() const override;
    ColumnMap headerColumns() const override;
    ColumnMap detailColumns() const override;

private:
    void createPageHeader();
    void createDetail();
    void createPageFooter();
    void composeDetail();
};
