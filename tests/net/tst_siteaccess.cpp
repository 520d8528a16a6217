// GetSite against scripted loopback peers: the probe, the request with the
// login cookie, both messages, the wait window, the caller's list.
#include "NetTests.h"
#include "net/EventPump.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedPeer.h"
#include "support/SiteFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The two Accept header lines that every request carries, kept as separate header lines;
// requestsOnTheWire compares them byte for byte, so any change to the request headers must be made
// here too.
const QByteArray kAccept = "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
                           "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n";
// Sent even on these GETs that carry no body, and after the Cookie line when there is one.
const QByteArray kContentType = "Content-type: application/x-www-form-urlencoded\r\n";
// The caller's list before the call: each failing case compares against it, which checks that
// GetSite leaves the list as it was when it returns false.
const QStringList kUntouched{u"resposta anterior"_s};

QString hostOf(const ScriptedPeer& peer)
{
    return u"127.0.0.1:"_s + QString::number(peer.port());
}

} // namespace

// init builds a fresh SiteFixture before each slot and cleanup drops it, so the session flags and
// the wait log of one test never reach the next.
class TestSiteAccess : public QObject {
    Q_OBJECT
private slots:
    void init() { fx = std::make_unique<SiteFixture>(); }
    void cleanup() { fx.reset(); }
    void requestsOnTheWire();
    void unreachable_data();
    void unreachable();
    void serverDown();
    void requestFails_data();
    void requestFails();
    void emptyBody();
    void proxyFromSettings();
    void waitWindowCancelsTheRequest();
    void loginCookieNeverLeavesTheService();

private:
    std::unique_ptr<SiteFixture> fx;
};

void TestSiteAccess::requestsOnTheWire()
{
    // The peer answers in order: the first reply goes to the probe, the second to the page
    // request. The body byte \xe3 comes back as "ã", so the body is read as Latin-1.
    ScriptedPeer peer({ScriptedPeer::http(200, "OK", "conectado"),
                       ScriptedPeer::http(200, "OK", "Ok\r\nJo\xe3o\r\n3\r\n")});
    fx->setHost(hostOf(peer));
    MessageRecorder messages;
    ResponseLines lines = ResponseLines::fromText(kUntouched);
    // On success the list is replaced by the body split at CRLF: "Ok\r\nJo\xe3o\r\n3\r\n" gives
    // three lines, and the trailing CRLF adds no empty fourth line.
    QVERIFY(fx->access.GetSite(u"Teste.php?A=1"_s, lines));
    QCOMPARE(lines.toStringList(), (QStringList{u"Ok"_s, u"João"_s, u"3"_s}));
    QCOMPARE(messages.texts(), QStringList());
    // The wait window is shown only around the page request; the probe runs without it, as the
    // empty log in unreachable shows.
    QCOMPARE(fx->wait.calls, (QStringList{u"show"_s, u"close"_s}));
    QVERIFY(fx->session.Conectado);
    QVERIFY(!fx->session.FalhaHttp);

    const QByteArray cookie = "EdtCaopNumeroSenha=123.456.789.0120123456789abcdef0123456789abcdef";
    // Pins the cookie length at 66 bytes, so a change to its format shows up here and not only as
    // a mismatch of the whole request.
    QCOMPARE(cookie.size(), 66);
    const QList<QByteArray> requests = peer.requests();
    QCOMPARE(requests.size(), 2);
    // The probe asks for the service root over HTTP/1.0 and carries no Cookie line.
    QCOMPARE(requests.at(0),
             "GET /QarnServer/ HTTP/1.0\r\nHost: 127.0.0.1\r\n" + kAccept + kContentType + "\r\n");
    // The page request asks for the service root followed by the caller's page, with the query
    // string kept; its Cookie line sits between Accept and Content-type.
    QCOMPARE(requests.at(1), "GET /QarnServer/Teste.php?A=1 HTTP/1.0\r\nHost: 127.0.0.1\r\n" + kAccept +
                                 "Cookie: " + cookie + "\r\n" + kContentType + "\r\n");
}

// Each row is a probe reply that must count as no connection. Only status 200 with a complete body
// of exactly "conectado" passes, so case, a trailing line break, an empty body, an error status
// and a short body all fail.
void TestSiteAccess::unreachable_data()
{
    QTest::addColumn<QByteArray>("probeReply");
    QTest::newRow("capital first letter") << ScriptedPeer::http(200, "OK", "Conectado").bytes;
    QTest::newRow("word with a line break") << ScriptedPeer::http(200, "OK", "conectado\r\n").bytes;
    QTest::newRow("empty body") << ScriptedPeer::http(200, "OK", "").bytes;
    QTest::newRow("error page saying the word") << ScriptedPeer::http(404, "Not Found", "conectado").bytes;
    // Content-Length promises 9 bytes, but only 5 arrive before the peer closes.
    QTest::newRow("probe cut short") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\nconec");
}

