#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

#include <atomic>
#include <mutex>
#include <thread>

// A loopback FTP server on its own thread that plays a script, for what a
// real server does not do on demand: odd greetings, refusals, silence, a
// server that never connects back, final replies after the data. One
// connection at a time; every connection plays the same script.
class ScriptedFtpPeer {
public:
    struct Script {
        QByteArray greeting = "220 Scripted peer ready.\r\n";
        // Replies by command verb (upper case); a verb not listed gets
        // "200 OK.". QUIT closes the connection after its reply.
        QHash<QByteArray, QByteArray> replies{{"USER", "331 Password required.\r\n"},
                                              {"PASS", "230 Logged in.\r\n"},
                                              {"STOR", "150 Opening data connection.\r\n"},
                                              {"QUIT", "221 Goodbye.\r\n"}};
        bool connectBack = true; // after the STOR reply, connect to the PORT address
        QByteArray finalReply = "226 Transfer complete.\r\n";
        QByteArray silentOn; // a verb the peer never answers (the connection stays open)
    };

    explicit ScriptedFtpPeer(Script script);
    ~ScriptedFtpPeer();
    ScriptedFtpPeer(const ScriptedFtpPeer&) = delete;
    ScriptedFtpPeer& operator=(const ScriptedFtpPeer&) = delete;

    quint16 port() const { return m_port; }
    // Every command line received, without its CR LF, over all connections.
    QList<QByteArray> commands() const;
    // The bytes of each data connection.
    QList<QByteArray> uploads() const;
    int connections() const { return m_connections; }

private:
    void run();
    void serve(int fd);
    // Reads one line (without CR LF) or gives false when the client closed.
    bool readLine(int fd, QByteArray& pending, QByteArray& line);
    void receiveData(const QByteArray& portCommand);

    Script m_script;
    int m_listen = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_commands;
    QList<QByteArray> m_uploads;
    std::thread m_thread;
};
