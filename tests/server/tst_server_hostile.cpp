// The demo server under slow, heavy and hostile clients: slow clients (a
// thousand of them, or forty sending bodies) cannot hold the workers, bodies
// are refused at once, answers under way survive a stop, memory goes back
// once idle, a busy port is refused, a stop is bounded, a packet runs once
// whenever the server dies, wrong logins lock the card for a while (holding
// no worker; made-up cards cannot unlock a real one), the log gives every
// answer's size and cannot be forged, internal errors stay in the log, and
// the empty provider's reports are "Ok" answers with no rows.

#include "server/BrFormat.h"
#include "server/DemoServer.h"
#include "server/DemoService.h"
#include "server/SampleData.h"
#include "server/SqlDb.h"
#include "tests/server/Credentials.h"

#include "util/Cp1252.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <httplib.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList linesOf(const QByteArray& body)
{
    QStringList lines = cp1252::decode(body).split(u"\r\n"_s);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// An answer read off a raw connection.
struct RawAnswer {
    int status = 0;
    qint64 contentLength = -1;
    QByteArray body;
    bool closed = false; // the server closed the connection after it
};

// A raw loopback connection; closes itself.
class RawClient {
public:
    // receiveBuffer: a small one keeps most of a big answer on the server's side.
    explicit RawClient(int port, int receiveBuffer = 0)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RawClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool send(const QByteArray& bytes)
    {
        return ::send(m_fd, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
    }
    // True when the server has closed the connection (reads end of stream or
    // an error) within the time.
    bool closedWithin(int ms)
    {
        timeval timeout{ms / 1000, (ms % 1000) * 1000};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return true;
            if (n < 0)
                return false;
        }
    }
    bool readableWithin(int ms)
    {
        pollfd p{m_fd, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }
    // Reads until the server closes the connection, for at most ms.
    RawAnswer readAnswer(int ms)
    {
        QByteArray bytes;
        RawAnswer answer;
        QDeadlineTimer deadline(ms);
        char buffer[65536];
        while (!deadline.hasExpired()) {
            if (!readableWithin(int(std::max<qint64>(1, deadline.remainingTime()))))
                continue;
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                answer.closed = true;
                break;
            }
            bytes.append(buffer, n);
        }
        const qsizetype end = bytes.indexOf("\r\n\r\n");
        if (end < 0)
            return answer;
        const QList<QByteArray> head = bytes.left(end).split('\n');
        answer.status = head.value(0).split(' ').value(1).toInt();
        for (const QByteArray& line : head) {
            if (line.toLower().startsWith("content-length:"))
                answer.contentLength = line.mid(15).trimmed().toLongLong();
        }
        answer.body = bytes.mid(end + 4);
        return answer;
    }

private:
    int m_fd = -1;
};

// Connections that each send the start of a request, then one byte every
// interval, and connect again whenever the server closes them; until the
// object is destroyed, for at most a minute.
class Drip {
public:
    Drip(int port, int count, QByteArray start, std::chrono::milliseconds interval)
        : m_thread([=, this] { run(port, count, start, interval); })
    {
    }
    ~Drip()
    {
        m_stop = true;
        m_thread.join();
    }
    Drip(const Drip&) = delete;
    Drip& operator=(const Drip&) = delete;

    // How many connections had sent their start at the last round.
    int started() const { return m_started; }

private:
    void run(int port, int count, const QByteArray& start, std::chrono::milliseconds interval)
    {
        struct Slot {
            int fd = -1;
            bool started = false;
        };
        std::vector<Slot> all(std::size_t(count), Slot{});
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!m_stop && std::chrono::steady_clock::now() < end) {
            int started = 0;
            for (Slot& slot : all) {
                if (slot.fd >= 0) {
                    char buffer[512];
                    const ssize_t n = ::recv(slot.fd, buffer, sizeof buffer, MSG_DONTWAIT);
                    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                        ::close(slot.fd);
                        slot.fd = -1;
                    }
                }
                if (slot.fd < 0) {
                    slot.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                    slot.started = false;
                    ::connect(slot.fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
                }
                const QByteArray bytes = slot.started ? QByteArray("x") : start;
                const ssize_t sent = ::send(slot.fd, bytes.constData(), std::size_t(bytes.size()),
                                            MSG_NOSIGNAL | MSG_DONTWAIT);
                if (sent > 0) {
                    slot.started = true;
                    ++started;
                } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN &&
                           errno != EINPROGRESS) {
                    ::close(slot.fd);
                    slot.fd = -1;
                }
            }
            m_started = started;
            for (auto waited = std::chrono::milliseconds(0); waited < interval && !m_stop;
                 waited += std::chrono::milliseconds(10))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        for (const Slot& slot : all) {
            if (slot.fd >= 0)
                ::close(slot.fd);
        }
    }

    std::atomic<bool> m_stop = false;
    std::atomic<int> m_started = 0;
    std::thread m_thread;
};

