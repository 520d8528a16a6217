#include "server/DemoServer.h"

#include "server/Connections.h"

#include <httplib.h>
#include <malloc.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>

namespace demo {
namespace {

constexpr std::size_t kTrimAfterBytes = 8 << 20;

// httplib owns the queue it asks for; the connections outlive it.
class ConnectionQueue : public httplib::TaskQueue {
public:
    explicit ConnectionQueue(std::shared_ptr<Connections> connections)
        : connections_(std::move(connections))
    {
        connections_->start();
    }
    void enqueue(std::function<void()> serve) override { connections_->enqueue(std::move(serve)); }
    void shutdown() override { connections_->shutdown(); }

private:
    std::shared_ptr<Connections> connections_;
};

} // namespace

std::string escapedForLog(std::string_view path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F || byte == '%') {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

DemoServer::DemoServer(DemoService& service)
    : service_(service)
    , http_(std::make_unique<httplib::Server>())
    , connections_(std::make_shared<Connections>(kWorkers, kRequestDeadline, kStopGrace))
{
    http_->new_task_queue = [connections = connections_] { return new ConnectionQueue(connections); };
    // Address reuse for a restart over connections in TIME_WAIT, but no port
    // sharing: a second server on a busy port must fail, not split the requests.
    http_->set_socket_options([this](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = socket;
    });
    http_->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        Connections::requestRead();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    http_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        Connections::answerSent();
        if (!logging_)
            return;
        // The path and status only: the query of a login carries the password digest.
        std::printf("%s %s %d %zu\n", escapedForLog(request.method).c_str(),
                    escapedForLog(request.path).c_str(), response.status, response.body.size());
        std::fflush(stdout);
    });
    http_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string& target = request.target;
        const std::size_t question = target.find('?');
        const std::string_view path = std::string_view(target).substr(0, question);
        const std::string_view query = question == std::string::npos
                                           ? std::string_view()
                                           : std::string_view(target).substr(question + 1);
        const std::string cookie = request.get_header_value("Cookie");
        const Reply reply = service_.handle(path, query, cookie);
        response.status = reply.status;
        // Sent from the reply's own bytes, not from a copy; after a large
        // answer the freed memory goes back to the system.
        const QByteArray body = reply.body;
        const std::size_t size = std::size_t(body.size());
        response.set_content_provider(
            size, "text/plain; charset=windows-1252",
            [body, size](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                return sink.write(body.constData() + offset, std::min(length, size - offset));
            },
            [size](bool) {
                if (size >= kTrimAfterBytes)
                    ::malloc_trim(0);
            });
    });
}

DemoServer::~DemoServer() = default;

void DemoServer::logRequests()
{
    logging_ = true;
    connections_->setLogging(true);
}

int DemoServer::bind(int port)
{
    const int bound = port == 0 ? http_->bind_to_any_port("127.0.0.1")
                                : (http_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0)
        return -1;
    // The library listens with a short queue; listening again sets the
    // kernel's queue for connections not yet accepted.
    if (listenSocket_ >= 0)
        ::listen(listenSocket_, kBacklog);
    connections_->setListenPort(bound);
    return bound;
}

bool DemoServer::listen()
{
    return http_->listen_after_bind();
}

void DemoServer::stop()
{
    http_->stop();
}

} // namespace demo
