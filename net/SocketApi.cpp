/*
 * Gathers the platform socket calls behind one interface whose error results are the socket error
 * table's codes: Winsock's own on Windows, errno mapped through sockerr::fromErrno elsewhere.
 * Sockets are non-blocking from the start. A caller starts a connect, waits with waitWritable,
 * reads connectError, and then moves data with sendSome and receiveSome, which report would-block
 * as a negative code instead of waiting. One private waitSockets routine per platform serves all
 * three wait functions. A name lookup runs on a detached thread that shares a reference-counted
 * state with its Lookup object through a mutex and condition variable. Winsock is started lazily,
 * once, by openStream or by the lookup thread.
 */
#include "net/SocketApi.h"
#include "net/SockError.h"

#include <QStringList>

#ifdef Q_OS_WIN
// Winsock's headers come first, in this order.
#include <winsock2.h>

#include <ws2tcpip.h>

#include <mstcpip.h>
#include <windows.h>
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace sockapi {
namespace {

#ifdef Q_OS_WIN

// Winsock's codes are the table's own.
int lastError()
{
    // Winsock reports errors per thread through WSAGetLastError, not errno.
    return ::WSAGetLastError();
}

bool interrupted()
{
    return ::WSAGetLastError() == WSAEINTR;
}

bool wouldBlock()
{
    return ::WSAGetLastError() == WSAEWOULDBLOCK;
}

// Winsock is started once for the whole program, before the first socket or
// lookup, and left running until the program ends.
bool ensureStarted(int& error)
{
    // A function-local static runs WSAStartup exactly once, even with concurrent callers. A failed
    // start-up is never retried, and every later call returns the same code.
    static const int started = [] {
        WSADATA data;
        return ::WSAStartup(MAKEWORD(2, 2), &data);
    }();
    error = started;
    return started == 0;
}

bool makeNonBlocking(Handle h)
{
    // Sockets are inheritable by default; a program the client starts must
    // not keep its connections open.
    ::SetHandleInformation(reinterpret_cast<HANDLE>(h), HANDLE_FLAG_INHERIT, 0);
    u_long on = 1;
    // FIONBIO with a non-zero value switches the socket to non-blocking mode.
    return ::ioctlsocket(h, FIONBIO, &on) == 0;
}

using Length = int;
using Chunk = int;

Chunk chunkOf(qsizetype size)
{
    // Winsock's send and recv take an int length, so a larger request is capped at INT_MAX and the
    // caller sees a short transfer.
    return Chunk(std::min<qsizetype>(size, INT_MAX));
}

// select() rather than WSAPoll(), which on some Windows versions never
// reports a refused connection. A failed connection shows in the exception
// set; it counts as ready, and connectError() tells what happened.
Ready waitSockets(Handle first, Handle other, bool forWrite, int timeoutMs, int& error, bool& second)
{
    fd_set ready;
    fd_set failed;
    FD_ZERO(&ready);
    FD_ZERO(&failed);
    FD_SET(first, &ready);
    // Only the first socket is in the exception set, so only its connect failure is reported
    // through it.
    FD_SET(first, &failed);
    if (other != kNoHandle)
        FD_SET(other, &ready);
    // Example: 2500 ms becomes 2 s and 500000 µs; a negative time-out passes a null pointer
    // instead, and select then waits without bound.
    timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    const int n = ::select(0, forWrite ? nullptr : &ready, forWrite ? &ready : nullptr, &failed,
                           timeoutMs < 0 ? nullptr : &limit);
    if (n > 0) {
        // second is true only when the first socket is in neither set, so when both are ready the
        // first one wins.
        second = other != kNoHandle && !FD_ISSET(first, &ready) && !FD_ISSET(first, &failed);
        return Ready::Yes;
    }
    if (n == 0)
        return Ready::No;
    error = lastError();
    return Ready::Failed;
}

#else

int lastError()
{
    return sockerr::fromErrno(errno);
}

bool interrupted()
{
    return errno == EINTR;
}

bool wouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

bool makeNonBlocking(Handle fd)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

using Length = socklen_t;
using Chunk = size_t;

Chunk chunkOf(qsizetype size)
{
    return Chunk(size);
}

Ready waitSockets(Handle first, Handle other, bool forWrite, int timeoutMs, int& error, bool& second)
{
    const short events = forWrite ? POLLOUT : POLLIN;
    // Without a second socket, poll is given a count of 1, so the second entry is never examined.
    pollfd p[2] = {{first, events, 0}, {other, events, 0}};
    for (;;) {
        const int n = ::poll(p, other == kNoHandle ? 1 : 2, timeoutMs < 0 ? -1 : timeoutMs);
        if (n > 0) {
            // With no readiness on the first entry, the event came from the second.
            second = other != kNoHandle && p[0].revents == 0;
            return Ready::Yes;
        }
        if (n == 0)
            return Ready::No;
        // After an interrupting signal, the wait starts again with the same time-out.
        if (errno != EINTR) {
            error = lastError();
            return Ready::Failed;
        }
    }
}

#endif

sockaddr_in toSockaddr(quint32 address, quint16 port)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(address);
    sa.sin_port = htons(port);
    return sa;
}

} // namespace

