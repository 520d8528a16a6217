#pragma once

#include <functional>
#include <utility>

class QWidget;

// What "preview" means for the report windows of one class: by default the
// engine's preview of the window's QuickRep1, shown at once and returning
// when the operator closes it. A test puts another in its place for every
// window of the class (tests/support/PreviewHook.h).
template <typename Window> class ReportPreview {
public:
    using Previewer = std::function<void(Window& window, QWidget* parent)>;

    static void open(Window& window, QWidget* parent) { current()(window, parent); }

    // Puts `previewer` in place and gives back the one it replaces.
    static Previewer replace(Previewer previewer) { return std::exchange(current(), std::move(previewer)); }

private:
    static Previewer& current()
    {
        static Previewer previewer = [](Window& window, QWidget* parent) {
            window.QuickRep1.preview(parent);
        };
        return previewer;
    }
};
