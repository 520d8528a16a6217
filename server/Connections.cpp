/*
 * Runs a loopback HTTP server in which one loop thread owns every socket and all connection state,
 * while worker threads only turn request heads into answers. The loop waits on epoll for the
 * listening socket, an eventfd wake-up and each connection; a connection reads its head, goes to
 * the workers as a Job, returns as a Done answer, is sent without blocking and is closed. jobs_,
 * done_ and workersStop_ are shared under mutex_, and a worker announces a finished answer by
 * writing the eventfd. bind() must succeed before run(); stop() may come from any thread.
 */
#include "server/Connections.h"

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace demo {
namespace {

// Epoll tags for the two fixed descriptors; connection ids start at 2, so an event's tag alone
// tells which kind it is.
constexpr std::uint64_t kListenTag = 0;
constexpr std::uint64_t kWakeTag = 1;
// How often the loop looks at the deadlines when nothing else wakes it.
constexpr int kTickMs = 50;
// Connections cut for a slow head that get a log line of their own, in a second.
constexpr int kHeadCutLines = 10;

long long milliseconds(Connections::Clock::duration span)
{
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
}

std::string addressText(const sockaddr_in& address)
{
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return text;
}

// The end of a request head in bytes (the blank line after the headers), or
// npos. A bare LF LF ends it too: the parser then refuses the head at once
// instead of the client waiting for the deadline.
std::size_t headEnd(const std::string& bytes, std::size_t from)
{
    for (std::size_t i = from; i < bytes.size(); ++i) {
        if (bytes[i] != '\n')
            continue;
        // Returns the index just past the final LF, so the head kept includes its blank line.
        if (i >= 3 && bytes.compare(i - 3, 4, "\r\n\r\n") == 0)
            return i + 1;
        if (i >= 1 && bytes[i - 1] == '\n')
            return i + 1;
    }
    return std::string::npos;
}

} // namespace

// Reading: in the epoll set for input and listed in readers_; Answering: out of the set while a
// worker holds the head; Sending: in the set for output until finish().
struct Connections::Connection {
    enum class Phase { Reading, Answering, Sending };

    std::uint64_t id = 0;
    int fd = -1;
    Peer peer;
    std::string peerText; // address:port, for the log
    Phase phase = Phase::Reading;
    Clock::time_point deadline; // Reading: the whole head; Sending: the next byte taken
    std::string in;
    Answer answer;
    std::size_t sent = 0; // bytes of head and body out
};

Connections::Connections(Handler handler, Limits limits)
    : handler_(std::move(handler))
    , limits_(limits)
{
    // If eventfd fails, wakeFd_ stays -1 and run() refuses to start.
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

Connections::~Connections()
{
    stop();
    for (auto& [id, connection] : connections_)
        ::close(connection->fd);
    closeListening();
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
}

int Connections::bind(int port)
{
    // A second bind() replaces the listening socket rather than adding one.
    closeListening();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Address reuse for a restart over connections in TIME_WAIT, but no port
    // sharing: a second server on a busy port must fail, not split the requests.
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // With port 0 the kernel picks a free port, which getsockname reads back so the caller learns
    // it.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, limits_.backlog) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    listenFd_ = fd;
    localPort_ = ntohs(address.sin_port);
    return localPort_;
}

void Connections::closeListening()
{
    if (listenFd_ < 0)
        return;
    if (epollFd_ >= 0)
        ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, listenFd_, nullptr);
    ::close(listenFd_);
    listenFd_ = -1;
}

void Connections::stop()
{
    // The flag alone would be seen only at the next tick; the wake-up makes epoll_wait return at
    // once.
    stopRequested_ = true;
    wake();
}

void Connections::wake()
{
    if (wakeFd_ < 0)
        return;
    // Writes add to the eventfd counter, so several wake-ups before the loop reads collapse into
    // one readable event.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
}

void Connections::setEvents(const Connection& connection, std::uint32_t events)
{
    epoll_event event{};
    event.events = events;
    event.data.u64 = connection.id;
    // ENOENT means the descriptor was taken out of the set while a worker made its answer, so it
    // is added back with the new events.
    if (::epoll_ctl(epollFd_, EPOLL_CTL_MOD, connection.fd, &event) != 0 && errno == ENOENT)
        ::epoll_ctl(epollFd_, EPOLL_CTL_ADD, connection.fd, &event);
}

void Connections::log(std::string line)
{
    if (!logging_)
        return;
    // Lines collect here and reach stdout in one write per loop turn, in flushLog.
    pendingLog_ += line;
    pendingLog_ += '\n';
}

void Connections::flushLog()
{
    if (pendingLog_.empty())
        return;
    std::fwrite(pendingLog_.data(), 1, pendingLog_.size(), stdout);
    std::fflush(stdout);
    pendingLog_.clear();
}

void Connections::work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // A stop wins over queued jobs: a worker returns even with jobs left, which shutDown
            // then clears.
            jobReady_.wait(lock, [this] { return !jobs_.empty() || workersStop_; });
            if (workersStop_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Answer answer;
        try {
            // A throwing handler leaves the Answer with an empty head, which startAnswer treats as
            // a reason to close without answering.
            answer = handler_(job.head, job.peer);
        } catch (...) {
            // no answer: the connection is closed
        }
        {
            const std::lock_guard lock(mutex_);
            done_.push_back({job.id, std::move(answer)});
        }
        // The answer waits in done_ until the loop, woken here, picks it up in takeAnswers.
        wake();
    }
}

