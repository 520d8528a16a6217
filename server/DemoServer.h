#pragma once

#include "server/DemoService.h"

#include <chrono>
#include <memory>

namespace httplib {
class Server;
}

namespace demo {

class Connections;

// The service on HTTP, listening on 127.0.0.1 only. Bodies go out as
// text/plain in Windows-1252.
//
// Built to hold up under slow and hostile clients: kWorkers connections are
// served at once and kBacklog more wait in the kernel's queue; a client has
// kRequestDeadline from connecting (or from its previous answer, on a kept
// connection) to send its whole request, or the connection is closed; a busy
// port is refused (no port sharing); stop() closes whatever is still open
// after kStopGrace.
class DemoServer {
public:
    static constexpr int kWorkers = 32;
    static constexpr int kBacklog = 128;
    static constexpr std::chrono::milliseconds kRequestDeadline{4000};
    static constexpr std::chrono::milliseconds kStopGrace{1000};

    explicit DemoServer(DemoService& service);
    ~DemoServer();

    // Prints one line per request on standard output.
    void logRequests();
    // Binds to the port (0 picks a free one); returns the port, or -1 (for
    // a port another program holds, too).
    int bind(int port);
    // Serves until stop() is called (from any thread); false on a failure.
    bool listen();
    void stop();

private:
    DemoService& service_;
    std::unique_ptr<httplib::Server> http_;
    std::shared_ptr<Connections> connections_;
    int listenSocket_ = -1;
    bool logging_ = false;
};

// The request log's form of a path: bytes outside printable ASCII, and "%",
// as %XX, so a request can never write a line of its own into the log.
std::string escapedForLog(std::string_view path);

} // namespace demo
