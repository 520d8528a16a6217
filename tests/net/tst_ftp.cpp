// The FTP client: reply reading as bytes, the client against a scripted peer
// for what real servers rarely do, and against Debian's pyftpdlib.
#include "config/Settings.h"
#include "net/FtpReply.h"
#include "net/FtpUploader.h"
#include "net/NMFTP.h"
#include "support/FtpServerProcess.h"
#include "support/LoopbackSocket.h"
#include "support/ScriptedFtpPeer.h"
#include "support/TestPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace {

// The message of the exception of kind E that f raises; "(none)" when it
// raises nothing, "(other: ...)" for another kind.
template <typename E, typename F> QString raised(F&& f)
{
    // When E is Exception itself, any Exception counts. Otherwise dynamic_cast checks the runtime
    // type, so subclasses of E count too. A thrown type not derived from Exception is not caught
    // here.
    try {
        f();
    } catch (const Exception& e) {
        if constexpr (std::is_same_v<E, Exception>)
            return e.message();
        else if (dynamic_cast<const E*>(&e) != nullptr)
            return e.message();
        return u"(other: "_s + e.message() + u')';
    }
    return u"(none)"_s;
}

// Returns the path on success, and an empty string when the file could not be opened or fully
// written.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing file reads as "(missing)", which differs from any expected content the tests use.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QByteArray lf(QByteArray bytes)
{
    // Only CR LF pairs are changed, and a lone CR or LF stays. The result is what a server in TYPE
    // A may store.
    return bytes.replace("\r\n", "\n");
}

// The process's open descriptors, or -1 where the system does not list
// them (Windows).
int openDescriptors()
{
    const QDir fds(u"/proc/self/fd"_s);
    // QDir::System is needed so that descriptor entries pointing at sockets and pipes are listed
    // too.
    return fds.exists() ? int(fds.entryList(QDir::Files | QDir::System).size()) : -1;
}

// True when something listens at the address of a PORT command.
bool portAnswers(const QByteArray& portCommand)
{
    // The socket is connected and closed at once. kNoSocket means nothing accepted the connection.
    const loopback::Socket s = ScriptedFtpPeer::connectToPort(portCommand);
    loopback::close(s);
    return s != loopback::kNoSocket;
}

} // namespace

// readFtpReply takes the bytes of one complete reply into the reader and returns how many it used,
// or 0 when no full reply has arrived. A reply that opens with "NNN-" ends only at a line starting
// with the same code followed by a space or by the line's end. Lines in between may be anything,
// including other codes.
class TestFtpReply : public QObject {
    Q_OBJECT
private slots:
    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("taken"); // -1: all of them
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("firstLine");
        QTest::addColumn<int>("lines");
        QTest::newRow("one line") << QByteArray("220 Ready\r\n") << -1 << 220 << QByteArray("220 Ready") << 1;
        QTest::newRow("one line ended by LF alone")
            << QByteArray("331 Pass\n") << -1 << 331 << QByteArray("331 Pass") << 1;
        QTest::newRow("several lines with dashes") << QByteArray("230-Welcome\r\n230-Rules\r\n230 Done\r\n")
                                                   << -1 << 230 << QByteArray("230-Welcome") << 3;
        QTest::newRow("lines without a code in between")
            << QByteArray("220-Banner\r\nno code here\r\n  indented\r\n\r\n220 Ready\r\n") << -1 << 220
            << QByteArray("220-Banner") << 5;
        QTest::newRow("another code inside does not end it")
            << QByteArray("211-Status\r\n200 inner\r\n211-still\r\n211 End\r\n") << -1 << 211
            << QByteArray("211-Status") << 4;
        QTest::newRow("last line only the code")
            << QByteArray("226-a\r\n226\r\n") << -1 << 226 << QByteArray("226-a") << 2;
        // Only the first reply's 11 bytes are used, leaving "331 Pass\r\n" for the next read.
        QTest::newRow("the next reply is left")
            << QByteArray("220 Ready\r\n331 Pass\r\n") << 11 << 220 << QByteArray("220 Ready") << 1;
        QTest::newRow("several lines not ended yet")
            << QByteArray("220-a\r\nb\r\n220-c\r\n") << 0 << 0 << QByteArray() << 0;
        QTest::newRow("no line feed yet") << QByteArray("220 Rea") << 0 << 0 << QByteArray() << 0;
        QTest::newRow("no code") << QByteArray("hello\r\n") << -1 << 0 << QByteArray("hello") << 1;
        // "ab-" carries no three-digit code, so the line is a one-line reply with code 0, and only
        // its 6 bytes are used.
        QTest::newRow("a dash without a code is one line")
            << QByteArray("ab-c\r\nx\r\n") << 6 << 0 << QByteArray("ab-c") << 1;
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, taken);
        FtpReplyReader reader;
        const qsizetype used = readFtpReply(bytes, reader);
        // A taken value of -1 means the whole input should be used.
        QCOMPARE(used, taken < 0 ? bytes.size() : taken);
        // When nothing was used the reader holds no reply, so its fields are not checked.
        if (used == 0)
            return;
        QTEST(reader.code(), "code");
        QTEST(reader.firstLine(), "firstLine");
        QTEST(reader.lineCount(), "lines");
    }
};

