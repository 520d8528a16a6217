/*
 * Runs the scripted FTP server. The constructor opens the listener and starts a thread whose run
 * loop accepts one control connection at a time and hands it to serve with the matching script.
 * serve reads command lines, records each one under the mutex and answers from the script. A
 * preliminary STOR reply can lead to an intruder report, and then to a connection back to the last
 * PORT address, whose bytes become one upload. The destructor sets the stop flag, which the
 * thread's wait loops check between 20 ms waits, and joins the thread before closing the listener.
 */
#include "ScriptedFtpPeer.h"

#include <chrono>

namespace {

// Loops because one send may take only part of the bytes; a zero or negative count means the peer
// has gone, and the rest is dropped without a word.
void sendAll(loopback::Socket fd, const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 n = loopback::send(fd, bytes.constData() + at, bytes.size() - at);
        if (n <= 0)
            return;
        at += n;
    }
}

// The address and port of a PORT command; false when it has not six numbers.
bool portAddress(const QByteArray& portCommand, QByteArray& address, quint16& port)
{
    // mid(5) skips "PORT ", so "PORT 127,0,0,1,4,1" splits into six fields: four address parts and
    // two port bytes.
    const QList<QByteArray> parts = portCommand.mid(5).split(',');
    if (parts.size() != 6)
        return false;
    address = parts.mid(0, 4).join('.');
    // High byte times 256 plus low byte, so "4,1" gives 4*256+1 = 1025.
    port = quint16(parts.at(4).toInt() * 256 + parts.at(5).toInt());
    return true;
}

} // namespace

ScriptedFtpPeer::ScriptedFtpPeer(Script script)
    : ScriptedFtpPeer(QList<Script>{std::move(script)})
{
}

ScriptedFtpPeer::ScriptedFtpPeer(QList<Script> scripts)
    : m_scripts(std::move(scripts))
{
    // Backlog 4. The system picks the port and writes it into m_port before the thread starts, so
    // port() is usable as soon as the constructor returns.
    m_listen = loopback::listen(m_port, 4);
    m_thread = std::thread([this] { run(); });
}

ScriptedFtpPeer::~ScriptedFtpPeer()
{
    // Every wait loop on the thread checks this flag between short waits, so join can return even
    // while a connection is idle or silent.
    m_stop = true;
    m_thread.join();
    // The listener is closed only after the join, because run keeps waiting on it until then.
    loopback::close(m_listen);
}

QList<QByteArray> ScriptedFtpPeer::commands() const
{
    const std::lock_guard lock(m_mutex);
    return m_commands;
}

QList<QByteArray> ScriptedFtpPeer::uploads() const
{
    const std::lock_guard lock(m_mutex);
    return m_uploads;
}

QList<ScriptedFtpPeer::Intrusion> ScriptedFtpPeer::intrusions() const
{
    const std::lock_guard lock(m_mutex);
    return m_intrusions;
}

void ScriptedFtpPeer::run()
{
    while (!m_stop) {
        if (!loopback::waitReadable(m_listen, 20))
            continue;
        const loopback::Socket fd = loopback::accept(m_listen);
        if (fd == loopback::kNoSocket)
            continue;
        // Connection 0 plays script 0. Once the index passes the end, the last script is reused:
        // with two scripts, connections 1, 2 and 3 all play script 1.
        const int index = m_connections++;
        serve(fd, m_scripts.at(std::min<qsizetype>(index, m_scripts.size() - 1)));
        loopback::close(fd);
        // This is counted after the close, so finishedConnections covers only connections the peer
        // has already closed on its side.
        ++m_finished;
    }
}

bool ScriptedFtpPeer::readLine(loopback::Socket fd, QByteArray& pending, QByteArray& line)
{
    while (!m_stop) {
        // A complete line that is already buffered is returned before anything more is read, so
        // several commands that arrive in one segment come out one by one.
        const qsizetype lf = pending.indexOf('\n');
        if (lf >= 0) {
            line = pending.left(lf);
            // Both CR LF and a bare LF end a line.
            if (line.endsWith('\r'))
                line.chop(1);
            pending.remove(0, lf + 1);
            return true;
        }
        // False only when the stream has ended. A 20 ms wait with no data loops back so that
        // m_stop is checked again.
        if (!loopback::receiveSome(fd, pending, 20))
            return false;
    }
    // Reached only when stopping; serve treats this like the client closing.
    return false;
}

