#pragma once

#include "reports/common/GridReport.h"

struct RelatorioCaixaParams {
    QString data; // dd/mm/yyyy, as the date field gives it
};

// The cash report of one day: the transactions made with the operator's
// card, one page (or more) per provider, merchant, CNPJ, card and date, with
// the day's totals of the merchant in every page's header.
class TFrmQrpRelatorioCaixa : public GridReportKind<TFrmQrpRelatorioCaixa, RelatorioCaixaParams> {
public:
    static constexpr auto kReportCode = u"0035";

    TFrmQrpRelatorioCaixa(SiteAccess& site, Session& session);

    // The base's row walk, then the labels composed of several columns.
    void QuickRep1NeedData(bool& moreData) override;

protected:
    QString buildQuery() const override;
    QList<int> keyColumns() const override;
    ColumnMap headerColumns() const override;
    ColumnMap detailColumns() const override;
    ColumnMap columnNames() const override;

private:
    void createPageHeader();
    void createDetail();
    void createPageFooter();
};
