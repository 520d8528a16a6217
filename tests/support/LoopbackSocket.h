#pragma once

#include <QByteArray>
#include <QtGlobal>

// Plain blocking IPv4 sockets for the scripted peers and the tests that play
// a server or an intruder: BSD sockets on Linux, Winsock on Windows.
namespace loopback {

#ifdef Q_OS_WIN
using Socket = quintptr;                        // SOCKET
inline constexpr Socket kNoSocket = ~Socket(0); // INVALID_SOCKET
#else
using Socket = int;
inline constexpr Socket kNoSocket = -1;
#endif

// A socket listening on 127.0.0.1 at a port the system picks, given back in
// port.
Socket listen(quint16& port, int backlog = 16);
// The next connection of a listening socket; kNoSocket when none came.
Socket accept(Socket listener);
// A connection to a dotted IPv4 address and port, made from the local
// address `from` when one is given; kNoSocket when it was refused.
Socket connectTo(const QByteArray& address, quint16 port, const QByteArray& from = {});
// Whether the socket has something to read (or has ended) within ms.
bool waitReadable(Socket s, int ms);
// Waits at most ms for input and appends what came to `into`; false once
// the stream has ended (the peer closed it, or it failed).
bool receiveSome(Socket s, QByteArray& into, int ms);
// Bytes sent, < 0 when the peer has gone; never raises SIGPIPE.
qint64 send(Socket s, const char* data, qint64 size);
// Ends the sending side; the peer reads the end of the stream.
void shutdownWrite(Socket s);
// Segments leave at once, without waiting to be filled.
void setNoDelay(Socket s);
// The next close resets the connection instead of ending it.
void resetOnClose(Socket s);
void close(Socket s);

} // namespace loopback
