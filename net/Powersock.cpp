/*
 * Implements TPowersock on the sockapi calls by polling. Every wait loops over short waits on the
 * handle, runs the event pump between them, and checks timerFired and the cancel flag on each
 * pass. A TimerScope starts the per-wait deadline and stops it on any exit, while an OverallBound
 * adds a second deadline over several waits; pollSliceMs sizes each poll so that neither deadline
 * is overshot by much. Bytes received past a returned line stay in m_pending, which the next
 * ReadLn, CaptureToText or DiscardInput consumes first and which closeSocket, Disconnect and
 * Accept drop.
 */
#include "net/Powersock.h"
#include "net/EventPump.h"
#include "net/SockError.h"
#include "net/Texts.h"
#include "util/SafeFile.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <limits>

using namespace Qt::Literals::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {
// How long one poll lasts while an event pump waits for its turn.
constexpr int kPumpSliceMs = 10;
// While data keeps coming, the pump gets its turn once this long has passed
// since its last one: windows paint and a cancel acts whatever the data
// rate, and the pump costs next to nothing against a fast transfer.
constexpr auto kPumpEvery = std::chrono::milliseconds(10);
// The lookup and connection waits poll at this pace, as sleeps between pumps.
constexpr int kConnectSliceMs = 2;
} // namespace

// Runs the time-out of one wait: starts it and stops it on every way out.
class TPowersock::TimerScope {
public:
    // Construction starts the wait's deadline unless one is already running or TimeOut is 0 or
    // less; destruction clears it even when the wait ends by an exception.
    explicit TimerScope(TPowersock& s)
        : m_s(s)
    {
        m_s.startTimer();
    }
    ~TimerScope() { m_s.stopTimer(); }
    TimerScope(const TimerScope&) = delete;
    TimerScope& operator=(const TimerScope&) = delete;

private:
    TPowersock& m_s;
};

TPowersock::TPowersock() = default;

TPowersock::~TPowersock()
{
    m_canceled = true;
    closeSocket();
}

void TPowersock::startTimer()
{
    // A running deadline is kept, so a restart needs stopTimer first, as CaptureToText does after
    // each receipt.
    if (m_timerRunning || TimeOut <= 0)
        return;
    m_timerRunning = true;
    m_deadline = Clock::now() + std::chrono::milliseconds(TimeOut);
}

TPowersock::OverallBound::OverallBound(TPowersock& s, int ms)
    : m_s(s)
{
    // An ms of 0 or less leaves the bound off; the deadline is still stored, but timerFired
    // ignores it.
    m_s.m_overallRunning = ms > 0;
    m_s.m_overallDeadline = Clock::now() + std::chrono::milliseconds(ms);
}

TPowersock::OverallBound::~OverallBound()
{
    m_s.m_overallRunning = false;
}

bool TPowersock::timerFired()
{
    const auto now = Clock::now();
    // The overall bound is checked first and ends the wait even when no per-wait timer runs.
    // Either way, the socket is marked both timed out and canceled, so the loops that test
    // timerFired or m_canceled stop, and a later wait still sees m_canceled until something clears
    // it.
    if (m_overallRunning && now >= m_overallDeadline) {
        m_timerRunning = false;
        m_timedOut = true;
        m_canceled = true;
        return true;
    }
    if (!m_timerRunning || now < m_deadline)
        return false;
    m_timerRunning = false;
    m_timedOut = true;
    m_canceled = true;
    return true;
}

void TPowersock::pump()
{
    net::pumpEvents();
    m_nextPump = Clock::now() + kPumpEvery;
}

void TPowersock::pumpWhenDue()
{
    if (net::hasEventPump() && Clock::now() >= m_nextPump)
        pump();
}

