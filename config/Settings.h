#pragma once

#include "config/ProfileFile.h"

#include <QString>

// Where Qarn.ini lives and the keys of it that the program reads outside the
// parameters dialog.
namespace settings {

inline constexpr auto kFileName = u"Qarn.ini";
inline constexpr auto kDefaultHost = u"localhost";
inline constexpr int kDefaultFtpPort = 21;

// $XDG_CONFIG_HOME/Qarn.ini, or ~/.config/Qarn.ini when the variable is unset.
QString iniPath();
ProfileFile iniFile();

// "Unable to write to Qarn.ini": the message of a failed write.
QString unableToWriteMessage();

// Section Servidor: Host (host or host:port) and PortaFtp.
QString serverHost();
int ftpPort();

// Section ServidorProxy, as the HTTP clients use it: a proxy only when
// ComProxy is "1" with an address and a numeric port.
struct Proxy {
    QString host;
    int port = 0;
    bool enabled() const { return !host.isEmpty() && port > 0; }
};
Proxy proxy();

// The three keys of section ServidorProxy as the parameters dialog edits
// them, read as stored (ComProxy defaults to "0").
struct ProxyKeys {
    QString comProxy;
    QString address;
    QString port;
};
ProxyKeys proxyKeys();
// Writes the three keys; false when a write failed.
bool writeProxyKeys(const ProxyKeys& keys);

// Keeps the dialler key as the login dialog does on every show: writes an
// empty PrefixoDiscagem when the section Discador has no key or a blank one,
// then hands back the value read. writeFailed tells the caller to show
// unableToWriteMessage().
struct DiallerKey {
    QString prefix;
    bool writeFailed = false;
};
DiallerKey maintainDiallerKey();

// Section Visualizador, the report preview's own: what it remembers between
// runs (the last folder a report was saved to or loaded from, whether the
// page miniatures show).
QString previewValue(const QString& key);
bool writePreviewValue(const QString& key, const QString& value);

} // namespace settings
