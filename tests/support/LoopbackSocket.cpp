/*
 * Thin wrappers over BSD sockets and Winsock for tests that need raw TCP on 127.0.0.1. listen()
 * binds a port the system picks and reports it, and connectTo() can bind a local source address
 * first. The remaining functions wait, read, send, half-close or hard-close a descriptor. accept()
 * and connectTo() report failure as kNoSocket.
 */
#include "LoopbackSocket.h"

#ifdef Q_OS_WIN
#include <winsock2.h>

#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace loopback {
namespace {

#ifdef Q_OS_WIN
using Length = int;

Socket openStream()
{
    // Winsock counts its starts; this one is kept for the whole program.
    static const bool started = [] {
        WSADATA data;
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    Q_UNUSED(started);
    return ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
}
#else
using Length = socklen_t;

Socket openStream()
{
    // SOCK_CLOEXEC keeps the socket out of child processes, such as the servers the tests start.
    return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}
#endif

bool addressOf(const QByteArray& dotted, quint16 port, sockaddr_in& sa)
{
    sa = sockaddr_in{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    return ::inet_pton(AF_INET, dotted.constData(), &sa.sin_addr) == 1;
}

} // namespace

Socket listen(quint16& port, int backlog)
{
    const Socket s = openStream();
#ifndef Q_OS_WIN
    // Winsock's SO_REUSEADDR would let another socket take the port.
    const int one = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
#endif
    sockaddr_in sa{};
    // Port 0 lets the system choose a free port, and getsockname below reads it back into port.
    addressOf("127.0.0.1", 0, sa);
    ::bind(s, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    ::listen(s, backlog);
    Length length = sizeof sa;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&sa), &length);
    port = ntohs(sa.sin_port);
    return s;
}

Socket accept(Socket listener)
{
    // A failed accept gives -1 (INVALID_SOCKET on Winsock): kNoSocket.
    return ::accept(listener, nullptr, nullptr);
}

Socket connectTo(const QByteArray& address, quint16 port, const QByteArray& from)
{
    sockaddr_in to{};
    if (!addressOf(address, port, to))
        return kNoSocket;
    const Socket s = openStream();
    sockaddr_in local{};
    if ((!from.isEmpty() &&
         (!addressOf(from, 0, local) || ::bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)) ||
        ::connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(s);
        return kNoSocket;
    }
    return s;
}

bool waitReadable(Socket s, int ms)
{
#ifdef Q_OS_WIN
    fd_set read;
    FD_ZERO(&read);
    FD_SET(s, &read);
    // Splits milliseconds for select: 1500 ms becomes 1 s and 500000 µs.
    timeval limit{ms / 1000, (ms % 1000) * 1000};
    return ::select(0, &read, nullptr, nullptr, &limit) > 0;
#else
    pollfd p{s, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
#endif
}

bool receiveSome(Socket s, QByteArray& into, int ms)
{
    // A timeout returns true with nothing appended; false means an error or a peer that closed,
    // where recv gives 0.
    if (!waitReadable(s, ms))
        return true;
    char buf[65536];
    const auto n = ::recv(s, buf, int(sizeof buf), 0);
    if (n <= 0)
        return false;
    into.append(buf, n);
    return true;
}

qint64 send(Socket s, const char* data, qint64 size)
{
#ifdef Q_OS_WIN
    return ::send(s, data, int(size), 0);
#else
    // MSG_NOSIGNAL makes a send to a closed peer return an error instead of raising SIGPIPE.
    return ::send(s, data, size_t(size), MSG_NOSIGNAL);
#endif
}

void shutdownWrite(Socket s)
{
#ifdef Q_OS_WIN
    ::shutdown(s, SD_SEND);
#else
    ::shutdown(s, SHUT_WR);
#endif
}

void setNoDelay(Socket s)
{
    const int one = 1;
    ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
}

void resetOnClose(Socket s)
{
    // Linger on with a zero time makes close() send a reset and drop any unsent data.
    const linger hard{1, 0};
    ::setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&hard), sizeof hard);
}

void close(Socket s)
{
    if (s == kNoSocket)
        return;
#ifdef Q_OS_WIN
    ::closesocket(s);
#else
    ::close(s);
#endif
}

} // namespace loopback
