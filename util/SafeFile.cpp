/*
 * Writes files through a QSaveFile subclass that records the system error of the first short
 * write, then flushes, syncs and commits, dropping the temporary file on any failure. SafeFile
 * keeps only the first failure: fail() ignores later ones, and failed() and failure() also read
 * the device's writeErrno, so streaming writes through device() count too. drop() swaps in a fresh
 * device that carries the old writeErrno, so the object stays failed afterwards. The free
 * functions cover whole-file writes, renames that replace the target, syncing a file written
 * elsewhere, and turning errno values into Portuguese operator messages.
 */
#include "util/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// Makes the file's data durable; a failure here (a full disk on a network or
// thin-provisioned volume, an I/O error) means the data may not be there.
int syncToDisk(int fd)
{
    // A handle of -1, which means the file is not open, is taken as nothing to sync rather than as
    // a failure.
    if (fd < 0)
        return 0;
#ifdef Q_OS_WIN
    // _commit reports its failure through errno, so that is the code returned.
    return _commit(fd) == 0 ? 0 : errno;
#else
    if (::fsync(fd) == 0 || errno == EINVAL) // EINVAL: a file that cannot be synced, such as a pipe
        return 0;
    return errno;
#endif
}

} // namespace

// The temporary file. Qt keeps what it was given in a buffer and reports a
// failed flush of that buffer nowhere when the file is committed; every
// write that comes back short is caught here, with its system error.
class SafeFile::Device : public QSaveFile {
public:
    using QSaveFile::QSaveFile;
    int writeErrno = 0;

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        // errno is cleared first, so a short write that sets no errno is recorded as EIO instead.
        errno = 0;
        const qint64 written = QSaveFile::writeData(data, len);
        // Only the first short write is recorded; later ones leave writeErrno as it was.
        if (written != len && writeErrno == 0)
            writeErrno = errno != 0 ? errno : EIO;
        return written;
    }
};

SafeFile::SafeFile(const QString& path)
    : m_path(path)
    , m_file(std::make_unique<Device>(path))
{
}

SafeFile::~SafeFile() = default;

bool SafeFile::failed() const
{
    return !m_failure.isEmpty() || m_file->writeErrno != 0;
}

QString SafeFile::failure() const
{
    // A write failure seen only on the device, which never went through fail(), is still reported
    // here from its errno.
    if (m_failure.isEmpty() && m_file->writeErrno != 0)
        return fileErrorReason(m_file->writeErrno);
    return m_failure;
}

void SafeFile::fail(int errnum)
{
    // Only the first reason is kept, and an errnum of 0 becomes EIO, so a failure always has a
    // specific reason.
    if (m_failure.isEmpty())
        m_failure = fileErrorReason(errnum != 0 ? errnum : EIO);
}

bool SafeFile::open()
{
    errno = 0;
    if (m_file->open(QIODevice::WriteOnly))
        return true;
    int errnum = errno;
    if (errnum == 0) {
        // Qt refused before asking the system: say which of its checks failed.
        const QFileInfo target(m_path);
        if (target.isDir())
            errnum = EISDIR;
        else if (!target.absoluteDir().exists())
            errnum = ENOENT;
        else
            errnum = EACCES;
    }
    fail(errnum);
    return false;
}

bool SafeFile::write(const QByteArray& bytes)
{
    if (failed())
        return false;
    // A short write is recorded with the device's errno; fail() turns a 0 into EIO.
    if (m_file->write(bytes) != bytes.size())
        fail(m_file->writeErrno);
    return !failed();
}

QIODevice* SafeFile::device()
{
    return m_file.get();
}

bool SafeFile::commit()
{
    // Failures seen only on the device become the kept reason before any later step can record a
    // different one.
    if (m_file->writeErrno != 0)
        fail(m_file->writeErrno);
    // A commit without a successful open is reported as a file not open for writing.
    if (!failed() && !m_file->isOpen())
        fail(EBADF);
    if (!failed()) {
        errno = 0;
        // Flushing here, before QSaveFile::commit, lets writeData catch a failed flush of Qt's
        // buffer and report it.
        if (!m_file->flush())
            fail(m_file->writeErrno != 0 ? m_file->writeErrno : errno);
    }
    if (!failed()) {
        // Syncing before the rename keeps the target name from pointing at data that is not yet on
        // the disk.
        if (const int errnum = syncToDisk(m_file->handle()))
            fail(errnum);
    }
    if (failed()) {
        drop();
        return false;
    }
    errno = 0;
    // errno is cleared first, so a refused rename that sets no errno reaches fail() as 0 and is
    // reported as EIO.
    if (!m_file->commit()) {
        fail(errno);
        return false;
    }
    return true;
}

