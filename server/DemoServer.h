#pragma once

#include "server/DemoService.h"

#include <memory>

namespace httplib {
class Server;
}

namespace demo {

// The service on HTTP, listening on 127.0.0.1 only. Bodies go out as
// text/plain in Windows-1252.
class DemoServer {
public:
    explicit DemoServer(DemoService& service);
    ~DemoServer();

    // Prints one line per request on standard output.
    void logRequests();
    // Binds to the port (0 picks a free one); returns the port, or -1.
    int bind(int port);
    // Serves until stop() is called (from any thread); false on a failure.
    bool listen();
    void stop();

private:
    DemoService& service_;
    std::unique_ptr<httplib::Server> http_;
};

} // namespace demo
