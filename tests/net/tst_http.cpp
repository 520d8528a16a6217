// The HTTP client against scripted loopback peers: the request on the wire,
// statuses and their events, redirects, bounds and transport failures.
#include "NetTests.h"
#include "net/NMHTTP.h"
#include "net/SockError.h"
#include "support/ProcessMemory.h"
#include "support/ScriptedPeer.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Counts the events a client fires.
struct EventLog {
    int success = 0, failure = 0, connectionFailed = 0, aboutToSend = 0;
    QList<int> commands;

    // Hooks all four handlers onto the client. The lambdas capture this, so the log must outlive
    // every request the client makes after attach. Success and failure both append their command
    // number, so commands keeps the order of final events across Gets.
    void attach(TNMHTTP& http)
    {
        http.OnSuccess = [this](int cmd) {
            ++success;
            commands << cmd;
        };
        http.OnFailure = [this](int cmd) {
            ++failure;
            commands << cmd;
        };
        http.OnConnectionFailed = [this] { ++connectionFailed; };
        http.OnAboutToSend = [this] { ++aboutToSend; };
    }
};

QString base(quint16 port)
{
    return u"http://127.0.0.1:"_s + QString::number(port);
}

// The two Accept lines every request must carry. Requests are compared byte for byte, so the
// order, spacing and CRLF ends of these lines all matter.
const QByteArray kAccept = "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
                           "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n";
// Expected on GET requests too, after the Accept lines and any Cookie line and before the blank
// line.
const QByteArray kContentType = "Content-type: application/x-www-form-urlencoded\r\n";

// Runs `f` and gives the message of the exception it raises, or "none".
template <typename F> QString errorOf(F f)
{
    // Only Exception and what derives from it is turned into a message; any other throw escapes
    // and fails the test. Returning "none" lets a QCOMPARE show plainly that no exception came.
    try {
        f();
    } catch (const Exception& e) {
        return e.message();
    }
    return u"none"_s;
}

} // namespace

// Each private slot is one test. Each X_data slot fills the table its namesake reads row by row
// through QFETCH and QTEST.
class TestHttp : public QObject {
    Q_OBJECT
private slots:
    void statusEvents_data();
    void statusEvents();
    void requestOnTheWire();
    void proxyRequest();
    void bodyInOneByteChunks();
    void redirects_data();
    void redirects();
    void redirectStatuses_data();
    void redirectStatuses();
    void loginCookieStaysWithItsOrigin();
    void bodyEndsAtItsLength();
    void stalledBodyHoldsLittleMemory();
    void idleBoundNeverCutsAStreamingBody();
    void longTargetSentWhole();
    void repeatsAreBounded_data();
    void repeatsAreBounded();
    void silentPeerTimesOut();
    void timeOutBoundsEachWait();
    void refusedConnection();
    void unresolvableName();
    void transportFailures_data();
    void transportFailures();
    void endlessInterimAnswersFail();
    void garbledRepliesNeverCrash();
};

// Each row holds the raw reply bytes the peer sends, the expected counts of success and failure
// events, the body the client keeps and the parsed status code.
void TestHttp::statusEvents_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("success");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::newRow("200 fires success")
        << ScriptedPeer::http(200, "OK", "conectado").bytes << 1 << 0 << QByteArray("conectado") << 200;
    QTest::newRow("404 fires failure, error page kept")
        << ScriptedPeer::http(404, "Not Found", "<h1>404</h1>").bytes << 0 << 1 << QByteArray("<h1>404</h1>")
        << 404;
    QTest::newRow("500 fires failure")
        << ScriptedPeer::http(500, "Erro", "x").bytes << 0 << 1 << QByteArray("x") << 500;
    // With no Content-Length, the body runs until the peer closes. Bare LF line ends must still
    // split the head from the body.
    QTest::newRow("LF line ends, no length") << QByteArray("HTTP/1.0 200 OK\nServer: t\n\nlinha1\nlinha2\n")
                                             << 1 << 0 << QByteArray("linha1\nlinha2\n") << 200;
    QTest::newRow("blanks between version and code")
        << QByteArray("HTTP/1.0  404 Not Found\r\n\r\nerro") << 0 << 1 << QByteArray("erro") << 404;
    // The interim answer and its blank line are dropped, and only the final 200's head and body
    // are kept. The Header check in statusEvents relies on this.
    QTest::newRow("interim 100 Continue skipped")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nOk") << 1 << 0
        << QByteArray("Ok") << 200;
    QTest::newRow("299 is a success like every 2xx")
        << ScriptedPeer::http(299, "Outro", "x").bytes << 1 << 0 << QByteArray("x") << 299;
    // Both headers agree on 2, so the body is cut at 2 bytes and the trailing "XX" is ignored.
    // Compare this with the conflicting rows in transportFailures_data, which throw.
    QTest::newRow("one length given twice, once as a list")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 2\r\ncontent-length: 2, 2\r\n\r\nOkXX") << 1 << 0
        << QByteArray("Ok") << 200;
}

