/*
 * Runs the demo FTP script under the system python3 with port 0 and no delay after failed logins,
 * collects its output in m_log, and takes the port from its "Listening on" line. commands() reads
 * any new output and picks out the lines the script logs for each command.
 */
#include "FtpServerProcess.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

FtpServerProcess::FtpServerProcess(const QString& root, bool readOnly)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral(QARN_DEMO_FTP_SCRIPT), u"--root"_s, root, u"--port"_s, u"0"_s,
                          u"--auth-failed-timeout"_s,           u"0"_s};
    if (readOnly)
        arguments << u"--read-only"_s;
    // Debian's own interpreter, where python3-pyftpdlib is installed.
    m_process.start(u"/usr/bin/python3"_s, arguments);
    const QRegularExpression where(u"Listening on 127\\.0\\.0\\.1:(\\d+)"_s);
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
        m_process.waitForReadyRead(100);
        readOutput();
        // Matching the whole accumulated log catches a line split across reads; the wait lasts up
        // to 20 s.
        if (const QRegularExpressionMatch m = where.match(m_log); m.hasMatch()) {
            m_port = quint16(m.captured(1).toUInt());
            break;
        }
    }
}

FtpServerProcess::~FtpServerProcess()
{
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
}

void FtpServerProcess::readOutput()
{
    m_log += QString::fromUtf8(m_process.readAll());
}

QStringList FtpServerProcess::commands()
{
    m_process.waitForReadyRead(50);
    readOutput();
    QStringList found;
    // Each call rescans the whole log, so earlier commands are returned again; the eight-character
    // "COMMAND " prefix is removed.
    for (const QString& line : m_log.split(u'\n')) {
        if (line.startsWith(u"COMMAND "_s))
            found << line.mid(8).trimmed();
    }
    return found;
}
