#pragma once

#include "server/DemoService.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace demo {

class Connections;
struct Answer;
struct Peer;

// The service on HTTP, listening on 127.0.0.1 only. Bodies go out as
// text/plain in Windows-1252.
//
// Built to hold up under slow and hostile clients (Connections): one thread
// reads the requests and sends the answers without ever waiting on a client;
// kWorkers threads make the answers. A client has kRequestDeadline from its
// connection to send its whole request, or the connection is closed; the
// scripts take no body, so a request that brings one (or any method but GET
// and HEAD) is refused at once without reading it; one request a connection.
// A client that takes no byte of its answer for kSendIdle is cut off. A busy
// port is refused (no port sharing); stop() lets the answers under way finish
// for kStopGrace, then closes whatever is still open.
class DemoServer {
public:
    static constexpr int kWorkers = 32;
    static constexpr int kBacklog = 128;
    static constexpr int kMaxConnections = 4096;
    static constexpr std::chrono::milliseconds kRequestDeadline{1000};
    static constexpr std::chrono::milliseconds kSendIdle{5000};
    static constexpr std::chrono::milliseconds kStopGrace{2000};
    // After an answer of at least this many bytes the freed memory goes back
    // to the system.
    static constexpr std::size_t kTrimAfterBytes = 64 * 1024;

    explicit DemoServer(DemoService& service);
    ~DemoServer();

    // Prints one line per request on standard output.
    void logRequests();
    // Binds to the port (0 picks a free one); returns the port, or -1 (for
    // a port another program holds, too).
    int bind(int port);
    // Serves until stop() is called (from any thread) and the answers under
    // way are done; false on a failure.
    bool listen();
    void stop();

private:
    class Router;

    Answer answer(const std::string& head, const Peer& peer);

    DemoService& service_;
    std::unique_ptr<Router> router_;
    std::unique_ptr<Connections> connections_;
};

// The request log's form of a path: bytes outside printable ASCII, and "%",
// as %XX, so a request can never write a line of its own into the log.
std::string escapedForLog(std::string_view path);

} // namespace demo