// One Get per row against a peer that plays that row's reply.
void TestHttp::statusEvents()
{
    QFETCH(QByteArray, reply);
    ScriptedPeer peer({ScriptedPeer::raw(reply)});
    TNMHTTP http;
    EventLog log;
    log.attach(http);
    http.Get(base(peer.port()) + u"/QarnServer/"_s);
    QTEST(log.success, "success");
    QTEST(log.failure, "failure");
    // Exactly one event fired, carrying command 0 for this Get.
    QCOMPARE(log.commands, QList<int>{0});
    QTEST(http.Body, "body");
    QTEST(http.StatusCode(), "status");
    // The head of the final answer, up to its blank line.
    QVERIFY(http.Header.startsWith("HTTP/"));
    QVERIFY(http.Header.endsWith("\n\r\n") || http.Header.endsWith("\n\n"));
    // Header plus Body must be one contiguous slice of the wire bytes. For the 100 Continue row,
    // this means the interim answer is not part of Header.
    QVERIFY(reply.contains(QByteArray(http.Header + http.Body)));
    // The connection is closed after the transaction for every status, success or failure.
    QVERIFY(!http.Connected());
}

void TestHttp::requestOnTheWire()
{
    ScriptedPeer peer({ScriptedPeer::http(200, "OK", "conectado")});
    TNMHTTP http;
    http.Get(base(peer.port()) + u"/QarnServer/"_s);
    // The Cookie set between the two Gets appears only in the second request, between the Accept
    // lines and Content-type. The first request carries no Cookie line at all.
    http.HeaderInfo.Cookie = u"EdtCaopNumeroSenha=123.456.789.0120123456789abcdef0123456789abcdef"_s;
    // The target goes out exactly as given, with its percent escape untouched, and Host carries no
    // port.
    http.Get(base(peer.port()) + u"/QarnServer/Teste.php?A=1&B=Jo%E3o"_s);
    const QList<QByteArray> requests = peer.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0),
             "GET /QarnServer/ HTTP/1.0\r\nHost: 127.0.0.1\r\n" + kAccept + kContentType + "\r\n");
    QCOMPARE(requests.at(1),
             "GET /QarnServer/Teste.php?A=1&B=Jo%E3o HTTP/1.0\r\nHost: 127.0.0.1\r\n" + kAccept +
                 "Cookie: EdtCaopNumeroSenha=123.456.789.0120123456789abcdef0123456789abcdef\r\n" +
                 kContentType + "\r\n");
}

void TestHttp::proxyRequest()
{
    ScriptedPeer proxy({ScriptedPeer::http(200, "OK", "via proxy")});
    TNMHTTP http;
    http.Proxy = u"127.0.0.1"_s;
    // With Proxy set, the client connects to the proxy's port, sends the absolute URL as the
    // request target and adds Proxy-Connection. Host still names the origin server, without its
    // port 81.
    http.ProxyPort = proxy.port();
    // The server's name is never resolved here: the proxy does that.
    http.Get(u"http://servidor.invalid:81/QarnServer/"_s);
    QCOMPARE(http.Body, QByteArray("via proxy"));
    QCOMPARE(proxy.requests().value(0), "GET http://servidor.invalid:81/QarnServer/ HTTP/1.0\r\n"
                                        "Proxy-Connection: Keep-Alive\r\nHost: servidor.invalid\r\n" +
                                            kAccept + kContentType + "\r\n");
}

