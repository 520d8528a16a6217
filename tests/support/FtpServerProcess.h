#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The demo platform's FTP endpoint (server/demo-ftp.py on Debian's pyftpdlib)
// on a free loopback port, storing into `root`. A refused login is answered
// at once.
class FtpServerProcess {
public:
    explicit FtpServerProcess(const QString& root, bool readOnly = false);
    ~FtpServerProcess();
    FtpServerProcess(const FtpServerProcess&) = delete;
    FtpServerProcess& operator=(const FtpServerProcess&) = delete;

    bool isRunning() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // The commands the server received so far, as it logs them ("USER x").
    QStringList commands();
    QString log() const { return m_log; }

private:
    void readOutput();

    QProcess m_process;
    quint16 m_port = 0;
    QString m_log;
};
