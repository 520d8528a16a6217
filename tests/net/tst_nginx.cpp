// Redirects and cookies against nginx from Debian's package, unpacked into
// the build folder by scripts/setup.sh and run here with a private
// configuration on a free loopback port.
#include "NetTests.h"
#include "net/NMHTTP.h"
#include "net/SockError.h"
#include "support/ScriptedPeer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs nginx as a single foreground process from a configuration written into a temporary folder,
// with that folder and a loopback port substituted for {DIR} and {PORT}, and drives TNMHTTP
// against its redirect locations. The access log records each request line and its Cookie header
// separated by '|', so each data row can check what the client actually sent after following, or
// giving up on, the redirects. The locations cover a relative location, a redirect that sets a
// cookie, a location containing a blank, and a redirect to itself.
const char* const kConfig = R"(daemon off;
master_process off;
worker_processes 1;
pid {DIR}/nginx.pid;
error_log {DIR}/error.log;
events { worker_connections 64; }
http {
    log_format wire '$request|$http_cookie';
    access_log {DIR}/access.log wire;
    client_body_temp_path {DIR}/tmp;
    proxy_temp_path {DIR}/tmp;
    fastcgi_temp_path {DIR}/tmp;
    uwsgi_temp_path {DIR}/tmp;
    scgi_temp_path {DIR}/tmp;
    server {
        listen 127.0.0.1:{PORT};
        location = /QarnServer/dir/rel { return 302 a; }
        location = /QarnServer/dir/a { return 200 "chegou"; }
        location = /QarnServer/loop { return 302 /QarnServer/loop; }
        location = /QarnServer/cookie { add_header Set-Cookie "sid=1; Path=/"; return 302 /QarnServer/b; }
        location = /QarnServer/blank { return 302 "/QarnServer/b?x=a b"; }
        location = /QarnServer/b { return 200 "b"; }
        location / { return 200 "conectado"; }
    }
}
)";

} // namespace

class TestNginx : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void redirects_data();
    void redirects();

private:
    QStringList accessLog() const;

    QTemporaryDir m_dir;
    QProcess m_nginx;
    quint16 m_port = 0;
};

void TestNginx::initTestCase()
{
#ifdef Q_OS_WIN
    QSKIP("the peer is Debian's nginx: not run in the Windows build");
#endif
    const QString binary = QStringLiteral(QARN_NGINX);
    if (!QFile::exists(binary))
        QSKIP("nginx is not unpacked in the build folder (scripts/setup.sh does it)");
    m_port = ScriptedPeer::closedPort();
    QVERIFY(QDir(m_dir.path()).mkpath(u"tmp"_s));
    QVERIFY(QDir(m_dir.path()).mkpath(u"logs"_s));
    QByteArray config(kConfig);
    // Every occurrence is replaced, so the pid file, logs, temp paths and listen address all point
    // at this run's folder and port.
    config.replace("{DIR}", QFile::encodeName(m_dir.path())).replace("{PORT}", QByteArray::number(m_port));
    QFile file(m_dir.filePath(u"nginx.conf"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(config);
    file.close();
    m_nginx.setProcessChannelMode(QProcess::MergedChannels);
    m_nginx.start(binary,
                  {u"-p"_s, m_dir.path(), u"-c"_s, file.fileName(), u"-e"_s, m_dir.filePath(u"error.log"_s)});
    QVERIFY(m_nginx.waitForStarted());
    bool up = false;
    for (int i = 0; i < 100 && !up; ++i) {
        TPowersock probe;
        probe.Host = u"127.0.0.1"_s;
        probe.Port = m_port;
        probe.TimeOut = 200;
        try {
            probe.Connect();
            up = true;
        } catch (const Exception&) {
            QTest::qWait(50);
        }
    }
    // With the channels merged, whatever nginx printed becomes the failure message.
    QVERIFY2(up, m_nginx.readAll().constData());
}

void TestNginx::cleanupTestCase()
{
    if (m_nginx.state() != QProcess::NotRunning) {
        m_nginx.terminate();
        // nginx gets five seconds to exit after terminate before it is killed.
        if (!m_nginx.waitForFinished(5000))
            m_nginx.kill();
    }
}

QStringList TestNginx::accessLog() const
{
    QFile log(m_dir.filePath(u"access.log"_s));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Empty before nginx has logged anything; skipping empty parts drops the piece after the final
    // newline.
    return QString::fromLatin1(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void TestNginx::redirects_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("lastLogLine"); // what nginx logged for the last request
    QTest::addColumn<QByteArray>("body");     // empty: a failure after the bounded repeats
    // The relative location "a" is resolved against /QarnServer/dir/rel, giving /QarnServer/dir/a.
    QTest::newRow("relative location")
        << u"/QarnServer/dir/rel"_s << u"GET /QarnServer/dir/a HTTP/1.0|EdtCaopNumeroSenha=X"_s
        << QByteArray("chegou");
    // The sid cookie set by the redirect is sent after the caller's own cookie on the next
    // request.
    QTest::newRow("cookie set by the redirect")
        << u"/QarnServer/cookie"_s << u"GET /QarnServer/b HTTP/1.0|EdtCaopNumeroSenha=X; sid=1"_s
        << QByteArray("b");
    // The blank in the location reaches the server as %20.
    QTest::newRow("blank in the location")
        << u"/QarnServer/blank"_s << u"GET /QarnServer/b?x=a%20b HTTP/1.0|EdtCaopNumeroSenha=X"_s
        << QByteArray("b");
    // Every answer is the same redirect, so the client stops after its bounded repeats and reports
    // one failure.
    QTest::newRow("redirect to itself")
        << u"/QarnServer/loop"_s << u"GET /QarnServer/loop HTTP/1.0|EdtCaopNumeroSenha=X"_s << QByteArray();
}

void TestNginx::redirects()
{
    QFETCH(QString, path);
    QFETCH(QString, lastLogLine);
    QFETCH(QByteArray, body);
    // One server handles every row, so the line count before this row is the baseline for counting
    // the new lines.
    const qsizetype before = accessLog().size();
    TNMHTTP http;
    int successes = 0, failures = 0;
    http.OnSuccess = [&](int) { ++successes; };
    http.OnFailure = [&](int) { ++failures; };
    // Every logged line must carry this cookie, which shows that it survives each redirect.
    http.HeaderInfo.Cookie = u"EdtCaopNumeroSenha=X"_s;
    http.Get(u"http://127.0.0.1:"_s + QString::number(m_port) + path);
    // nginx logs a request once it has answered it: wait for every line.
    const qsizetype requests = body.isEmpty() ? TNMHTTP::kMaxRepeats + 1 : 2;
    // QTRY_COMPARE polls until the lines appear or its timeout passes.
    QTRY_COMPARE(accessLog().size() - before, requests);
    QCOMPARE(accessLog().last(), lastLogLine);
    if (body.isEmpty()) {
        QCOMPARE(failures, 1);
    } else {
        QCOMPARE(successes, 1);
        QCOMPARE(http.Body, body);
    }
}

QObject* newNginxTests()
{
    return new TestNginx;
}

#include "tst_nginx.moc"