bool Connections::run()
{
    if (!startLoop())
        return false;
    bool stopping = false;
    Clock::time_point stopDeadline;
    nextCutReport_ = Clock::now() + std::chrono::seconds(1);
    // Up to 256 ready descriptors a turn; epoll is level-triggered here, so any more are reported
    // again by the next call.
    std::vector<epoll_event> events(256);
    for (;;) {
        // The timeout bounds how late a deadline is noticed to about kTickMs even when nothing
        // else happens.
        const int count = ::epoll_wait(epollFd_, events.data(), int(events.size()), kTickMs);
        const Clock::time_point now = Clock::now();
        for (int i = 0; i < count; ++i)
            handleEvent(events[std::size_t(i)].data.u64, now);
        takeAnswers(now);
        // Answers are taken before the stop begins, so those already made are still sent within
        // the grace.
        if (stopRequested_ && !stopping) {
            stopping = true;
            stopDeadline = now + limits_.stopGrace;
            beginStop();
        }
        cutLateConnections(now);
        reportCuts(now, stopping);
        flushLog();
        // With a stopGrace of 2 s, the loop ends at the first turn where no connection is left or
        // 2 s have passed since the stop was seen; shutDown closes the rest.
        if (stopping && (connections_.empty() || now >= stopDeadline))
            break;
    }
    shutDown();
    return true;
}

bool Connections::startLoop()
{
    // Requires a successful bind() and a working eventfd.
    if (listenFd_ < 0 || wakeFd_ < 0)
        return false;
    epollFd_ = ::epoll_create1(EPOLL_CLOEXEC);
    if (epollFd_ < 0)
        return false;
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = kListenTag;
    ::epoll_ctl(epollFd_, EPOLL_CTL_ADD, listenFd_, &event);
    event.data.u64 = kWakeTag;
    ::epoll_ctl(epollFd_, EPOLL_CTL_ADD, wakeFd_, &event);
    {
        const std::lock_guard lock(mutex_);
        // Reset so that a later run() can start workers again after an earlier shutDown set it.
        workersStop_ = false;
    }
    for (int i = 0; i < limits_.workers; ++i)
        workers_.emplace_back([this] { work(); });
    return true;
}

void Connections::handleEvent(std::uint64_t tag, Clock::time_point now)
{
    if (tag == kListenTag) {
        acceptAll(now);
    } else if (tag == kWakeTag) {
        std::uint64_t value = 0;
        // A non-semaphore eventfd read returns the count and resets it to zero, so the descriptor
        // stops being readable.
        [[maybe_unused]] const ssize_t read = ::read(wakeFd_, &value, sizeof value);
    } else if (const auto found = connections_.find(tag); found != connections_.end()) {
        // Reached only for an id still held; one closed earlier in the same batch is skipped.
        // Answering connections are out of the set, so only Reading and Sending arrive here.
        Connection& connection = *found->second;
        if (connection.phase == Connection::Phase::Reading)
            readHead(connection, now);
        else if (connection.phase == Connection::Phase::Sending)
            sendSome(connection, now);
    }
}