int TPowersock::pollSliceMs() const
{
    // With a pump, a poll lasts at most one pump slice of 10 ms; without one, it starts at -1, no
    // bound of its own, and only the running deadlines below limit it.
    int slice = net::hasEventPump() ? kPumpSliceMs : -1;
    const auto bound = [&slice](Clock::time_point deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // duration_cast rounds down, so one is added to make the poll end at or after the
        // deadline. For example, 4.3 ms left gives 4 + 1 = 5, and with a pump the slice becomes
        // min(10, 5) = 5.
        const int leftMs = int(std::clamp<long long>(left + 1, 0, 1 << 30));
        slice = slice < 0 ? leftMs : std::min(slice, leftMs);
    };
    if (m_timerRunning)
        bound(m_deadline);
    if (m_overallRunning)
        bound(m_overallDeadline);
    return slice;
}

void TPowersock::closeSocket() noexcept
{
    // Resets everything tied to the handle, including the cached low-water mark (1) and any
    // pending bytes, so a later ensureSocket starts from a fresh state.
    if (m_handle != sockapi::kNoHandle)
        sockapi::closeHandle(m_handle);
    m_handle = sockapi::kNoHandle;
    m_connected = false;
    m_lowWater = 1;
    m_pending.clear();
}

void TPowersock::ensureSocket()
{
    // An open handle is reused; a stream socket is opened only when none exists, and a failure
    // throws with the system's code.
    if (m_handle != sockapi::kNoHandle)
        return;
    int error = 0;
    m_handle = sockapi::openStream(error);
    if (m_handle == sockapi::kNoHandle)
        throw ESockError::fromCode(error);
}

void TPowersock::requireConnected() const
{
    if (!m_connected || m_handle == sockapi::kNoHandle)
        throw ESockError::fromCode(sockerr::kNotConnected);
}

void TPowersock::resolve()
{
    // With a proxy set, the proxy's name is resolved instead of Host, and Connect uses ProxyPort.
    const QString name = Proxy.isEmpty() ? Host : Proxy;
    m_remoteAddress = 0;
    // A dotted address needs no lookup; an empty name returns with address 0, which Connect
    // reports as "Null Remote Address".
    if (sockapi::parseDotted(name, m_remoteAddress) || name.isEmpty())
        return;

    sockapi::Lookup lookup(name.toUtf8());
    bool done = false;
    {
        TimerScope timer(*this);
        for (;;) {
            // With a pump, the lookup is polled every 2 ms and the pump runs between polls;
            // without one, each poll lasts until the nearest deadline.
            const int slice = net::hasEventPump() ? kConnectSliceMs : pollSliceMs();
            if ((done = lookup.waitFor(slice)))
                break;
            if (timerFired() || m_canceled)
                break;
            pump();
        }
    }
    if (!done) {
        // Leaving the loop without done means either timerFired or a cancel ended it; m_timedOut
        // tells the two apart because only timerFired sets it here.
        if (m_timedOut)
            throw ESockError(u"Host Lookup Timed Out"_s);
        throw ESockError(u"Host Lookup Canceled"_s);
    }
    // A failed lookup leaves the address 0; Connect reports it.
    if (lookup.error() == 0)
        m_remoteAddress = lookup.address();
}

void TPowersock::Connect()
{
    // A cancel or time-out left over from before is forgotten here, so only one raised during this
    // connect ends it.
    m_canceled = false;
    m_timedOut = false;
    if (m_connected)
        throw ESockError(u"Already connected"_s);
    resolve();
    if (m_remoteAddress == 0)
        throw ESockError(u"Null Remote Address"_s);
    const int port = Proxy.isEmpty() ? Port : ProxyPort;

    ensureSocket();
    m_pending.clear();
    // A non-blocking connect: 0 means connected at once, kInProgress means the outcome is known
    // when the socket becomes writable, and any other code is a failure.
    const int started = sockapi::startConnect(m_handle, m_remoteAddress, quint16(port));
    if (started == 0) {
        m_connected = true;
        return;
    }
    if (started != sockerr::kInProgress) {
        closeSocket(); // the next attempt starts on a fresh socket
        throw ESockError::fromCode(started);
    }

    bool failed = false;
    {
        TimerScope timer(*this);
        while (!timerFired() && !m_canceled) {
            int error = 0;
            const int slice = net::hasEventPump() ? kConnectSliceMs : pollSliceMs();
            const sockapi::Ready ready = sockapi::waitWritable(m_handle, slice, error);
            if (ready == sockapi::Ready::Failed) {
                closeSocket();
                throw ESockError::fromCode(error);
            }
            if (ready == sockapi::Ready::Yes) {
                // Writable only means the attempt has finished; connectError tells success from
                // refusal.
                failed = sockapi::connectError(m_handle) != 0;
                m_connected = !failed;
                break;
            }
            pump();
        }
    }
    if (m_connected)
        return;
    // A half-made connection is dropped, so the next attempt starts afresh.
    closeSocket();
    if (OnConnectionFailed)
        OnConnectionFailed();
    if (m_timedOut)
        throw ESockError(u"Connection Timed out"_s);
    // A cancel that coincides with a refused connection is reported as a failure, not as a cancel.
    if (m_canceled && !failed)
        throw ESockError(u"Connection Canceled"_s);
    throw ESockError(u"Connection Failed"_s);
}