Handle openStream(int& error)
{
#ifdef Q_OS_WIN
    // Winsock is started here as well, so a socket can be opened before any lookup; a failed
    // start-up leaves its code in error.
    if (!ensureStarted(error))
        return kNoHandle;
    const Handle fd = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
#else
    // SOCK_CLOEXEC keeps the socket out of programs started with exec, as clearing the inherit
    // flag does on Windows.
    const Handle fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
#endif
    if (fd == kNoHandle) {
        error = lastError();
        return kNoHandle;
    }
    if (!makeNonBlocking(fd)) {
        error = lastError();
        // The socket is closed before returning, so a failed set-up leaves no open handle.
        closeHandle(fd);
        return kNoHandle;
    }
    // Requests are a few short writes; sending them at once saves a round trip.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
    // A request may wait without a time-out; keep-alive probes let a peer that
    // vanished without closing (a dropped link, a dead host) end that wait
    // with an error after a few minutes instead of never.
    const int idleSeconds = 60;
    const int intervalSeconds = 15;
#ifdef Q_OS_WIN
    tcp_keepalive keepAlive{1, ULONG(idleSeconds * 1000), ULONG(intervalSeconds * 1000)};
    DWORD returned = 0;
    ::WSAIoctl(fd, SIO_KEEPALIVE_VALS, &keepAlive, sizeof keepAlive, nullptr, 0, &returned, nullptr, nullptr);
#else
    // With 8 probes 15 s apart after 60 s idle, a vanished peer is reported after about 60 + 8 ×
    // 15 = 180 s.
    const int probes = 8;
    ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &one, sizeof one);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idleSeconds, sizeof idleSeconds);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &intervalSeconds, sizeof intervalSeconds);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
#endif
    // The results of the option calls are not checked; the socket is returned without them if they
    // fail.
    return fd;
}

int closeHandle(Handle h)
{
#ifdef Q_OS_WIN
    return ::closesocket(h) == 0 ? 0 : lastError();
#else
    return ::close(h) == 0 ? 0 : lastError();
#endif
}

int startConnect(Handle h, quint32 address, quint16 port)
{
    const sockaddr_in sa = toSockaddr(address, port);
    while (::connect(h, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0) {
        if (interrupted())
            continue;
#ifdef Q_OS_WIN
        // A non-blocking connect under way is "would block" on Winsock.
        const bool underWay = wouldBlock() || ::WSAGetLastError() == WSAEINPROGRESS;
#else
        const bool underWay = errno == EINPROGRESS;
#endif
        // A connect still under way reads as kInProgress on both platforms, so callers need no
        // platform check.
        return underWay ? int(sockerr::kInProgress) : lastError();
    }
    return 0;
}

int connectError(Handle h)
{
    int err = 0;
    Length len = sizeof err;
    // SO_ERROR holds the result of the finished non-blocking connect.
    if (::getsockopt(h, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&err), &len) != 0)
        return lastError();
#ifdef Q_OS_WIN
    return err;
#else
    // On Linux the stored value is an errno number and is mapped; Winsock already stores a table
    // code.
    return err == 0 ? 0 : sockerr::fromErrno(err);
#endif
}

