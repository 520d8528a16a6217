/*
 * Offers GetSite's answer as Windows-1252 byte lines, re-encoding each text line.
 */
#include "net/SiteAccess.h"

#include "util/Cp1252.h"

bool SiteAccess::GetSiteBytes(const QString& suffix, QList<QByteArray>& lines)
{
    QStringList text;
    if (!GetSite(suffix, text))
        return false;
    // Cleared only after a successful request, so a failure leaves the caller's list as it was.
    lines.clear();
    lines.reserve(text.size());
    for (const QString& line : std::as_const(text))
        lines.append(cp1252::encode(line));
    return true;
}
