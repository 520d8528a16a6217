#pragma once

#include "support/LoopbackSocket.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <mutex>
#include <thread>

// A loopback TCP peer on its own thread that plays one scripted reply per
// connection (the last one again for any further connection). It records
// what each connection sent up to the blank line that ends an HTTP request.
// "{PORT}" in a reply stands for the peer's own port.
class ScriptedPeer {
public:
    struct Reply {
        QByteArray bytes;
        int chunkSize = 0;    // 0: all at once
        int chunkDelayMs = 0; // pause after each chunk
        bool silent = false;  // accept, read, never answer, keep the connection open
        bool readRequest = true;
        bool keepOpen = false; // after the reply, wait for the client to close
        int repeat = 1;        // the bytes are sent this many times in a row; 0: until the client closes
    };

    explicit ScriptedPeer(QList<Reply> replies);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    quint16 port() const { return m_port; }
    QList<QByteArray> requests() const;
    int connections() const { return m_connections; }

    // The bytes as they are, all at once.
    static Reply raw(const QByteArray& bytes)
    {
        Reply r;
        r.bytes = bytes;
        return r;
    }
    static Reply http(int status, const QByteArray& reason, const QByteArray& body,
                      const QByteArray& extraHeaders = {});
    // A port with nothing listening on it.
    static quint16 closedPort();

private:
    void run();
    void serve(loopback::Socket fd, const Reply& reply);
    QByteArray readRequest(loopback::Socket fd);

    QList<Reply> m_replies;
    loopback::Socket m_listen = loopback::kNoSocket;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_requests;
    std::thread m_thread;
};