// The server's executable. Its standard output goes to a file: a pipe that
// no one reads while a test floods the server could fill and stop it.
class ServerProcess {
public:
    bool start(const QString& database, const QStringList& more = {},
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        if (!m_dir.isValid())
            return false;
        m_process.setStandardOutputFile(m_dir.filePath(u"server.log"_s));
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(QARN_SERVER_EXECUTABLE),
                        QStringList{u"--port"_s, u"0"_s, u"--db"_s, database, u"--scale"_s, u"1"_s} + more);
        if (!m_process.waitForStarted())
            return false;
        const QRegularExpression where(u"Listening on 127\\.0\\.0\\.1:(\\d+)"_s);
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            if (const QRegularExpressionMatch m = where.match(logText()); m.hasMatch()) {
                m_port = m.captured(1).toInt();
                return true;
            }
            m_process.waitForFinished(50);
        }
        return false;
    }
    int port() const { return m_port; }
    QProcess& process() { return m_process; }
    QString logText() const
    {
        QFile file(m_dir.filePath(u"server.log"_s));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    // The log lines printed so far, once one holds until (waits up to 5 s for it).
    QStringList log(const QString& until)
    {
        QDeadlineTimer deadline(5000);
        while (!logText().contains(until) && !deadline.hasExpired())
            QThread::msleep(20);
        return logText().split(u'\n', Qt::SkipEmptyParts);
    }
    ~ServerProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

// A GET through cpp-httplib's client: the answer's lines, or nothing when no
// answer came within 10 s.
std::optional<QStringList> httpGet(int port, const std::string& target, const QString& cookie = QString())
{
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(10, 0);
    client.set_read_timeout(10, 0);
    httplib::Headers headers;
    if (!cookie.isEmpty())
        headers.emplace("Cookie", cookie.toStdString());
    const httplib::Result result = client.Get(target.c_str(), headers);
    if (!result)
        return std::nullopt;
    return linesOf(QByteArray::fromStdString(result->body));
}

// The probe and a login as the client sends them, timed.
qint64 probeAndLogin(int port, bool* answered)
{
    QElapsedTimer timer;
    timer.start();
    const std::optional<QStringList> probe = httpGet(port, "/QarnServer/");
    const std::optional<QStringList> login =
        httpGet(port, "/QarnServer/LogarOperador.php?CartaoOperador=123.456.789.012&Senha=" +
                          digestOf(u"123456"_s).toStdString());
    *answered = probe && probe->value(0) == u"conectado"_s && login && login->value(0).startsWith(u"Ok"_s);
    return timer.elapsed();
}

// Raises this process's limit of open files to what a test needs, as far as
// the hard limit allows; false when it cannot.
bool allowOpenFiles(rlim_t needed)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    if (limit.rlim_cur >= needed)
        return true;
    if (limit.rlim_max < needed)
        return false;
    limit.rlim_cur = limit.rlim_max;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

} // namespace

class TestServerHostile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void slowClientsDoNotHoldTheWorkers();
    void kernelQueueIsLong();
    void busyPortIsRefused();
    void stopIsBoundedWithASlowClientConnected();
    void logCannotBeForged();

    void packetRunsOnceAcrossACrash_data();
    void packetRunsOnceAcrossACrash();
    void bodiesAreRefusedAtOnce_data();
    void bodiesAreRefusedAtOnce();
    void slowBodiesHoldNoWorker();
    void thousandSlowClientsDelayNoLogin();
    void answersUnderWayAtStopAreSentWhole();
    void logGivesTheSizeOfEachAnswer();
    void memoryGoesBackOnceIdle();

    void wrongLoginsLockTheCardForAWhile();
    void hammeredCardDelaysNoOtherLogin();
    void madeUpCardsLeaveARealOneLocked();
    void internalErrorsStayInTheLog();
    void emptyProviderAnswersOkWithoutRows_data();
    void emptyProviderAnswersOkWithoutRows();
    void nulNameIsAnEmptyName();
    void controlBytesAreRefused_data();
    void controlBytesAreRefused();

private:
    demo::Reply get(const QString& pathAndQuery, const QString& cookie)
    {
        return get(*m_service, pathAndQuery, cookie);
    }
    static demo::Reply get(demo::DemoService& service, const QString& pathAndQuery, const QString& cookie);
    // A service of its own on the sample database: its login throttle starts empty.
    std::unique_ptr<demo::DemoService> freshService() const;

    QTemporaryDir m_dir;
    QString m_database;
    QString m_bigDatabase; // scale 10: answers of several megabytes
    std::unique_ptr<demo::DemoService> m_service;
};

void TestServerHostile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_database = m_dir.filePath(u"demo.sqlite"_s);
    m_service = freshService();
    m_bigDatabase = m_dir.filePath(u"big.sqlite"_s);
    demo::ServiceOptions big;
    big.databaseFile = m_bigDatabase;
    big.scale = 10;
    demo::DemoService build(big);
    // A thousand slow clients and the test's own connections.
    QVERIFY2(allowOpenFiles(1500), "the hard limit of open files is below 1500");
}