void TestHttp::bodyInOneByteChunks()
{
    QByteArray body;
    // Builds 40 lines such as "L0\r\n". They are delivered one byte at a time with 1 ms gaps, so
    // the client must assemble head and body across many reads, and the CRLFs inside the body must
    // not be read as the end of the head.
    for (int i = 0; i < 40; ++i)
        body += "L" + QByteArray::number(i) + "\r\n";
    ScriptedPeer::Reply r = ScriptedPeer::http(200, "OK", body);
    r.chunkSize = 1;
    r.chunkDelayMs = 1;
    ScriptedPeer peer({r});
    TNMHTTP http;
    http.Get(base(peer.port()) + u"/"_s);
    QCOMPARE(http.Body, body);
    QCOMPARE(http.StatusCode(), 200);
}

void TestHttp::redirects_data()
{
    QTest::addColumn<QByteArray>("redirect"); // header lines of a 302
    QTest::addColumn<QByteArray>("next");     // request line of the next hop; empty: a failure, no next hop
    QTest::addColumn<QByteArray>("cookie");   // its Cookie line's value
    const QByteArray login = "EdtCaopNumeroSenha=X";
    // Relative Locations resolve against the directory of /QarnServer/dir/a.php. So "a" gives
    // /QarnServer/dir/a, and "../moo" climbs from dir to /QarnServer/moo.
    QTest::newRow("relative name") << QByteArray("Location: a")
                                   << QByteArray("GET /QarnServer/dir/a HTTP/1.0") << login;
    QTest::newRow("relative path") << QByteArray("Location: data/11")
                                   << QByteArray("GET /QarnServer/dir/data/11 HTTP/1.0") << login;
    QTest::newRow("dot segments") << QByteArray("Location: ../moo")
                                  << QByteArray("GET /QarnServer/moo HTTP/1.0") << login;
    QTest::newRow("leading blanks") << QByteArray("Location:   /QarnServer/b")
                                    << QByteArray("GET /QarnServer/b HTTP/1.0") << login;
    QTest::newRow("no blank after the colon")
        << QByteArray("Location:/QarnServer/b") << QByteArray("GET /QarnServer/b HTTP/1.0") << login;
    QTest::newRow("name in lower case, tab before the value")
        << QByteArray("location:\t/QarnServer/b\t") << QByteArray("GET /QarnServer/b HTTP/1.0") << login;
    // A query-only Location keeps the whole current path, a.php included, and replaces only the
    // query.
    QTest::newRow("query only") << QByteArray("Location: ?x=1")
                                << QByteArray("GET /QarnServer/dir/a.php?x=1 HTTP/1.0") << login;
    // The blank is sent as %20, so the request line keeps its three space-separated parts.
    QTest::newRow("blank in the target encoded") << QByteArray("Location: /QarnServer/b?x=a b")
                                                 << QByteArray("GET /QarnServer/b?x=a%20b HTTP/1.0") << login;
    QTest::newRow("absolute URL of the same origin")
        << QByteArray("Location: http://127.0.0.1:{PORT}/QarnServer/c")
        << QByteArray("GET /QarnServer/c HTTP/1.0") << login;
    // An empty Location value and a missing Location header both end in one failure event and no
    // second request.
    QTest::newRow("empty Location fails") << QByteArray("Location: ") << QByteArray() << QByteArray();
    QTest::newRow("no Location fails") << QByteArray("X-Nada: 1") << QByteArray() << QByteArray();
    // Only the name=value part of Set-Cookie is added, joined to the existing cookie with "; ".
    // The Path attribute is not sent.
    QTest::newRow("cookie of the redirect added, attributes dropped")
        << QByteArray("Set-Cookie: sid=1; Path=/\r\nLocation: /QarnServer/b")
        << QByteArray("GET /QarnServer/b HTTP/1.0") << login + "; sid=1";
    QTest::newRow("cookie header in lower case without a blank")
        << QByteArray("set-cookie:sid=2\r\nLocation: /QarnServer/b")
        << QByteArray("GET /QarnServer/b HTTP/1.0") << login + "; sid=2";
}

