#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The demo server on a free loopback port with a fresh sample database, and
// a Qarn.ini (in a temporary settings folder) that points the client at it.
class DemoServerProcess {
public:
    explicit DemoServerProcess(int scale = 1);
    ~DemoServerProcess();

    bool isRunning() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    QString folder() const { return m_dir.path(); }
    QString log() const { return m_log; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_log;
};