void TestSiteAccess::unreachable()
{
    QFETCH(QByteArray, probeReply);
    ScriptedPeer::Reply r;
    r.bytes = probeReply;
    ScriptedPeer peer({r});
    fx->setHost(hostOf(peer));
    MessageRecorder messages;
    ResponseLines lines = ResponseLines::fromText(kUntouched);
    QVERIFY(!fx->access.GetSite(u"Teste.php"_s, lines));
    QCOMPARE(messages.texts(), QStringList{HttpSiteAccess::noConnectionMessage()});
    QCOMPARE(messages.entries().at(0).kind, msg::Kind::Information);
    QCOMPARE(lines.toStringList(), kUntouched);
    QCOMPARE(fx->wait.calls, QStringList());
    // One connection means the page request was never sent after the probe failed.
    QCOMPARE(peer.connections(), 1); // the probe only
    QVERIFY(!fx->session.Conectado);
}

void TestSiteAccess::serverDown()
{
    // Nothing listens on this port, so the connection is refused. Unlike a wrong probe reply, this
    // case also sets FalhaHttp.
    fx->setHost(u"127.0.0.1:"_s + QString::number(ScriptedPeer::closedPort()));
    MessageRecorder messages;
    ResponseLines lines = ResponseLines::fromText(kUntouched);
    QVERIFY(!fx->access.GetSite(u"Teste.php"_s, lines));
    QCOMPARE(messages.texts(),
             QStringList{u"O Sistema não identificou a ligação do seu computador com a Internet. \r"
                         u"Obs.:Para a utilizar o Qarn Sistema seu computador deve estar ligado a Internet. "
                         u"Ligue-o a Internet e tente novamente."_s});
    QCOMPARE(lines.toStringList(), kUntouched);
    QCOMPARE(fx->wait.calls, QStringList());
    QVERIFY(!fx->session.Conectado);
    QVERIFY(fx->session.FalhaHttp);
}

void TestSiteAccess::requestFails_data()
{
    // The probe passes in every row and the page request then fails. A non-2xx status fails even
    // when its body starts with "Ok".
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("error status") << ScriptedPeer::http(500, "Internal Server Error", "Ok\r\nfalhou").bytes;
    QTest::newRow("not found") << ScriptedPeer::http(404, "Not Found", "").bytes;
    QTest::newRow("body cut short") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\nOk\r\n");
    QTest::newRow("closed without answer") << QByteArray();
    // The Location stays inside the service; this row expects GetSite to end in failure.
    QTest::newRow("endless redirect")
        << ScriptedPeer::http(302, "Found", "", "Location: /QarnServer/x\r\n").bytes;
}

void TestSiteAccess::requestFails()
{
    QFETCH(QByteArray, reply);
    ScriptedPeer::Reply r;
    r.bytes = reply;
    ScriptedPeer peer({ScriptedPeer::http(200, "OK", "conectado"), r});
    fx->setHost(hostOf(peer));
    MessageRecorder messages;
    ResponseLines lines = ResponseLines::fromText(kUntouched);
    QVERIFY(!fx->access.GetSite(u"Teste.php"_s, lines));
    QCOMPARE(messages.texts(),
             QStringList{u"Problema de Comunicação. Entre em contato com a Qarn Consultoria Ltda."_s});
    QCOMPARE(lines.toStringList(), kUntouched);
    // The window is closed on failure as well as on success.
    QCOMPARE(fx->wait.calls, (QStringList{u"show"_s, u"close"_s}));
    // Conectado comes from the probe that passed; FalhaHttp records the failed page request.
    QVERIFY(fx->session.Conectado);
    QVERIFY(fx->session.FalhaHttp);
}

void TestSiteAccess::emptyBody()
{
    // An empty body is a success for the page request, though it means no connection for the
    // probe.
    ScriptedPeer peer({ScriptedPeer::http(200, "OK", "conectado"), ScriptedPeer::http(200, "OK", "")});
    fx->setHost(hostOf(peer));
    MessageRecorder messages;
    ResponseLines lines = ResponseLines::fromText(kUntouched);
    QVERIFY(fx->access.GetSite(u"Vazio.php"_s, lines));
    // The list is emptied, not left as the caller passed it.
    QCOMPARE(lines.toStringList(), QStringList());
    QCOMPARE(messages.texts(), QStringList());
}

