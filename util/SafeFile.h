#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

// A file written whole or not at all. The bytes go to a temporary file beside
// the target; before that file takes the target's name, everything still
// buffered is flushed and checked and the data is synced to the disk. A
// failure anywhere (open, write, flush, sync, rename) leaves the old file as
// it was, removes the temporary one and is kept, with its reason, in
// failure(). Writers that stream (the PDF and PNG writers) write through
// device(); every failed or short write is seen there too.
class SafeFile {
public:
    explicit SafeFile(const QString& path);
    ~SafeFile(); // an uncommitted file is dropped
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    bool open();
    bool write(const QByteArray& bytes);
    QIODevice* device();
    // Flush, sync, then replace the target; false leaves the old file whole.
    bool commit();

    // Whether anything failed so far, a write through device() included.
    bool failed() const;
    // The reason of the first failure, in the operator's words ("o disco está cheio").
    QString failure() const;

private:
    class Device;
    void fail(int errnum);
    // Removes the temporary file at once; the target stays as it was.
    void drop();

    QString m_path;
    std::unique_ptr<Device> m_file;
    QString m_failure;
};

// Writes bytes as a whole file. On failure, *reason (when given) says why.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Gives the file at from the name to, replacing a file of that name in one
// step. On failure, *reason (when given) says why.
bool replaceFile(const QString& from, const QString& to, QString* reason = nullptr);

// Makes a whole file written by someone else (the toolkit's PDF printer)
// durable before it takes another's name. On failure, *reason (when given)
// says why.
bool syncFile(const QString& path, QString* reason = nullptr);

// The operator's words for a system error number of a file operation.
QString fileErrorReason(int errnum);
// The same for a file being read ("sem permissão para ler este arquivo").
QString fileReadErrorReason(int errnum);