void TestHttp::redirects()
{
    QFETCH(QByteArray, redirect);
    QFETCH(QByteArray, next);
    QFETCH(QByteArray, cookie);
    // One peer serves both hops: the 302 and the final 200 answer two requests made within a
    // single Get call.
    ScriptedPeer peer(
        {ScriptedPeer::raw("HTTP/1.0 302 Found\r\n" + redirect + "\r\nContent-Length: 0\r\n\r\n"),
         ScriptedPeer::http(200, "OK", "final")});
    TNMHTTP http;
    EventLog log;
    log.attach(http);
    http.HeaderInfo.Cookie = u"EdtCaopNumeroSenha=X"_s;
    http.Get(base(peer.port()) + u"/QarnServer/dir/a.php"_s);
    const QList<QByteArray> requests = peer.requests();
    // The login cookie goes with the first request in every row, so a missing cookie on the next
    // hop points at the redirect handling.
    QVERIFY(requests.at(0).contains("\r\nCookie: EdtCaopNumeroSenha=X\r\n"));
    if (next.isEmpty()) {
        QCOMPARE(log.failure, 1);
        QCOMPARE(log.success, 0);
        QCOMPARE(requests.size(), 1);
        return;
    }
    QCOMPARE(log.success, 1);
    QCOMPARE(http.Body, QByteArray("final"));
    QCOMPARE(requests.size(), 2);
    // Compares only the request line, up to the first CRLF.
    QCOMPARE(requests.at(1).left(requests.at(1).indexOf("\r\n")), next);
    QVERIFY2(requests.at(1).contains(QByteArray("\r\nCookie: " + cookie + "\r\n")),
             requests.at(1).constData());
}

void TestHttp::redirectStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("withLocation");
    QTest::addColumn<bool>("followed"); // false: one failure, and no second request
    // An unknown 3xx counts as 300, which may be followed to its Location.
    for (int status : {300, 301, 303, 307, 308, 399})
        QTest::addRow("%d goes to its Location", status) << status << true << true;
    for (int status : {303, 307, 308})
        QTest::addRow("%d without a Location fails once", status) << status << false << false;
    // Not Modified answers a request we never make; Use Proxy and 306 are
    // not to be followed.
    for (int status : {304, 305, 306})
        QTest::addRow("%d fails once", status) << status << true << false;
}

void TestHttp::redirectStatuses()
{
    QFETCH(int, status);
    QFETCH(bool, withLocation);
    QFETCH(bool, followed);
    ScriptedPeer peer(
        {ScriptedPeer::http(status, "Redirecionado", "", withLocation ? "Location: /QarnServer/b\r\n" : ""),
         ScriptedPeer::http(200, "OK", "final")});
    TNMHTTP http;
    EventLog log;
    log.attach(http);
    http.Get(base(peer.port()) + u"/QarnServer/a.php"_s);
    const QList<QByteArray> requests = peer.requests();
    if (!followed) {
        QCOMPARE(requests.size(), 1);
        QCOMPARE(log.failure, 1);
        QCOMPARE(log.success, 0);
        return;
    }
    QCOMPARE(requests.size(), 2);
    // A followed redirect leaves Body holding the final answer, with one success event and no
    // failure event.
    QVERIFY(requests.at(1).startsWith("GET /QarnServer/b HTTP/1.0\r\n"));
    QCOMPARE(log.success, 1);
    QCOMPARE(log.failure, 0);
    QCOMPARE(http.Body, QByteArray("final"));
}

