// The HTTP client and GetSite against a server no one here wrote: Python's
// http.server on a free loopback port, serving a temporary folder.
#include "NetTests.h"
#include "net/NMHTTP.h"
#include "net/Powersock.h"
#include "net/SockError.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedPeer.h"
#include "support/SiteFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// Starts Python's http.server in initTestCase, serving a temporary folder whose QarnServer
// subfolder holds a short page, a text file with CRLF lines and non-ASCII bytes, and a body of at
// least 3 MiB, then waits until its port takes connections. Each test builds a fresh SiteFixture
// aimed at that host and port, so GetSite and TNMHTTP requests reach the running server.
// cleanupTestCase stops the server. The whole class is skipped on Windows or when python3 cannot
// be found.
class TestInterop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init()
    {
        // A new fixture per test keeps one test's state out of the next; host() relies on m_port,
        // which initTestCase has already set.
        fx = std::make_unique<SiteFixture>();
        fx->setHost(host());
    }
    void cleanup() { fx.reset(); }
    void getSiteReadsAFile();
    void missingScriptIsACommunicationProblem();
    void followsDirectoryRedirect();
    void largeBodyArrivesWhole();

private:
    QString host() const { return u"127.0.0.1:"_s + QString::number(m_port); }
    void writeFile(const QString& name, const QByteArray& bytes);

    // Declared before m_server, so the folder is destroyed after the process object, since members
    // are destroyed in reverse order.
    QTemporaryDir m_root;
    QProcess m_server;
    quint16 m_port = 0;
    QByteArray m_large;
    std::unique_ptr<SiteFixture> fx;
};

void TestInterop::writeFile(const QString& name, const QByteArray& bytes)
{
    // The QFile closes when it leaves scope, so the bytes are written before the server starts.
    QFile f(m_root.filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void TestInterop::initTestCase()
{
#ifdef Q_OS_WIN
    QSKIP("the peer is Python's http.server of the Linux machine: not run in the Windows build");
#endif
    if (QStandardPaths::findExecutable(u"python3"_s).isEmpty())
        QSKIP("python3 is not installed");
    QVERIFY(QDir(m_root.path()).mkpath(u"QarnServer"_s));
    writeFile(u"QarnServer/index.html"_s, "conectado");
    writeFile(u"QarnServer/dados.txt"_s, "Ok\r\nJos\xe9 da Concei\xe7\xe3o\r\n\r\nfim\n");
    // Appends numbered CRLF lines until the buffer holds at least 3 MiB; "linha 0" plus its CRLF
    // adds nine bytes.
    for (int i = 0; m_large.size() < 3 * 1024 * 1024; ++i)
        m_large += "linha " + QByteArray::number(i) + "\r\n";
    writeFile(u"QarnServer/grande.txt"_s, m_large);

    m_port = ScriptedPeer::closedPort();
    m_server.setProgram(u"python3"_s);
    m_server.setArguments({u"-m"_s, u"http.server"_s, QString::number(m_port), u"--bind"_s, u"127.0.0.1"_s,
                           u"--directory"_s, m_root.path()});
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start();
    QVERIFY(m_server.waitForStarted());
    // Ready once it accepts a connection.
    bool up = false;
    // Up to 100 attempts 50 ms apart, about five seconds, because waitForStarted only means the
    // process exists, not that it is listening yet.
    for (int i = 0; i < 100 && !up; ++i) {
        TPowersock probe;
        probe.Host = u"127.0.0.1"_s;
        probe.Port = m_port;
        try {
            probe.Connect();
            up = true;
        } catch (const ESockError&) {
            QTest::qWait(50);
        }
    }
    QVERIFY2(up, "http.server did not start");
}

void TestInterop::cleanupTestCase()
{
    // Only a running server is stopped, and the wait after terminate is capped at three seconds.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        m_server.waitForFinished(3000);
    }
}

void TestInterop::getSiteReadsAFile()
{
    MessageRecorder messages;
    ResponseLines lines;
    QVERIFY(fx->access.GetSite(u"dados.txt"_s, lines));
    // The CRLF pair yields the empty third line, the final LF-only line still comes out as "fim",
    // and the non-ASCII bytes written to the file must come out as these accented letters.
    QCOMPARE(lines.toStringList(), (QStringList{u"Ok"_s, u"José da Conceição"_s, QString(), u"fim"_s}));
    QCOMPARE(messages.texts(), QStringList());
    QVERIFY(fx->access.NMHTTP1.Header.startsWith("HTTP/1.0 200"));
}

void TestInterop::missingScriptIsACommunicationProblem()
{
    MessageRecorder messages;
    ResponseLines lines = ResponseLines::fromText({u"antes"_s});
    // The earlier content of lines must survive the failed call, and the 404 is reported only as
    // the communication message.
    QVERIFY(!fx->access.GetSite(u"NaoExiste.php?x=1"_s, lines));
    QCOMPARE(messages.texts(), QStringList{HttpSiteAccess::communicationMessage()});
    QCOMPARE(lines.toStringList(), QStringList{u"antes"_s});
    QCOMPARE(fx->access.NMHTTP1.StatusCode(), 404);
    QVERIFY(!fx->access.NMHTTP1.Body.isEmpty()); // the server's error page
}

void TestInterop::followsDirectoryRedirect()
{
    // A folder asked for without its final slash answers 301 with the
    // slashed path as its location.
    TNMHTTP http;
    int successes = 0;
    http.OnSuccess = [&](int) { ++successes; };
    http.Get(u"http://"_s + host() + u"/QarnServer"_s);
    QCOMPARE(http.StatusCode(), 200);
    QCOMPARE(http.Body, QByteArray("conectado"));
    // Resolved against the URL asked for: the same host and port.
    QCOMPARE(http.Url(), u"http://"_s + host() + u"/QarnServer/"_s);
    // Two responses arrive, the 301 and the 200, yet OnSuccess fires once.
    QCOMPARE(successes, 1);
}

void TestInterop::largeBodyArrivesWhole()
{
    TNMHTTP http;
    http.Get(u"http://"_s + host() + u"/QarnServer/grande.txt"_s);
    // Sizes are compared first so a failure reports readable lengths; the byte comparison uses
    // QVERIFY so no 3 MiB body is printed.
    QCOMPARE(http.Body.size(), m_large.size());
    QVERIFY(http.Body == m_large);
}

QObject* newInteropTests()
{
    return new TestInterop;
}

#include "tst_interop.moc"
