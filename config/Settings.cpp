#include "config/Settings.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace settings {

QString iniPath()
{
    QString dir = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (dir.isEmpty())
        dir = QDir::homePath() + u"/.config"_s;
    QDir().mkpath(dir);
    return dir + u'/' + QString::fromUtf16(kFileName);
}

ProfileFile iniFile()
{
    return ProfileFile(iniPath());
}

QString unableToWriteMessage()
{
    return u"Unable to write to "_s + QString::fromUtf16(kFileName);
}

QString serverHost()
{
    const QString host = iniFile().read(u"Servidor"_s, u"Host"_s).trimmed();
    return host.isEmpty() ? QString::fromUtf16(kDefaultHost) : host;
}

int ftpPort()
{
    bool ok = false;
    const int port = iniFile().read(u"Servidor"_s, u"PortaFtp"_s).trimmed().toInt(&ok);
    return ok && port > 0 && port < 65536 ? port : kDefaultFtpPort;
}

Proxy proxy()
{
    const ProfileFile ini = iniFile();
    if (ini.read(u"ServidorProxy"_s, u"ComProxy"_s, u"0"_s) != u"1")
        return {};
    bool ok = false;
    const int port = ini.read(u"ServidorProxy"_s, u"Porta"_s).trimmed().toInt(&ok);
    const QString host = ini.read(u"ServidorProxy"_s, u"Endereco"_s).trimmed();
    if (!ok || port <= 0 || port > 65535 || host.isEmpty())
        return {};
    return {host, port};
}

} // namespace settings
