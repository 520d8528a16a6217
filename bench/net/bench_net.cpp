// Fetches a 64 MiB body of short lines from a loopback server with our HTTP
// client and with curl (HTTP/1.0) in the same run, and times the split of the
// body into lines. Prints figures; asserts nothing.
#include "net/NMHTTP.h"
#include "net/ResponseLines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kBodySize = 64 * 1024 * 1024;
constexpr int kRounds = 7;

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

// Answers every connection with the whole response, then closes it.
class LoopbackServer {
public:
    explicit LoopbackServer(QByteArray response)
        : m_response(std::move(response))
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int one = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        ::listen(m_fd, 8);
        socklen_t len = sizeof sa;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&sa), &len);
        m_port = ntohs(sa.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    ~LoopbackServer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }
    quint16 port() const { return m_port; }

private:
    void run()
    {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0)
                continue;
            char buf[8192];
            QByteArray request;
            while (!request.contains("\r\n\r\n")) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                request.append(buf, n);
            }
            for (qsizetype at = 0; at < m_response.size();) {
                const ssize_t n =
                    ::send(c, m_response.constData() + at, size_t(m_response.size() - at), MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                at += n;
            }
            ::shutdown(c, SHUT_WR);
            while (::recv(c, buf, sizeof buf, 0) > 0) {
            }
            ::close(c);
        }
    }

    QByteArray m_response;
    int m_fd = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray body = makeBody();
    const QByteArray header =
        "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
        "\r\n\r\n";
    LoopbackServer server(header + body);
    const QString url = u"http://127.0.0.1:"_s + QString::number(server.port()) + u"/QarnServer/grande.php"_s;

    const QString curl = QStandardPaths::findExecutable(u"curl"_s);
    std::vector<double> ours, theirs, split;
    qsizetype lineCount = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        {
            TNMHTTP http;
            clock.start();
            http.Get(url);
            ours.push_back(double(clock.nsecsElapsed()) / 1e6);
            if (http.Body.size() != body.size()) {
                std::fprintf(stderr, "body of %lld bytes, expected %lld\n", qlonglong(http.Body.size()),
                             qlonglong(body.size()));
                return 1;
            }
            clock.start();
            const QStringList lines = splitResponseLines(http.Body);
            split.push_back(double(clock.nsecsElapsed()) / 1e6);
            lineCount = lines.size();
        }
        if (!curl.isEmpty()) {
            QProcess p;
            clock.start();
            p.start(curl, {u"--http1.0"_s, u"-s"_s, u"-o"_s, u"/dev/null"_s, url});
            p.waitForFinished(-1);
            theirs.push_back(double(clock.nsecsElapsed()) / 1e6);
            if (p.exitCode() != 0) {
                std::fprintf(stderr, "curl failed with %d\n", p.exitCode());
                return 1;
            }
        }
    }

    const double mib = double(body.size()) / (1024.0 * 1024.0);
    const double oursMs = median(ours);
    const double splitMs = median(split);
    std::printf("body: %.0f MiB, %lld lines; median of %d rounds\n", mib, qlonglong(lineCount), kRounds);
    std::printf("our client (TNMHTTP::Get):   %8.1f ms  %7.1f MB/s\n", oursMs, body.size() / oursMs / 1e3);
    if (!theirs.empty()) {
        const double theirsMs = median(theirs);
        std::printf("curl --http1.0 -o /dev/null: %8.1f ms  %7.1f MB/s\n", theirsMs,
                    body.size() / theirsMs / 1e3);
        std::printf("ratio ours / curl:           %8.2f\n", oursMs / theirsMs);
    } else {
        std::printf("curl not found: no comparison\n");
    }
    std::printf("line split (GetSite):        %8.1f ms  %7.1f MB/s\n", splitMs, body.size() / splitMs / 1e3);
    return 0;
}
