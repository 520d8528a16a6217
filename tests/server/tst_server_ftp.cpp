// The demo platform's FTP endpoint (server/demo-ftp.py) as the shared account
// sees it: it may store a new file and nothing else, so no one holding the
// account can read, change, replace or block another operator's packet.
// Driven by Python's ftplib in active mode, as the client's upload is.

#include "net/FtpAccount.h"
#include "server/DemoService.h"
#include "tests/server/Credentials.h"

#include "util/Cp1252.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// One FTP session: logs in with the account, runs the steps (read from
// standard input) and prints the reply to the log-in and to every step, as a
// JSON list. A step is
// ["cmd", line], ["send", line, data] (a data connection the step's data is
// written to) or ["fetch", line] (a data connection read to its end).
const char* const kClient = R"py(
import ftplib, json, sys
port, user, password, steps = int(sys.argv[1]), sys.argv[2], sys.argv[3], json.load(sys.stdin)
ftp = ftplib.FTP()
ftp.connect("127.0.0.1", port, timeout=10)
ftp.set_pasv(False)
replies = []
try:
    replies.append(ftp.login(user, password))
except ftplib.all_errors as error:
    replies.append(str(error))
for step in steps:
    try:
        if step[0] == "send":
            conn = ftp.transfercmd(step[1])
            try:
                conn.sendall(step[2].encode("latin-1"))
            except OSError:
                pass
            conn.close()
            replies.append(ftp.voidresp())
        elif step[0] == "fetch":
            conn = ftp.transfercmd(step[1])
            size = 0
            while True:
                chunk = conn.recv(65536)
                if not chunk:
                    break
                size += len(chunk)
            conn.close()
            replies.append(ftp.voidresp() + " (%d bytes)" % size)
        else:
            replies.append(ftp.sendcmd(step[1]))
    except ftplib.all_errors as error:
        replies.append(str(error))
try:
    ftp.quit()
except ftplib.all_errors:
    pass
print(json.dumps(replies))
)py";

const QString kPending = u"PCT555444333222_000001.sql"_s; // another operator's
const QByteArray kPendingText = "exec sp_venda_credito @EdtValor=12.50\r\n";
constexpr int kMaxFileSize = 64 * 1024;

QJsonArray cmd(const QString& line)
{
    return QJsonArray{u"cmd"_s, line};
}

QJsonArray fetch(const QString& line)
{
    return QJsonArray{u"fetch"_s, line};
}

QJsonArray send(const QString& line, const QString& data)
{
    return QJsonArray{u"send"_s, line, data};
}

QJsonArray steps(std::initializer_list<QJsonArray> list)
{
    QJsonArray all;
    for (const QJsonArray& step : list)
        all.append(step);
    return all;
}

bool refused(const QString& reply)
{
    return reply.startsWith(u'4') || reply.startsWith(u'5');
}

} // namespace

class TestServerFtp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void pendingPacketCannotBeTouched_data();
    void pendingPacketCannotBeTouched();
    void clientUploadStoresANewFileOnce();
    void fileSizeIsBounded();
    void nameGivenOutNextCannotBeTakenFirst();

