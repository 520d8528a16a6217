#include "server/DemoServer.h"

#include <httplib.h>

#include <cstdio>

namespace demo {

DemoServer::DemoServer(DemoService& service)
    : service_(service)
    , http_(std::make_unique<httplib::Server>())
{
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
        response.set_content(reply.body.constData(), std::size_t(reply.body.size()),
                             "text/plain; charset=windows-1252");
    });
}

DemoServer::~DemoServer() = default;

void DemoServer::logRequests()
{
    // The path and status only: the query of a login carries the password digest.
    http_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
        std::printf("%s %s %d %zu\n", request.method.c_str(), request.path.c_str(), response.status,
                    response.body.size());
        std::fflush(stdout);
    });
}

int DemoServer::bind(int port)
{
    if (port == 0)
        return http_->bind_to_any_port("127.0.0.1");
    return http_->bind_to_port("127.0.0.1", port) ? port : -1;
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