void TPowersock::Disconnect()
{
    // State is reset before the close result is checked, so even when closing reports an error the
    // object ends with no handle; OnDisconnect then does not run.
    m_connected = false;
    m_pending.clear();
    int error = 0;
    if (m_handle != sockapi::kNoHandle) {
        error = sockapi::closeHandle(m_handle);
        m_handle = sockapi::kNoHandle;
    }
    if (error != 0)
        throw ESockError::fromCode(error);
    if (OnDisconnect)
        OnDisconnect();
}

bool TPowersock::waitReady(bool forWrite, WaitLength length)
{
    for (;;) {
        if (timerFired() || m_canceled)
            return false;
        int error = 0;
        int slice = pollSliceMs();
        if (length == WaitLength::OneSlice)
            slice = slice < 0 ? kPumpSliceMs : std::min(slice, kPumpSliceMs);
        const sockapi::Ready ready = forWrite ? sockapi::waitWritable(m_handle, slice, error)
                                              : sockapi::waitReadable(m_handle, slice, error);
        if (ready == sockapi::Ready::Yes)
            return true;
        if (ready == sockapi::Ready::Failed)
            throw ESockError::fromCode(error);
        pump();
        if (length == WaitLength::OneSlice)
            return true;
    }
}

void TPowersock::setLowWater(int bytes)
{
    // The system call is skipped when the mark would not change or there is no socket, which keeps
    // the repeated calls from CaptureToText cheap.
    if (bytes == m_lowWater || m_handle == sockapi::kNoHandle)
        return;
    sockapi::setReceiveLowWater(m_handle, bytes);
    m_lowWater = bytes;
}

void TPowersock::Write(QByteArrayView text)
{
    // Stops at the first NUL and at kBufferSize bytes; for example, a 70000-byte text without a
    // NUL sends only its first 65536 bytes.
    const qsizetype nul = text.indexOf('\0');
    const qsizetype size = nul >= 0 ? nul : text.size();
    SendBuffer(text.data(), std::min(size, kBufferSize));
}

void TPowersock::Writeln(QByteArrayView text)
{
    // Copied into a new array to append CR LF; Write's NUL and size limits then apply to the line
    // including its terminator.
    QByteArray line = text.toByteArray();
    line += "\r\n";
    Write(line);
}

void TPowersock::SendBuffer(const char* data, qsizetype size)
{
    requireConnected();
    TimerScope timer(*this);
    qsizetype sent = 0;
    while (sent < size) {
        // The cancel flag is cleared before EAbortError is thrown, so the next call runs unless
        // canceled anew, while m_timedOut stays set for TimedOut().
        if (timerFired() || m_canceled) {
            m_canceled = false;
            throw EAbortError(u"Socket send aborted"_s);
        }
        // sendSome may take only part of the data and returns a negated error code on failure;
        // kWouldBlock means the send buffer is full.
        const qsizetype n = sockapi::sendSome(m_handle, data + sent, size - sent);
        if (n > 0) {
            sent += n;
            pumpWhenDue();
        } else if (n == 0) {
            break;
        } else if (n == -sockerr::kWouldBlock) {
            if (!waitReady(true)) {
                m_canceled = false;
                throw EAbortError(u"Socket send aborted"_s);
            }
        } else {
            throw ESockError::fromCode(int(-n));
        }
    }
}

