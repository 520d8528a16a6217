#pragma once

#include "net/ResponseLines.h"

#include <QString>

// Access to the server scripts. The main window hands one to everything that
// talks to the server; tests hand a scripted one.
class SiteAccess {
public:
    virtual ~SiteAccess() = default;

    // Sends the request for the base URL followed by `suffix` (script name and
    // query, appended as given) and replaces `lines` with the answer's lines.
    // On false the operator has already been told why (or cancelled the
    // request from the wait window) and `lines` is untouched.
    virtual bool GetSite(const QString& suffix, ResponseLines& lines) = 0;
};
