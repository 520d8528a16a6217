#include "DemoServerProcess.h"
#include "TestPlaces.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

DemoServerProcess::DemoServerProcess(int scale)
{
    const QString folder = m_dir.path();
    QDir().mkpath(folder + u"/pacotes"_s);
    QDir().mkpath(folder + u"/config"_s);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QStringLiteral(QARN_SERVER_EXECUTABLE),
                    {u"--port"_s, u"0"_s, u"--db"_s, folder + u"/demo.sqlite"_s, u"--scale"_s,
                     QString::number(scale), u"--pacotes"_s, folder + u"/pacotes"_s});
    const QRegularExpression where(u"127\\.0\\.0\\.1:(\\d+)"_s);
    QDeadlineTimer deadline(120000);
    // Waits at most 120 s; the port stays 0 if the server exits or never prints its address, which
    // isRunning() reports.
    while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
        m_process.waitForReadyRead(200);
        m_log += QString::fromLocal8Bit(m_process.readAll());
        if (const QRegularExpressionMatch m = where.match(m_log); m.hasMatch()) {
            m_port = quint16(m.captured(1).toUInt());
            break;
        }
    }
    QFile ini(folder + u"/config/Qarn.ini"_s);
    // Without a port no Qarn.ini is written, but the configuration home still moves to the folder.
    if (m_port && ini.open(QIODevice::WriteOnly))
        ini.write("[Servidor]\nHost=127.0.0.1:" + QByteArray::number(m_port) + "\n");
    qputenv(places::kConfigHome, QFile::encodeName(folder + u"/config"_s));
}

DemoServerProcess::~DemoServerProcess()
{
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
}
