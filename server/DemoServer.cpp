#include "server/DemoServer.h"

#include "server/Connections.h"

#include <httplib.h>

#include <algorithm>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace demo {
namespace {

// A request head as the parser's stream: reads come from the head, writes
// (the answer's status line and headers) are kept.
class HeadStream : public httplib::Stream {
public:
    HeadStream(const std::string& head, const Peer& peer)
        : head_(head)
        , peer_(peer)
    {
    }

    bool is_readable() const override { return read_ < head_.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override
    {
        const std::size_t n = std::min(size, head_.size() - read_);
        std::memcpy(ptr, head_.data() + read_, n);
        read_ += n;
        return ssize_t(n);
    }
    ssize_t write(const char* ptr, size_t size) override
    {
        written_.append(ptr, size);
        return ssize_t(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = peer_.address;
        port = peer_.port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip = "127.0.0.1";
        port = peer_.localPort;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string& written() { return written_; }

private:
    const std::string& head_;
    const Peer& peer_;
    std::size_t read_ = 0;
    std::string written_;
};

// The answer being made on this thread: the handlers leave its body and
// log line here.
thread_local Answer* current = nullptr;

void setReply(httplib::Response& response, const Reply& reply, bool withBody)
{
    response.status = reply.status;
    response.set_header("Content-Type", "text/plain; charset=windows-1252");
    response.set_header("Content-Length", std::to_string(reply.body.size()));
    if (withBody && current)
        current->body = reply.body; // sent from this one copy
}

// The scripts are all GET and take no body: any other method, or a request
// that brings a body, is refused before the body is read.
std::optional<Reply> refusalOf(const httplib::Request& request)
{
    if (request.method != "GET" && request.method != "HEAD")
        return answer::failure(405, u"Método não aceito: os scripts atendem só GET."_s);
    const std::string length = request.get_header_value("Content-Length");
    if (request.has_header("Transfer-Encoding") || (!length.empty() && length != "0"))
        return answer::failure(413, u"Os scripts não recebem corpo na requisição."_s);
    return std::nullopt;
}

} // namespace

// cpp-httplib's parser, router and answer writer, over one request head at a
// time: the sockets are Connections'.
class DemoServer::Router : public httplib::Server {
public:
    Answer answer(const std::string& head, const Peer& peer)
    {
        Answer made;
        current = &made;
        HeadStream stream(head, peer);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        current = nullptr;
        made.head = std::move(stream.written());
        return made;
    }
};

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
    , router_(std::make_unique<Router>())
{
    Connections::Limits limits;
    limits.workers = kWorkers;
    limits.backlog = kBacklog;
    limits.maxConnections = kMaxConnections;
    limits.requestDeadline = kRequestDeadline;
    limits.sendIdle = kSendIdle;
    limits.stopGrace = kStopGrace;
    limits.trimAfter = kTrimAfterBytes;
    connections_ = std::make_unique<Connections>(
        [this](const std::string& head, const Peer& peer) { return answer(head, peer); }, limits);

    router_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const std::optional<Reply> refusal = refusalOf(request);
        if (!refusal)
            return httplib::Server::HandlerResponse::Unhandled;
        setReply(response, *refusal, true);
        if (refusal->status == 405)
            response.set_header("Allow", "GET, HEAD");
        return httplib::Server::HandlerResponse::Handled;
    });
    router_->set_expect_100_continue_handler(
        [](const httplib::Request& request, httplib::Response& response) {
            const std::optional<Reply> refusal = refusalOf(request);
            if (!refusal)
                return 100;
            setReply(response, *refusal, true);
            return refusal->status;
        });
    router_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
        // The path and status only: the query of a login carries the password
        // digest. The body's size follows once it is sent.
        // A request too broken to have a method or a path shows "-".
        const auto shown = [](const std::string& text) {
            return text.empty() ? std::string("-") : escapedForLog(text);
        };
        if (current)
            current->logLine =
                shown(request.method) + ' ' + shown(request.path) + ' ' + std::to_string(response.status);
    });
    router_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string& target = request.target;
        const std::size_t question = target.find('?');
        const std::string_view path = std::string_view(target).substr(0, question);
        const std::string_view query = question == std::string::npos
                                           ? std::string_view()
                                           : std::string_view(target).substr(question + 1);
        const std::string cookie = request.get_header_value("Cookie");
        setReply(response, service_.handle(path, query, cookie), request.method != "HEAD");
    });
}

DemoServer::~DemoServer() = default;

Answer DemoServer::answer(const std::string& head, const Peer& peer)
{
    return router_->answer(head, peer);
}

void DemoServer::logRequests()
{
    connections_->setLogging(true);
}

int DemoServer::bind(int port)
{
    return connections_->bind(port);
}

bool DemoServer::listen()
{
    return connections_->run();
}

void DemoServer::stop()
{
    connections_->stop();
}

} // namespace demo
