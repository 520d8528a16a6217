// qarn-servidor-demo: the demo server of Qarn-Cliente.
//   qarn-servidor-demo --port N --db FILE [--scale S] [--seed N] [--pacotes DIR]
// Builds the sample database when FILE is missing, says where it listens
// ("Listening on 127.0.0.1:PORT") and serves until SIGINT or SIGTERM, which
// stop it within a few seconds. A port already in use exits with code 1.

#include "server/DemoServer.h"
#include "server/DemoService.h"
#include "server/SqlDb.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

// How long a stop may take, open connections and answers included: the
// answers under way have the server's grace, and a little more to end.
constexpr std::chrono::seconds kStopBound{3};

struct Arguments {
    int port = -1;
    demo::ServiceOptions service;
};

void usage(const char* problem, FILE* to = stderr)
{
    std::fprintf(to,
                 "%s\nusage: qarn-servidor-demo --port N --db FILE [--scale S] [--seed N] [--pacotes DIR]\n"
                 "  --port N       TCP port on 127.0.0.1 (0 picks a free one)\n"
                 "  --db FILE      SQLite sample database, built when missing\n"
                 "  --scale S      size of a new database (default 1: about 200 members; 100: about 20 000)\n"
                 "  --seed N       seed of a new database (default 1)\n"
                 "  --pacotes DIR  folder where request packets arrive (by FTP)\n",
                 problem);
}

bool parseNumber(const char* text, long long low, long long high, long long& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value >= low && value <= high;
}

bool parse(int argc, char** argv, Arguments& args)
{
    for (int i = 1; i < argc; ++i) {
        const char* name = argv[i];
        if (std::strcmp(name, "--help") == 0) {
            usage("The demo server of Qarn-Cliente.", stdout);
            std::exit(0);
        }
        if (i + 1 >= argc) {
            usage("missing value after an option");
            return false;
        }
        const char* value = argv[++i];
        long long number = 0;
        if (std::strcmp(name, "--port") == 0 && parseNumber(value, 0, 65535, number)) {
            args.port = int(number);
        } else if (std::strcmp(name, "--db") == 0 && *value) {
            args.service.databaseFile = QString::fromLocal8Bit(value);
        } else if (std::strcmp(name, "--scale") == 0 && parseNumber(value, 1, 400, number)) {
            args.service.scale = int(number);
        } else if (std::strcmp(name, "--seed") == 0 && parseNumber(value, 0, LLONG_MAX, number)) {
            args.service.seed = quint64(number);
        } else if (std::strcmp(name, "--pacotes") == 0 && *value) {
            args.service.packetFolder = QString::fromLocal8Bit(value);
        } else {
            usage("unknown option or bad value");
            return false;
        }
    }
    if (args.port < 0 || args.service.databaseFile.isEmpty()) {
        usage("--port and --db are required");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Arguments args;
    if (!parse(argc, argv, args))
        return 2;
    if (!args.service.packetFolder.isEmpty() && !QDir().mkpath(args.service.packetFolder)) {
        std::fprintf(stderr, "cannot create the packet folder %s\n", qPrintable(args.service.packetFolder));
        return 1;
    }

    // Every connection holds a descriptor, slow ones too: take as many as the
    // system allows (the connections themselves are bounded further).
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 65536);
        setrlimit(RLIMIT_NOFILE, &files);
    }

    // The signals are taken by one thread with sigwait; every other thread
    // (the HTTP workers included) inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        demo::DemoService service(args.service);
        demo::DemoServer server(service);
        server.logRequests();
        const int port = server.bind(args.port);
        if (port < 0) {
            std::fprintf(stderr, "cannot listen on 127.0.0.1:%d (is the port in use?)\n", args.port);
            return 1;
        }
        std::printf("Listening on 127.0.0.1:%d\n", port);
        std::fflush(stdout);
        std::atomic<bool> served = false;
        std::thread waiter([&] {
            int received = 0;
            sigwait(&stopSignals, &received);
            // stop() acts only on a server that already runs: a signal that
            // comes before listening has begun is repeated until it takes.
            // The stop is bounded: past kStopBound, or at a second signal,
            // whatever is still open is dropped with the process.
            const auto bound = std::chrono::steady_clock::now() + kStopBound;
            const timespec step{0, 20 * 1000 * 1000};
            while (!served) {
                server.stop();
                if (sigtimedwait(&stopSignals, nullptr, &step) > 0 ||
                    std::chrono::steady_clock::now() > bound) {
                    std::printf("Stopped; open connections dropped.\n");
                    std::fflush(stdout);
                    std::_Exit(0);
                }
            }
        });
        const bool ok = server.listen();
        served = true;
        if (!ok) // listening failed on its own: wake the waiter so it can be joined
            pthread_kill(waiter.native_handle(), SIGTERM);
        waiter.join();
        std::printf("Stopped.\n");
        return ok ? 0 : 1;
    } catch (const demo::SqlError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
