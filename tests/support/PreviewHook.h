#pragma once

#include "reports/common/GridReport.h"
#include "reports/common/ReportPreview.h"

#include <utility>

// Replaces what "preview" means for every report window of a class (every
// grid report unless told otherwise) while it lives, and puts the real one
// back however the test ends (a failed check returns early).
//
//     const PreviewHook hook([&](GridReport& report, QWidget*) { report.QuickRep1.prepare(); });
//     const PreviewHook<TFrmQrpComprovanteVenda> receipts([&](TFrmQrpComprovanteVenda& report, QWidget*)
//     {...});
template <typename Window = GridReport> class PreviewHook {
public:
    using Previewer = typename ReportPreview<Window>::Previewer;

    explicit PreviewHook(Previewer previewer)
        : m_old(ReportPreview<Window>::replace(std::move(previewer)))
    {
    }
    ~PreviewHook() { ReportPreview<Window>::replace(std::move(m_old)); }
    PreviewHook(const PreviewHook&) = delete;
    PreviewHook& operator=(const PreviewHook&) = delete;

private:
    Previewer m_old;
};
