#pragma once

#include <QtGlobal>

// Plain socket helpers of the scripted peers.
namespace loopback {

// A socket listening on 127.0.0.1 at a port the system picks, given back in
// port.
int listen(quint16& port, int backlog = 16);
// Whether the socket has something to read (or has ended) within ms.
bool waitReadable(int fd, int ms);

} // namespace loopback