Ready waitReadable(Handle h, int timeoutMs, int& error)
{
    bool second = false;
    return waitSockets(h, kNoHandle, false, timeoutMs, error, second);
}

Ready waitWritable(Handle h, int timeoutMs, int& error)
{
    bool second = false;
    return waitSockets(h, kNoHandle, true, timeoutMs, error, second);
}

Ready waitReadableEither(Handle first, Handle other, int timeoutMs, int& error, bool& second)
{
    return waitSockets(first, other, false, timeoutMs, error, second);
}

qsizetype sendSome(Handle h, const char* data, qsizetype size)
{
#ifdef Q_OS_WIN
    const int flags = 0; // Winsock raises no signal
#else
    const int flags = MSG_NOSIGNAL;
#endif
    for (;;) {
        // The count may be shorter than size; the caller sends the rest.
        const auto n = ::send(h, data, chunkOf(size), flags);
        if (n >= 0)
            return n;
        if (interrupted())
            continue;
        // -kWouldBlock tells the caller to wait with waitWritable and try again.
        if (wouldBlock())
            return -sockerr::kWouldBlock;
        return -lastError();
    }
}

qsizetype receiveSome(Handle h, char* data, qsizetype size)
{
    for (;;) {
        // A return of 0 means the peer closed the connection, not that no data is waiting; that
        // case is -kWouldBlock.
        const auto n = ::recv(h, data, chunkOf(size), 0);
        if (n >= 0)
            return n;
        if (interrupted())
            continue;
        if (wouldBlock())
            return -sockerr::kWouldBlock;
        return -lastError();
    }
}

