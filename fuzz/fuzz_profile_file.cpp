// The profile (INI) file: any file reads without harm, and a written value
// reads back, with the other sections and keys kept.

#include "fuzz/FuzzTarget.h"

#include "config/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// In memory where the system offers it: every write syncs the file to its
// disk, which on a real disk would be most of the run.
QString scratchPath()
{
    static QTemporaryDir dir(QFileInfo(u"/dev/shm"_s).isDir() ? u"/dev/shm/qarn-fuzz-XXXXXX"_s
                                                              : QDir::tempPath() + u"/qarn-fuzz-XXXXXX"_s);
    return dir.filePath(u"Qarn.ini"_s);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    fuzz::check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fuzz::check(file.write(bytes) == bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = scratchPath();
    writeFile(path, fuzz::bytes(data, size));
    const ProfileFile ini(path);

    const QString host = ini.read(u"Servidor"_s, u"Host"_s, u"localhost"_s);
    fuzz::check(host.size() <= ProfileFile::kMaxValueLength);
    const QStringList keys = ini.keys(u"servidor"_s);
    const QString proxy = ini.read(u"ServidorProxy"_s, u"Endereco"_s);

    fuzz::check(ini.write(u"Servidor"_s, u"PortaFtp"_s, u"2121"_s));
    fuzz::check(ini.read(u"SERVIDOR"_s, u"portaftp"_s) == u"2121");
    // The write touched nothing else.
    if (!keys.contains(u"PortaFtp"_s, Qt::CaseInsensitive))
        fuzz::check(ini.keys(u"Servidor"_s) == QStringList(keys) << u"PortaFtp"_s);
    fuzz::check(ini.read(u"Servidor"_s, u"Host"_s, u"localhost"_s) == host);
    fuzz::check(ini.read(u"ServidorProxy"_s, u"Endereco"_s) == proxy);
    return 0;
}
