// Our HTTP client against curl, measured the same way on both sides: both
// fetch the same 64 MiB file of short lines from the same separate server
// process (Python's http.server, and nginx when scripts/setup.sh has
// unpacked it), in the same run, timed
//   - inside the process: our TNMHTTP::Get against curl's own time_total;
//   - as whole processes: this program started as a fetcher against curl,
//     each from process start to exit, on the same clock.
// Ours is measured twice in each round: with the event pump the program
// installs (net::pumpWindowEvents, under a QApplication, as in the program)
// and with no pump at all. How much of a whole process is the toolkit's own
// start and exit is measured apart, by processes that fetch nothing.
// Also the line split's throughput and GetSite's peak memory against the
// body's size (measured in a child process of its own). Prints figures;
// asserts nothing.
#include "net/EventPump.h"
#include "net/HttpSiteAccess.h"
#include "net/NMHTTP.h"
#include "net/ResponseLines.h"
#include "net/Session.h"
#include "net/SockError.h"
#include "net/WindowEventPump.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/ScriptedPeer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kBodySize = 64 * 1024 * 1024;
// A multiple of 6: the three contenders run in each of their six orders
// equally often.
constexpr int kRounds = 24;

QByteArray makeBody()
{
    QByteArray body;
    body.reserve(kBodySize + 64);
    for (int i = 0; body.size() < kBodySize; ++i) {
        body += QByteArray::number(100000 + i) + ";Associado n\xfamero " + QByteArray::number(i % 977) +
                ";R$ " + QByteArray::number(i % 500) + ",00\r\n";
    }
    body.truncate(kBodySize);
    return body;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

quint16 freePort()
{
    return ScriptedPeer::closedPort();
}

bool waitForPort(quint16 port)
{
    for (int i = 0; i < 200; ++i) {
        TPowersock probe;
        probe.Host = u"127.0.0.1"_s;
        probe.Port = port;
        probe.TimeOut = 200;
        try {
            probe.Connect();
            return true;
        } catch (const Exception&) {
            QThread::msleep(25);
        }
    }
    return false;
}

// A server process of its own, serving `root`.
struct Peer {
    QString name;
    QProcess process;
    quint16 port = 0;
};

bool startPython(Peer& peer, const QString& root)
{
    peer.name = u"python http.server"_s;
    peer.port = freePort();
    // Its log of each request is nobody's business here.
    peer.process.setStandardOutputFile(QProcess::nullDevice());
    peer.process.setStandardErrorFile(QProcess::nullDevice());
    peer.process.start(u"python3"_s, {u"-m"_s, u"http.server"_s, QString::number(peer.port), u"--bind"_s,
                                      u"127.0.0.1"_s, u"--directory"_s, root});
    return peer.process.waitForStarted() && waitForPort(peer.port);
}

bool startNginx(Peer& peer, const QString& root, const QString& work)
{
    const QString binary = QStringLiteral(QARN_NGINX);
    if (!QFile::exists(binary))
        return false;
    peer.name = u"nginx"_s;
    peer.port = freePort();
    QDir().mkpath(work + u"/tmp"_s);
    QFile conf(work + u"/nginx.conf"_s);
    if (!conf.open(QIODevice::WriteOnly))
        return false;
    conf.write(
        "daemon off; master_process off; worker_processes 1; pid " + QFile::encodeName(work) +
        "/nginx.pid; error_log " + QFile::encodeName(work) +
        "/error.log;\nevents { worker_connections 64; }\nhttp { access_log off; client_body_temp_path " +
        QFile::encodeName(work) + "/tmp; proxy_temp_path " + QFile::encodeName(work) +
        "/tmp; fastcgi_temp_path " + QFile::encodeName(work) + "/tmp; uwsgi_temp_path " +
        QFile::encodeName(work) + "/tmp; scgi_temp_path " + QFile::encodeName(work) +
        "/tmp; sendfile on; server { listen 127.0.0.1:" + QByteArray::number(peer.port) + "; root " +
        QFile::encodeName(root) + "; } }\n");
    conf.close();
    peer.process.start(binary, {u"-p"_s, work, u"-c"_s, conf.fileName(), u"-e"_s, work + u"/error.log"_s});
    return peer.process.waitForStarted() && waitForPort(peer.port);
}

// Child mode: fetch once with our client and exit (timed from outside).
int fetchOnce(const QString& url)
{
    TNMHTTP http;
    http.Get(url);
    return http.Body.size() == kBodySize ? 0 : 1;
}

// Whether the program's event pump is installed.
void usePump(bool on)
{
    net::setEventPump(on ? std::function<void()>(net::pumpWindowEvents) : std::function<void()>());
}

// One fetch in this process, in milliseconds.
double fetchMs(const Peer& peer, const QString& url)
{
    TNMHTTP http;
    QElapsedTimer clock;
    clock.start();
    http.Get(url);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (http.Body.size() != kBodySize)
        std::fprintf(stderr, "%s: body of %lld bytes\n", qPrintable(peer.name), qlonglong(http.Body.size()));
    return ms;
}

// Child mode: one GetSite of the file; prints the peak memory it added.
int getSiteOnce(quint16 port)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QFile ini(config.filePath(u"Qarn.ini"_s));
    if (!ini.open(QIODevice::WriteOnly))
        return 1;
    ini.write("[Servidor]\nHost=127.0.0.1:" + QByteArray::number(port) + "\n");
    ini.close();
    Session session;
    HttpSiteAccess access(session, nullptr);
    const qint64 before = processmemory::current();
    ResponseLines lines;
    if (!access.GetSite(u"grande.txt"_s, lines))
        return 1;
    std::printf("%lld %lld %lld\n", qlonglong(processmemory::peak() - before), qlonglong(kBodySize),
                qlonglong(lines.size()));
    return 0;
}

