/*
 * Locates the operator's and the system-wide Qarn.ini and reads the program's keys from them.
 * Every read goes through read(), which asks the operator's file first, then the system-wide one,
 * then the caller's default. The writes go through iniFile() alone. Each call builds a fresh
 * ProfileFile, so a value is read from disk when it is asked for.
 */
#include "config/Settings.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace settings {

QString iniPath()
{
#ifdef Q_OS_WIN
    QString dir = qEnvironmentVariable("APPDATA");
    if (dir.isEmpty())
        dir = QDir::homePath();
#else
    QString dir = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (dir.isEmpty())
        dir = QDir::homePath() + u"/.config"_s;
#endif
    // Creates the folder up front so that a later write can create the file in it; a failure here
    // is not reported and shows only when that write fails.
    QDir().mkpath(dir);
    return dir + u'/' + QString::fromUtf16(kFileName);
}

ProfileFile iniFile()
{
    return ProfileFile(iniPath());
}

QString systemIniPath()
{
#ifdef Q_OS_WIN
    const QStringList dirs{qEnvironmentVariable("SystemRoot", u"C:\\Windows"_s)};
#else
    QStringList dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts);
    if (dirs.isEmpty())
        dirs << u"/etc/xdg"_s;
#endif
    // The first folder holding a regular file named Qarn.ini wins; a folder of that name, or no
    // file, is skipped.
    for (const QString& dir : std::as_const(dirs)) {
        const QString path = dir + u'/' + QString::fromUtf16(kFileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString clientFolder(const QString& kind)
{
#ifdef Q_OS_WIN
    const QString root = qEnvironmentVariable("SystemDrive", u"C:"_s);
#else
    const QString root = QDir::homePath();
#endif
    return root + u"/qarn/"_s + kind;
}

QString read(const QString& section, const QString& key, const QString& defaultValue)
{
    // A key present with an empty value counts as found, so it hides the system-wide value.
    if (std::optional<QString> value = iniFile().find(section, key))
        return *value;
    const QString system = systemIniPath();
    // When the system-wide path is the operator's own file, that file was already read above, so
    // the default comes back at once.
    if (system.isEmpty() || system == iniPath())
        return defaultValue;
    return ProfileFile(system).read(section, key, defaultValue);
}

QString unableToWriteMessage()
{
    return u"Unable to write to "_s + QString::fromUtf16(kFileName);
}

QString serverHost()
{
    const QString host = read(u"Servidor"_s, u"Host"_s).trimmed();
    return host.isEmpty() ? QString::fromUtf16(kDefaultHost) : host;
}

int ftpPort()
{
    bool ok = false;
    const int port = read(u"Servidor"_s, u"PortaFtp"_s).trimmed().toInt(&ok);
    // Anything but a whole number from 1 to 65535, such as "0", "70000" or a blank, gives
    // kDefaultFtpPort.
    return ok && port > 0 && port < 65536 ? port : kDefaultFtpPort;
}

Proxy proxy()
{
    const ProxyKeys keys = proxyKeys();
    // Compared as stored, without trimming, so " 1" leaves the proxy off.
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
    return {read(kProxySection, kComProxy, u"0"_s), read(kProxySection, kAddress),
            read(kProxySection, kPort)};
}

bool writeProxyKeys(const ProxyKeys& keys)
{
    const ProfileFile ini = iniFile();
    // The writes stop at the first failure, so the keys after it keep their old values.
    return ini.write(kProxySection, kComProxy, keys.comProxy) &&
           ini.write(kProxySection, kAddress, keys.address) && ini.write(kProxySection, kPort, keys.port);
}

DiallerKey maintainDiallerKey()
{
    const ProfileFile ini = iniFile();
    const QString section = u"Discador"_s;
    const QString key = u"PrefixoDiscagem"_s;
    // A section with no keys, or no section at all, is rewritten; otherwise the key's own trimmed
    // value decides.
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
    return read(u"Visualizador"_s, key);
}

bool writePreviewValue(const QString& key, const QString& value)
{
    return iniFile().write(u"Visualizador"_s, key, value);
}

} // namespace settings