void TestHttp::loginCookieStaysWithItsOrigin()
{
    // Another port of the same host, and the same port under another name.
    ScriptedPeer other({ScriptedPeer::http(200, "OK", "outro")});
    const QList<QByteArray> elsewhere = {"http://127.0.0.1:" + QByteArray::number(other.port()) + "/x",
                                         "http://localhost:{PORT}/x"};
    for (const QByteArray& where : elsewhere) {
        // For each target, the service answers 302 to another origin, and the other peer, or the
        // service itself under a different name, may receive the next hop.
        ScriptedPeer service({ScriptedPeer::http(302, "Found", "", "Location: " + where + "\r\n"),
                              ScriptedPeer::http(200, "OK", "mesmo")});
        TNMHTTP http;
        http.HeaderInfo.Cookie = u"EdtCaopNumeroSenha=X"_s;
        http.Get(base(service.port()) + u"/QarnServer/a.php"_s);
        // mid(1) drops the first request to the service, the only one allowed to carry the cookie.
        // The non-empty check makes sure at least one later request exists, so the loop cannot
        // pass with nothing to inspect.
        QList<QByteArray> seen = service.requests().mid(1) + other.requests();
        QVERIFY(!seen.isEmpty());
        for (const QByteArray& request : seen)
            QVERIFY2(!request.contains("EdtCaopNumeroSenha"), request.constData());
    }
}

void TestHttp::bodyEndsAtItsLength()
{
    // The peer keeps the connection open after the body: the length says
    // the body is whole, so no time-out is waited for.
    ScriptedPeer::Reply r = ScriptedPeer::http(200, "OK", "conectado");
    r.keepOpen = true;
    ScriptedPeer peer({r});
    TNMHTTP http;
    // A 5000 ms time-out, far above the 2000 ms bound, shows the client stopped at Content-Length
    // and not on silence.
    http.TimeOut = 5000;
    EventLog log;
    log.attach(http);
    QElapsedTimer clock;
    clock.start();
    http.Get(base(peer.port()) + u"/QarnServer/"_s);
    QVERIFY(clock.elapsed() < 2000);
    QCOMPARE(log.success, 1);
    QCOMPARE(http.Body, QByteArray("conectado"));
}

// A server announces a large body and then sends nothing: the room for it
// is reserved, but memory is taken only a little ahead of what arrives.
void TestHttp::stalledBodyHoldsLittleMemory()
{
    // Announces 536870912 bytes, that is 512 MiB, sends only "ab" and keeps the socket open.
    ScriptedPeer::Reply stalled = ScriptedPeer::raw("HTTP/1.0 200 OK\r\nContent-Length: 536870912\r\n\r\nab");
    stalled.keepOpen = true;
    ScriptedPeer peer({stalled});
    TNMHTTP http;
    // The 300 ms idle bound ends the wait with "Socket capture aborted".
    http.TimeOut = 300;
    const qint64 before = processmemory::current();
    QCOMPARE(errorOf([&] { http.Get(base(peer.port()) + u"/QarnServer/"_s); }), u"Socket capture aborted"_s);
    const qint64 taken = processmemory::current() - before;
    // Growth must stay under 64 MiB, one eighth of the announced length, so the client cannot have
    // reserved the whole body up front.
    QVERIFY2(taken < 64 * 1024 * 1024, qPrintable(u"%1 MiB taken"_s.arg(taken >> 20)));
}

void TestHttp::idleBoundNeverCutsAStreamingBody()
{
    // 12 pieces, 150 ms apart: 1.8 s in all under a bound of 500 ms without a
    // byte, each piece far below what a fast transfer waits for, with and
    // without a length.
    QByteArray body;
    for (int i = 0; i < 12; ++i)
        body += "linha " + QByteArray::number(i) + "\n";
    // One client is reused for all three Gets, so each Get must start from a clean state.
    TNMHTTP http;
    http.TimeOut = 500;
    for (const QByteArray& head : QByteArrayList{
             "HTTP/1.0 200 OK\r\n\r\n",
             "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"}) {
        ScriptedPeer::Reply streaming = ScriptedPeer::raw(head + body);
        // Each line is "linha " plus the index and "\n": 8 bytes for 0 to 9 and 9 bytes for 10 and
        // 11, 98 in all. That gives 98 / 12 = 8-byte pieces, so the whole head and body come in
        // many pieces 150 ms apart.
        streaming.chunkSize = int(body.size() / 12);
        streaming.chunkDelayMs = 150;
        ScriptedPeer peer({streaming});
        QElapsedTimer clock;
        clock.start();
        http.Get(base(peer.port()) + u"/QarnServer/"_s);
        // More than 1000 ms shows the client waited through every pause instead of cutting off at
        // 500 ms.
        QVERIFY(clock.elapsed() > 1000);
        QCOMPARE(http.Body, body);
    }

    // One pause longer than the bound ends it.
    ScriptedPeer::Reply stalled = ScriptedPeer::raw("HTTP/1.0 200 OK\r\n\r\nab");
    // The 21-byte reply comes as 20 bytes, then the last byte after 900 ms. That gap is past the
    // 500 ms bound.
    stalled.chunkSize = 20;
    stalled.chunkDelayMs = 900;
    ScriptedPeer slow({stalled});
    QCOMPARE(errorOf([&] { http.Get(base(slow.port()) + u"/QarnServer/"_s); }), u"Socket capture aborted"_s);
}

