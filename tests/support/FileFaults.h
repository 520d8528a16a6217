#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

// Real write failures without mounting anything, for the tables of every
// writer: a full disk (a file size limit on the process: the system answers
// EFBIG where a full disk answers ENOSPC), a folder without write permission
// (root too obeys it while the fault is armed), and a folder that is not
// there. Each scene holds an old file whose bytes the failed write must keep.
// Windows has neither a file size limit for a process nor a way for it to
// take away its own right to write: there, only the missing folder is made,
// and a test of another fault skips (QARN_SKIP_UNMADE_FAULT).
class FileFault {
public:
    enum Kind { FullDisk, ReadOnlyFolder, MissingFolder };

    // The scene's folder is `subfolder` of a new temporary folder (for
    // MissingFolder, a folder there that is never made).
    explicit FileFault(Kind kind, const QString& subfolder = {});
    ~FileFault(); // disarms
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;

    // The temporary folder that holds the scene, for the places of the client's files (support/TestPlaces.h).
    QString root() const { return m_dir.path(); }
    QString folder() const { return m_folder; }
    // Where the writer writes: in the scene's folder.
    QString path(const QString& name) const { return m_folder + u'/' + name; }
    // Puts an old file there, before arming (not for MissingFolder).
    void putOldFile(const QString& name, const QByteArray& bytes) const;
    // The file names in the scene's folder, hidden ones included.
    QStringList files() const;

    void arm();
    void disarm();

    // What the operator is told of this failure.
    QString reason() const;

    static const char* name(Kind kind);
    // Why the fault cannot be made on this system; null when it can.
    static const char* unmade(Kind kind);

private:
    Kind m_kind;
    QTemporaryDir m_dir;
    QString m_folder;
    bool m_armed = false;
#ifndef Q_OS_WIN
    rlimit m_savedLimit{};
    void (*m_savedHandler)(int) = nullptr;
    unsigned m_savedEffective = 0;
#endif
};

// Skips the running test when the fault of that kind cannot be made here.
#define QARN_SKIP_UNMADE_FAULT(kind)                                                                         \
    do {                                                                                                     \
        if (const char* why = FileFault::unmade(kind))                                                       \
            QSKIP(why);                                                                                      \
    } while (false)