void TPowersock::SendFile(const QString& path)
{
    QFile file(path);
    // errno is cleared before each open and read, so fileReadErrorReason sees only what that call
    // set.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(net::texts::cannotOpenFile(path, fileReadErrorReason(errno)));
    // Read in kBufferSize blocks; each block goes through SendBuffer, whose timer bounds the
    // sending of that block alone.
    QByteArray block(kBufferSize, Qt::Uninitialized);
    for (;;) {
        errno = 0;
        const qint64 n = file.read(block.data(), block.size());
        if (n < 0)
            throw Exception(net::texts::cannotReadFile(path, fileReadErrorReason(errno)));
        if (n == 0)
            break;
        SendBuffer(block.constData(), n);
    }
}

QByteArray TPowersock::ReadLn(qsizetype maxLength)
{
    requireConnected();
    TimerScope timer(*this);
    QByteArray line;
    // Moves pending bytes into the line up to and including the first LF, or all of them when
    // there is none, and returns whether the line is complete. The length check counts the
    // terminator: with maxLength 10, ten characters plus CR LF (12 bytes) raise the error.
    auto takeFromPending = [&]() {
        const qsizetype lf = m_pending.indexOf('\n');
        if (lf < 0) {
            line += m_pending;
            m_pending.clear();
        } else {
            line += QByteArrayView(m_pending).first(lf + 1);
            m_pending.remove(0, lf + 1);
        }
        if (maxLength > 0 && line.size() > maxLength)
            throw ESockError(net::texts::lineTooLong());
        return lf >= 0;
    };
    // Lines already received are served without a wait, but not past the
    // pump's turn, nor past a cancel.
    pumpWhenDue();
    if (timerFired() || m_canceled) {
        m_canceled = false;
        throw EAbortError(u"Socket readln aborted"_s);
    }
    if (takeFromPending())
        return line;

    for (;;) {
        if (!waitReady(false)) {
            m_canceled = false;
            throw EAbortError(u"Socket readln aborted"_s);
        }
        // Everything pending has gone into the line: receive into its room.
        m_pending.resize(kBufferSize);
        const qsizetype n = sockapi::receiveSome(m_handle, m_pending.data(), kBufferSize);
        // Shrunk to the bytes actually received (0 on an error), so takeFromPending sees only real
        // data.
        m_pending.resize(std::max<qsizetype>(n, 0));
        // The peer has closed: a partial line gathered so far is dropped and an empty array is
        // returned.
        if (n == 0)
            return {};
        if (n == -sockerr::kWouldBlock)
            continue;
        if (n < 0)
            throw ESockError::fromCode(int(-n));
        if (takeFromPending())
            return line;
        pumpWhenDue();
    }
}