void TestHttp::longTargetSentWhole()
{
    ScriptedPeer peer({ScriptedPeer::http(200, "OK", "ok")});
    TNMHTTP http;
    // A 600-character query plus "%41" is sent unchanged, with the escape intact.
    const QString query = u"/QarnServer/x.php?v="_s + QString(600, u'a') + u"%41"_s;
    http.Get(base(peer.port()) + query);
    QVERIFY(peer.requests().at(0).startsWith(QByteArray("GET " + query.toLatin1() + " HTTP/1.0\r\n")));
    // Past the bound, nothing is sent, and no connection is opened.
    const QString tooLong = u"/QarnServer/x.php?v="_s + QString(9000, u'a');
    QCOMPARE(errorOf([&] { http.Get(base(peer.port()) + tooLong); }), u"Request target too long"_s);
    // The count stays at 1, so the too-long request opened no second connection.
    QCOMPARE(peer.connections(), 1);
}

void TestHttp::repeatsAreBounded_data()
{
    QTest::addColumn<QByteArray>("reply");
    // The peer answers with a 302 back to /loop, the very path being requested.
    QTest::newRow("302 to itself") << ScriptedPeer::http(302, "Found", "", "Location: /loop\r\n").bytes;
}

void TestHttp::repeatsAreBounded()
{
    QFETCH(QByteArray, reply);
    ScriptedPeer peer({ScriptedPeer::raw(reply)});
    TNMHTTP http;
    EventLog log;
    log.attach(http);
    http.Get(base(peer.port()) + u"/loop"_s);
    // The first request plus kMaxRepeats repeats are counted as connections at the peer, ending in
    // exactly one failure event.
    QCOMPARE(peer.connections(), TNMHTTP::kMaxRepeats + 1);
    QCOMPARE(log.failure, 1);
    QCOMPARE(log.success, 0);
}

void TestHttp::silentPeerTimesOut()
{
    // The silent peer accepts but never answers, so the wait for the status line ends after
    // TimeOut with EAbortError.
    ScriptedPeer::Reply r;
    r.silent = true;
    ScriptedPeer peer({r});
    TNMHTTP http;
    http.TimeOut = 300;
    QElapsedTimer clock;
    clock.start();
    try {
        http.Get(base(peer.port()) + u"/QarnServer/"_s);
        QFAIL("no exception");
    } catch (const EAbortError& e) {
        QCOMPARE(e.message(), u"Socket readln aborted"_s);
    }
    // The lower edge of 290 ms leaves room for timer granularity under the 300 ms bound. The upper
    // edge of 3000 ms only rules out a wait far longer than the bound.
    QVERIFY2(clock.elapsed() >= 290 && clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!http.Connected());
}

void TestHttp::timeOutBoundsEachWait()
{
    // Four pieces of 17 bytes, 150 ms apart: the transaction takes longer
    // than the time-out, but no single wait does.
    ScriptedPeer::Reply r;
    // The 68-byte reply splits into four 17-byte pieces, each one line of the head or the blank
    // line with the body. The 150 ms gaps add up to at least 450 ms, while each single gap stays
    // under 400 ms.
    r.bytes = "HTTP/1.0 200 OK\r\nX-Um: 123456789\r\nX-Do: 123456789\r\n\r\nfim-do-corpo!\r\n";
    r.chunkSize = 17;
    r.chunkDelayMs = 150;
    ScriptedPeer peer({r});
    TNMHTTP http;
    http.TimeOut = 400;
    QElapsedTimer clock;
    clock.start();
    http.Get(base(peer.port()) + u"/"_s);
    // Elapsed time above TimeOut shows the bound applies to each wait and not to the whole
    // transaction.
    QVERIFY(clock.elapsed() > http.TimeOut);
    QCOMPARE(http.Body, QByteArray("fim-do-corpo!\r\n"));
}

