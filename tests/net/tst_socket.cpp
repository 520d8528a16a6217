// The socket layer against loopback peers: lines, transactions, time-outs,
// cancel from the event pump, listen and accept.
#include "NetTests.h"
#include "net/EventPump.h"
#include "net/Powersock.h"
#include "net/SockError.h"
#include "support/ScriptedPeer.h"

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

void connectTo(TPowersock& s, quint16 port)
{
    s.Host = u"127.0.0.1"_s;
    s.Port = port;
    s.Connect();
}

// Runs `f` and gives the message of the ESockError it raises, or "none".
template <typename F> QString sockErrorOf(F f)
{
    try {
        f();
    } catch (const ESockError& e) {
        return e.message();
    }
    return u"none"_s;
}

} // namespace

class TestSocket : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { net::setEventPump({}); }
    void linesAndTransactions();
    void writeStopsAtNul();
    void alreadyConnected();
    void readTimesOut();
    void cancelFromEventPump();
    void pumpKeepsItsPaceUnderAFastStream_data();
    void pumpKeepsItsPaceUnderAFastStream();
    void listenAndAccept();
    void acceptCanceledByTimeOut();
    void disconnectAllowsReconnect();
    void connectsAgainAfterAFailure();
};

void TestSocket::linesAndTransactions()
{
    ScriptedPeer::Reply reply;
    reply.readRequest = false;
    reply.bytes = "331 senha\r\nsem numero\n1234567890123 longo\r\nparte sem fim";
    reply.chunkSize = 3; // lines split across receives
    ScriptedPeer peer({reply});
    TPowersock s;
    connectTo(s, peer.port());

    QCOMPARE(s.Transaction("USER x"), QByteArray("331 senha\r\n"));
    QCOMPARE(s.ReplyNumber(), 331);
    QCOMPARE(s.Transaction("NOOP"), QByteArray("sem numero\n"));
    QCOMPARE(s.ReplyNumber(), 0);
    s.Transaction("NOOP");
    QCOMPARE(s.ReplyNumber(), 1234567890); // ten digits at most
    // The connection ends before a line feed: empty text, not the fragment.
    QCOMPARE(s.ReadLn(), QByteArray());
    s.Disconnect();
}

void TestSocket::writeStopsAtNul()
{
    ScriptedPeer::Reply reply;
    reply.bytes = "ok\r\n";
    ScriptedPeer peer({reply});
    TPowersock s;
    connectTo(s, peer.port());
    s.Write(QByteArrayView("GET\r\n\r\n\0escondido", 17));
    QCOMPARE(s.ReadLn(), QByteArray("ok\r\n"));
    s.Disconnect();
    QCOMPARE(peer.requests().value(0), QByteArray("GET\r\n\r\n"));
}

void TestSocket::alreadyConnected()
{
    ScriptedPeer::Reply reply;
    reply.silent = true;
    reply.readRequest = false;
    ScriptedPeer peer({reply});
    TPowersock s;
    connectTo(s, peer.port());
    QCOMPARE(sockErrorOf([&] { s.Connect(); }), u"Already connected"_s);
    QVERIFY(s.Connected());
}

void TestSocket::readTimesOut()
{
    ScriptedPeer::Reply reply;
    reply.silent = true;
    reply.readRequest = false;
    ScriptedPeer peer({reply});
    TPowersock s;
    s.TimeOut = 300;
    connectTo(s, peer.port());
    QElapsedTimer clock;
    clock.start();
    try {
        s.ReadLn();
        QFAIL("no time-out");
    } catch (const EAbortError& e) {
        QCOMPARE(e.message(), u"Socket readln aborted"_s);
    }
    QVERIFY2(clock.elapsed() >= 290 && clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(s.TimedOut());
    QVERIFY(!s.Canceled()); // the read that reported it cleared it
}

void TestSocket::cancelFromEventPump()
{
    ScriptedPeer::Reply reply;
    reply.silent = true;
    reply.readRequest = false;
    ScriptedPeer peer({reply});
    TPowersock s; // no time-out: only the cancel can end the wait
    connectTo(s, peer.port());
    int pumped = 0;
    net::setEventPump([&] {
        if (++pumped == 5)
            s.Cancel();
    });
    QByteArray body;
    QCOMPARE(sockErrorOf([&] { s.CaptureToText(body); }), u"Socket capture aborted"_s);
    QCOMPARE(pumped, 5);
    QVERIFY(!s.TimedOut());
}

void TestSocket::pumpKeepsItsPaceUnderAFastStream_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("aborted");
    QTest::newRow("lines served from what was received") << u"lines"_s << u"Socket readln aborted"_s;
    QTest::newRow("body received as it comes") << u"body"_s << u"Socket capture aborted"_s;
}

