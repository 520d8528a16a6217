#pragma once

#include <functional>

// The wait window as site access sees it: shown while the main request of a
// GetSite runs, closed on every way out. `cancel` ends the request (the
// socket layer's cancel flag); the window may offer it to the operator.
// The application's wait window implements it; tests record the calls.
class WaitIndicator {
public:
    virtual ~WaitIndicator() = default;
    virtual void showWait(std::function<void()> cancel) = 0;
    virtual void closeWait() = 0;
};