void TestHttp::refusedConnection()
{
    TNMHTTP http;
    EventLog log;
    log.attach(http);
    // The connect to closedPort() fails. OnAboutToSend has already fired once before this, then
    // OnConnectionFailed fires, and neither success nor failure.
    QCOMPARE(errorOf([&] { http.Get(base(ScriptedPeer::closedPort()) + u"/"_s); }), u"Connection Failed"_s);
    QCOMPARE(log.connectionFailed, 1);
    QCOMPARE(log.aboutToSend, 1);
    QCOMPARE(log.success + log.failure, 0);
    QVERIFY(!http.Connected());
}

void TestHttp::unresolvableName()
{
    TNMHTTP http;
    http.TimeOut = 5000;
    EventLog log;
    log.attach(http);
    // The .invalid name cannot resolve, so Get throws before any connect. RemoteAddress stays 0,
    // and OnConnectionFailed does not fire.
    QCOMPARE(errorOf([&] { http.Get(u"http://nao-existe.invalid/QarnServer/"_s); }),
             u"Null Remote Address"_s);
    QCOMPARE(http.RemoteAddress(), 0u);
    QCOMPARE(log.connectionFailed, 0);
}

void TestHttp::transportFailures_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("error");
    // Each row ends the Get with the given message. An empty reply means the peer closes without
    // sending a byte.
    QTest::newRow("closed before the status line")
        << QByteArray() << u"Connection closed before the response"_s;
    // The peer closes after the head's second line, before the blank line that ends the head.
    QTest::newRow("closed inside the header") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 3\r\n")
                                              << u"Connection closed inside the response header"_s;
    QTest::newRow("body shorter than Content-Length")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\ncurto")
        << u"Response body shorter than its Content-Length"_s;
    // A value of kMaxHeaderLine 'a's, plus the header name, puts the line past its bound.
    QTest::newRow("header line past its bound")
        << "HTTP/1.0 200 OK\r\nX-Longo: " + QByteArray(TNMHTTP::kMaxHeaderLine, 'a') + "\r\n\r\n"
        << u"O servidor mandou uma linha longa demais"_s;
    // Adds 1011-byte lines until the head passes kMaxHeader, then closes the head with its blank
    // line.
    QByteArray many = "HTTP/1.0 200 OK\r\n";
    while (many.size() <= TNMHTTP::kMaxHeader)
        many += "X-Campo: " + QByteArray(1000, 'b') + "\r\n";
    QTest::newRow("header past its bound") << many + "\r\n" << u"Response header too large"_s;
    QByteArray interim = "HTTP/1.1 100 Continue\r\n";
    // Each interim head stays just over half of kMaxHeader, so only the two together pass the
    // bound. The limit therefore counts interim answers too.
    while (interim.size() <= TNMHTTP::kMaxHeader / 2)
        interim += "X-Campo: " + QByteArray(1000, 'b') + "\r\n";
    QTest::newRow("header past its bound over interim answers")
        << interim + "\r\n" + interim + "\r\nHTTP/1.0 200 OK\r\n\r\nOk" << u"Response header too large"_s;
    QTest::newRow("status line without a code")
        << QByteArray("HTTP/1.0 abc\r\n\r\ncorpo") << u"The response has no status line"_s;
    QTest::newRow("no status line at all")
        << QByteArray("Content-Type: text/plain\r\n\r\nOk") << u"The response has no status line"_s;
    // A length one past kMaxBody fails from the header alone, even though only one body byte is
    // sent.
    QTest::newRow("body announced past the ceiling")
        << "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(TNMHTTP::kMaxBody + 1) + "\r\n\r\nx"
        << u"Response body too large"_s;
    // Different values fail whether they come in two headers or in one list, even though the body
    // holds all 5 bytes.
    QTest::newRow("two different lengths")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Length: 3\r\n\r\nabcde")
        << u"Conflicting Content-Length values"_s;
    QTest::newRow("a list of different lengths")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 3, 5\r\n\r\nabcde")
        << u"Conflicting Content-Length values"_s;
}

