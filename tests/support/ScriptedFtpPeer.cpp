#include "ScriptedFtpPeer.h"
#include "LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

} // namespace

ScriptedFtpPeer::ScriptedFtpPeer(Script script)
    : m_script(std::move(script))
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

void ScriptedFtpPeer::run()
{
    while (!m_stop) {
        if (!loopback::waitReadable(m_listen, 20))
            continue;
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            continue;
        ++m_connections;
        serve(fd);
        ::close(fd);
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

void ScriptedFtpPeer::receiveData(const QByteArray& portCommand)
{
    const QList<QByteArray> parts = portCommand.mid(5).split(',');
    if (parts.size() != 6)
        return;
    const QByteArray address = parts.mid(0, 4).join('.');
    const int port = parts.at(4).toInt() * 256 + parts.at(5).toInt();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(quint16(port));
    ::inet_pton(AF_INET, address.constData(), &sa.sin_addr);
    QByteArray data;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0) {
        while (!m_stop) {
            if (!loopback::waitReadable(fd, 20))
                continue;
            char buf[65536];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            data.append(buf, n);
        }
    }
    ::close(fd);
    const std::lock_guard lock(m_mutex);
    m_uploads.append(data);
}

void ScriptedFtpPeer::serve(int fd)
{
    sendAll(fd, m_script.greeting);
    QByteArray pending, line, lastPort;
    while (readLine(fd, pending, line)) {
        {
            const std::lock_guard lock(m_mutex);
            m_commands.append(line);
        }
        const QByteArray verb = line.left(line.indexOf(' ')).toUpper();
        if (verb == m_script.silentOn)
            continue;
        if (verb == "PORT")
            lastPort = line;
        sendAll(fd, m_script.replies.value(verb, "200 OK.\r\n"));
        const bool preliminary = m_script.replies.value(verb).startsWith('1');
        if (verb == "STOR" && preliminary && m_script.connectBack) {
            receiveData(lastPort);
            sendAll(fd, m_script.finalReply);
        }
        if (verb == "QUIT")
            return;
    }
}