void ScriptedFtpPeer::receiveData(const QByteArray& portCommand, qint64 resetAfter)
{
    QByteArray address;
    quint16 port = 0;
    if (!portAddress(portCommand, address, port))
        return;
    const loopback::Socket fd = loopback::connectTo(address, port);
    QByteArray data;
    // With resetAfter < 0, reading goes on until the client closes the data connection. Otherwise
    // it stops once at least resetAfter bytes are in, and one read may take it past that count.
    while (fd != loopback::kNoSocket && !m_stop && (resetAfter < 0 || data.size() < resetAfter)) {
        if (!loopback::receiveSome(fd, data, 20))
            break;
    }
    // The client then sees the data connection reset rather than ended.
    if (resetAfter >= 0 && fd != loopback::kNoSocket)
        loopback::resetOnClose(fd);
    loopback::close(fd);
    // A refused connection back still records an empty upload; only a PORT without six numbers
    // records nothing.
    const std::lock_guard lock(m_mutex);
    m_uploads.append(data);
}

loopback::Socket ScriptedFtpPeer::connectToPort(const QByteArray& portCommand, const QByteArray& from)
{
    QByteArray address;
    quint16 port = 0;
    if (!portAddress(portCommand, address, port))
        return loopback::kNoSocket;
    return loopback::connectTo(address, port, from);
}

void ScriptedFtpPeer::recordIntrusion(loopback::Socket fd, const QByteArray& from,
                                      const QByteArray& portCommand)
{
    Intrusion intrusion;
    using Clock = std::chrono::steady_clock;
    // The client has up to 3 s to send on or close the intruding connection; closed is set only
    // when the stream ends within that time.
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    while (fd != loopback::kNoSocket && !m_stop && Clock::now() < deadline) {
        if (!loopback::receiveSome(fd, intrusion.received, 20)) {
            intrusion.closed = true;
            break;
        }
    }
    loopback::close(fd);
    // The same port at the intruder's own address: only a listener on every
    // address answers there.
    QByteArray address;
    quint16 port = 0;
    // The port comes from the PORT command and the address from `from`; a malformed command counts
    // as not answering.
    const loopback::Socket probe =
        portAddress(portCommand, address, port) ? loopback::connectTo(from, port, from) : loopback::kNoSocket;
    intrusion.otherAddressAnswers = probe != loopback::kNoSocket;
    loopback::close(probe);
    const std::lock_guard lock(m_mutex);
    m_intrusions.append(intrusion);
}

void ScriptedFtpPeer::serve(loopback::Socket fd, const Script& script)
{
    // The greeting goes out before any command is read.
    sendAll(fd, script.greeting);
    QByteArray pending, line, lastPort;
    // At most one intruder connection is open at a time: each PORT closes the previous one before
    // connecting again.
    loopback::Socket intruder = loopback::kNoSocket;
    while (readLine(fd, pending, line)) {
        {
            const std::lock_guard lock(m_mutex);
            // Recorded before any other check, so even a verb the peer never answers appears in
            // commands().
            m_commands.append(line);
        }
        // The verb is the text before the first space, in upper case, so "stor file" and "STOR
        // file" are handled the same way.
        const QByteArray verb = line.left(line.indexOf(' ')).toUpper();
        // The command is recorded but gets no reply, and the loop reads the next line, so the
        // client is left waiting on an open connection.
        if (verb == script.silentOn)
            continue;
        if (verb == "PORT") {
            // Kept for the next STOR's connection back, whether or not an intruder is scripted.
            lastPort = line;
            if (!script.intruderAddress.isEmpty()) {
                loopback::close(intruder);
                intruder = connectToPort(line, script.intruderAddress);
            }
        }
        sendAll(fd, script.replies.value(verb, "200 OK.\r\n"));
        // Preliminary only when the script's own reply starts with 1 (as 150). The default 200
        // reply for an unlisted verb never counts, because value() then gives an empty array.
        const bool preliminary = script.replies.value(verb).startsWith('1');
        if (verb == "STOR" && preliminary && script.connectBack) {
            if (!script.intruderAddress.isEmpty()) {
                // The intruder is read and reported, waiting up to 3 s, before the server's own
                // connection back. recordIntrusion closes the socket, so the local handle is
                // cleared.
                recordIntrusion(intruder, script.intruderAddress, lastPort);
                intruder = loopback::kNoSocket;
            }
            receiveData(lastPort, script.resetAfter);
            // The final reply comes only after the data connection has ended or been reset.
            sendAll(fd, script.finalReply);
        } else if (verb == "STOR" && preliminary && !script.replyWithoutData.isEmpty()) {
            // The pause lets the client start waiting for the data connection before this reply
            // arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            sendAll(fd, script.replyWithoutData);
        }
        // closeAfter ends the connection only after its reply and any data transfer above.
        if (verb == "QUIT" || verb == script.closeAfter)
            break;
    }
    // Closes an intruder that was left open by a PORT with no STOR after it.
    loopback::close(intruder);
}
