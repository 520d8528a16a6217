#pragma once

#include "reports/lists/ListReport.h"

// The operator cards of one status with their holders; the status names
// the list in its title.
class TFrmQrpListaCartoesOperacao : public ListReportKind<TFrmQrpListaCartoesOperacao> {
public:
    static constexpr auto kReportCode = u"3";

    TFrmQrpListaCartoesOperacao(SiteAccess& site, Session& session);
};
