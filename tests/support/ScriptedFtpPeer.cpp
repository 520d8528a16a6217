#include "ScriptedFtpPeer.h"
#include "LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

void sendAll(int fd, const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.constData() + at, size_t(bytes.size() - at), MSG_NOSIGNAL);
        if (n <= 0)
            return;
        at += n;
    }
}

// The address and port of a PORT command; false when it has not six numbers.
bool portAddress(const QByteArray& portCommand, sockaddr_in& sa)
{
    const QList<QByteArray> parts = portCommand.mid(5).split(',');
    if (parts.size() != 6)
        return false;
    sa = sockaddr_in{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(quint16(parts.at(4).toInt() * 256 + parts.at(5).toInt()));
    return ::inet_pton(AF_INET, parts.mid(0, 4).join('.').constData(), &sa.sin_addr) == 1;
}

} // namespace

ScriptedFtpPeer::ScriptedFtpPeer(Script script)
    : ScriptedFtpPeer(QList<Script>{std::move(script)})
{
}

ScriptedFtpPeer::ScriptedFtpPeer(QList<Script> scripts)
    : m_scripts(std::move(scripts))
{
    m_listen = loopback::listen(m_port, 4);
    m_thread = std::thread([this] { run(); });
}

ScriptedFtpPeer::~ScriptedFtpPeer()
{
    m_stop = true;
    m_thread.join();
    ::close(m_listen);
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
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            continue;
        const int index = m_connections++;
        serve(fd, m_scripts.at(std::min<qsizetype>(index, m_scripts.size() - 1)));
        ::close(fd);
        ++m_finished;
    }
}

bool ScriptedFtpPeer::readLine(int fd, QByteArray& pending, QByteArray& line)
{
    while (!m_stop) {
        const qsizetype lf = pending.indexOf('\n');
        if (lf >= 0) {
            line = pending.left(lf);
            if (line.endsWith('\r'))
                line.chop(1);
            pending.remove(0, lf + 1);
            return true;
        }
        if (!loopback::waitReadable(fd, 20))
            continue;
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return false;
        pending.append(buf, n);
    }
    return false;
}

void ScriptedFtpPeer::receiveData(const QByteArray& portCommand, qint64 resetAfter)
{
    sockaddr_in sa{};
    if (!portAddress(portCommand, sa))
        return;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QByteArray data;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0) {
        while (!m_stop && (resetAfter < 0 || data.size() < resetAfter)) {
            if (!loopback::waitReadable(fd, 20))
                continue;
            char buf[65536];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            data.append(buf, n);
        }
    }
    if (resetAfter >= 0) {
        // No lingering: the close sends a reset.
        const linger hard{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    }
    ::close(fd);
    const std::lock_guard lock(m_mutex);
    m_uploads.append(data);
}

int ScriptedFtpPeer::intrude(const QByteArray& from, const QByteArray& portCommand)
{
    sockaddr_in to{};
    if (!portAddress(portCommand, to))
        return -1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from.constData(), &local.sin_addr);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void ScriptedFtpPeer::recordIntrusion(int fd, const QByteArray& from, const QByteArray& portCommand)
{
    Intrusion intrusion;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    while (fd >= 0 && !m_stop && Clock::now() < deadline) {
        if (!loopback::waitReadable(fd, 20))
            continue;
        char buf[65536];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) {
            intrusion.closed = true;
            break;
        }
        intrusion.received.append(buf, n);
    }
    if (fd >= 0)
        ::close(fd);
    // The same port at the intruder's own address: only a listener on every
    // address answers there.
    QByteArray elsewhere = portCommand;
    const QList<QByteArray> parts = portCommand.mid(5).split(',');
    if (parts.size() == 6)
        elsewhere = "PORT " + QByteArray(from).replace('.', ',') + ',' + parts.at(4) + ',' + parts.at(5);
    const int probe = intrude(from, elsewhere);
    intrusion.otherAddressAnswers = probe >= 0;
    if (probe >= 0)
        ::close(probe);
    const std::lock_guard lock(m_mutex);
    m_intrusions.append(intrusion);
}

void ScriptedFtpPeer::serve(int fd, const Script& script)
{
    sendAll(fd, script.greeting);
    QByteArray pending, line, lastPort;
    int intruder = -1;
    while (readLine(fd, pending, line)) {
        {
            const std::lock_guard lock(m_mutex);
            m_commands.append(line);
        }
        const QByteArray verb = line.left(line.indexOf(' ')).toUpper();
        if (verb == script.silentOn)
            continue;
        if (verb == "PORT") {
            lastPort = line;
            if (!script.intruderAddress.isEmpty()) {
                if (intruder >= 0)
                    ::close(intruder);
                intruder = intrude(script.intruderAddress, line);
            }
        }
        sendAll(fd, script.replies.value(verb, "200 OK.\r\n"));
        const bool preliminary = script.replies.value(verb).startsWith('1');
        if (verb == "STOR" && preliminary && script.connectBack) {
            if (!script.intruderAddress.isEmpty()) {
                recordIntrusion(intruder, script.intruderAddress, lastPort);
                intruder = -1;
            }
            receiveData(lastPort, script.resetAfter);
            sendAll(fd, script.finalReply);
        } else if (verb == "STOR" && preliminary && !script.replyWithoutData.isEmpty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            sendAll(fd, script.replyWithoutData);
        }
        if (verb == "QUIT" || verb == script.closeAfter)
            break;
    }
    if (intruder >= 0)
        ::close(intruder);
}