void SafeFile::drop()
{
    // The first failure stays known once the temporary file is gone.
    const int writeErrno = m_file->writeErrno;
    m_file->cancelWriting();
    // The fresh device for the same path lets later calls and the destructor work on a valid
    // object.
    m_file = std::make_unique<Device>(m_path);
    m_file->writeErrno = writeErrno;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    SafeFile file(path);
    // Stops at the first step that fails; failure() then holds the reason from that step.
    if (file.open() && file.write(bytes) && file.commit())
        return true;
    if (reason)
        *reason = file.failure();
    return false;
}

bool replaceFile(const QString& from, const QString& to, QString* reason)
{
#ifdef Q_OS_WIN
    const bool replaced =
        MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()),
                    reinterpret_cast<const wchar_t*>(to.utf16()), MOVEFILE_REPLACE_EXISTING);
    // MoveFileExW reports its errors through GetLastError, not errno, so every failure is given as
    // EACCES.
    const int errnum = replaced ? 0 : EACCES;
#else
    const bool replaced =
        std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    const int errnum = replaced ? 0 : errno;
#endif
    if (!replaced && reason)
        *reason = fileErrorReason(errnum);
    return replaced;
}

QString fileReadErrorReason(int errnum)
{
    // Permission errors get wording for reading; every other code uses the same messages as
    // writing.
    if (errnum == EACCES || errnum == EPERM)
        return u"sem permissão para ler este arquivo"_s;
    return fileErrorReason(errnum);
}

bool syncFile(const QString& path, QString* reason)
{
    QFile file(path);
    errno = 0;
    int errnum = 0;
    // An open that fails without setting errno is treated as a permission failure.
    if (!file.open(QIODevice::ReadWrite))
        errnum = errno != 0 ? errno : EACCES;
    else
        errnum = syncToDisk(file.handle());
    if (errnum != 0 && reason)
        *reason = fileErrorReason(errnum);
    return errnum == 0;
}

QString fileErrorReason(int errnum)
{
    // Each known code maps to a fixed Portuguese phrase; EDQUOT and ESTALE are left out where the
    // platform does not define them.
    switch (errnum) {
    case ENOSPC:
        return u"o disco está cheio"_s;
#ifdef EDQUOT
    case EDQUOT:
        return u"a cota de disco do usuário está esgotada"_s;
#endif
    case EFBIG:
        return u"o arquivo passa do tamanho que o sistema permite"_s;
    case EACCES:
    case EPERM:
        return u"sem permissão para gravar neste local"_s;
    case EROFS:
        return u"o disco é somente de leitura"_s;
    case ENOENT:
        return u"a pasta não existe"_s;
    case ENOTDIR:
        return u"uma parte do caminho não é uma pasta"_s;
    case EISDIR:
        return u"já existe uma pasta com esse nome"_s;
    case ENAMETOOLONG:
        return u"o nome do arquivo é longo demais"_s;
    case EMFILE:
    case ENFILE:
        return u"há arquivos abertos demais"_s;
    case EBUSY:
    case ETXTBSY:
        return u"o arquivo está em uso"_s;
    case EIO:
        return u"erro de leitura ou gravação no disco"_s;
    case EBADF:
        return u"o arquivo não está aberto para gravação"_s;
    case EEXIST:
        return u"já existe um arquivo com esse nome"_s;
    case ENOTEMPTY:
        return u"a pasta não está vazia"_s;
    case EXDEV:
        return u"o arquivo não pode ser movido para outro disco"_s;
    case EINVAL:
        return u"o sistema não aceita esse nome de arquivo"_s;
    case ELOOP:
        return u"o caminho dá voltas em atalhos demais"_s;
    case ENODEV:
    case ENXIO:
        return u"o disco não está disponível"_s;
    case ENOMEM:
        return u"não há memória suficiente"_s;
    case EINTR:
        return u"a operação foi interrompida"_s;
    case EAGAIN:
        return u"o arquivo está bloqueado por outro programa"_s;
#ifdef ESTALE
    case ESTALE:
        return u"a pasta de rede não está mais disponível"_s;
#endif
    case ETIMEDOUT:
        return u"o disco de rede não respondeu a tempo"_s;
    // A 0 comes from callers that pass on an errno that no step set.
    case 0:
        return u"o sistema não informou o motivo da falha"_s;
    default:
        // Never the system's own text: it would be in English, or in no language at all.
        return u"falha do sistema ao acessar o arquivo (código %1)"_s.arg(errnum);
    }
}