void TestHttp::transportFailures()
{
    QFETCH(QByteArray, reply);
    ScriptedPeer peer({ScriptedPeer::raw(reply)});
    TNMHTTP http;
    EventLog log;
    log.attach(http);
    // Transport failures throw rather than firing success or failure, and the socket is closed in
    // every case.
    QTEST(errorOf([&] { http.Get(base(peer.port()) + u"/x"_s); }), "error");
    QCOMPARE(log.success + log.failure, 0);
    QVERIFY(!http.Connected());
}

// A peer that streams interim answers and never a final one: after a
// handful the client gives up at once, as a transport failure.
void TestHttp::endlessInterimAnswersFail()
{
    ScriptedPeer::Reply interim = ScriptedPeer::raw("HTTP/1.1 100 Continue\r\n\r\n");
    interim.repeat = 0;
    ScriptedPeer peer({interim});
    TNMHTTP http;
    http.TotalTimeOut = 5000; // should the client never give up
    EventLog log;
    log.attach(http);
    QElapsedTimer clock;
    clock.start();
    // The error must come in under 2000 ms, well before the 5000 ms total bound, so the client
    // stops by counting answers and not by waiting out time.
    QCOMPARE(errorOf([&] { http.Get(base(peer.port()) + u"/x"_s); }), u"Too many interim responses"_s);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(log.success + log.failure, 0);
    QVERIFY(!http.Connected());
}

// Replies put together from the pieces a broken server might send: every one
// must end in a return or an Exception, with the connection closed.
void TestHttp::garbledRepliesNeverCrash()
{
    // The pieces mix bare CR and LF, a NUL byte, bytes that are not valid text, negative and
    // overflowing lengths, and Locations with another scheme or an empty value.
    const QList<QByteArray> pieces{"HTTP/1.0 ",
                                   "HTTP/1.1 200 OK",
                                   "302",
                                   "404",
                                   "301 Moved",
                                   " ",
                                   "\r",
                                   "\n",
                                   "\r\n",
                                   "\r\n\r\n",
                                   QByteArray(1, '\0'),
                                   "Location: ",
                                   "Location: /x",
                                   "LOCATION:",
                                   "Location: http://127.0.0.1:{PORT}/y",
                                   "Location: https://a/",
                                   "Set-Cookie: ",
                                   "Set-Cookie: a=b",
                                   "Content-Length: 5",
                                   "Content-Length: -1",
                                   "Content-Length: 99999999999999999999",
                                   ":",
                                   "\xff\xfe",
                                   "corpo"};
    // A fixed seed makes the 40 replies the same on every run, so a failing round can be
    // reproduced.
    QRandomGenerator random(20240501);
    for (int round = 0; round < 40; ++round) {
        QByteArray reply;
        // Each reply joins 1 to 29 pieces, since the upper end of bounded is exclusive.
        const int count = random.bounded(1, 30);
        for (int i = 0; i < count; ++i)
            reply += pieces.at(random.bounded(pieces.size()));
        ScriptedPeer::Reply r;
        r.bytes = reply;
        // Picks chunkSize from 0 to 7 for each round.
        r.chunkSize = random.bounded(0, 8);
        ScriptedPeer peer({r});
        TNMHTTP http;
        // A 2000 ms bound keeps a reply that never completes from stalling its round for long.
        http.TimeOut = 2000;
        try {
            http.Get(base(peer.port()) + u"/x"_s);
        } catch (const Exception&) {
        }
        // The percent-encoded reply in the failure message shows the round's bytes, NUL and 0xff
        // included, in readable form.
        QVERIFY2(!http.Connected(), reply.toPercentEncoding().constData());
    }
}

QObject* newHttpTests()
{
    // The new TestHttp has no parent, so no QObject tree frees it.
    return new TestHttp;
}

#include "tst_http.moc"