void TestSiteAccess::proxyFromSettings()
{
    ScriptedPeer proxy({ScriptedPeer::http(200, "OK", "conectado"), ScriptedPeer::http(200, "OK", "Ok")});
    // A .invalid name never resolves, so a success here shows that both requests went through the
    // proxy.
    fx->setHost(u"servidor.invalid"_s);
    const ProfileFile ini = settings::iniFile();
    ini.write(u"ServidorProxy"_s, u"ComProxy"_s, u"1"_s);
    ini.write(u"ServidorProxy"_s, u"Endereco"_s, u"127.0.0.1"_s);
    ini.write(u"ServidorProxy"_s, u"Porta"_s, QString::number(proxy.port()));
    MessageRecorder messages;
    ResponseLines lines;
    QVERIFY(fx->access.GetSite(u"Teste.php"_s, lines));
    QCOMPARE(lines.toStringList(), QStringList{u"Ok"_s});
    const QList<QByteArray> requests = proxy.requests();
    QCOMPARE(requests.size(), 2);
    // Through the proxy, the request line carries the absolute URL and a Proxy-Connection header.
    QVERIFY(requests.at(0).startsWith(
        "GET http://servidor.invalid/QarnServer/ HTTP/1.0\r\nProxy-Connection: Keep-Alive\r\n"));
    QVERIFY(requests.at(1).startsWith("GET http://servidor.invalid/QarnServer/Teste.php HTTP/1.0\r\n"));

    // ComProxy other than "1": direct again, so the unknown host is not found.
    ini.write(u"ServidorProxy"_s, u"ComProxy"_s, u"0"_s);
    QVERIFY(!fx->access.GetSite(u"Teste.php"_s, lines));
    QCOMPARE(messages.texts().value(0), HttpSiteAccess::noConnectionMessage());
    // Still two connections: the probe and the page request from the first call, and none from the
    // direct call.
    QCOMPARE(proxy.connections(), 2);
}

void TestSiteAccess::waitWindowCancelsTheRequest()
{
    // The main request never answers; the operator gives up from the wait
    // window: a failure at once, without the communication message (the
    // operator chose it; a real failure still shows it, see requestFails).
    ScriptedPeer::Reply silent;
    silent.silent = true;
    ScriptedPeer peer({ScriptedPeer::http(200, "OK", "conectado"), silent});
    fx->setHost(hostOf(peer));
    // Gives up 200 ms after the window is shown, while the page request waits for an answer that
    // never comes.
    fx->wait.onShow = [](WaitLog& wait) { QTimer::singleShot(200, [&wait] { wait.cancel(); }); };
    // The timer can only fire while GetSite blocks if the network wait runs the event loop through
    // this pump.
    net::setEventPump([] { QCoreApplication::processEvents(); });
    // Clears the pump even when a QVERIFY returns early.
    const auto noPump = qScopeGuard([] { net::setEventPump({}); });
    MessageRecorder messages;
    ResponseLines lines = ResponseLines::fromText(kUntouched);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!fx->access.GetSite(u"Lento.php"_s, lines));
    // Well under 3 s shows that the cancel ended the wait.
    QVERIFY(clock.elapsed() < 3000);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(lines.toStringList(), kUntouched);
    QVERIFY(fx->session.FalhaHttp);
    QCOMPARE(fx->wait.calls, (QStringList{u"show"_s, u"close"_s}));

    // The next request that fails on its own is told as ever.
    ScriptedPeer failing({ScriptedPeer::http(200, "OK", "conectado"), ScriptedPeer::http(500, "Erro", "")});
    fx->setHost(hostOf(failing));
    // Without this, the second call would be canceled too and would show no message.
    fx->wait.onShow = {};
    QVERIFY(!fx->access.GetSite(u"Teste.php"_s, lines));
    QCOMPARE(messages.texts(), QStringList{HttpSiteAccess::communicationMessage()});
}

void TestSiteAccess::loginCookieNeverLeavesTheService()
{
    ScriptedPeer elsewhere({ScriptedPeer::http(200, "OK", "Ok")});
    // The page request gets a 302 to an absolute URL on another port of the same address.
    ScriptedPeer service({ScriptedPeer::http(200, "OK", "conectado"),
                          ScriptedPeer::http(302, "Found", "",
                                             "Location: http://127.0.0.1:" +
                                                 QByteArray::number(elsewhere.port()) + "/QarnServer/\r\n")});
    fx->setHost(hostOf(service));
    ResponseLines lines;
    QVERIFY(fx->access.GetSite(u"Teste.php"_s, lines));
    QVERIFY(service.requests().at(1).contains("Cookie: EdtCaopNumeroSenha=123.456.789.012"));
    QCOMPARE(elsewhere.requests().size(), 1);
    // The followed request reaches the other port without the login cookie, even though the
    // address is the same 127.0.0.1.
    QVERIFY(!elsewhere.requests().at(0).contains("EdtCaopNumeroSenha"));
}

QObject* newSiteAccessTests()
{
    return new TestSiteAccess;
}

#include "tst_siteaccess.moc"
