#pragma once

#include "reports/common/GridReport.h"

struct SolicitacoesParams {
    QString mes;        // as typed; empty asks for the whole year
    QString ano;        // as typed
    QString caopNumero; // with its full stops; empty: every card
};

// The requests made by client companies in one month (or a whole year),
// optionally only those of one operator card: one page per provider,
// company, CNPJ and month.
class TFrmQrpSolicitacoes : public GridReportKind<TFrmQrpSolicitacoes, SolicitacoesParams> {
public:
    static constexpr auto kReportCode = u"1";

    TFrmQrpSolicitacoes(SiteAccess& site, Session& session);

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
