#include "server/Connections.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace demo {
namespace {

// Address and port of the socket's peer, empty when it has none.
std::string peerOf(int fd)
{
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sin_family != AF_INET)
        return {};
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
    return std::string(text) + ':' + std::to_string(ntohs(peer.sin_port));
}

int localPortOf(int fd)
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET)
        return -1;
    return ntohs(local.sin_port);
}

// The connection the calling worker serves.
struct ConnectionsCurrent {
    static thread_local std::mutex* mutex;
    static thread_local bool* answering;
    static thread_local Connections::Clock::time_point* deadline;
    static thread_local Connections::Clock::duration span;
};
thread_local std::mutex* ConnectionsCurrent::mutex = nullptr;
thread_local bool* ConnectionsCurrent::answering = nullptr;
thread_local Connections::Clock::time_point* ConnectionsCurrent::deadline = nullptr;
thread_local Connections::Clock::duration ConnectionsCurrent::span{};

} // namespace

Connections::Connections(int workers, Clock::duration deadline, Clock::duration stopGrace)
    : workerCount_(workers)
    , deadline_(deadline)
    , stopGrace_(stopGrace)
{
}

Connections::~Connections()
{
    shutdown();
}

void Connections::start()
{
    const std::lock_guard lock(mutex_);
    if (started_)
        return;
    started_ = true;
    stopping_ = false;
    for (int i = 0; i < workerCount_; ++i)
        workers_.emplace_back([this] { work(); });
    watcher_ = std::thread([this] { watch(); });
}

std::shared_ptr<Connections::Connection> Connections::acceptedConnection()
{
    // Called with mutex_ held.
    auto connection = std::make_shared<Connection>();
    connection->deadline = Clock::now() + deadline_;
    DIR* folder = ::opendir("/proc/self/fd");
    if (!folder)
        return connection;
    while (const dirent* entry = ::readdir(folder)) {
        const int fd = std::atoi(entry->d_name);
        struct stat info {};
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9' || ::fstat(fd, &info) != 0 ||
            !S_ISSOCK(info.st_mode))
            continue;
        if (localPortOf(fd) != port_)
            continue;
        const std::string peer = peerOf(fd);
        if (peer.empty())
            continue; // the listening socket
        const bool known = std::any_of(open_.begin(), open_.end(), [&](const std::shared_ptr<Connection>& c) {
            return c->fd == fd && c->peer == peer;
        });
        if (!known) {
            connection->fd = fd;
            connection->peer = peer;
            break;
        }
    }
    ::closedir(folder);
    return connection;
}

void Connections::enqueue(std::function<void()> serve)
{
    {
        const std::lock_guard lock(mutex_);
        std::shared_ptr<Connection> connection = acceptedConnection();
        open_.push_back(connection);
        queue_.push_back({std::move(connection), std::move(serve)});
    }
    changed_.notify_all();
}

void Connections::work()
{
    for (;;) {
        Task task;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !queue_.empty() || stopping_; });
            if (queue_.empty())
                return;
            task = std::move(queue_.front());
            queue_.pop_front();
            task.connection->serving = true;
            task.connection->deadline = std::max(task.connection->deadline, Clock::now() + kLeastTime);
        }
        ConnectionsCurrent::mutex = &mutex_;
        ConnectionsCurrent::answering = &task.connection->answering;
        ConnectionsCurrent::deadline = &task.connection->deadline;
        ConnectionsCurrent::span = deadline_;
        task.serve(); // reads, answers and closes the connection
        ConnectionsCurrent::mutex = nullptr;
        {
            const std::lock_guard lock(mutex_);
            open_.erase(std::find(open_.begin(), open_.end(), task.connection));
        }
        changed_.notify_all();
    }
}

void Connections::requestRead()
{
    if (!ConnectionsCurrent::mutex)
        return;
    const std::lock_guard lock(*ConnectionsCurrent::mutex);
    *ConnectionsCurrent::answering = true;
}

void Connections::answerSent()
{
    if (!ConnectionsCurrent::mutex)
        return;
    const std::lock_guard lock(*ConnectionsCurrent::mutex);
    *ConnectionsCurrent::answering = false;
    *ConnectionsCurrent::deadline = Clock::now() + ConnectionsCurrent::span;
}

void Connections::cut(Connection& connection)
{
    // Called with mutex_ held. The descriptor is checked against its peer:
    // once its worker has closed it, the number may name a newer connection.
    if (connection.cut || connection.fd < 0 || peerOf(connection.fd) != connection.peer)
        return;
    connection.cut = true;
    ::shutdown(connection.fd, SHUT_RDWR);
    if (logging_) {
        std::printf(
            "closed %s: no whole request within %lld ms\n", connection.peer.c_str(),
            static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline_).count()));
        std::fflush(stdout);
    }
}

void Connections::watch()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        changed_.wait_for(lock, std::chrono::milliseconds(100));
        const Clock::time_point now = Clock::now();
        for (const std::shared_ptr<Connection>& connection : open_) {
            if (connection->serving && !connection->answering && now > connection->deadline)
                cut(*connection);
        }
    }
}

void Connections::shutdown()
{
    std::unique_lock lock(mutex_);
    if (!started_)
        return;
    changed_.wait_for(lock, stopGrace_, [this] { return open_.empty(); });
    for (const std::shared_ptr<Connection>& connection : open_) {
        connection->answering = false;
        cut(*connection);
    }
    stopping_ = true;
    started_ = false;
    lock.unlock();
    changed_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    workers_.clear();
    watcher_.join();
}

} // namespace demo