double processMs(const QString& program, const QStringList& args)
{
    QElapsedTimer clock;
    QProcess p;
    clock.start();
    p.start(program, args);
    p.waitForFinished(-1);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    return p.exitCode() == 0 ? ms : -1.0;
}

void measure(Peer& peer, const QString& self, const QString& curl)
{
    const QString url = u"http://127.0.0.1:"_s + QString::number(peer.port) + u"/QarnServer/grande.txt"_s;
    std::vector<double> pumped, bare, theirs, pumpedWhole, bareWhole, theirsWhole;
    const std::function<void()> inProcess[] = {
        [&] {
            usePump(true);
            pumped.push_back(fetchMs(peer, url));
            usePump(false);
        },
        [&] { bare.push_back(fetchMs(peer, url)); },
        [&] {
            QProcess p;
            p.start(curl,
                    {u"--http1.0"_s, u"-s"_s, u"-o"_s, u"/dev/null"_s, u"-w"_s, u"%{time_total}"_s, url});
            p.waitForFinished(-1);
            theirs.push_back(p.readAllStandardOutput().trimmed().toDouble() * 1000.0);
        }};
    const std::function<void()> wholeProcess[] = {
        [&] {
            pumpedWhole.push_back(processMs(self, {u"--fetch-pumped"_s, url}));
        },
        [&] {
            bareWhole.push_back(processMs(self, {u"--fetch"_s, url}));
        },
        [&] {
            theirsWhole.push_back(processMs(curl, {u"--http1.0"_s, u"-s"_s, u"-o"_s, u"/dev/null"_s, url}));
        }};
    // Each order of the three in turn: the first fetch of a round finds memory
    // and caches in a different state than the next, and a fetch right after
    // another client's finds the server still tidying up after that one
    // (python's http.server is measurably slower then), so each goes first,
    // and each follows each of the others, equally often.
    std::array<int, 3> order{0, 1, 2};
    for (int round = 0; round < kRounds; ++round) {
        for (const int i : order)
            inProcess[i]();
        for (const int i : order)
            wholeProcess[i]();
        std::next_permutation(order.begin(), order.end());
    }
    const double op = median(pumped), ob = median(bare), t = median(theirs);
    const double opw = median(pumpedWhole), obw = median(bareWhole), tw = median(theirsWhole);
    std::printf("\n%s (separate process), median of %d interleaved rounds:\n", qPrintable(peer.name),
                kRounds);
    std::printf("  in process:    ours with the pump %7.1f ms (ratio %.2f), without %7.1f ms (ratio %.2f);"
                " curl time_total %7.1f ms\n",
                op, op / t, ob, ob / t, t);
    std::printf("  whole process: ours with the pump %7.1f ms (ratio %.2f), without %7.1f ms (ratio %.2f);"
                " curl            %7.1f ms\n",
                opw, opw / tw, obw, obw / tw, tw);
}

} // namespace