void Connections::takeAnswers(Clock::time_point now)
{
    std::vector<Done> done;
    {
        const std::lock_guard lock(mutex_);
        // Swapping takes every finished answer at once and lets workers keep pushing while the
        // loop sends them.
        done.swap(done_);
    }
    for (Done& answer : done) {
        if (const auto found = connections_.find(answer.id); found != connections_.end()) {
            startAnswer(*found->second, std::move(answer.answer), now);
        } else if (std::size_t(answer.answer.body.size()) >= limits_.trimAfter) {
            answer.answer.body = QByteArray(); // the connection was cut meanwhile
            ::malloc_trim(0);
        }
    }
}

void Connections::beginStop()
{
    // No new connections, and none of those that sent no whole request; the
    // answers under way have the grace.
    closeListening();
    // Ids are gathered first because finish() erases from connections_, which must not change
    // during its iteration.
    std::vector<std::uint64_t> reading;
    for (const auto& [id, connection] : connections_) {
        if (connection->phase == Connection::Phase::Reading)
            reading.push_back(id);
    }
    for (const std::uint64_t id : reading)
        finish(id, false);
}

void Connections::cutLateConnections(Clock::time_point now)
{
    // Heads in accept order, answers being sent all.
    while (!readers_.empty()) {
        // Every reader gets the same requestDeadline at accept, so the front of readers_ is due
        // first and the scan stops at the first one not yet due; ids closed or past Reading are
        // just dropped.
        const auto found = connections_.find(readers_.front());
        if (found == connections_.end() || found->second->phase != Connection::Phase::Reading) {
            readers_.pop_front();
            continue;
        }
        if (found->second->deadline > now)
            break;
        readers_.pop_front();
        headCut(found->second->peerText,
                "no whole request within " + std::to_string(milliseconds(limits_.requestDeadline)) + " ms");
        finish(found->first, false);
    }
    // A Sending deadline moves with each byte taken, so these are not in deadline order and all
    // are checked.
    std::vector<std::uint64_t> idle;
    for (const auto& [id, connection] : connections_) {
        if (connection->phase == Connection::Phase::Sending && connection->deadline <= now)
            idle.push_back(id);
    }
    for (const std::uint64_t id : idle)
        finish(id, false, "took no byte of its answer");
}

void Connections::reportCuts(Clock::time_point now, bool stopping)
{
    // Runs once a second, and on every turn while stopping so the last count gets logged.
    if (now < nextCutReport_ && !stopping)
        return;
    if (headCutsUnlogged_ > 0)
        log("closed " + std::to_string(headCutsUnlogged_) + " more connections that sent no whole request");
    // Both counters reset, so the next second again gets up to kHeadCutLines lines of their own.
    headCutsLogged_ = headCutsUnlogged_ = 0;
    nextCutReport_ = now + std::chrono::seconds(1);
}

void Connections::shutDown()
{
    std::vector<std::uint64_t> left;
    for (const auto& [id, connection] : connections_)
        left.push_back(id);
    // Every connection still open, with an answer being made or sent, closes here with a line
    // saying why.
    for (const std::uint64_t id : left)
        finish(id, false, "answer not finished when the server stopped");
    flushLog();
    {
        const std::lock_guard lock(mutex_);
        workersStop_ = true;
        // Jobs no worker took are dropped; their connections are already closed.
        jobs_.clear();
    }
    jobReady_.notify_all();
    // A worker inside a handler finishes it and pushes to done_ before seeing the stop; done_ is
    // cleared only after every worker has joined.
    for (std::thread& worker : workers_)
        worker.join();
    workers_.clear();
    done_.clear();
    readers_.clear();
    ::close(epollFd_);
    epollFd_ = -1;
}