std::unique_ptr<demo::DemoService> TestServerHostile::freshService() const
{
    demo::ServiceOptions options;
    options.databaseFile = m_database;
    return std::make_unique<demo::DemoService>(options);
}

demo::Reply TestServerHostile::get(demo::DemoService& service, const QString& pathAndQuery,
                                   const QString& cookie)
{
    const QByteArray target = pathAndQuery.toLatin1();
    const qsizetype question = target.indexOf('?');
    return service.handle("/QarnServer/" + target.left(question).toStdString(),
                          target.mid(question + 1).toStdString(), cookie.toStdString());
}

void TestServerHostile::slowClientsDoNotHoldTheWorkers()
{
    ServerProcess server;
    QVERIFY(server.start(m_database));
    // Eight clients that send a request line, then one byte now and then,
    // and far more of them than there are workers.
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < demo::DemoServer::kWorkers + 8; ++i) {
        slow.push_back(std::make_unique<RawClient>(server.port()));
        QVERIFY(slow.back()->isOpen());
        QVERIFY(slow.back()->send("GET /QarnServer/ HTTP/1.1\r\n"));
    }
    std::atomic<bool> dripping = true;
    std::thread drip([&] {
        for (int round = 0; round < 40 && dripping; ++round) {
            for (const auto& client : slow)
                client->send("X");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    // A normal client, once the slow ones hold the workers, is answered
    // within the request deadline and a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QElapsedTimer timer;
    timer.start();
    httplib::Client normal("127.0.0.1", server.port());
    normal.set_read_timeout(10, 0);
    const httplib::Result probe = normal.Get("/QarnServer/");
    const qint64 waited = timer.elapsed();
    QVERIFY(probe);
    QCOMPARE(probe->body, std::string("conectado"));
    QVERIFY2(waited < demo::DemoServer::kRequestDeadline.count() + 1000, qPrintable(QString::number(waited)));
    // And the slow ones are cut off at the deadline.
    for (const auto& client : slow)
        QVERIFY(client->closedWithin(int(demo::DemoServer::kRequestDeadline.count()) + 2000));
    dripping = false;
    drip.join();

    // With only eight slow clients a normal one waits for nothing.
    std::vector<std::unique_ptr<RawClient>> few;
    for (int i = 0; i < 8; ++i) {
        few.push_back(std::make_unique<RawClient>(server.port()));
        QVERIFY(few.back()->send("GET /QarnServer/ HTTP/1.1\r\nHost: x"));
    }
    timer.restart();
    const httplib::Result quick = normal.Get("/QarnServer/");
    QVERIFY(quick);
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void TestServerHostile::kernelQueueIsLong()
{
    const QString ss = QStandardPaths::findExecutable(u"ss"_s);
    if (ss.isEmpty())
        QSKIP("ss is not installed");
    ServerProcess server;
    QVERIFY(server.start(m_database));
    QProcess query;
    query.start(ss, {u"-Hltn"_s, u"sport = :%1"_s.arg(server.port())});
    QVERIFY(query.waitForFinished());
    // For a listening socket, Send-Q is the length of its queue.
    const QStringList fields = QString::fromLatin1(query.readAllStandardOutput()).simplified().split(u' ');
    QVERIFY2(fields.size() >= 3, qPrintable(fields.join(u' ')));
    QCOMPARE(fields.at(2).toInt(), demo::DemoServer::kBacklog);
}

void TestServerHostile::busyPortIsRefused()
{
    ServerProcess first;
    QVERIFY(first.start(m_database));
    QProcess second;
    second.start(QStringLiteral(QARN_SERVER_EXECUTABLE),
                 {u"--port"_s, QString::number(first.port()), u"--db"_s, m_database});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 1);
    QVERIFY(!second.readAllStandardOutput().contains("Listening"));
    QVERIFY(second.readAllStandardError().contains("cannot listen"));
    // The first one still answers.
    httplib::Client client("127.0.0.1", first.port());
    QVERIFY(client.Get("/QarnServer/"));
}

void TestServerHostile::stopIsBoundedWithASlowClientConnected()
{
    ServerProcess server;
    QVERIFY(server.start(m_database));
    RawClient slow(server.port());
    QVERIFY(slow.send("GET /QarnServer/ HTTP/1.1\r\n"));
    RawClient idle(server.port());
    QVERIFY(idle.isOpen());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    QElapsedTimer timer;
    timer.start();
    ::kill(pid_t(server.process().processId()), SIGTERM);
    QVERIFY(server.process().waitForFinished(10000));
    QVERIFY2(timer.elapsed() < 3500, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(server.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(server.process().exitCode(), 0);
    QVERIFY(slow.closedWithin(1000));
}

void TestServerHostile::logCannotBeForged()
{
    ServerProcess server;
    QVERIFY(server.start(m_database));
    RawClient client(server.port());
    QVERIFY(client.send("GET /QarnServer/x%0AGET%20/QarnServer/%20200%2010%0D%C3%A9 HTTP/1.0\r\n\r\n"));
    QVERIFY(client.closedWithin(3000));
    const QStringList log = server.log(u"%0A"_s);
    const QStringList requests = log.filter(u"GET "_s);
    QCOMPARE(requests.size(), 1);
    QVERIFY2(requests.at(0).startsWith(u"GET /QarnServer/x%0AGET%20/QarnServer/%20200%2010%0D%C3%A9 404 "_s),
             qPrintable(requests.at(0)));
    QCOMPARE(demo::escapedForLog("a b%\x7f\x01"), std::string("a%20b%25%7F%01"));
}

void TestServerHostile::packetRunsOnceAcrossACrash_data()
{
    // Where the server dies: the sale and its packet's mark written but not
    // committed, or committed but not yet answered.
    QTest::addColumn<QString>("point");
    QTest::addColumn<bool>("committed");
    QTest::newRow("written, not committed") << u"packet-written"_s << false;
    QTest::newRow("committed, not answered") << u"packet-committed"_s << true;
}

void TestServerHostile::packetRunsOnceAcrossACrash()
{
    QFETCH(QString, point);
    QFETCH(bool, committed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString database = dir.filePath(u"demo.sqlite"_s);
    QVERIFY(QFile::copy(m_database, database));
    const QString packets = dir.filePath(u"pacotes"_s);
    QVERIFY(QDir().mkpath(packets));
    QString card, merchant;
    qint64 salesBefore = 0;
    {
        demo::SqlDb db(database);
        demo::SqlStatement s =
            db.prepare("SELECT k.cacr_numero, MIN(c.peju_codigo_conveniado) FROM cartao_credito k"
                       " JOIN associado a ON a.asso_sequencial = k.asso_sequencial"
                       " JOIN convenio c ON c.peju_codigo_cliente = a.peju_codigo"
                       " WHERE k.situacao = 1 AND a.recisao IS NULL GROUP BY k.cacr_numero ORDER BY "
                       "k.cacr_numero LIMIT 1");
        QVERIFY(s.step());
        card = s.text(0);
        merchant = s.text(1);
        salesBefore = db.scalar("SELECT COUNT(*) FROM transacao WHERE valor = 4321");
    }
    const QString cookie = cookieFor(u"123.456.789.012"_s, u"123456"_s);
    const QStringList serve{u"--pacotes"_s, packets};

    QProcessEnvironment crashing = QProcessEnvironment::systemEnvironment();
    crashing.insert(u"QARN_DEMO_EXIT_AT"_s, point);
    ServerProcess first;
    QVERIFY(first.start(database, serve, crashing));
    const std::optional<QStringList> issued =
        httpGet(first.port(), "/QarnServer/SolicitarPacote.php?CartaoOperador=123456789012", cookie);
    QVERIFY(issued && issued->size() == 2);
    const QString name = issued->at(1);
    QFile packet(QDir(packets).filePath(name));
    QVERIFY(packet.open(QIODevice::WriteOnly));
    packet.write("exec sp_venda_credito @prse_codigo=\"001\",@peju_codigo=\"00001\",@caop_sequencial=\"901\","
                 "@soli_descricao=\"teste\",@EdtCacrNumero='" +
                 demo::br::creditCard(card).toLatin1() + "',@EdtPejuConveniado='" + merchant.toLatin1() +
                 "',@EdtValor=43.21,@EdtParcelas=1\r\n");
    packet.close();
    const std::string execute = "/QarnServer/ExecutarPacote.php?nomearquivo=" + name.toStdString();
    QVERIFY(!httpGet(first.port(), execute, cookie)); // it died before answering
    QVERIFY(first.process().waitForFinished(10000));
    QCOMPARE(first.process().exitCode(), 3);

    // Restarted on the same data, the server runs the packet only if its
    // sale was lost with the crash.
    ServerProcess second;
    QVERIFY(second.start(database, serve));
    const std::optional<QStringList> again = httpGet(second.port(), execute, cookie);
    QVERIFY(again && again->size() == 1);
    if (committed)
        QCOMPARE(again->at(0), u"O pacote "_s + name + u" já foi executado."_s);
    else
        QVERIFY2(again->at(0).startsWith(u"Compra efetuada"_s), qPrintable(again->at(0)));
    demo::SqlDb db(database);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM transacao WHERE valor = 4321"), salesBefore + 1);
}

void TestServerHostile::bodiesAreRefusedAtOnce_data()
{
    // The scripts take no body: a request that brings one is answered with
    // an error at once, without waiting for the body.
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("POST of 100 MB") << QByteArray("POST /QarnServer/ HTTP/1.1\r\nHost: x\r\n"
                                                  "Content-Length: 100000000\r\n\r\nx");
    QTest::newRow("GET with a body") << QByteArray("GET /QarnServer/ HTTP/1.1\r\nHost: x\r\n"
                                                   "Content-Length: 10\r\n\r\n");
    QTest::newRow("GET with a chunked body") << QByteArray("GET /QarnServer/ HTTP/1.1\r\nHost: x\r\n"
                                                           "Transfer-Encoding: chunked\r\n\r\n");
    QTest::newRow("PUT") << QByteArray("PUT /QarnServer/a HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\n");
    QTest::newRow("POST expecting 100-continue")
        << QByteArray("POST /QarnServer/ HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
                      "Content-Length: 100000000\r\n\r\n");
}

void TestServerHostile::bodiesAreRefusedAtOnce()
{
    QFETCH(QByteArray, request);
    ServerProcess server;
    QVERIFY(server.start(m_database));
    RawClient client(server.port());
    QVERIFY(client.send(request));
    const RawAnswer answer = client.readAnswer(3000);
    QVERIFY2(answer.status >= 400 && answer.status < 500, qPrintable(QString::number(answer.status)));
    QVERIFY(answer.closed);
}

void TestServerHostile::slowBodiesHoldNoWorker()
{
    ServerProcess server;
    QVERIFY(server.start(m_database));
    // More clients than workers, each sending a byte of a 100 MB body now and then.
    const Drip bodies(server.port(), demo::DemoServer::kWorkers + 8,
                      "POST /QarnServer/ HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\n\r\n",
                      std::chrono::milliseconds(500));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    bool answered = false;
    const qint64 ms = probeAndLogin(server.port(), &answered);
    QVERIFY(answered);
    QVERIFY2(ms < 5000, qPrintable(QString::number(ms)));
}

void TestServerHostile::thousandSlowClientsDelayNoLogin()
{
    ServerProcess server;
    QVERIFY(server.start(m_database));
    // A thousand clients that never finish their request head.
    const Drip heads(server.port(), 1000, "GET /QarnServer/ HTTP/1.1\r\nHost: x\r\n",
                     std::chrono::milliseconds(250));
    QDeadlineTimer connected(10000);
    while (heads.started() < 900 && !connected.hasExpired())
        QThread::msleep(50);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // The client's probe has 10 s; the probe and a login take far less.
    bool answered = false;
    const qint64 ms = probeAndLogin(server.port(), &answered);
    QVERIFY(answered);
    QVERIFY2(ms < 5000, qPrintable(QString::number(ms)));
}

void TestServerHostile::answersUnderWayAtStopAreSentWhole()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("a sanitizer build makes the statement more slowly than the stop's grace allows");
#endif
    // A statement of several megabytes, to clients with a small receive
    // buffer: most of it is still on the server's side when the stop comes.
    const QByteArray request =
        "GET /QarnServer/GerarRelatorio.php?TserCodigo=0017&Mes=7&Ano=2026&Posteriores=1&PrseCodigo=001"
        "&PejuCodigoCli=00001 HTTP/1.1\r\nHost: x\r\nConnection: close\r\nCookie: " +
        cookieFor(u"123.456.789.012"_s, u"123456"_s).toLatin1() + "\r\n\r\n";
    const auto whole = [](const RawAnswer& answer) {
        return answer.status == 200 && answer.contentLength > 8 << 20 &&
               answer.body.size() == answer.contentLength &&
               answer.body.endsWith(QByteArray("\r\n").repeated(21)); // the last cell, then the empty row
    };
    const int readerBuffer = 16 * 1024;
    const int grace = int(demo::DemoServer::kStopGrace.count());

    // One still being made when the server is told to stop, read by a slow
    // reader within the grace.
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false, release = false;
        demo::ServiceOptions options;
        options.databaseFile = m_bigDatabase;
        options.whileReading = [&](const QString&) {
            std::unique_lock lock(mutex);
            held = true;
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(10), [&] { return release; });
        };
        demo::DemoService service(options);
        demo::DemoServer server(service);
        const int port = server.bind(0);
        QVERIFY(port > 0);
        std::thread serving([&] { server.listen(); });
        RawClient client(port, readerBuffer);
        QVERIFY(client.send(request));
        {
            std::unique_lock lock(mutex);
            QVERIFY(changed.wait_for(lock, std::chrono::seconds(10), [&] { return held; }));
        }
        std::thread stopping([&] { server.stop(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        {
            const std::lock_guard lock(mutex);
            release = true;
        }
        changed.notify_all();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const RawAnswer answer = client.readAnswer(grace);
        stopping.join();
        serving.join();
        QVERIFY2(whole(answer), qPrintable(u"status %1, %2 of %3 bytes"_s.arg(answer.status)
                                               .arg(answer.body.size())
                                               .arg(answer.contentLength)));
    }

    // One being sent when the executable gets SIGTERM.
    ServerProcess server;
    QVERIFY(server.start(m_bigDatabase));
    RawClient client(server.port(), readerBuffer);
    QVERIFY(client.send(request));
    QVERIFY(client.readableWithin(30000)); // the answer has begun
    ::kill(pid_t(server.process().processId()), SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const RawAnswer answer = client.readAnswer(grace);
    QVERIFY2(whole(answer), qPrintable(u"status %1, %2 of %3 bytes"_s.arg(answer.status)
                                           .arg(answer.body.size())
                                           .arg(answer.contentLength)));
    QVERIFY(server.process().waitForFinished(10000));
    QCOMPARE(server.process().exitCode(), 0);
    QVERIFY2(server.logText().contains(u"Stopped.\n"_s), qPrintable(server.logText().right(300)));
}

void TestServerHostile::logGivesTheSizeOfEachAnswer()
{
    ServerProcess server;
    QVERIFY(server.start(m_database));
    RawClient probe(server.port());
    QVERIFY(probe.send("GET /QarnServer/ HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    QCOMPARE(probe.readAnswer(5000).body, QByteArray("conectado"));
    RawClient list(server.port());
    QVERIFY(list.send("GET /QarnServer/GerarRelatorio.php?RelCodigo=2&PrseCodigo=001&PejuCodigo=00001&Tipo=1"
                      "&Ordem=1 HTTP/1.1\r\nHost: x\r\nConnection: close\r\nCookie: " +
                      cookieFor(u"123.456.789.012"_s, u"123456"_s).toLatin1() + "\r\n\r\n"));
    const RawAnswer answer = list.readAnswer(5000);
    QVERIFY(answer.body.size() > 10000);
    const QStringList log = server.log(u"GerarRelatorio.php 200"_s);
    QVERIFY2(log.contains(u"GET /QarnServer/ 200 9"_s), qPrintable(log.join(u'|')));
    QVERIFY2(log.contains(u"GET /QarnServer/GerarRelatorio.php 200 "_s + QString::number(answer.body.size())),
             qPrintable(log.join(u'|')));
}

void TestServerHostile::memoryGoesBackOnceIdle()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("the sanitizer's allocator keeps freed memory in quarantine, out of the C library's reach");
#endif
    ServerProcess server;
    QVERIFY(server.start(m_bigDatabase));
    const auto status = [&](const QByteArray& name) { // in kB
        QFile file(u"/proc/%1/status"_s.arg(server.process().processId()));
        if (!file.open(QIODevice::ReadOnly))
            return qint64(0);
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith(name))
                return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
        }
        return qint64(0);
    };
    // Thirty clients at once, each asking for a statement of about 2 MB.
    const QByteArray request =
        "GET /QarnServer/GerarRelatorio.php?TserCodigo=0017&Mes=12&Ano=2026&Posteriores=0&PrseCodigo=001"
        "&PejuCodigoCli=00001 HTTP/1.1\r\nHost: x\r\nConnection: close\r\nCookie: " +
        cookieFor(u"123.456.789.012"_s, u"123456"_s).toLatin1() + "\r\n\r\n";
    std::atomic<int> whole = 0;
    std::vector<std::thread> clients;
    for (int i = 0; i < 30; ++i) {
        clients.emplace_back([&] {
            RawClient client(server.port());
            if (client.send(request) && client.readAnswer(60000).body.size() > 1 << 20)
                ++whole;
        });
    }
    for (std::thread& client : clients)
        client.join();
    QCOMPARE(whole.load(), 30);
    // Idle again, it holds well under half of what it took at its peak.
    QDeadlineTimer idle(5000);
    while (status("VmRSS:") * 2 >= status("VmHWM:") && !idle.hasExpired())
        QThread::msleep(100);
    QVERIFY2(status("VmRSS:") * 2 < status("VmHWM:"),
             qPrintable(u"%1 kB held of a peak of %2 kB"_s.arg(status("VmRSS:")).arg(status("VmHWM:"))));
}

void TestServerHostile::wrongLoginsLockTheCardForAWhile()
{
    using namespace std::chrono;
    const std::unique_ptr<demo::DemoService> service = freshService();
    const auto login = [&](const QString& card, const QString& password) {
        return linesOf(get(*service,
                           u"LogarOperador.php?CartaoOperador="_s + card + u"&Senha="_s + digestOf(password),
                           {})
                           .body);
    };
    const QString card = u"987.654.321.000"_s;
    const QStringList wrong{u"Erro"_s, u"Cartão de operação ou senha inválidos."_s};
    const auto locked = [](const QStringList& lines) {
        return lines.size() == 2 && lines.at(0) == u"Erro"_s &&
               lines.at(1).startsWith(u"Muitas tentativas erradas com este cartão de operação. "
                                      u"Tente novamente em "_s);
    };
    for (int i = 0; i < demo::DemoService::kFreeLoginFailures; ++i)
        QCOMPARE(login(card, u"errada"_s), wrong);
    // Locked: even the right password is turned down, at once, with the time to wait.
    QElapsedTimer timer;
    timer.start();
    const QStringList refused = login(card, u"654321"_s);
    QVERIFY2(locked(refused), qPrintable(refused.join(u'|')));
    QCOMPARE(refused.at(1),
             u"Muitas tentativas erradas com este cartão de operação. Tente novamente em 1 segundo."_s);
    // Other cards go on, the sample admin among them.
    QVERIFY(login(u"123.456.789.012"_s, u"123456"_s).value(0).startsWith(u"Ok"_s));
    // Past the lock, one more wrong password locks it twice as long.
    QThread::msleep(quint64(demo::DemoService::loginLock(3).count()) + 50);
    QCOMPARE(login(card, u"errada"_s), wrong);
    QVERIFY(locked(login(card, u"654321"_s)));
    // Past that, the right password logs in and ends the count.
    QThread::msleep(quint64(demo::DemoService::loginLock(4).count()) + 50);
    QVERIFY(login(card, u"654321"_s).value(0).startsWith(u"Ok"_s));
    QCOMPARE(login(card, u"errada"_s), wrong);
    QCOMPARE(login(card, u"errada"_s), wrong);

    QCOMPARE(demo::DemoService::loginLock(0), milliseconds(0));
    QCOMPARE(demo::DemoService::loginLock(3), milliseconds(250));
    QCOMPARE(demo::DemoService::loginLock(7), milliseconds(4000));
    QCOMPARE(demo::DemoService::loginLock(1000), demo::DemoService::kMaxLoginLock);
}

void TestServerHostile::hammeredCardDelaysNoOtherLogin()
{
    ServerProcess server;
    QVERIFY(server.start(m_database));
    // Forty clients repeating one card's wrong login, each waiting for its
    // answer, until the other login is done (for at most 20 s).
    std::atomic<bool> stop = false;
    std::vector<std::thread> hammers;
    for (int i = 0; i < 40; ++i) {
        hammers.emplace_back([&] {
            const std::string wrong = "/QarnServer/LogarOperador.php?CartaoOperador=987.654.321.000&Senha=" +
                                      digestOf(u"x"_s).toStdString();
            QDeadlineTimer bound(20000);
            while (!stop && !bound.hasExpired()) {
                if (!httpGet(server.port(), wrong))
                    break;
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    bool answered = false;
    const qint64 ms = probeAndLogin(server.port(), &answered);
    stop = true;
    for (std::thread& hammer : hammers)
        hammer.join();
    QVERIFY(answered);
    QVERIFY2(ms < 3000, qPrintable(QString::number(ms)));
}

void TestServerHostile::madeUpCardsLeaveARealOneLocked()
{
    const std::unique_ptr<demo::DemoService> service = freshService();
    const auto login = [&](const QString& card) {
        return linesOf(
            get(*service, u"LogarOperador.php?CartaoOperador="_s + card + u"&Senha="_s + digestOf(u"x"_s), {})
                .body);
    };
    const QString real = u"987.654.321.000"_s;
    for (int i = 0; i < demo::DemoService::kFreeLoginFailures; ++i)
        login(real);
    // Wrong logins of more made-up cards than any table of them would hold.
    for (qint64 n = 0; n <= 100000; ++n) {
        const QString digits = QString::number(500000000000LL + n);
        login(digits.left(3) + u'.' + digits.mid(3, 3) + u'.' + digits.mid(6, 3) + u'.' + digits.mid(9));
    }
    // The real card still counts its failures: one more wrong login (if
    // its lock has run out meanwhile) leaves it locked.
    const auto locked = [](const QStringList& lines) {
        return lines.value(1).startsWith(u"Muitas tentativas erradas"_s);
    };
    const QStringList first = login(real);
    const QStringList second = login(real);
    QVERIFY2(locked(first) || locked(second), qPrintable(first.join(u'|') + u" / "_s + second.join(u'|')));
}

void TestServerHostile::internalErrorsStayInTheLog()
{
    // A database that lost a table: the script fails inside SQL.
    const QString broken = m_dir.filePath(u"broken.sqlite"_s);
    QVERIFY(QFile::copy(m_database, broken));
    {
        demo::SqlDb db(broken);
        db.exec("DROP TABLE solicitacao");
    }
    demo::ServiceOptions options;
    options.databaseFile = broken;
    demo::DemoService service(options);
    const demo::Reply reply = service.handle("/QarnServer/GerarRelatorio.php",
                                             "RelCodigo=1&Mes=11&Ano=2026&PrseCodigo=001&PejuCodigo=00001",
                                             cookieFor(u"123.456.789.012"_s, u"123456"_s).toStdString());
    QCOMPARE(reply.status, 500);
    QCOMPARE(linesOf(reply.body), QStringList{u"Erro interno do servidor."_s});
}

void TestServerHostile::emptyProviderAnswersOkWithoutRows_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("columns");
    const QString scope = u"&PrseCodigo=002&PejuCodigo=00002"_s;
    QTest::newRow("requests by month") << u"RelCodigo=1&Mes=11&Ano=2026"_s + scope << 11;
    QTest::newRow("member list") << u"RelCodigo=2&Tipo=1&Ordem=1"_s + scope << 15;
    QTest::newRow("operator cards, blocked") << u"RelCodigo=3&Tipo=0"_s + scope << 10;
    QTest::newRow("credit cards") << u"RelCodigo=4&Tipo=2&Ordem=0"_s + scope << 12;
    QTest::newRow("all members' statement")
        << u"TserCodigo=0015&Mes=11&Ano=2026&Posteriores=0"_s + scope << 16;
    QTest::newRow("one member's statement")
        << u"TserCodigo=0016&Mes=11&Ano=2026&Posteriores=1&AssoSequencial=1"_s + scope << 16;
    QTest::newRow("merchant statement")
        << u"TserCodigo=0017&Mes=11&Ano=2026&Posteriores=0&PrseCodigo=002&PejuCodigoCli=00002"_s << 20;
    QTest::newRow("synthetic") << u"TserCodigo=0019&Mes=11&Ano=2026"_s + scope << 16;
    QTest::newRow("receipt") << u"TserCodigo=0032&TranCodigo=100001&PrseCodigo=002"_s << 13;
    QTest::newRow("cash") << u"TserCodigo=0035&Data=01/12/2026&CaopNumero=444.444.444.444"_s << 18;
}

void TestServerHostile::emptyProviderAnswersOkWithoutRows()
{
    QFETCH(QString, query);
    QFETCH(int, columns);
    const demo::DemoOperator& op = demo::sample::emptyProviderOperator();
    const QStringList login =
        linesOf(get(u"LogarOperador2.php?CartaoOperador="_s + op.card + u"&Senha="_s + digestOf(op.password),
                    QString())
                    .body);
    QVERIFY2(login.value(0).startsWith(u"Ok002"_s), qPrintable(login.value(0)));
    QVERIFY(login.contains(u"SolicitaesporMsAno1"_s));
    const QStringList lines =
        linesOf(get(u"GerarRelatorio.php?"_s + query, cookieFor(op.card, op.password)).body);
    // "Ok", the column count, and only the final row of empty cells.
    QCOMPARE(lines.mid(0, 2), (QStringList{u"Ok"_s, QString::number(columns)}));
    QCOMPARE(lines.mid(2), QStringList(columns, QString()));
}

void TestServerHostile::nulNameIsAnEmptyName()
{
    const QString cookie = cookieFor(u"123.456.789.012"_s, u"123456"_s);
    for (const QString& name : {u"%20"_s, u"%20%20"_s}) {
        const QStringList lines = linesOf(
            get(u"PesquisarAssociado.php?PrseCodigo=001&PejuCodigo=00001&Nome="_s + name, cookie).body);
        QCOMPARE(lines, (QStringList{u"Erro"_s, u"Informe o nome, ou parte do nome, do associado."_s}));
    }
}

void TestServerHostile::controlBytesAreRefused_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status");
    // A value once ended at its NUL and was then read as empty, which for an
    // optional filter means "all": the member statement gave every member.
    QTest::newRow("member statement, NUL then SQL")
        << u"GerarRelatorio.php?TserCodigo=0002&Mes=11&Ano=2026&PrseCodigo=001&PejuCodigo=00001"
           u"&AssoSequencial=%00%27%20OR%201=1"_s
        << 200;
    QTest::newRow("list, NUL month")
        << u"GerarRelatorio.php?TserCodigo=0001&Mes=%00&Ano=2026&PrseCodigo=001"_s << 200;
    QTest::newRow("search, line feed")
        << u"PesquisarAssociado.php?PrseCodigo=001&PejuCodigo=00001&Nome=silva%0A"_s << 200;
    QTest::newRow("search, NUL in a name") << u"PesquisarAssociado.php?Pr%00seCodigo=001&Nome=silva"_s << 200;
    QTest::newRow("login, DEL") << u"LogarOperador.php?CartaoOperador=123456789012%7F&Senha=x"_s << 200;
    QTest::newRow("packet, NUL") << u"ExecutarPacote.php?nomearquivo=PCT%00.sql"_s << 200;
    QTest::newRow("detail script, tab")
        << u"RecuperarAlteracaoConvenio.php?PrseCodigo=001&PejuCodigo=00001%09"_s << 400;
}

void TestServerHostile::controlBytesAreRefused()
{
    QFETCH(QString, query);
    QFETCH(int, status);
    const demo::Reply reply = get(query, cookieFor(u"123.456.789.012"_s, u"123456"_s));
    QCOMPARE(reply.status, status);
    const QString refusal = u"Pedido inválido: um dos parâmetros contém um caractere de controle."_s;
    if (status == 200)
        QCOMPARE(linesOf(reply.body), (QStringList{u"Erro"_s, refusal}));
    else
        QVERIFY2(reply.body.contains(refusal.toLatin1().left(14)), reply.body.constData());
}

QTEST_GUILESS_MAIN(TestServerHostile)
#include "tst_server_hostile.moc"
