/*
 * Builds each write-failure scene in a temporary folder and arms it on the whole process: a zero
 * file size limit for FullDisk, and for ReadOnlyFolder a 0555 folder plus dropping the
 * capabilities that let root bypass permissions. disarm() restores exactly what arm() saved, and
 * the destructor calls it, so a test that fails part way still leaves the process able to write.
 * reason() gives the text the operator sees for the matching errno.
 */
#include "support/FileFaults.h"

#include "util/SafeFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#ifndef Q_OS_WIN
#include <csignal>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

#ifndef Q_OS_WIN
namespace {

// The capabilities that let root write where permissions forbid it.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// Calls capget or capset directly with a version 3 header and pid 0, meaning the caller; data[0]
// holds the lower 32 capability bits, which include all three overrides.
bool capabilities(__user_cap_data_struct (&data)[2], bool set)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace
#endif

FileFault::FileFault(Kind kind, const QString& subfolder)
    : m_kind(kind)
    , m_folder(QDir(m_dir.path()).filePath(kind == MissingFolder ? u"no-such-folder"_s : subfolder))
{
    if (kind != MissingFolder)
        QDir().mkpath(m_folder);
}

FileFault::~FileFault()
{
    disarm();
}

void FileFault::putOldFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QStringList FileFault::files() const
{
    return QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

#ifdef Q_OS_WIN

// Nothing to arm: the faults that need arming are never made here.
void FileFault::arm()
{
    m_armed = true;
}

void FileFault::disarm()
{
    m_armed = false;
}

const char* FileFault::unmade(Kind kind)
{
    switch (kind) {
    case FullDisk:
        return "a full disk is not made on Windows (no file size limit for a process)";
    case ReadOnlyFolder:
        return "a read-only folder is not made on Windows (a process cannot give up its right to write)";
    case MissingFolder:
        break;
    }
    return nullptr;
}

#else

void FileFault::arm()
{
    // A second arm would overwrite the saved limit and handler with the armed values, so it
    // returns at once.
    if (m_armed)
        return;
    m_armed = true;
    switch (m_kind) {
    case FullDisk: {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // process.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_savedLimit);
        rlimit none = m_savedLimit;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        break;
    }
    case ReadOnlyFolder: {
        ::chmod(QFile::encodeName(m_folder).constData(), 0555);
        __user_cap_data_struct data[2]{};
        if (capabilities(data, false)) {
            m_savedEffective = data[0].effective;
            // Only the effective set is cleared; the permitted bits stay, so disarm() can raise
            // them again.
            data[0].effective &= ~kOverrides;
            capabilities(data, true);
        }
        break;
    }
    case MissingFolder:
        break;
    }
}

void FileFault::disarm()
{
    if (!m_armed)
        return;
    m_armed = false;
    switch (m_kind) {
    // The order is the reverse of arm(): the limit is lifted before SIGXFSZ stops being ignored.
    case FullDisk:
        setrlimit(RLIMIT_FSIZE, &m_savedLimit);
        std::signal(SIGXFSZ, m_savedHandler);
        break;
    case ReadOnlyFolder: {
        __user_cap_data_struct data[2]{};
        if (capabilities(data, false)) {
            data[0].effective = m_savedEffective;
            capabilities(data, true);
        }
        ::chmod(QFile::encodeName(m_folder).constData(), 0755);
        break;
    }
    case MissingFolder:
        break;
    }
}

const char* FileFault::unmade(Kind)
{
    return nullptr;
}

#endif

// Maps each kind to the errno it produces and returns the message fileErrorReason builds for it.
QString FileFault::reason() const
{
    switch (m_kind) {
    case FullDisk:
        return fileErrorReason(EFBIG);
    case ReadOnlyFolder:
        return fileErrorReason(EACCES);
    case MissingFolder:
        return fileErrorReason(ENOENT);
    }
    return {};
}

const char* FileFault::name(Kind kind)
{
    switch (kind) {
    case FullDisk:
        return "full disk";
    case ReadOnlyFolder:
        return "read-only folder";
    case MissingFolder:
        return "missing folder";
    }
    return "";
}