void TPowersock::CaptureToText(QByteArray& target, qint64 expected, qint64 maxSize)
{
    requireConnected();
    // A maxSize of 0 or less means no limit.
    const auto tooLarge = [maxSize](qint64 size) { return maxSize > 0 && size > maxSize; };
    if (tooLarge(expected))
        throw ESockError(u"Response body too large"_s);
    if (expected >= 0) {
        // One buffer of the announced size: no copies while the body grows.
        target = QByteArray();
        target.reserve(qsizetype(expected));
        sockapi::preferLargePages(target.data(), target.capacity());
        // Pending bytes beyond the expected size are dropped together with m_pending; for example,
        // with 100 expected and 150 pending, the last 50 are lost.
        target += QByteArrayView(m_pending).first(std::min<qsizetype>(m_pending.size(), qsizetype(expected)));
    } else {
        target = m_pending;
    }
    m_pending.clear();
    // Without an expected size, the loop ends only by a close, an error or an abort.
    const auto complete = [&] { return expected >= 0 && target.size() >= expected; };
    // Of a body of known size, how much of the room is backed by memory.
    // While the socket has nothing to give, the next pages are made ready
    // (the system clears each new page on its first touch), so the bytes
    // that come later are copied without waiting for that; never more than
    // kBackAhead past what has arrived, so a server that announces much and
    // sends little does not make the client take the memory.
    qsizetype backed = target.size();
    // True while the touched region is short of both the expected size and kBackAhead (16 MiB)
    // past the received bytes.
    const auto canBackMore = [&] {
        return expected >= 0 && backed < std::min<qsizetype>(qsizetype(expected), target.size() + kBackAhead);
    };
    // For example, with 50 MiB expected and 1 MiB both received and backed: end = min(50, 3, 17) =
    // 3 MiB. A zero is written every 4096 bytes from 1 MiB to 3 MiB, and the size goes back to 1
    // MiB within the reserved room.
    const auto backMore = [&] {
        const qsizetype used = target.size();
        const qsizetype end =
            std::min<qsizetype>({qsizetype(expected), backed + kBackStep, used + kBackAhead});
        target.resize(end);
        char* const room = target.data();
        for (qsizetype at = backed; at < end; at += 4096)
            room[at] = 0;
        target.resize(used);
        backed = end;
    };
    TimerScope timer(*this);
    // The guard restores a low-water mark of 1 on every exit, so later waits wake for a single
    // byte again.
    const auto lowWater = qScopeGuard([this] { setLowWater(1); });
    while (!complete()) {
        if (timerFired() || m_canceled) {
            m_canceled = false;
            throw EAbortError(u"Socket capture aborted"_s);
        }
        // Receive straight into the target's spare room; without a known
        // size the capacity grows geometrically, so a large body is copied
        // only by reallocations.
        const qsizetype used = target.size();
        qsizetype room = kCaptureChunk;
        if (expected >= 0)
            room = std::min<qsizetype>(room, qsizetype(expected) - used);
        else if (target.capacity() - used < kCaptureChunk)
            target.reserve(std::max(target.capacity() * 2, used + kCaptureChunk));
        // Grown to give receiveSome a writable range, then trimmed to what arrived.
        target.resize(used + room);
        const qsizetype n = sockapi::receiveSome(m_handle, target.data() + used, room);
        target.resize(used + std::max<qsizetype>(n, 0));
        if (n == 0)
            return;
        if (n == -sockerr::kWouldBlock) {
            // Nothing to receive now: use the pause, or wait.
            if (canBackMore()) {
                backMore();
                pumpWhenDue();
            } else {
                // Woken for a large gulp rather than for every packet: a
                // fast transfer then costs few wake-ups.
                const qint64 left = expected >= 0 ? expected - target.size() : kCaptureLowWater;
                // For example, 100 KiB left of a known body sets the mark to 102400; an unknown
                // size uses the full 256 KiB; the clamp keeps the mark at 1 or more.
                setLowWater(int(std::clamp<qint64>(left, 1, kCaptureLowWater)));
                // A single slice, so a sender slower than the mark is still read at least every 10
                // ms instead of after the mark is reached.
                if (!waitReady(false, WaitLength::OneSlice)) {
                    m_canceled = false;
                    throw EAbortError(u"Socket capture aborted"_s);
                }
            }
            continue;
        }
        if (n < 0)
            throw ESockError::fromCode(int(-n));
        // Received bytes land in room that may already be touched, so backed never falls behind
        // the size.
        backed = std::max(backed, target.size());
        if (tooLarge(target.size()))
            throw ESockError(u"Response body too large"_s);
        // The time-out counts from the last byte received.
        stopTimer();
        startTimer();
        pumpWhenDue();
    }
}