void Connections::acceptAll(Clock::time_point now)
{
    for (;;) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        const int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&address), &length,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            // EINTR and ECONNABORTED concern only this attempt; the next accept may succeed.
            if (error == EINTR || error == ECONNABORTED)
                continue;
            if (error != EMFILE && error != ENFILE && error != ENOBUFS && error != ENOMEM)
                return; // EAGAIN: none left to accept
            // Out of descriptors or memory: closing the oldest connection still reading frees one,
            // and the accept is retried.
            if (cutOldestReader())
                continue;
            // Out of descriptors with nothing to make room: the kernel keeps
            // the connection queued until one of ours closes.
            acceptPaused_ = true;
            // An empty event mask keeps the listening socket in the set but silent, so a pending
            // connection does not wake the level-triggered loop on every turn; finish() restores
            // EPOLLIN.
            epoll_event event{};
            event.data.u64 = kListenTag;
            ::epoll_ctl(epollFd_, EPOLL_CTL_MOD, listenFd_, &event);
            return;
        }
        // At the limit the oldest reader makes room; if none is reading, the new connection is
        // closed at once.
        if (connections_.size() >= limits_.maxConnections && !cutOldestReader()) {
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->id = nextId_++;
        connection->fd = fd;
        connection->peer = Peer{addressText(address), ntohs(address.sin_port), localPort_};
        connection->peerText = connection->peer.address + ':' + std::to_string(connection->peer.port);
        connection->deadline = now + limits_.requestDeadline;
        epoll_event event{};
        event.events = EPOLLIN | EPOLLRDHUP;
        event.data.u64 = connection->id;
        if (::epoll_ctl(epollFd_, EPOLL_CTL_ADD, fd, &event) != 0) {
            ::close(fd);
            continue;
        }
        Connection& added = *connection;
        // Ids go in accept order, which cutLateConnections and cutOldestReader rely on.
        readers_.push_back(added.id);
        connections_.emplace(added.id, std::move(connection));
        readHead(added, now); // the head often came with the connection
    }
}

void Connections::headCut(const std::string& peer, const std::string& why)
{
    // A line for each of the first few in a second, then one for the rest:
    // a flood of slow clients floods no log.
    if (headCutsLogged_ < kHeadCutLines) {
        ++headCutsLogged_;
        log("closed " + peer + ": " + why);
    } else {
        ++headCutsUnlogged_;
    }
}

bool Connections::cutOldestReader()
{
    // Stale ids, closed or no longer reading, are discarded on the way.
    while (!readers_.empty()) {
        const std::uint64_t id = readers_.front();
        readers_.pop_front();
        const auto found = connections_.find(id);
        if (found != connections_.end() && found->second->phase == Connection::Phase::Reading) {
            headCut(found->second->peerText, "no whole request yet, closed to make room");
            finish(id, false);
            return true;
        }
    }
    return false;
}

void Connections::readHead(Connection& connection, Clock::time_point now)
{
    char buffer[8192];
    for (;;) {
        // Reads until EAGAIN so everything already arrived is handled in this call.
        const ssize_t n = ::recv(connection.fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // 0 is the client's end of stream; any other error closes as well.
        if (n <= 0) {
            finish(connection.id, false); // gone before its request was whole
            return;
        }
        // Scanning resumes 3 bytes back so a terminator split across reads is found: if the last
        // read ended in CR LF CR and this one starts with LF, all four bytes are seen.
        const std::size_t from = connection.in.size() < 3 ? 0 : connection.in.size() - 3;
        connection.in.append(buffer, std::size_t(n));
        const std::size_t end = headEnd(connection.in, from);
        if (end != std::string::npos) {
            // Whatever follows the head (a body the scripts would not take,
            // or a second request) is never read: one request a connection.
            connection.in.resize(end);
            connection.phase = Connection::Phase::Answering;
            // Out of the set while its answer is made: a client that hangs up
            // meanwhile must not wake the loop again and again.
            ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, connection.fd, nullptr);
            {
                const std::lock_guard lock(mutex_);
                // The head moves into the job; in is reset afterwards, so its moved-from state
                // never matters.
                jobs_.push_back({connection.id, std::move(connection.in), connection.peer});
            }
            connection.in = std::string();
            jobReady_.notify_one();
            return;
        }
        // Only a head still without its end is measured against maxHead.
        if (connection.in.size() > limits_.maxHead) {
            log("closed " + connection.peerText + ": request head over " + std::to_string(limits_.maxHead) +
                " bytes");
            Answer tooLarge;
            tooLarge.head = "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\n"
                            "Connection: close\r\n\r\n";
            // The 431 answer has no logLine, so finish() writes no access line for it, only the
            // line above.
            startAnswer(connection, std::move(tooLarge), now);
            return;
        }
    }
}

