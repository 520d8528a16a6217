#pragma once

#include "support/LoopbackSocket.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <atomic>
#include <mutex>
#include <thread>

// A loopback FTP server on its own thread that plays a script, for what a
// real server does not do on demand: odd greetings, refusals, silence, a
// server that never connects back, final replies after the data, a closed
// control connection, a reset data connection, an intruder on the data port.
// One connection at a time; connection n plays the n-th script, the last one
// again for any later connection.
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
        QByteArray silentOn;   // a verb the peer never answers (the connection stays open)
        QByteArray closeAfter; // a verb after whose reply (and data) the peer closes the connection
        // Without connectBack: a reply that comes a moment after the STOR
        // reply, while the client waits for the data connection.
        QByteArray replyWithoutData;
        // With connectBack: the data connection is reset (not closed) once
        // this many bytes have arrived; the final reply follows.
        qint64 resetAfter = -1;
        // An address of this host (not 127.0.0.1) from which, right after
        // PORT, a connection reaches the data port before the server's own.
        QByteArray intruderAddress;
    };
    // What the intruder of one upload got.
    struct Intrusion {
        QByteArray received;
        bool closed = false;              // the client closed it (within a few seconds)
        bool otherAddressAnswers = false; // the data port also answered at the intruder's address
    };

    explicit ScriptedFtpPeer(Script script);
    explicit ScriptedFtpPeer(QList<Script> scripts);
    ~ScriptedFtpPeer();
    ScriptedFtpPeer(const ScriptedFtpPeer&) = delete;
    ScriptedFtpPeer& operator=(const ScriptedFtpPeer&) = delete;

    quint16 port() const { return m_port; }
    // Every command line received, without its CR LF, over all connections.
    QList<QByteArray> commands() const;
    // The bytes of each data connection.
    QList<QByteArray> uploads() const;
    QList<Intrusion> intrusions() const;
    int connections() const { return m_connections; }
    // Control connections the peer has closed on its side.
    int finishedConnections() const { return m_finished; }

    // A connection to the address of a PORT command, made from the local
    // address `from` when one is given; kNoSocket when it was refused or the
    // command has not six numbers.
    static loopback::Socket connectToPort(const QByteArray& portCommand, const QByteArray& from = {});

private:
    void run();
    void serve(loopback::Socket fd, const Script& script);
    // Reads one line (without CR LF) or gives false when the client closed.
    bool readLine(loopback::Socket fd, QByteArray& pending, QByteArray& line);
    void receiveData(const QByteArray& portCommand, qint64 resetAfter);
    void recordIntrusion(loopback::Socket fd, const QByteArray& from, const QByteArray& portCommand);

    QList<Script> m_scripts;
    loopback::Socket m_listen = loopback::kNoSocket;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::atomic<int> m_finished{0};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_commands;
    QList<QByteArray> m_uploads;
    QList<Intrusion> m_intrusions;
    std::thread m_thread;
};