QByteArray TPowersock::Transaction(QByteArrayView command)
{
    // Cleared first, so a failing send or read leaves 0.
    m_replyNumber = 0;
    Writeln(command);
    const QByteArray reply = ReadLn();
    qint64 number = 0;
    // At most 10 leading digits: "220 Ready" gives 220, while "9999999999" gives 9999999999, which
    // is capped at 2147483647.
    for (qsizetype i = 0; i < reply.size() && i < 10; ++i) {
        const char c = reply.at(i);
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c - '0');
    }
    m_replyNumber = int(std::min<qint64>(number, std::numeric_limits<int>::max()));
    return reply;
}

bool TPowersock::DiscardInput()
{
    m_pending.clear();
    if (!m_connected || m_handle == sockapi::kNoHandle)
        return false;
    QByteArray scratch(kBufferSize, Qt::Uninitialized);
    for (;;) {
        int error = 0;
        // A zero-time poll that does not report Yes means nothing more is waiting, so the
        // connection counts as still usable.
        if (sockapi::waitReadable(m_handle, 0, error) != sockapi::Ready::Yes)
            return true;
        const qsizetype n = sockapi::receiveSome(m_handle, scratch.data(), scratch.size());
        // 0 means the peer has closed and any error other than kWouldBlock means failure, so both
        // return false.
        if (n <= 0)
            return n == -sockerr::kWouldBlock;
    }
}

void TPowersock::Listen(quint32 address)
{
    ensureSocket();
    // A nonzero result is a system error code.
    if (const int error = sockapi::listenOn(m_handle, address, 1))
        throw ESockError::fromCode(error);
}

bool TPowersock::Accept(quint32 from, const TPowersock* watch)
{
    if (m_handle == sockapi::kNoHandle)
        throw ESockError::fromCode(sockerr::kNotConnected);
    // A watch object without a handle is ignored.
    const bool watching = watch != nullptr && watch->m_handle != sockapi::kNoHandle;
    TimerScope timer(*this);
    for (;;) {
        // Checked on each pass, because bytes already moved into the watched connection's
        // m_pending would never make its handle readable.
        if (watching && !watch->m_pending.isEmpty())
            return false;
        if (timerFired() || m_canceled) {
            m_canceled = false;
            throw ESockError(u"Accepting Canceled"_s);
        }
        int error = 0;
        bool watched = false;
        const int slice = pollSliceMs();
        const sockapi::Ready ready =
            watching ? sockapi::waitReadableEither(m_handle, watch->m_handle, slice, error, watched)
                     : sockapi::waitReadable(m_handle, slice, error);
        if (ready == sockapi::Ready::Failed)
            throw ESockError::fromCode(error);
        // The poll ended with nothing ready: the pump runs and the loop re-checks the deadline and
        // the cancel flag.
        if (ready == sockapi::Ready::No) {
            net::pumpEvents();
            continue;
        }
        // The watched connection became readable: the listening socket is kept for a later Accept.
        if (watched)
            return false;
        quint32 peer = 0;
        const sockapi::Handle accepted = sockapi::acceptOne(m_handle, error, peer);
        if (accepted == sockapi::kNoHandle) {
            if (error != sockerr::kWouldBlock)
                throw ESockError::fromCode(error);
            continue;
        }
        // A connection from an address other than from is closed, and the wait goes on under the
        // same timer.
        if (from != 0 && peer != from) {
            sockapi::closeHandle(accepted);
            continue;
        }
        // The listening socket is replaced by the accepted one, so this object becomes the data
        // connection.
        sockapi::closeHandle(m_handle);
        m_handle = accepted;
        m_connected = true;
        m_pending.clear();
        return true;
    }
}

QString TPowersock::LocalIp() const
{
    quint32 address = 0;
    quint16 port = 0;
    // Without a socket, or when the query fails, the address reads as 0.0.0.0.
    if (m_handle == sockapi::kNoHandle || sockapi::localAddress(m_handle, address, port) != 0)
        return u"0.0.0.0"_s;
    return sockapi::dottedText(address);
}

quint16 TPowersock::LocalPort() const
{
    quint32 address = 0;
    quint16 port = 0;
    if (m_handle == sockapi::kNoHandle || sockapi::localAddress(m_handle, address, port) != 0)
        return 0;
    return port;
}