// Each test writes a Script telling ScriptedFtpPeer how to answer, runs TNMFTP against it over
// loopback, and then checks the commands the peer logged.
class TestFtpScripted : public QObject {
    Q_OBJECT
private:
    // Holds the config directory and the local upload file for the whole class, and is removed
    // when the object is destroyed.
    QTemporaryDir m_dir;

    // OnConnect sends "TYPE A", so that command follows USER and PASS in every scripted session.
    // TimeOut is in milliseconds, as the elapsed-time check in waitsEndWithinTheTimeOut reads it.
    void prepare(TNMFTP& client, const ScriptedFtpPeer& peer, int timeOut = 1500)
    {
        client.Host = u"127.0.0.1"_s;
        client.Port = peer.port();
        client.UserID = u"qarn"_s;
        client.Password = u"segredo1"_s;
        client.TimeOut = timeOut;
        client.OnConnect = [&client] { client.DoCommand(u"TYPE A"_s); };
    }
    // The file name never changes, so each call overwrites the previous content.
    QString localFile(const QByteArray& bytes = "exec sp_x\r\n")
    {
        return writeFile(m_dir.filePath(u"PCT_1.sql"_s), bytes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Setting the environment variable named by places::kConfigHome before any settings are
        // used keeps settings writes inside the temporary directory.
        qputenv(places::kConfigHome, QFile::encodeName(m_dir.filePath(u"config"_s)));
        QDir().mkpath(m_dir.filePath(u"config"_s));
    }

    void greetingOfSeveralLinesThenTheWholeSequence()
    {
        ScriptedFtpPeer::Script script;
        // Neither the codeless lines nor the indented "331" end the 220 greeting. The client must
        // not take that 331 as the answer to USER.
        script.greeting = "220-Welcome to the service.\r\nThis line carries no code\r\n 331 indented text\r\n"
                          "220-One more\r\n220 Ready.\r\n";
        ScriptedFtpPeer peer(script);
        TNMFTP client;
        prepare(client, peer);
        QList<int> kinds;
        client.OnSuccess = [&](int kind) { kinds << kind; };
        client.Connect();
        client.Upload(localFile(), u"PCT_2.sql"_s);
        client.Disconnect();

        const QList<QByteArray> commands = peer.commands();
        QCOMPARE(commands.size(), 6);
        QCOMPARE(commands.mid(0, 3), (QList<QByteArray>{"USER qarn", "PASS segredo1", "TYPE A"}));
        // PORT carries the loopback address and then the two bytes of a port that changes each
        // run, so only the pattern is checked.
        QVERIFY2(QRegularExpression(u"^PORT 127,0,0,1,\\d{1,3},\\d{1,3}$"_s)
                     .match(QString::fromLatin1(commands.at(3)))
                     .hasMatch(),
                 commands.at(3).constData());
        QCOMPARE(commands.mid(4), (QList<QByteArray>{"STOR PCT_2.sql", "QUIT"}));
        QCOMPARE(peer.uploads(), QList<QByteArray>{"exec sp_x\r\n"});
        // OnSuccess reports once for the TYPE command and once for the upload.
        QCOMPARE(kinds, (QList<int>{TNMFTP::kCommand, TNMFTP::kUpload}));
        QVERIFY(!client.Connected());
    }

    void userAcceptedWithoutPassword()
    {
        ScriptedFtpPeer::Script script;
        // A 230 to USER ends the login, so PASS is never sent.
        script.replies.insert("USER", "230 No password needed.\r\n");
        ScriptedFtpPeer peer(script);
        TNMFTP client;
        prepare(client, peer);
        client.Connect();
        client.Disconnect();
        QCOMPARE(peer.commands(), (QList<QByteArray>{"USER qarn", "TYPE A", "QUIT"}));
    }

    // The verb column picks where the refusal goes. Besides real verbs it can be greeting, final,
    // reset, data wait or with 150. duringUpload marks refusals that come after login, when the
    // control connection should survive.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QByteArray>("reply"); // to the verb; for "final", the reply after the data
        QTest::addColumn<bool>("duringUpload");
        QTest::newRow("greeting 421") << QByteArray("greeting") << QByteArray("421 Too many users.") << false;
        QTest::newRow("USER refused") << QByteArray("USER") << QByteArray("530 Not this user.") << false;
        QTest::newRow("PASS refused") << QByteArray("PASS") << QByteArray("530 Login incorrect.") << false;
        QTest::newRow("TYPE refused")
            << QByteArray("TYPE") << QByteArray("504 Type not implemented.") << false;
        QTest::newRow("reply without a code") << QByteArray("USER") << QByteArray("ok then") << false;
        QTest::newRow("PORT refused")
            << QByteArray("PORT") << QByteArray("500 Illegal PORT command.") << true;
        QTest::newRow("STOR refused")
            << QByteArray("STOR") << QByteArray("553 Could not create file.") << true;
        QTest::newRow("final reply 426")
            << QByteArray("final") << QByteArray("426 Connection closed; transfer aborted.") << true;
        QTest::newRow("final reply 552")
            << QByteArray("final") << QByteArray("552 Exceeded storage allocation.") << true;
        // While the client waits for the data connection.
        QTest::newRow("425 after the 150")
            << QByteArray("data wait") << QByteArray("425 Can't open data connection.") << true;
        QTest::newRow("425 with the 150")
            << QByteArray("with 150") << QByteArray("425 Can't open data connection.") << true;
        // The server resets the data connection in the middle of the file.
        QTest::newRow("data connection reset, then 426")
            << QByteArray("reset") << QByteArray("426 Connection closed; transfer aborted.") << true;
    }
    void refusals()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QByteArray, reply);
        QFETCH(bool, duringUpload);
        ScriptedFtpPeer::Script script;
        if (verb == "greeting")
            script.greeting = reply + "\r\n";
        else if (verb == "final" || verb == "reset")
            script.finalReply = reply + "\r\n";
        else if (verb == "data wait")
            script.replyWithoutData = reply + "\r\n";
        else if (verb == "with 150")
            script.replies.insert("STOR", script.replies.value("STOR") + reply + "\r\n");
        else
            script.replies.insert(verb, reply + "\r\n");
        // For the two 425 rows the peer never opens the data connection, so the 425 is what ends
        // the client's wait.
        script.connectBack = verb != "data wait" && verb != "with 150";
        // Far more than the socket buffers hold: the reset comes while the
        // client is still sending.
        script.resetAfter = verb == "reset" ? 64 * 1024 : -1;
        const QString file =
            localFile(verb == "reset" ? QByteArray(16 * 1024 * 1024, 'x') : QByteArray("exec sp_x\r\n"));
        ScriptedFtpPeer peer(script);
        TNMFTP client;
        prepare(client, peer);
        bool connectionFailed = false;
        client.OnConnectionFailed = [&] { connectionFailed = true; };
        bool uploaded = false;
        client.OnSuccess = [&](int kind) { uploaded = uploaded || kind == TNMFTP::kUpload; };

        const QString message = raised<FTPException>([&] {
            client.Connect();
            client.Upload(file, u"PCT_3.sql"_s);
        });
        // The message is the server's reply line without its CR LF.
        QCOMPARE(message, QString::fromLatin1(reply));
        QVERIFY(!uploaded);
        // OnConnectionFailed fires only for rows whose verb is USER or PASS, including the
        // codeless answer to USER. It does not fire for the greeting 421 or for TYPE.
        QCOMPARE(connectionFailed, verb == "USER" || verb == "PASS");
        // A refusal during the upload leaves the control connection open:
        // the next upload goes on with it, without logging in again.
        QCOMPARE(client.Connected(), duringUpload);
        // The same script refuses again with the same text. connections() staying at 1 and the
        // next command being PORT rather than USER show that the open connection was reused.
        if (duringUpload) {
            const qsizetype before = peer.commands().size();
            QCOMPARE(raised<FTPException>([&] { client.Upload(file, u"PCT_4.sql"_s); }),
                     QString::fromLatin1(reply));
            QCOMPARE(peer.connections(), 1);
            // mid and value(0) yield an empty array when no new command came, so the check fails
            // instead of indexing out of range.
            QCOMPARE(peer.commands().mid(before, 1).value(0).left(4), QByteArray("PORT"));
        }
    }

    // Each row makes one wait run out, and the message column is the text of the ESockError that
    // ends it.
    void waitsEndWithinTheTimeOut_data()
    {
        QTest::addColumn<QByteArray>("silentOn");
        QTest::addColumn<bool>("connectBack");
        QTest::addColumn<QByteArray>("finalReply");
        QTest::addColumn<QByteArray>("closeAfter");
        QTest::addColumn<QString>("message");
        QTest::newRow("never connects back") << QByteArray() << false << QByteArray("226 Done.\r\n")
                                             << QByteArray() << u"Accepting Canceled"_s;
        QTest::newRow("silent after USER") << QByteArray("USER") << true << QByteArray("226 Done.\r\n")
                                           << QByteArray() << u"Socket readln aborted"_s;
        QTest::newRow("silent after PORT") << QByteArray("PORT") << true << QByteArray("226 Done.\r\n")
                                           << QByteArray() << u"Socket readln aborted"_s;
        QTest::newRow("no final reply")
            << QByteArray() << true << QByteArray() << QByteArray() << u"Socket readln aborted"_s;
        // Ends at once, not when the wait for the data connection runs out.
        QTest::newRow("control connection closed instead of connecting back")
            << QByteArray() << false << QByteArray() << QByteArray("STOR")
            << u"O servidor fechou a conexão"_s;
    }
    void waitsEndWithinTheTimeOut()
    {
        QFETCH(QByteArray, silentOn);
        QFETCH(bool, connectBack);
        QFETCH(QByteArray, finalReply);
        QFETCH(QByteArray, closeAfter);
        ScriptedFtpPeer::Script script;
        script.silentOn = silentOn;
        script.connectBack = connectBack;
        script.finalReply = finalReply;
        script.closeAfter = closeAfter;
        ScriptedFtpPeer peer(script);
        const QString file = localFile();
        // Descriptors are counted before the client exists, so the count after the failure can be
        // compared with it.
        const int descriptors = openDescriptors();
        TNMFTP client;
        prepare(client, peer, 1000);
        QElapsedTimer clock;
        clock.start();
        const QString message = raised<ESockError>([&] {
            client.Connect();
            client.Upload(file, u"PCT_5.sql"_s);
        });
        QTEST(message, "message");
        // The run must end within the 1000 ms time-out plus 1500 ms of slack, so no wait may run
        // out twice in a row.
        QVERIFY2(clock.elapsed() < 1000 + 1500, QByteArray::number(clock.elapsed()).constData());
        // The control connection is closed (a late reply could no longer be
        // told from the next one), and so are the data sockets: nothing
        // listens where PORT pointed any more.
        QVERIFY(!client.Connected());
        for (const QByteArray& command : peer.commands()) {
            if (command.startsWith("PORT"))
                QVERIFY(!portAnswers(command));
        }
        if (descriptors >= 0)
            QTRY_COMPARE_WITH_TIMEOUT(openDescriptors(), descriptors, 3000);
    }

    // A connection to the data port from another address (port stealing,
    // RFC 2577 section 8) gets nothing; the file goes to the server's own.
    void dataConnectionOnlyFromTheServer()
    {
        ScriptedFtpPeer::Script script;
        // The peer first connects to the data port from this second loopback address. The record
        // must show that nothing was sent to it and that it was closed, while the real upload
        // still arrives once.
        script.intruderAddress = "127.0.0.2";
        ScriptedFtpPeer peer(script);
        TNMFTP client;
        prepare(client, peer);
        client.Connect();
        client.Upload(localFile(), u"PCT_7.sql"_s);
        client.Disconnect();
        const QList<ScriptedFtpPeer::Intrusion> intrusions = peer.intrusions();
        QCOMPARE(intrusions.size(), 1);
        QCOMPARE(intrusions.at(0).received, QByteArray());
        QVERIFY(intrusions.at(0).closed);
        QVERIFY(!intrusions.at(0).otherAddressAnswers);
        QCOMPARE(peer.uploads(), QList<QByteArray>{"exec sp_x\r\n"});
    }

    // A control connection the server has closed, or said it is closing
    // (421), is not kept: the next upload logs in again.
    void deadControlConnectionLogsInAgain_data()
    {
        QTest::addColumn<QByteArray>("storReply");
        QTest::addColumn<QByteArray>("replyWithoutData"); // in place of the data connection
        // closedAtOnce is true when the client drops the connection on the 421 itself. After a 553
        // it stays open until the peer's close is noticed.
        QTest::addColumn<bool>("closedAtOnce");           // by the client, on the reply itself
        QTest::newRow("421 to STOR") << QByteArray("421 Service not available, closing control connection.")
                                     << QByteArray() << true;
        QTest::newRow("421 while the data connection is awaited")
            << QByteArray("150 Opening data connection.") << QByteArray("421 Idle time-out.") << true;
        QTest::newRow("closed after an ordinary refusal")
            << QByteArray("553 Could not create file.") << QByteArray() << false;
    }
    void deadControlConnectionLogsInAgain()
    {
        QFETCH(QByteArray, storReply);
        QFETCH(QByteArray, replyWithoutData);
        ScriptedFtpPeer::Script first;
        first.replies.insert("STOR", storReply + "\r\n");
        first.connectBack = false;
        if (!replyWithoutData.isEmpty())
            first.replyWithoutData = replyWithoutData + "\r\n";
        first.closeAfter = "STOR";
        // The peer takes one script per connection, in order. The first connection refuses and
        // closes after STOR, and the second accepts the upload with the default script.
        ScriptedFtpPeer peer({first, ScriptedFtpPeer::Script{}});
        // FtpUploader reads the server from settings. The ":8080" in Host is cut off for FTP, and
        // the FTP port comes from PortaFtp.
        settings::iniFile().write(u"Servidor"_s, u"Host"_s, u"127.0.0.1:8080"_s);
        settings::iniFile().write(u"Servidor"_s, u"PortaFtp"_s, QString::number(peer.port()));
        FtpUploader uploader;
        uploader.NMFTP1.TimeOut = 1500;
        const QString file = localFile();

        // The expected refusal is the last reply the server sent, the 421 when it came in place of
        // the data connection.
        const QByteArray refusal = replyWithoutData.isEmpty() ? storReply : replyWithoutData;
        QCOMPARE(raised<FTPException>([&] { uploader.UploadFile(file, u"PCT_8.sql"_s); }),
                 QString::fromLatin1(refusal));
        QTEST(!uploader.NMFTP1.Connected(), "closedAtOnce");
        // Waiting until the peer has finished the first connection makes sure the second upload
        // finds it closed.
        QTRY_COMPARE_WITH_TIMEOUT(peer.finishedConnections(), 1, 3000);
        bool uploaded = false;
        // "(none)" means the second UploadFile threw nothing, and uploaded records that it
        // returned true.
        QCOMPARE(raised<Exception>([&] { uploaded = uploader.UploadFile(file, u"PCT_9.sql"_s); }),
                 u"(none)"_s);
        QVERIFY(uploaded);
        QCOMPARE(peer.connections(), 2);
        // Two USER commands, one on each of the two connections, show that the uploader logged in
        // again.
        QCOMPARE(peer.commands().count("USER hqbhumhullc"), 2);
        QCOMPARE(peer.uploads(), QList<QByteArray>{"exec sp_x\r\n"});
    }

    void longReplyLines()
    {
        ScriptedFtpPeer::Script script;
        // A 17 KiB reply line is still accepted. Only one longer than TNMFTP::kMaxReplyLine is
        // refused.
        script.greeting = "220 " + QByteArray(17 * 1024, 'x') + "\r\n";
        ScriptedFtpPeer peer(script);
        TNMFTP client;
        prepare(client, peer);
        client.Connect();
        client.Upload(localFile(), u"PCT_6.sql"_s);
        client.Disconnect();
        QCOMPARE(peer.uploads().size(), 1);

        // Past the bound of one line the client stops reading and says why.
        script.greeting = "220 " + QByteArray(TNMFTP::kMaxReplyLine + 10, 'x') + "\r\n";
        ScriptedFtpPeer flooding(script);
        TNMFTP other;
        prepare(other, flooding);
        QCOMPARE(raised<ESockError>([&] { other.Connect(); }), u"O servidor mandou uma linha longa demais"_s);
        QVERIFY(!other.Connected());
    }

    void uploadNeedsAConnection()
    {
        TNMFTP client;
        // Upload before Connect throws at once, before any socket exists.
        QCOMPARE(raised<Exception>([&] { client.Upload(localFile(), u"x"_s); }), u"Not Connected"_s);
    }

    void namesCannotCarryCommands()
    {
        ScriptedFtpPeer peer(ScriptedFtpPeer::Script{});
        TNMFTP client;
        prepare(client, peer);
        client.Connect();
        // A CR LF in the remote name is refused before anything is sent, so the peer never sees a
        // DELE.
        QCOMPARE(raised<Exception>([&] { client.Upload(localFile(), u"a.sql\r\nDELE b.sql"_s); }),
                 u"Caractere inválido num comando FTP"_s);
        client.Disconnect();
        QVERIFY(!peer.commands().contains("DELE b.sql"));
    }
};

