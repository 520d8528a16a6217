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
    const ProxyKeys keys = proxyKeys();
    if (keys.comProxy != u"1")
        return {};
    bool ok = false;
    const int port = keys.port.trimmed().toInt(&ok);
    const QString host = keys.address.trimmed();
    if (!ok || port <= 0 || port > 65535 || host.isEmpty())
        return {};
    return {host, port};
}

namespace {
const QString kProxySection = u"ServidorProxy"_s;
const QString kComProxy = u"ComProxy"_s;
const QString kAddress = u"Endereco"_s;
const QString kPort = u"Porta"_s;
} // namespace

ProxyKeys proxyKeys()
{
    const ProfileFile ini = iniFile();
    return {ini.read(kProxySection, kComProxy, u"0"_s), ini.read(kProxySection, kAddress),
            ini.read(kProxySection, kPort)};
}

bool writeProxyKeys(const ProxyKeys& keys)
{
    const ProfileFile ini = iniFile();
    return ini.write(kProxySection, kComProxy, keys.comProxy) &&
           ini.write(kProxySection, kAddress, keys.address) && ini.write(kProxySection, kPort, keys.port);
}

DiallerKey maintainDiallerKey()
{
    const ProfileFile ini = iniFile();
    const QString section = u"Discador"_s;
    const QString key = u"PrefixoDiscagem"_s;
    bool rewrite = ini.keys(section).isEmpty();
    if (!rewrite)
        rewrite = ini.read(section, key).trimmed().isEmpty();
    DiallerKey result;
    if (rewrite)
        result.writeFailed = !ini.write(section, key, QString());
    result.prefix = ini.read(section, key);
    return result;
}

QString previewValue(const QString& key)
{
    return iniFile().read(u"Visualizador"_s, key);
}

bool writePreviewValue(const QString& key, const QString& value)
{
    return iniFile().write(u"Visualizador"_s, key, value);
}

} // namespace settings
