#pragma once

#include "reports/lists/ListReport.h"

// The credit cards of one status with their holders, by card number; the
// status names the list in its title.
class TFrmQrpListaCartoesCredito : public ListReportKind<TFrmQrpListaCartoesCredito> {
public:
    static constexpr auto kReportCode = u"4";

    TFrmQrpListaCartoesCredito(SiteAccess& site, Session& session);
};
