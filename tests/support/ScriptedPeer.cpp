/*
 * Runs the scripted TCP peer. A thread accepts connections one at a time, and serve plays the
 * reply for that connection's index, or the last reply for any later connection. Requests are
 * collected under the mutex for requests(). The destructor ends every 20 ms wait loop through
 * m_stop and then joins the thread.
 */
#include "ScriptedPeer.h"
#include "LoopbackSocket.h"

#include <chrono>

ScriptedPeer::ScriptedPeer(QList<Reply> replies)
    : m_replies(std::move(replies))
{
    m_listen = loopback::listen(m_port);
    m_thread = std::thread([this] { run(); });
}

ScriptedPeer::~ScriptedPeer()
{
    m_stop = true;
    m_thread.join();
    loopback::close(m_listen);
}

QList<QByteArray> ScriptedPeer::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

ScriptedPeer::Reply ScriptedPeer::http(int status, const QByteArray& reason, const QByteArray& body,
                                       const QByteArray& extraHeaders)
{
    Reply r;
    // extraHeaders are placed as they are before Content-Length, so each header in them must end
    // with CR LF.
    r.bytes = "HTTP/1.0 " + QByteArray::number(status) + ' ' + reason + "\r\n" + extraHeaders +
              "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    return r;
}

quint16 ScriptedPeer::closedPort()
{
    quint16 port = 0;
    // Listens on a port the system picks and closes it at once, leaving nothing listening on the
    // returned port.
    loopback::close(loopback::listen(port));
    return port;
}

void ScriptedPeer::run()
{
    while (!m_stop) {
        if (!loopback::waitReadable(m_listen, 20))
            continue;
        const loopback::Socket fd = loopback::accept(m_listen);
        if (fd == loopback::kNoSocket)
            continue;
        const int index = m_connections++;
        // With an empty list, value() gives a default Reply instead of failing.
        Reply reply = m_replies.value(std::min<qsizetype>(index, m_replies.size() - 1));
        // {PORT} is replaced in a copy for each connection, so the stored reply keeps the
        // placeholder.
        reply.bytes.replace("{PORT}", QByteArray::number(m_port));
        serve(fd, reply);
        loopback::close(fd);
    }
}

QByteArray ScriptedPeer::readRequest(loopback::Socket fd)
{
    QByteArray got;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Stops at the blank line that ends the headers, after 5 s, or when the client closes; no body
    // is waited for.
    while (!got.contains("\r\n\r\n") && std::chrono::steady_clock::now() < until && !m_stop) {
        if (!loopback::receiveSome(fd, got, 20))
            break;
    }
    return got;
}

void ScriptedPeer::serve(loopback::Socket fd, const Reply& reply)
{
    if (reply.readRequest) {
        const QByteArray request = readRequest(fd);
        const std::lock_guard lock(m_mutex);
        m_requests.append(request);
    }
    if (reply.silent) {
        // Keeps the connection open without answering until the destructor sets m_stop.
        while (!m_stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return;
    }
    loopback::setNoDelay(fd);
    // chunkSize 0 sends the whole reply in one piece; taking the max with 1 keeps the step
    // positive for an empty reply.
    const qsizetype step = reply.chunkSize > 0 ? reply.chunkSize : std::max<qsizetype>(reply.bytes.size(), 1);
    // With repeat 0, sending goes on until a send fails or the peer stops.
    for (int sent = 0; (reply.repeat == 0 || sent < reply.repeat) && !m_stop; ++sent) {
        for (qsizetype at = 0; at < reply.bytes.size() && !m_stop; at += step) {
            const qsizetype n = std::min(step, reply.bytes.size() - at);
            if (loopback::send(fd, reply.bytes.constData() + at, n) < 0)
                return; // the client has gone
            if (reply.chunkDelayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(reply.chunkDelayMs));
        }
    }
    if (!reply.keepOpen)
        loopback::shutdownWrite(fd);
    // Read whatever the client still sends until it closes: closing with
    // unread input would reset the connection and lose the reply.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(reply.keepOpen ? 30 : 5);
    QByteArray unread; // read and dropped
    while (!m_stop && std::chrono::steady_clock::now() < until) {
        unread.clear();
        if (!loopback::receiveSome(fd, unread, 20))
            break;
    }
}
