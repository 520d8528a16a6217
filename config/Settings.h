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

} // namespace settings
