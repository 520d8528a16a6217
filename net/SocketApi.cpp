#include "net/SocketApi.h"
#include "net/SockError.h"

#include <QStringList>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace sockapi {
namespace {

int lastError()
{
    return sockerr::fromErrno(errno);
}

bool makeNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

sockaddr_in toSockaddr(quint32 address, quint16 port)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(address);
    sa.sin_port = htons(port);
    return sa;
}

Ready waitFor(Handle h, short events, int timeoutMs, int& error)
{
    pollfd p{h, events, 0};
    for (;;) {
        const int n = ::poll(&p, 1, timeoutMs < 0 ? -1 : timeoutMs);
        if (n > 0)
            return Ready::Yes;
        if (n == 0)
            return Ready::No;
        if (errno != EINTR) {
            error = lastError();
            return Ready::Failed;
        }
    }
}

} // namespace

Handle openStream(int& error)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = lastError();
        return kNoHandle;
    }
    if (!makeNonBlocking(fd)) {
        error = lastError();
        ::close(fd);
        return kNoHandle;
    }
    // Requests are a few short writes; sending them at once saves a round trip.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // A request may wait without a time-out; keep-alive probes let a peer that
    // vanished without closing (a dropped link, a dead host) end that wait
    // with an error after a few minutes instead of never.
    const int idleSeconds = 60, intervalSeconds = 15, probes = 8;
    ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &one, sizeof one);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idleSeconds, sizeof idleSeconds);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &intervalSeconds, sizeof intervalSeconds);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
    return fd;
}

int closeHandle(Handle h)
{
    return ::close(h) == 0 ? 0 : lastError();
}

int startConnect(Handle h, quint32 address, quint16 port)
{
    const sockaddr_in sa = toSockaddr(address, port);
    while (::connect(h, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EINPROGRESS)
            return sockerr::kInProgress;
        return lastError();
    }
    return 0;
}

int connectError(Handle h)
{
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(h, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
        return lastError();
    return err == 0 ? 0 : sockerr::fromErrno(err);
}

Ready waitReadable(Handle h, int timeoutMs, int& error)
{
    return waitFor(h, POLLIN, timeoutMs, error);
}

Ready waitWritable(Handle h, int timeoutMs, int& error)
{
    return waitFor(h, POLLOUT, timeoutMs, error);
}

Ready waitReadableEither(Handle first, Handle other, int timeoutMs, int& error, bool& second)
{
    pollfd p[2] = {{first, POLLIN, 0}, {other, POLLIN, 0}};
    for (;;) {
        const int n = ::poll(p, 2, timeoutMs < 0 ? -1 : timeoutMs);
        if (n > 0) {
            second = p[0].revents == 0;
            return Ready::Yes;
        }
        if (n == 0)
            return Ready::No;
        if (errno != EINTR) {
            error = lastError();
            return Ready::Failed;
        }
    }
}

qsizetype sendSome(Handle h, const char* data, qsizetype size)
{
    for (;;) {
        const ssize_t n = ::send(h, data, static_cast<size_t>(size), MSG_NOSIGNAL);
        if (n >= 0)
            return n;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return -sockerr::kWouldBlock;
        return -lastError();
    }
}

qsizetype receiveSome(Handle h, char* data, qsizetype size)
{
    for (;;) {
        const ssize_t n = ::recv(h, data, static_cast<size_t>(size), 0);
        if (n >= 0)
            return n;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return -sockerr::kWouldBlock;
        return -lastError();
    }
}

int listenOn(Handle h, quint32 address, int backlog)
{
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
        socklen_t len = sizeof peer;
        const int fd = ::accept4(h, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            peerAddress = peer.sin_family == AF_INET ? ntohl(peer.sin_addr.s_addr) : 0;
            return fd;
        }
        if (errno == EINTR)
            continue;
        error = (errno == EAGAIN || errno == EWOULDBLOCK) ? sockerr::kWouldBlock : lastError();
        return kNoHandle;
    }
}

namespace {

// getsockname or getpeername, with the address in host byte order.
int socketAddress(int (*query)(int, sockaddr*, socklen_t*), Handle h, quint32& address, quint16& port)
{
    sockaddr_in sa{};
    socklen_t len = sizeof sa;
    if (query(h, reinterpret_cast<sockaddr*>(&sa), &len) != 0)
        return lastError();
    address = ntohl(sa.sin_addr.s_addr);
    port = ntohs(sa.sin_port);
    return 0;
}

} // namespace

int localAddress(Handle h, quint32& address, quint16& port)
{
    return socketAddress(::getsockname, h, address, port);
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
        for (QChar c : part) {
            if (c < u'0' || c > u'9')
                return false;
        }
        const uint n = part.toUInt();
        if (n > 255)
            return false;
        value = (value << 8) | n;
    }
    address = value;
    return true;
}

QString dottedText(quint32 address)
{
    return QString::number(address >> 24) + u'.' + QString::number((address >> 16) & 0xFF) + u'.' +
           QString::number((address >> 8) & 0xFF) + u'.' + QString::number(address & 0xFF);
}

struct Lookup::State {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    int error = 0;
    quint32 address = 0;
};

Lookup::Lookup(const QByteArray& name)
    : m_state(std::make_shared<State>())
{
    // The thread holds its own reference, so a waiter that gives up (time-out,
    // cancel) never blocks on a slow resolver.
    std::thread([state = m_state, name] {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* result = nullptr;
        const int rc = ::getaddrinfo(name.constData(), nullptr, &hints, &result);
        quint32 address = 0;
        int error = rc;
        if (rc == 0) {
            error = 11001; // no IPv4 address in the answer
            for (const addrinfo* ai = result; ai; ai = ai->ai_next) {
                if (ai->ai_family == AF_INET) {
                    address = ntohl(reinterpret_cast<const sockaddr_in*>(ai->ai_addr)->sin_addr.s_addr);
                    error = 0;
                    break;
                }
            }
            ::freeaddrinfo(result);
        }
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
        m_state->cv.wait(lock, [this] { return m_state->done; });
        return true;
    }
    return m_state->cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_state->done; });
}

int Lookup::error() const
{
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
    constexpr quintptr kLarge = 2 * 1024 * 1024;
    if (size < qsizetype(4 * kLarge))
        return;
    const quintptr begin = (quintptr(data) + kLarge - 1) & ~(kLarge - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(kLarge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

} // namespace sockapi
