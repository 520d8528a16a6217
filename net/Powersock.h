#pragma once

#include "net/SocketApi.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <functional>

// A TCP client socket with a host, a port, an optional proxy, a time-out and a
// cancel flag: connect, disconnect, buffered sends, line reads, read until
// close and a command/reply transaction, plus the listen/accept and local
// address operations an active-mode data connection needs. The HTTP and FTP
// clients are built on it.
//
// Every wait polls the socket and runs the event pump (net/EventPump.h)
// between polls; while data keeps coming without a pause, the pump still gets
// its turn every 10 ms (never on every receive), and a Cancel() from it ends
// the read or send, lines served from what was already received included.
// TimeOut bounds each wait separately (the lookup, the connection, each send,
// each line, each capture), from its own start; 0 means no bound. Failures
// raise ESockError; a wait ended by the time-out or by Cancel() raises
// EAbortError. The object cannot be copied and closes its socket when
// destroyed.
class TPowersock {
public:
    TPowersock();
    virtual ~TPowersock();
    TPowersock(const TPowersock&) = delete;
    TPowersock& operator=(const TPowersock&) = delete;

    QString Host; // name or dotted IPv4 address
    int Port = 0;
    QString Proxy; // empty: connect to Host directly
    quint16 ProxyPort = 0;
    int TimeOut = 0; // milliseconds; 0: no bound

    std::function<void()> OnConnectionFailed; // before the connection error is raised
    std::function<void()> OnDisconnect;

    // Resolves Proxy (or Host) and connects to ProxyPort (or Port).
    void Connect();
    // Closes the connection; the next Connect opens a fresh socket.
    void Disconnect();
    // Ends the current wait (from the event pump) or the next one.
    void Cancel() { m_canceled = true; }
    // Forgets a cancel request or time-out that no wait has reported yet.
    void ClearCanceled()
    {
        m_canceled = false;
        m_timedOut = false;
    }

    bool Connected() const { return m_connected; }
    bool Canceled() const { return m_canceled; }
    bool TimedOut() const { return m_timedOut; }
    quint32 RemoteAddress() const { return m_remoteAddress; } // 0 when unresolved
    int ReplyNumber() const { return m_replyNumber; }

    // Sends the bytes up to the first NUL, at most 65536 of them.
    void Write(QByteArrayView text);
    // Write(text + CR LF).
    void Writeln(QByteArrayView text);
    // Sends every byte.
    void SendBuffer(const char* data, qsizetype size);
    void SendFile(const QString& path);

    // The next line with its terminator (LF or CR LF), or an empty array when
    // the connection ends before a line feed. A line longer than `maxLength`
    // (when positive) raises ESockError.
    QByteArray ReadLn(qsizetype maxLength = 0);
    // Everything that arrives until the peer closes the connection or, with
    // `expected` 0 or more, until that many bytes have arrived (the room for
    // them is reserved at once). More than `maxSize` bytes (when positive)
    // raises ESockError "Response body too large". TimeOut bounds the pause
    // between two receipts, not the whole capture: a body that keeps coming
    // is never cut.
    void CaptureToText(QByteArray& target, qint64 expected = -1, qint64 maxSize = 0);
    // Writeln(command), then ReadLn: the reply line; ReplyNumber() is its
    // leading decimal number (at most 10 digits, 0 without one).
    QByteArray Transaction(QByteArrayView command);
    // Drops what was received and not yet read, and whatever can be received
    // now without waiting; a connection the peer has closed stays as it is.
    // False when the connection is of no more use: there is none, or the
    // peer has closed or reset it.
    bool DiscardInput();

    // Listens on `address` (host order; 0: every local address), on a port
    // the system picks, backlog 1.
    void Listen(quint32 address = 0);
    // Waits for the incoming connection and continues on it; the listening
    // socket is closed; true then. With `from` (host order; 0: any), a
    // connection from another address is closed at once and the wait goes
    // on, within the same bound. With `watch`, the wait also ends when that
    // connection has something to read (or has been closed): false then,
    // with the listening socket kept. Canceled: ESockError "Accepting
    // Canceled".
    bool Accept(quint32 from = 0, const TPowersock* watch = nullptr);
    // Local address of the socket (dotted) and its port.
    QString LocalIp() const;
    quint16 LocalPort() const;

    static constexpr qsizetype kBufferSize = 65536;
    // The most one receive of a capture takes: large, so a big body costs
    // few system calls.
    static constexpr qsizetype kCaptureChunk = 1024 * 1024;
    // How much of a body's room one pause in the data makes ready at most,
    // and how far ahead of the bytes received.
    static constexpr qsizetype kBackStep = 2 * 1024 * 1024;
    static constexpr qsizetype kBackAhead = 16 * 1024 * 1024;
    // How much a capture lets arrive before its wait wakes up.
    static constexpr int kCaptureLowWater = 256 * 1024;

protected:
    // Bounds everything from its construction to its destruction: every
    // wait inside ends once `ms` milliseconds (0: no bound) have passed.
    class OverallBound {
    public:
        OverallBound(TPowersock& s, int ms);
        ~OverallBound();
        OverallBound(const OverallBound&) = delete;
        OverallBound& operator=(const OverallBound&) = delete;

    private:
        TPowersock& m_s;
    };

    // The one-shot timer of a wait: starting it while it runs keeps the
    // running deadline.
    void startTimer();
    void stopTimer() { m_timerRunning = false; }
    // True once the deadline has passed; then the timer stops and both the
    // timed-out and the canceled flag are set.
    bool timerFired();

private:
    class TimerScope;

    void resolve();
    void ensureSocket();
    void requireConnected() const;
    // How long waitReady waits: until the socket is ready, or at most one
    // slice of the pump (true then either way), as a capture does so that
    // the bytes of a sender slower than the low-water mark still come in at
    // that pace.
    enum class WaitLength { UntilReady, OneSlice };
    // Waits until the socket can be read or written; false when the wait was
    // canceled or timed out.
    bool waitReady(bool forWrite, WaitLength length = WaitLength::UntilReady);
    int pollSliceMs() const;
    void setLowWater(int bytes);
    // One turn of the event pump, now.
    void pump();
    // A turn of the event pump when the last one is old enough; called as
    // data moves, so a fast transfer still lets windows paint.
    void pumpWhenDue();
    void closeSocket() noexcept;

    sockapi::Handle m_handle = sockapi::kNoHandle;
    bool m_connected = false;
    int m_lowWater = 1; // the socket's receive low-water mark
    bool m_canceled = false;
    bool m_timedOut = false;
    quint32 m_remoteAddress = 0;
    int m_replyNumber = 0;
    QByteArray m_pending; // received and not yet read
    bool m_timerRunning = false;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_overallRunning = false;
    std::chrono::steady_clock::time_point m_overallDeadline;
    std::chrono::steady_clock::time_point m_nextPump; // when pumpWhenDue runs the pump again
};
