#pragma once

#include "reports/lists/ListReport.h"

// The members with their credit cards, one line per card: the member's data
// only on the first line of a member's cards.
class TFrmQrpListaAssociadosCartoesCredito : public ListReportKind<TFrmQrpListaAssociadosCartoesCredito> {
public:
    static constexpr auto kReportCode = u"4";

    TFrmQrpListaAssociadosCartoesCredito(SiteAccess& site, Session& session);

    void QuickRep1BeforePrint(qre::Report& report, bool& printReport) override;

    // The holder (CPF and name) of the last member line filled; shared by
    // every window of the list, like the rest of its state.
    static QString& previousMemberKey();

protected:
    void composeDetail(int row) override;
};