void Connections::startAnswer(Connection& connection, Answer answer, Clock::time_point now)
{
    if (answer.head.empty()) { // nothing to say: the request could not even be read
        finish(connection.id, false);
        return;
    }
    connection.phase = Connection::Phase::Sending;
    connection.answer = std::move(answer);
    connection.in = std::string();
    connection.sent = 0;
    connection.deadline = now + limits_.sendIdle;
    // Output replaces input, so more bytes from the client no longer wake the loop; a connection
    // out of the set is added back by setEvents.
    setEvents(connection, EPOLLOUT);
    // Tried at once: a small answer often fits the socket buffer and goes out without waiting for
    // an event.
    sendSome(connection, now);
}

void Connections::sendSome(Connection& connection, Clock::time_point now)
{
    const std::string& head = connection.answer.head;
    const QByteArray& body = connection.answer.body;
    const std::size_t total = head.size() + std::size_t(body.size());
    while (connection.sent < total) {
        iovec parts[2];
        int partCount = 0;
        // With a 100-byte head, a 1000-byte body and 40 bytes sent, the parts are the last 60 head
        // bytes and the whole body; with 150 sent, only the body from offset 50, 950 bytes.
        if (connection.sent < head.size()) {
            parts[partCount++] = {const_cast<char*>(head.data()) + connection.sent,
                                  head.size() - connection.sent};
            parts[partCount++] = {const_cast<char*>(body.constData()), std::size_t(body.size())};
        } else {
            const std::size_t offset = connection.sent - head.size();
            parts[partCount++] = {const_cast<char*>(body.constData()) + offset,
                                  std::size_t(body.size()) - offset};
        }
        msghdr message{};
        message.msg_iov = parts;
        message.msg_iovlen = std::size_t(partCount);
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE that would end
        // the process.
        const ssize_t n = ::sendmsg(connection.fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the loop calls again once the socket takes more
        if (n < 0) {
            finish(connection.id, false, "the client went away");
            return;
        }
        connection.sent += std::size_t(n);
        // The idle deadline counts from the last progress, not from the start of the answer.
        connection.deadline = now + limits_.sendIdle;
    }
    finish(connection.id, true);
}

void Connections::finish(std::uint64_t id, bool complete, const char* reason)
{
    const auto found = connections_.find(id);
    if (found == connections_.end())
        return;
    Connection& connection = *found->second;
    const std::size_t bodySize = std::size_t(connection.answer.body.size());
    if (!connection.answer.logLine.empty()) {
        const std::size_t headSize = connection.answer.head.size();
        // With a 100-byte head, 600 bytes sent and a 1000-byte body, the line ends in "500 of
        // 1000" when cut, or in the byte count alone when whole.
        const std::size_t bodySent = connection.sent > headSize ? connection.sent - headSize : 0;
        std::string line = connection.answer.logLine + ' ' + std::to_string(bodySent);
        if (!complete)
            line += " of " + std::to_string(bodySize);
        log(std::move(line));
    }
    if (reason)
        log("closed " + connection.peerText + ": " + reason);
    if (complete) {
        // Out whole: an end of stream follows it. Whatever the client sent
        // after its head is read away first, so the close does not turn into
        // a reset that could take the answer's last bytes with it.
        ::shutdown(connection.fd, SHUT_WR);
        char buffer[4096];
        // Bounded to 16 reads of 4096 bytes, so a client that keeps sending cannot hold the loop.
        for (int i = 0; i < 16 && ::recv(connection.fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0; ++i) {
        }
    } else {
        ::shutdown(connection.fd, SHUT_RDWR);
    }
    ::close(connection.fd); // leaves the epoll set with it
    connections_.erase(found);
    // bodySize was read before the erase, which frees the answer along with its connection.
    if (bodySize >= limits_.trimAfter)
        ::malloc_trim(0);
    // Any close frees a descriptor, so a paused accept listens for input again.
    if (acceptPaused_ && listenFd_ >= 0) {
        acceptPaused_ = false;
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u64 = kListenTag;
        ::epoll_ctl(epollFd_, EPOLL_CTL_MOD, listenFd_, &event);
    }
}

} // namespace demo