private:
    // Replies to the log-in and to each step.
    QStringList session(const QJsonArray& steps);
    QStringList entries() const
    {
        return QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    QByteArray read(const QString& name) const
    {
        QFile file(QDir(m_root).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    QTemporaryDir m_dir;
    QString m_root;
    QProcess m_endpoint;
    quint16 m_port = 0;
};

void TestServerFtp::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = m_dir.filePath(u"pacotes"_s);
    QVERIFY(QDir().mkpath(m_root + u"/pasta"_s));
    QFile pending(QDir(m_root).filePath(kPending));
    QVERIFY(pending.open(QIODevice::WriteOnly));
    pending.write(kPendingText);
    pending.close();

    m_endpoint.setProcessChannelMode(QProcess::MergedChannels);
    m_endpoint.start(u"/usr/bin/python3"_s, {QStringLiteral(QARN_DEMO_FTP_SCRIPT), u"--root"_s, m_root,
                                             u"--port"_s, u"0"_s, u"--auth-failed-timeout"_s, u"0"_s,
                                             u"--max-file-size"_s, QString::number(kMaxFileSize)});
    const QRegularExpression where(u"Listening on 127\\.0\\.0\\.1:(\\d+)"_s);
    QString output;
    QDeadlineTimer deadline(20000);
    while (!m_port && !deadline.hasExpired() && m_endpoint.state() != QProcess::NotRunning) {
        m_endpoint.waitForReadyRead(100);
        output += QString::fromUtf8(m_endpoint.readAll());
        if (const QRegularExpressionMatch m = where.match(output); m.hasMatch())
            m_port = quint16(m.captured(1).toUInt());
    }
    QVERIFY2(m_port, qPrintable(output));
}

void TestServerFtp::cleanupTestCase()
{
    m_endpoint.terminate();
    if (!m_endpoint.waitForFinished(5000))
        m_endpoint.kill();
}

QStringList TestServerFtp::session(const QJsonArray& steps)
{
    QProcess client;
    client.start(u"/usr/bin/python3"_s,
                 {u"-c"_s, QString::fromLatin1(kClient), QString::number(m_port),
                  QString::fromUtf16(ftpaccount::kUser), QString::fromUtf16(ftpaccount::kPassword)});
    client.write(QJsonDocument(steps).toJson(QJsonDocument::Compact));
    client.closeWriteChannel();
    if (!client.waitForFinished(30000)) {
        client.kill();
        client.waitForFinished();
        return {u"the FTP client did not finish"_s};
    }
    const QByteArray out = client.readAllStandardOutput();
    QStringList replies;
    for (const QJsonValue& reply : QJsonDocument::fromJson(out).array())
        replies << reply.toString();
    if (replies.size() != steps.size() + 1)
        return {u"FTP client output: "_s + QString::fromUtf8(out + client.readAllStandardError())};
    return replies;
}

void TestServerFtp::pendingPacketCannotBeTouched_data()
{
    QTest::addColumn<QJsonArray>("steps");
    QTest::addColumn<QStringList>("outcomes"); // "ok" or "refused", one for each step
    QTest::addColumn<QStringList>("created");  // the new entries the folder may hold afterwards
    const QString next = u"PCT555444333222_000002.sql"_s;
    const QString reversal = u"exec sp_estorno_venda @EdtTranCodigo=1"_s;
    const QStringList no = {u"refused"_s};
    QTest::newRow("list the folder") << steps({fetch(u"LIST"_s)}) << no << QStringList();
    QTest::newRow("list the names") << steps({fetch(u"NLST"_s)}) << no << QStringList();
    QTest::newRow("list for machines") << steps({fetch(u"MLSD"_s)}) << no << QStringList();
    QTest::newRow("status of the packet") << steps({cmd(u"STAT "_s + kPending)}) << no << QStringList();
    QTest::newRow("size of the packet") << steps({cmd(u"TYPE I"_s), cmd(u"SIZE "_s + kPending)})
                                        << QStringList{u"ok"_s, u"refused"_s} << QStringList();
    QTest::newRow("time of the packet") << steps({cmd(u"MDTM "_s + kPending)}) << no << QStringList();
    QTest::newRow("read the packet") << steps({fetch(u"RETR "_s + kPending)}) << no << QStringList();
    QTest::newRow("overwrite the packet")
        << steps({send(u"STOR "_s + kPending, reversal)}) << no << QStringList();
    QTest::newRow("resume into the packet")
        << steps({cmd(u"REST 5"_s), send(u"STOR "_s + kPending, reversal)})
        << QStringList{u"refused"_s, u"refused"_s} << QStringList();
    QTest::newRow("append to the packet")
        << steps({send(u"APPE "_s + kPending, u",@EdtParcelas=12"_s)}) << no << QStringList();
    QTest::newRow("rename the packet") << steps({cmd(u"RNFR "_s + kPending), cmd(u"RNTO outro.sql"_s)})
                                       << QStringList{u"refused"_s, u"refused"_s} << QStringList();
    QTest::newRow("rename a file of one's own over the packet")
        << steps({send(u"STOR meu.sql"_s, reversal), cmd(u"RNFR meu.sql"_s), cmd(u"RNTO "_s + kPending)})
        << QStringList{u"ok"_s, u"refused"_s, u"refused"_s} << QStringList{u"meu.sql"_s};
    QTest::newRow("delete the packet") << steps({cmd(u"DELE "_s + kPending)}) << no << QStringList();
    QTest::newRow("change its mode") << steps({cmd(u"SITE CHMOD 000 "_s + kPending)}) << no << QStringList();
    QTest::newRow("change its time") << steps({cmd(u"MFMT 20200101000000 "_s + kPending)}) << no
                                     << QStringList();
    QTest::newRow("a folder under the next name") << steps({cmd(u"MKD "_s + next)}) << no << QStringList();
    QTest::newRow("remove a folder") << steps({cmd(u"RMD pasta"_s)}) << no << QStringList();
}

void TestServerFtp::pendingPacketCannotBeTouched()
{
    QFETCH(QJsonArray, steps);
    QFETCH(QStringList, outcomes);
    QFETCH(QStringList, created);
    const QStringList before = entries();
    const QStringList replies = session(steps);
    QVERIFY2(replies.size() == steps.size() + 1, qPrintable(replies.join(u" | "_s)));
    QVERIFY2(replies.at(0).startsWith(u"230"_s), qPrintable(replies.at(0)));
    for (qsizetype i = 0; i < outcomes.size(); ++i) {
        const QString& reply = replies.at(i + 1);
        QVERIFY2(refused(reply) == (outcomes.at(i) == u"refused"_s),
                 qPrintable(u"step %1: %2"_s.arg(i).arg(reply)));
    }
    QCOMPARE(read(kPending), kPendingText);
    QStringList expected = before + created;
    expected.sort();
    QCOMPARE(entries(), expected);
    for (const QString& name : created)
        QVERIFY(QFile::remove(QDir(m_root).filePath(name)));
}

void TestServerFtp::clientUploadStoresANewFileOnce()
{
    // The client's own sequence: TYPE A, PORT, STOR, QUIT.
    const QString name = u"PCT555444333222_000007.sql"_s;
    const QStringList first = session(steps({cmd(u"TYPE A"_s), send(u"STOR "_s + name, u"exec sp_x\r\n"_s)}));
    QCOMPARE(first.size(), 3);
    QVERIFY2(first.at(1).startsWith(u"200"_s), qPrintable(first.at(1)));
    QVERIFY2(first.at(2).startsWith(u"226"_s), qPrintable(first.at(2)));
    QCOMPARE(read(name).replace("\r", ""), QByteArray("exec sp_x\n"));
    // The name is taken: a second upload under it is refused and changes nothing.
    const QStringList second =
        session(steps({cmd(u"TYPE A"_s), send(u"STOR "_s + name, u"exec sp_y\r\n"_s)}));
    QCOMPARE(second.size(), 3);
    QVERIFY2(second.at(2).startsWith(u"550"_s), qPrintable(second.at(2)));
    QCOMPARE(read(name).replace("\r", ""), QByteArray("exec sp_x\n"));
    QVERIFY(QFile::remove(QDir(m_root).filePath(name)));
}

void TestServerFtp::fileSizeIsBounded()
{
    const QString whole = QString(kMaxFileSize, u'x');
    const QStringList replies =
        session(steps({send(u"STOR cheio.sql"_s, whole), send(u"STOR grande.sql"_s, whole + u'x')}));
    QCOMPARE(replies.size(), 3);
    QVERIFY2(replies.at(1).startsWith(u"226"_s), qPrintable(replies.at(1)));
    QCOMPARE(read(u"cheio.sql"_s).size(), kMaxFileSize);
    QVERIFY2(refused(replies.at(2)), qPrintable(replies.at(2)));
    // Nothing of the refused file is kept.
    QVERIFY(!entries().contains(u"grande.sql"_s));
    QVERIFY(QFile::remove(QDir(m_root).filePath(u"cheio.sql"_s)));
}

void TestServerFtp::nameGivenOutNextCannotBeTakenFirst()
{
    // Another holder of the account stores a packet, as a new file, under the
    // name the server would give this operator next if names followed a
    // count; the operator's own packet must still be the one that runs.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    demo::ServiceOptions options;
    options.databaseFile = folder.filePath(u"demo.sqlite"_s);
    options.packetFolder = m_root;
    demo::DemoService service(options);
    const std::string cookie = cookieFor(u"123.456.789.012"_s, u"123456"_s).toStdString();
    const auto get = [&](const std::string& script, const QString& query) {
        QStringList lines =
            cp1252::decode(service.handle("/QarnServer/" + script, query.toStdString(), cookie).body)
                .split(u"\r\n"_s);
        lines.removeAll(QString());
        return lines;
    };
    const QString head = u"exec %1 @prse_codigo=\"001\",@peju_codigo=\"00001\",@caop_sequencial=\"901\","
                         u"@soli_descricao=\"teste\""_s;
    const QString foreign = head.arg(u"sp_estorno_venda"_s) + u",@EdtTranCodigo='999999'"_s;
    const QStringList taken = session(steps({send(u"STOR PCT123456789012_000001.sql"_s, foreign),
                                             send(u"STOR PCT123456789012_000002.sql"_s, foreign)}));
    QCOMPARE(taken.size(), 3);

    const QStringList issued = get("SolicitarPacote.php", u"CartaoOperador=123456789012"_s);
    QCOMPARE(issued.size(), 2);
    QCOMPARE(issued.at(0), u"ok"_s);
    const QString own = head.arg(u"sp_estorno_venda"_s) + u",@EdtTranCodigo='100001'"_s;
    const QStringList upload =
        session(steps({cmd(u"TYPE A"_s), send(u"STOR "_s + issued.at(1), own + u"\r\n"_s)}));
    QVERIFY2(upload.value(2).startsWith(u"226"_s), qPrintable(upload.join(u" | "_s)));
    // Even knowing the name, no one else can replace the packet now.
    const QStringList replaced =
        session(steps({send(u"STOR "_s + issued.at(1), foreign), cmd(u"DELE "_s + issued.at(1))}));
    QVERIFY2(refused(replaced.value(1)) && refused(replaced.value(2)), qPrintable(replaced.join(u" | "_s)));
    const QStringList executed = get("ExecutarPacote.php", u"nomearquivo="_s + issued.at(1));
    QCOMPARE(executed.size(), 1);
    QVERIFY2(executed.at(0).startsWith(u"Estorno efetuado. Transação 100001 "_s), qPrintable(executed.at(0)));

    for (const QString& name : QDir(m_root).entryList({u"PCT123456789012_*"_s}, QDir::Files))
        QVERIFY(QFile::remove(QDir(m_root).filePath(name)));
}

QTEST_GUILESS_MAIN(TestServerFtp)
#include "tst_server_ftp.moc"
