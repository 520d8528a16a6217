#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// This process's memory as the system counts it, in bytes; 0 where
// /proc/self/status cannot be read.
namespace processmemory {

// A "Name:   1234 kB" field of /proc/self/status.
inline qint64 statusField(const QByteArray& name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// The peak resident memory so far.
inline qint64 peak()
{
    return statusField("VmHWM:");
}

// The resident memory now.
inline qint64 current()
{
    return statusField("VmRSS:");
}

} // namespace processmemory
