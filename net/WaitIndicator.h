#pragma once

// The wait window as site access sees it: shown while the main request of a
// GetSite runs, closed on every way out. The application's wait window
// implements it; tests record the calls.
class WaitIndicator {
public:
    virtual ~WaitIndicator() = default;
    virtual void showWait() = 0;
    virtual void closeWait() = 0;
};