int main(int argc, char* argv[])
{
    // Child modes without the pump: the plainest process that can fetch,
    // and the same process fetching nothing.
    if (argc == 3 && std::strcmp(argv[1], "--fetch") == 0) {
        QCoreApplication app(argc, argv);
        return fetchOnce(app.arguments().at(2));
    }
    if (argc == 2 && std::strcmp(argv[1], "--start-core") == 0) {
        QCoreApplication app(argc, argv);
        return 0;
    }
    // Everything else runs as the program does: a QApplication whose pump is
    // installed where measured. Its platform is "minimal" unless one is
    // chosen: the program's event machinery without a screen or fonts, which
    // a transfer does not use (a QApplication that never drew text loads
    // every font configuration when it ends, a cost the program does not pay
    // there).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--fetch-pumped") {
        usePump(true);
        return fetchOnce(args[2]);
    }
    if (args.size() == 2 && args[1] == u"--start") {
        usePump(true);
        net::pumpEvents();
        return 0;
    }
    if (args.size() == 3 && args[1] == u"--getsite")
        return getSiteOnce(quint16(args[2].toUInt()));

    const QString curl = QStandardPaths::findExecutable(u"curl"_s);
    if (curl.isEmpty()) {
        std::printf("curl not found: no comparison\n");
        return 0;
    }
    QTemporaryDir root;
    QDir(root.path()).mkpath(u"QarnServer"_s);
    const QByteArray body = makeBody();
    {
        QFile big(root.filePath(u"QarnServer/grande.txt"_s));
        QFile probe(root.filePath(u"QarnServer/index.html"_s));
        if (!big.open(QIODevice::WriteOnly) || !probe.open(QIODevice::WriteOnly))
            return 1;
        big.write(body);
        probe.write("conectado");
    }
    std::printf("body: %.0f MiB of short lines\n", double(body.size()) / (1024.0 * 1024.0));

    QTemporaryDir work;
    Peer python, nginx;
    if (startPython(python, root.path()))
        measure(python, app.applicationFilePath(), curl);
    else
        std::printf("python3 http.server did not start\n");
    if (startNginx(nginx, root.path(), work.path()))
        measure(nginx, app.applicationFilePath(), curl);
    else
        std::printf("\nnginx not unpacked in the build folder: skipped\n");

    // The toolkit's own share of a whole process.
    std::vector<double> guiStart, coreStart;
    for (int round = 0; round < kRounds; ++round) {
        guiStart.push_back(processMs(app.applicationFilePath(), {u"--start"_s}));
        coreStart.push_back(processMs(app.applicationFilePath(), {u"--start-core"_s}));
    }
    std::printf("\nstart and exit alone (no fetch), median: with a QApplication and the pump %.1f ms, "
                "with a QCoreApplication %.1f ms\n",
                median(guiStart), median(coreStart));

    // GetSite's peak memory, in a process of its own.
    if (python.port) {
        QProcess child;
        child.start(app.applicationFilePath(), {u"--getsite"_s, QString::number(python.port)});
        child.waitForFinished(-1);
        const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
        if (f.size() == 3) {
            const double added = f[0].toDouble(), size = f[1].toDouble();
            std::printf("\nGetSite of the file: %lld lines, peak memory added %.0f MiB = %.2f x the body\n",
                        f[2].toLongLong(), added / (1024.0 * 1024.0), added / size);
        }
    }

    // The line split alone.
    std::vector<double> split;
    qsizetype lineCount = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        const ResponseLines lines(body);
        split.push_back(double(clock.nsecsElapsed()) / 1e6);
        lineCount = lines.size();
    }
    const double splitMs = median(split);
    std::printf("line split: %lld lines in %.1f ms, %.0f MB/s\n", qlonglong(lineCount), splitMs,
                double(body.size()) / splitMs / 1e3);

    for (Peer* peer : {&python, &nginx}) {
        if (peer->process.state() != QProcess::NotRunning) {
            peer->process.terminate();
            peer->process.waitForFinished(3000);
        }
    }
    return 0;
}