// Runs FtpUploader against a real pyftpdlib server, started by FtpServerProcess and serving
// m_root. The settings point at that server's port.
class TestFtpPyftpdlib : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_root;
    std::unique_ptr<FtpServerProcess> m_server;

    void pointSettingsAt(quint16 ftpPort)
    {
        settings::iniFile().write(u"Servidor"_s, u"Host"_s, u"127.0.0.1:8080"_s);
        settings::iniFile().write(u"Servidor"_s, u"PortaFtp"_s, QString::number(ftpPort));
    }
    QStringList newCommands(qsizetype from)
    {
        // The server logs a command before it answers it; wait for the QUIT.
        QStringList commands;
        // Polls every 50 ms, up to 60 times (about 3 s), until the log holds a new last command
        // QUIT. It returns the commands from index from on.
        for (int i = 0; i < 60; ++i) {
            commands = m_server->commands();
            if (commands.size() > from && commands.last() == u"QUIT"_s)
                break;
            QTest::qWait(50);
        }
        return commands.mid(from);
    }

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        // QSKIP in initTestCase skips every test of the class, so m_server is never started.
        QSKIP("the peer is Debian's pyftpdlib: not run in the Windows build");
#endif
        QVERIFY(m_dir.isValid());
        qputenv(places::kConfigHome, QFile::encodeName(m_dir.filePath(u"config"_s)));
        QDir().mkpath(m_dir.filePath(u"config"_s));
        m_root = m_dir.filePath(u"root"_s);
        QDir().mkpath(m_root);
        m_server = std::make_unique<FtpServerProcess>(m_root);
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->log()));
        pointSettingsAt(m_server->port());
    }

    void commandSequenceOfOneUpload()
    {
        const qsizetype before = m_server->commands().size();
        const QString local = writeFile(m_dir.filePath(u"local.sql"_s), "exec sp_x\r\n");
        FtpUploader uploader;
        QVERIFY(uploader.UploadFile(local, u"PCT_A.sql"_s));
        const QStringList commands = newCommands(before);
        QCOMPARE(commands.size(), 6);
        // The server logs PASS with the password masked as "****".
        QCOMPARE(commands.mid(0, 3), (QStringList{u"USER hqbhumhullc"_s, u"PASS ****"_s, u"TYPE A"_s}));
        QVERIFY2(commands.at(3).startsWith(u"PORT 127,0,0,1,"_s), qPrintable(commands.at(3)));
        QCOMPARE(commands.mid(4), (QStringList{u"STOR PCT_A.sql"_s, u"QUIT"_s}));
        QVERIFY(!uploader.NMFTP1.Connected());
    }

    void filesArriveWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("remoteName");
        QTest::newRow("empty file") << QByteArray() << u"empty.sql"_s;
        QByteArray text;
        for (int i = 0; text.size() < 6 * 1024 * 1024; ++i)
            text += "exec sp_venda_credito @linha=" + QByteArray::number(i) + ",@EdtValor=12.50\r\n";
        QTest::newRow("six megabytes of lines") << text << u"big.sql"_s;
        QByteArray every;
        // The fixed seed 12 gives the same bytes on every run.
        QRandomGenerator random(12);
        for (int i = 0; i < 3 * 1024 * 1024; ++i)
            every += char(random.bounded(256));
        every += "\r\nend\r\n";
        QTest::newRow("every byte value") << every << u"bytes.sql"_s;
        // An empty remote name makes the file arrive under the local file's name.
        QTest::newRow("empty remote name: the local name") << QByteArray("exec sp_x\r\n") << QString();
    }
    void filesArriveWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, remoteName);
        const QString local = writeFile(m_dir.filePath(u"upload-source.sql"_s), bytes);
        FtpUploader uploader;
        QVERIFY(uploader.UploadFile(local, remoteName));
        const QString stored =
            QDir(m_root).filePath(remoteName.isEmpty() ? u"upload-source.sql"_s : remoteName);
        // TYPE A: the server may turn CR LF into LF.
        const QByteArray arrived = readFile(stored);
        // Sizes are compared first so that a mismatch reports two numbers. The content is then
        // checked with QVERIFY, so megabytes are not printed.
        QCOMPARE(arrived.size(), lf(bytes).size());
        QVERIFY(arrived == lf(bytes));
    }

    void storRefusedOnReadOnlyAccount()
    {
        QTemporaryDir root;
        // The second argument starts an account that may not write, so STOR gets a 550.
        FtpServerProcess readOnly(root.path(), true);
        QVERIFY2(readOnly.isRunning(), qPrintable(readOnly.log()));
        pointSettingsAt(readOnly.port());
        const QString local = writeFile(m_dir.filePath(u"refused.sql"_s), "exec sp_x\r\n");
        FtpUploader uploader;
        const QString message = raised<FTPException>([&] { uploader.UploadFile(local, u"PCT_R.sql"_s); });
        // The settings are pointed back at the main server before any check, because a failing
        // QVERIFY returns at once.
        pointSettingsAt(m_server->port());
        QVERIFY2(message.startsWith(u"550 "_s), qPrintable(message));
        QVERIFY(!QFile::exists(QDir(root.path()).filePath(u"PCT_R.sql"_s)));
        // The refusal left the connection open; the next call goes on with it.
        QVERIFY(uploader.NMFTP1.Connected());
        // Disconnect is called explicitly, before the read-only server is destroyed at the end of
        // the scope.
        uploader.NMFTP1.Disconnect();
    }

    void wrongPassword()
    {
        TNMFTP client;
        client.Host = u"127.0.0.1"_s;
        client.Port = m_server->port();
        client.UserID = u"hqbhumhullc"_s;
        client.Password = u"errada00"_s;
        client.TimeOut = 5000;
        bool failed = false;
        // A wrong password on the real server must both raise the 530 and fire OnConnectionFailed.
        client.OnConnectionFailed = [&] { failed = true; };
        const QString message = raised<FTPException>([&] { client.Connect(); });
        QVERIFY2(message.startsWith(u"530 "_s), qPrintable(message));
        QVERIFY(failed);
        QVERIFY(!client.Connected());
    }

    void twoUploadsEachLogInAndOut()
    {
        const qsizetype before = m_server->commands().size();
        const QString local = writeFile(m_dir.filePath(u"twice.sql"_s), "exec sp_x\r\n");
        FtpUploader uploader;
        QVERIFY(uploader.UploadFile(local, u"PCT_T1.sql"_s));
        QVERIFY(uploader.UploadFile(local, u"PCT_T2.sql"_s));
        QStringList commands;
        // The assignment inside the macro reads the log again on each retry, until two QUIT
        // commands are there.
        QTRY_VERIFY_WITH_TIMEOUT((commands = m_server->commands().mid(before)).count(u"QUIT"_s) == 2, 3000);
        QCOMPARE(commands.count(u"USER hqbhumhullc"_s), 2);
        // The first USER is at index 0, so searching from 1 finds the second. That one must come
        // straight after the first QUIT.
        QCOMPARE(commands.indexOf(u"USER hqbhumhullc"_s, 1), commands.indexOf(u"QUIT"_s) + 1);
        QVERIFY(QFile::exists(QDir(m_root).filePath(u"PCT_T1.sql"_s)));
        QVERIFY(QFile::exists(QDir(m_root).filePath(u"PCT_T2.sql"_s)));
    }

    void hostWithoutPort_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("host");
        QTest::newRow("host and port") << u"127.0.0.1:8080"_s << u"127.0.0.1"_s;
        QTest::newRow("name alone") << u"servidor.qarn.com.br"_s << u"servidor.qarn.com.br"_s;
        // Only a colon followed by a number is cut off, so "host:abc" stays whole.
        QTest::newRow("colon without a number") << u"host:abc"_s << u"host:abc"_s;
    }
    void hostWithoutPort()
    {
        QFETCH(QString, setting);
        QTEST(FtpUploader::hostWithoutPort(setting), "host");
    }
};

// qExec returns the number of failed tests. OR-ing them makes status nonzero whenever any test
// failed, but it is not a count. Each class sits in its own block, so its server process and
// temporary directories go before the next class starts.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestFtpReply t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestFtpScripted t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestFtpPyftpdlib t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_ftp.moc"