// Short lines keep arriving, 32 KiB a millisecond for 2 s or more: however
// fast the data, the pump gets its turn every few tens of milliseconds (so
// windows paint and Cancelar acts), never on every receive; its cancel ends
// the read.
void TestSocket::pumpKeepsItsPaceUnderAFastStream()
{
    QFETCH(QString, read);
    QByteArray block;
    for (int i = 0; block.size() < 32 * 1024; ++i)
        block +=
            QByteArray::number(100000 + i) + ";Associado n\xfamero " + QByteArray::number(i % 977) + "\r\n";
    ScriptedPeer::Reply stream = ScriptedPeer::raw(block);
    stream.readRequest = false;
    stream.chunkDelayMs = 1;
    stream.repeat = 2000;
    ScriptedPeer peer({stream});
    TPowersock s;
    connectTo(s, peer.port());

    constexpr qint64 kCancelAfterMs = 500;
    QElapsedTimer clock;
    QList<qint64> turns; // ms since the start
    net::setEventPump([&] {
        turns << clock.elapsed();
        if (turns.last() >= kCancelAfterMs)
            s.Cancel();
    });
    clock.start();
    QString error = u"none"_s;
    try {
        if (read == u"lines") {
            while (!s.ReadLn().isEmpty()) {
            }
        } else {
            QByteArray body;
            s.CaptureToText(body);
        }
    } catch (const EAbortError& e) {
        error = e.message();
    }
    const qint64 elapsed = clock.elapsed();
    net::setEventPump({});
    QTEST(error, "aborted");

    // A gap of 50 ms at most, with room for a loaded machine that leaves the
    // reader off its processor for a while.
    QList<qint64> marks = QList<qint64>{0} + turns + QList<qint64>{elapsed};
    qint64 widest = 0;
    for (qsizetype i = 1; i < marks.size(); ++i)
        widest = std::max(widest, marks.at(i) - marks.at(i - 1));
    QVERIFY2(widest < 50 + 100, qPrintable(u"widest gap %1 ms"_s.arg(widest)));
    // On a time budget: far fewer turns than receives.
    QVERIFY2(turns.size() <= elapsed / 5 + 2,
             qPrintable(u"%1 turns in %2 ms"_s.arg(turns.size()).arg(elapsed)));
}

void TestSocket::listenAndAccept()
{
    TPowersock data;
    data.TimeOut = 3000;
    data.Listen();
    const quint16 port = data.LocalPort();
    QVERIFY(port != 0);

    TPowersock client;
    connectTo(client, port); // completes from the backlog before any accept
    data.Accept();
    QVERIFY(data.Connected());
    QCOMPARE(data.LocalIp(), u"127.0.0.1"_s);
    QCOMPARE(client.LocalIp(), u"127.0.0.1"_s);

    client.Writeln("PORT 127,0,0,1,4,6");
    QCOMPARE(data.ReadLn(), QByteArray("PORT 127,0,0,1,4,6\r\n"));

    // A file larger than one send buffer, sent whole.
    QTemporaryFile file;
    QVERIFY(file.open());
    QByteArray content;
    for (int i = 0; content.size() < 3 * TPowersock::kBufferSize / 2; ++i)
        content += "INSERT INTO t VALUES (" + QByteArray::number(i) + ");\r\n";
    file.write(content);
    file.close();
    client.SendFile(file.fileName());
    client.Disconnect();
    QByteArray rest;
    data.CaptureToText(rest);
    QCOMPARE(rest.size(), content.size());
    QVERIFY(rest == content);
}

void TestSocket::acceptCanceledByTimeOut()
{
    TPowersock data;
    data.TimeOut = 100;
    data.Listen();
    QCOMPARE(sockErrorOf([&] { data.Accept(); }), u"Accepting Canceled"_s);
}

void TestSocket::disconnectAllowsReconnect()
{
    ScriptedPeer::Reply reply;
    reply.readRequest = false;
    reply.bytes = "oi\n";
    ScriptedPeer peer({reply});
    TPowersock s;
    int disconnects = 0;
    s.OnDisconnect = [&] { ++disconnects; };
    for (int round = 0; round < 2; ++round) {
        connectTo(s, peer.port());
        QCOMPARE(s.ReadLn(), QByteArray("oi\n"));
        s.Disconnect();
        QVERIFY(!s.Connected());
    }
    QCOMPARE(disconnects, 2);
    QCOMPARE(peer.connections(), 2);
    QCOMPARE(sockErrorOf([&] { s.ReadLn(); }), u"10057:Socket is not connected"_s);
}

void TestSocket::connectsAgainAfterAFailure()
{
    ScriptedPeer::Reply reply;
    reply.readRequest = false;
    reply.bytes = "pronto\r\n";
    ScriptedPeer peer({reply});
    TPowersock s;
    int failures = 0;
    s.OnConnectionFailed = [&] { ++failures; };
    QCOMPARE(sockErrorOf([&] { connectTo(s, ScriptedPeer::closedPort()); }), u"Connection Failed"_s);
    QCOMPARE(failures, 1);
    QVERIFY(!s.Connected());
    connectTo(s, peer.port());
    QCOMPARE(s.ReadLn(), QByteArray("pronto\r\n"));
}

QObject* newSocketTests()
{
    return new TestSocket;
}

#include "tst_socket.moc"
