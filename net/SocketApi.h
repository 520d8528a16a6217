#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

// The few platform calls under TPowersock, kept in one place: IPv4 stream
// sockets in non-blocking mode, a wait for readiness, and a name lookup that
// runs on a short-lived helper thread. POSIX sockets with poll() on Linux,
// Winsock with select() on Windows. Error results are the socket error
// table's codes (on Linux through sockerr::fromErrno; Winsock's own codes are
// the table's), never raw errno values.
namespace sockapi {

#ifdef Q_OS_WIN
using Handle = quintptr;                        // SOCKET
inline constexpr Handle kNoHandle = ~Handle(0); // INVALID_SOCKET
#else
using Handle = int;
inline constexpr Handle kNoHandle = -1;
#endif

// A non-blocking IPv4 stream socket, or kNoHandle with the code in `error`.
Handle openStream(int& error);
// 0, or the code of the failed close.
int closeHandle(Handle h);

// Starts a connection; 0 when connected at once, sockerr::kInProgress while it
// runs on, any other code for an immediate failure. Address in host order.
int startConnect(Handle h, quint32 address, quint16 port);
// The outcome of a finished connection attempt: 0 or its error code.
int connectError(Handle h);

enum class Ready { Yes, No, Failed };
// Waits at most `timeoutMs` (negative: without bound) for the socket to be
// readable (or closed) or writable.
Ready waitReadable(Handle h, int timeoutMs, int& error);
Ready waitWritable(Handle h, int timeoutMs, int& error);
// waitReadable for two sockets at once; `second` tells whether the second
// one is readable (when the first one is not).
Ready waitReadableEither(Handle first, Handle other, int timeoutMs, int& error, bool& second);

// Bytes moved (> 0), 0 for a connection the peer has closed (receive only),
// or minus the error code; -sockerr::kWouldBlock when nothing can move now.
// Sending never raises SIGPIPE.
qsizetype sendSome(Handle h, const char* data, qsizetype size);
qsizetype receiveSome(Handle h, char* data, qsizetype size);

// Binds to `address` (host order; 0: every local address) on a port the
// system picks and listens.
int listenOn(Handle h, quint32 address, int backlog);
// An accepted connection (non-blocking) and the address it comes from (host
// order), kNoHandle with `error` when none.
Handle acceptOne(Handle h, int& error, quint32& peerAddress);
// Local address (host order) and port of a bound or connected socket.
int localAddress(Handle h, quint32& address, quint16& port);

// A dotted-decimal IPv4 address ("10.0.0.5"), in host order.
bool parseDotted(const QString& text, quint32& address);
QString dottedText(quint32 address);

// A name lookup on its own thread. The waiter polls done(); a lookup that
// is given up keeps running to its end and then frees itself.
class Lookup {
public:
    explicit Lookup(const QByteArray& name);
    // Waits at most `ms` milliseconds for the result; true when it is there.
    bool waitFor(int ms);
    // Valid once waitFor answered true: 0 and the first IPv4 address found,
    // or a non-zero error.
    int error() const;
    quint32 address() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// Asks the system to back a large buffer about to be filled with large
// memory pages, so filling it costs a few page faults instead of one every
// 4 KiB. A hint only; nothing happens where it is not supported.
void preferLargePages(void* data, qsizetype size);

// Asks the system to report the socket readable only once `bytes` have
// arrived (or it was closed, or failed): a fast transfer then wakes the
// reader for large gulps rather than for every packet. Receiving without a
// wait is unaffected. A hint only; nothing happens where it is not
// supported.
void setReceiveLowWater(Handle h, int bytes);

} // namespace sockapi
