#pragma once

#include "config/ProfileFile.h"

#include <QString>

// Where Qarn.ini lives and the keys of it that the program reads outside the
// parameters dialog.
//
// Two files answer: the operator's own, and a system-wide one that an
// office's IT sets once per machine. A key the operator's file lacks is read
// from the system-wide file; writes go to the operator's file only, so it
// never gains a key it did not set.
namespace settings {

#ifndef QARN_DEFAULT_HOST
#define QARN_DEFAULT_HOST "localhost"
#endif

inline constexpr auto kFileName = u"Qarn.ini";
// The service's host when no Qarn.ini names one; set when the program is
// built (CMake option QARN_DEFAULT_HOST).
inline constexpr auto kDefaultHost = QT_UNICODE_LITERAL(QARN_DEFAULT_HOST);
inline constexpr int kDefaultFtpPort = 21;

// The operator's file: $XDG_CONFIG_HOME/Qarn.ini, or ~/.config/Qarn.ini when
// the variable is unset (Windows: the operator's application-data folder).
QString iniPath();
ProfileFile iniFile();

// The system-wide file: the first Qarn.ini found in the folders of
// $XDG_CONFIG_DIRS (default /etc/xdg), or an empty path when there is none
// (Windows: Qarn.ini in the Windows folder).
QString systemIniPath();

// The folder of the client's own files of one kind ("pacotes", "exportar"):
// ~/qarn/<kind> on Linux, \qarn\<kind> on the system's drive on Windows
// (%SystemDrive%, C: when unset). It is not created here.
QString clientFolder(const QString& kind);

// A key of the operator's file, else of the system-wide file, else the
// default.
QString read(const QString& section, const QString& key, const QString& defaultValue = {});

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
