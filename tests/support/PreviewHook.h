#pragma once

#include "reports/common/GridReport.h"

#include <utility>

// Replaces what "preview" means for every grid report while it lives, and
// puts the real one back however the test ends (a failed check returns early).
class PreviewHook {
public:
    explicit PreviewHook(GridReport::Previewer previewer)
        : m_old(GridReport::setPreviewer(std::move(previewer)))
    {
    }
    ~PreviewHook() { GridReport::setPreviewer(std::move(m_old)); }
    PreviewHook(const PreviewHook&) = delete;
    PreviewHook& operator=(const PreviewHook&) = delete;

private:
    GridReport::Previewer m_old;
};
