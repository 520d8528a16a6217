#pragma once

#include "reports/GridReport.h"

// The requests made by client companies in one month (or a whole year),
// optionally only those of one operator card: one page per provider,
// company, CNPJ and month.
class TFrmQrpSolicitacoes : public GridReport {
public:
    TFrmQrpSolicitacoes(SiteAccess& site, Session& session);

    // Shared by every window of this report kind, kept between runs.
    static GridReportState& moduleState();

protected:
    QString buildQuery() const override;
    QList<int> keyColumns() const override;
    ColumnMap headerColumns() const override;
    ColumnMap detailColumns() const override;

private:
    void createPageHeader();
    void createDetail();
    void createPageFooter();
};