int listenOn(Handle h, quint32 address, int backlog)
{
    // Port 0 lets the system pick a port; localAddress reads back which one it chose.
    const sockaddr_in sa = toSockaddr(address, 0);
    if (::bind(h, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0)
        return lastError();
    if (::listen(h, backlog) != 0)
        return lastError();
    return 0;
}

Handle acceptOne(Handle h, int& error, quint32& peerAddress)
{
    for (;;) {
        sockaddr_in peer{};
        Length len = sizeof peer;
#ifdef Q_OS_WIN
        const Handle fd = ::accept(h, reinterpret_cast<sockaddr*>(&peer), &len);
        // Winsock's accept takes no flags, so the new socket is made non-blocking in a separate
        // call; accept4 does both in one call elsewhere.
        if (fd != kNoHandle && !makeNonBlocking(fd)) {
            error = lastError();
            closeHandle(fd);
            return kNoHandle;
        }
#else
        const Handle fd =
            ::accept4(h, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
#endif
        if (fd != kNoHandle) {
            // A peer of another address family is reported as address 0.
            peerAddress = peer.sin_family == AF_INET ? ntohl(peer.sin_addr.s_addr) : 0;
            return fd;
        }
        if (interrupted())
            continue;
        error = wouldBlock() ? int(sockerr::kWouldBlock) : lastError();
        return kNoHandle;
    }
}

int localAddress(Handle h, quint32& address, quint16& port)
{
    sockaddr_in sa{};
    Length len = sizeof sa;
    if (::getsockname(h, reinterpret_cast<sockaddr*>(&sa), &len) != 0)
        return lastError();
    address = ntohl(sa.sin_addr.s_addr);
    port = ntohs(sa.sin_port);
    return 0;
}

bool parseDotted(const QString& text, quint32& address)
{
    // Four decimal parts of at most three digits, each up to 255.
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    quint32 value = 0;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        // The digit check means signs and blanks never reach toUInt.
        for (QChar c : part) {
            if (c < u'0' || c > u'9')
                return false;
        }
        const uint n = part.toUInt();
        if (n > 255)
            return false;
        // Parts come most significant first, each shifting the earlier ones up a byte.
        value = (value << 8) | n;
    }
    address = value;
    return true;
}

QString dottedText(quint32 address)
{
    // The reverse of parseDotted: the most significant byte is written first.
    return QString::number(address >> 24) + u'.' + QString::number((address >> 16) & 0xFF) + u'.' +
           QString::number((address >> 8) & 0xFF) + u'.' + QString::number(address & 0xFF);
}

// Shared by a Lookup and its thread; every field is read or written under mutex, and done tells
// that error and address are final.
struct Lookup::State {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    int error = 0;
    quint32 address = 0;
};

namespace {

// The first IPv4 address of a name: 0 and the address, or the lookup's error.
int resolve(const QByteArray& name, quint32& address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    const int rc = ::getaddrinfo(name.constData(), nullptr, &hints, &result);
    // A getaddrinfo failure code is returned as is, and there is nothing to free then.
    if (rc != 0)
        return rc;
    int error = 11001; // no IPv4 address in the answer
    for (const addrinfo* ai = result; ai; ai = ai->ai_next) {
        // The first IPv4 entry wins; later ones are ignored.
        if (ai->ai_family == AF_INET) {
            address = ntohl(reinterpret_cast<const sockaddr_in*>(ai->ai_addr)->sin_addr.s_addr);
            error = 0;
            break;
        }
    }
    ::freeaddrinfo(result);
    return error;
}

} // namespace

Lookup::Lookup(const QByteArray& name)
    : m_state(std::make_shared<State>())
{
    // The thread holds its own reference, so a waiter that gives up (time-out,
    // cancel) never blocks on a slow resolver.
    std::thread([state = m_state, name] {
        int error = 0;
        quint32 address = 0;
#ifdef Q_OS_WIN
        // On Windows a failed start-up skips the resolve and reports the start-up code.
        if (ensureStarted(error))
#endif
            error = resolve(name, address);
        // Both results are written under the lock, with done set and waiters notified last, so a
        // woken waiter sees both.
        const std::lock_guard lock(state->mutex);
        state->error = error;
        state->address = address;
        state->done = true;
        state->cv.notify_all();
    }).detach();
}

bool Lookup::waitFor(int ms)
{
    std::unique_lock lock(m_state->mutex);
    if (ms < 0) {
        // A negative ms waits until done; the predicate also guards against spurious wakeups.
        m_state->cv.wait(lock, [this] { return m_state->done; });
        return true;
    }
    // With a predicate, wait_for returns done's final value, so a result that arrives just as time
    // runs out still counts.
    return m_state->cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_state->done; });
}

int Lookup::error() const
{
    // Each accessor locks because the helper thread writes these fields.
    const std::lock_guard lock(m_state->mutex);
    return m_state->error;
}

quint32 Lookup::address() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->address;
}

void preferLargePages(void* data, qsizetype size)
{
#ifdef MADV_HUGEPAGE
    // Large pages of 2 MiB are assumed; buffers under 8 MiB are left alone.
    constexpr quintptr kLarge = 2 * 1024 * 1024;
    if (size < qsizetype(4 * kLarge))
        return;
    // Only whole aligned 2 MiB blocks inside the buffer are advised. Example: data at 0x1000 with
    // 9 MiB gives begin 0x200000 and end 0x800000, which is 6 MiB.
    const quintptr begin = (quintptr(data) + kLarge - 1) & ~(kLarge - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(kLarge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

// The setsockopt result is ignored, since the mark is only a hint.
void setReceiveLowWater(Handle h, int bytes)
{
#ifdef Q_OS_WIN
    // Winsock takes no receive low-water mark.
    Q_UNUSED(h);
    Q_UNUSED(bytes);
#else
    ::setsockopt(h, SOL_SOCKET, SO_RCVLOWAT, &bytes, sizeof bytes);
#endif
}

} // namespace sockapi
