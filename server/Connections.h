#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace demo {

// The HTTP server's connections and the threads that serve them, with a
// deadline for each request: a client that has not sent its whole request
// within the deadline (from its connection, or from its previous answer on a
// kept connection) is cut off, so slow clients cannot hold every worker.
//
// enqueue() is called on the accepting thread right after each accept; the
// connection's socket is found then, as the socket on the listening port
// that no known connection holds. requestRead() and answerSent() are called
// on the worker thread that serves a connection.
class Connections {
public:
    using Clock = std::chrono::steady_clock;

    Connections(int workers, Clock::duration deadline, Clock::duration stopGrace);
    // The least time a worker gives a connection it takes from the queue.
    static constexpr std::chrono::milliseconds kLeastTime{500};
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    void setListenPort(int port) { port_ = port; }
    void setLogging(bool on) { logging_ = on; }

    // Starts the workers and the deadline watch (once).
    void start();
    void enqueue(std::function<void()> serve);
    // Waits up to the stop grace for open connections, cuts the rest, and
    // returns when every worker has ended.
    void shutdown();

    // The request of the calling worker's connection has arrived whole: it
    // has no deadline while it is answered.
    static void requestRead();
    // Its answer is out: the next request on the connection has the deadline.
    static void answerSent();

private:
    struct Connection {
        int fd = -1;
        std::string peer; // address and port: tells a reused descriptor apart
        Clock::time_point deadline;
        bool serving = false; // a worker has it (waiting in the queue is no fault of the client)
        bool answering = false;
        bool cut = false;
    };
    struct Task {
        std::shared_ptr<Connection> connection;
        std::function<void()> serve;
    };

    void work();
    void watch();
    std::shared_ptr<Connection> acceptedConnection();
    void cut(Connection& connection);

    const int workerCount_;
    const Clock::duration deadline_;
    const Clock::duration stopGrace_;
    int port_ = 0;
    bool logging_ = false;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> queue_;
    std::vector<std::shared_ptr<Connection>> open_; // queued or being served
    bool started_ = false;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
    std::thread watcher_;
};

} // namespace demo
