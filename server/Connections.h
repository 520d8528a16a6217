#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace demo {

// What a worker makes of a request: the answer's status line and headers,
// its body, and the start of its log line ("METHOD PATH STATUS"; empty: no
// line). The body is sent after the head as it is.
struct Answer {
    std::string head;
    QByteArray body;
    std::string logLine;
};

// The peer and the local end of a connection, for the request handler.
struct Peer {
    std::string address;
    int port = 0;
    int localPort = 0;
};

// The server's connections, on 127.0.0.1. One thread (the one in run())
// accepts connections, reads request heads and sends answers, all without
// blocking; the workers only make answers. So a client, however slow it
// sends or reads, holds no worker:
// - a connection has Limits::requestDeadline from its accept to send its
//   whole request head, or it is closed; a head past Limits::maxHead bytes is
//   answered 431 and closed;
// - a whole head goes to a worker (Handler); its answer is then sent by the
//   loop, and the connection closed once the answer is out (one request a
//   connection). A client that takes no byte of its answer for
//   Limits::sendIdle is cut off;
// - past Limits::maxConnections, or when the process runs out of descriptors,
//   the oldest connection still sending its head makes room.
// stop() ends the accepting and closes the connections that have not sent a
// whole request; the answers under way (being made or being sent) get
// Limits::stopGrace to finish, then whatever is left is closed.
class Connections {
public:
    using Clock = std::chrono::steady_clock;
    // Makes the answer to one request head (called on a worker thread).
    using Handler = std::function<Answer(const std::string& head, const Peer& peer)>;

    struct Limits {
        int workers = 32;
        int backlog = 128;
        Clock::duration requestDeadline = std::chrono::seconds(1);
        Clock::duration sendIdle = std::chrono::seconds(5);
        Clock::duration stopGrace = std::chrono::seconds(2);
        std::size_t maxHead = 16 * 1024;
        std::size_t maxConnections = 4096;
        // After an answer with a body of at least this size is done, the
        // freed memory goes back to the system.
        std::size_t trimAfter = 64 * 1024;
    };

    Connections(Handler handler, Limits limits);
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    void setLogging(bool on) { logging_ = on; }
    // Listens on 127.0.0.1:port (0: a free port); returns the port, or -1
    // (also for a port another socket holds: the port is never shared).
    int bind(int port);
    // Serves until stop() and its grace are over; false when bind() did not
    // succeed or the loop could not start.
    bool run();
    // From any thread, at any time (before run() too).
    void stop();

private:
    struct Connection;
    struct Job {
        std::uint64_t id = 0;
        std::string head;
        Peer peer;
    };
    struct Done {
        std::uint64_t id = 0;
        Answer answer;
    };

    void work();
    void wake();
    // The loop of run(): its set-up, one event, the workers' answers, the
    // start of a stop, the deadlines, the log of cut connections, the end.
    bool startLoop();
    void handleEvent(std::uint64_t tag, Clock::time_point now);
    void takeAnswers(Clock::time_point now);
    void beginStop();
    void cutLateConnections(Clock::time_point now);
    void reportCuts(Clock::time_point now, bool stopping);
    void shutDown();
    void acceptAll(Clock::time_point now);
    void readHead(Connection& connection, Clock::time_point now);
    void startAnswer(Connection& connection, Answer answer, Clock::time_point now);
    void sendSome(Connection& connection, Clock::time_point now);
    // Closes the connection; complete: its answer went out whole.
    void finish(std::uint64_t id, bool complete, const char* reason = nullptr);
    bool cutOldestReader();
    // Logs a connection closed before its request was whole.
    void headCut(const std::string& peer, const std::string& why);
    void closeListening();
    void setEvents(const Connection& connection, std::uint32_t events);
    void log(std::string line);
    void flushLog();

    const Handler handler_;
    const Limits limits_;
    bool logging_ = false;

    int listenFd_ = -1;
    int wakeFd_ = -1;
    int epollFd_ = -1;
    int localPort_ = 0;
    std::atomic<bool> stopRequested_ = false;

    // The loop thread's own.
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> connections_;
    std::deque<std::uint64_t> readers_; // in accept order, so in deadline order; some no longer reading
    std::uint64_t nextId_ = 2;          // 0 and 1 tag the listening socket and the wake-up
    bool acceptPaused_ = false;
    std::string pendingLog_;
    int headCutsLogged_ = 0; // in the current second
    int headCutsUnlogged_ = 0;
    Clock::time_point nextCutReport_;

    // Shared with the workers.
    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    bool workersStop_ = false;
    std::vector<std::thread> workers_;
};

} // namespace demo
