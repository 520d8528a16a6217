#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Access to the server scripts. The main window hands one to everything that
// talks to the server; tests hand a scripted one.
class SiteAccess {
public:
    virtual ~SiteAccess() = default;

    // Sends the request for the base URL followed by `suffix` (script name and
    // query, appended as given) and replaces `lines` with the answer's lines.
    // On false the operator has already been told why and `lines` is
    // untouched.
    virtual bool GetSite(const QString& suffix, QStringList& lines) = 0;

    // The same request, the answer's lines kept as the server's bytes, for
    // callers that pass the server's text on unchanged. By default the
    // decoded lines encoded again, which gives every byte back.
    virtual bool GetSiteBytes(const QString& suffix, QList<QByteArray>& lines);
};
