// Pure text rules: socket error texts, URL parsing, response lines, the
// request-suffix builder.
#include "NetTests.h"
#include "net/HttpHead.h"
#include "net/HttpUrl.h"
#include "net/QueryBuilder.h"
#include "net/ResponseLines.h"
#include "net/SockError.h"
#include "util/Cp1252.h"

#include <QTest>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

// QtTest pairs each slot with the one of the same name plus _data, whatever the order of
// declaration, and runs that slot once per row of its table. The slots themselves run in declared
// order, so urlParsing runs after headLines.
class TestFormats : public QObject {
    Q_OBJECT
private slots:
    void socketErrorText_data();
    void socketErrorText();
    void urlParsing_data();
    void urlResolution_data();
    void urlResolution();
    void requestTargetEncoding();
    void headLines_data();
    void headLines();
    void urlParsing();
    void urlRefused_data();
    void urlRefused();
    void responseLines_data();
    void responseLines();
    void largeBodyDecodesEveryByteAcrossChunks();
    void queryBuilder_data();
    void queryBuilder();
};

// Some rows take their code from sockerr::fromErrno and others give the number directly. A code
// with a row reads "code:text". One without a row reads "Unknown Error No. N", where N is the code
// itself.
void TestFormats::socketErrorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("refused, from errno") << sockerr::fromErrno(ECONNREFUSED) << u"10061:Connection refused"_s;
    QTest::newRow("reset, from errno")
        << sockerr::fromErrno(ECONNRESET) << u"10054:Connection reset by peer"_s;
    // EPIPE is expected to map to the same code as ECONNRESET, so writing into a closed connection
    // reports as a reset.
    QTest::newRow("broken pipe reads as reset")
        << sockerr::fromErrno(EPIPE) << u"10054:Connection reset by peer"_s;
    QTest::newRow("timed out, from errno")
        << sockerr::fromErrno(ETIMEDOUT) << u"10060:Connection timed out"_s;
    // These rows test the table's edges: its first entry, an entry from the lookup range, its last
    // numbered entry, zero, which has its own text, and 10072, which lies inside the range but has
    // no entry.
    QTest::newRow("first row") << 10004 << u"10004:Interrupted system call"_s;
    QTest::newRow("lookup rows") << 11003 << u"11003:Non-Recoverable error: FORMERR, REFUSED, NOTIMP"_s;
    QTest::newRow("last numbered row") << 10093 << u"10093:Successful WSAStartup not yet performed"_s;
    QTest::newRow("zero row") << 0 << u"0:Unrecognized error code"_s;
    QTest::newRow("gap in the table") << 10072 << u"Unknown Error No. 10072"_s;
    // An errno with no mapping keeps its own number, so it falls to the unknown form.
    QTest::newRow("errno without a row") << sockerr::fromErrno(EIO) << u"Unknown Error No. 5"_s;
}

void TestFormats::socketErrorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // fromCode builds the exception from the bare number, and only its message text is compared.
    QCOMPARE(ESockError::fromCode(code).message(), text);
}

// The port column is -1 where the parse leaves the port unset. The host column is empty where no
// host was given. The last column is the URL as stored for the request.
void TestFormats::urlParsing_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("requested");
    // A 300-character path checks that the parser puts no length limit on the path.
    const QString longPath = u"/"_s + QString(300, u'a');
    QTest::newRow("base url") << u"http://srv.example/QarnServer/"_s << u"srv.example"_s << 80
                              << u"/QarnServer/"_s << u"http://srv.example/QarnServer/"_s;
    QTest::newRow("port after host") << u"http://127.0.0.1:8080/a/b.php?x=1/2"_s << u"127.0.0.1"_s << 8080
                                     << u"/a/b.php?x=1/2"_s << u"http://127.0.0.1:8080/a/b.php?x=1/2"_s;
    QTest::newRow("host only gets a slash")
        << u"http://srv"_s << u"srv"_s << 80 << u"/"_s << u"http://srv/"_s;
    // Without a scheme no default port is filled in and no scheme is added to the stored URL. A
    // bare host gets port -1 and only gains the slash.
    QTest::newRow("no scheme, host and port") << u"srv:81/x"_s << u"srv"_s << 81 << u"/x"_s << u"srv:81/x"_s;
    QTest::newRow("bare host keeps the port") << u"srv"_s << u"srv"_s << -1 << u"/"_s << u"srv/"_s;
    // A text starting with '/' yields no host and port -1, and the path is taken as it is.
    QTest::newRow("path alone keeps host and port")
        << u"/outra/pagina.php"_s << QString() << -1 << u"/outra/pagina.php"_s << u"/outra/pagina.php"_s;
    // Each scheme brings its own default port: 80 for http, 70 for gopher and 21 for ftp.
    QTest::newRow("gopher") << u"gopher://g.example/1"_s << u"g.example"_s << 70 << u"/1"_s
                            << u"gopher://g.example/1"_s;
    QTest::newRow("ftp") << u"ftp://f.example/pub"_s << u"f.example"_s << 21 << u"/pub"_s
                         << u"ftp://f.example/pub"_s;
    // The scheme is matched whatever its case, but the stored URL keeps it as written.
    QTest::newRow("scheme in capitals") << u"HTTP://S/x"_s << u"S"_s << 80 << u"/x"_s << u"HTTP://S/x"_s;
    QTest::newRow("long path kept whole")
        << u"http://h"_s + longPath << u"h"_s << 80 << longPath << u"http://h"_s + longPath;
}

// Each reference is resolved against the base used by urlResolution. "//g" replaces the whole
// authority, so port 81 goes and "/" is added. A fragment is dropped, and ".." above the root
// stops at the root. A scheme in capitals comes back in lower case, while the host keeps its case.
void TestFormats::urlResolution_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("resolved");
    // Against http://h:81/b/c/d;p?q, as the web's reference examples use it.
    const QList<std::pair<const char*, const char*>> cases = {
        {"g", "http://h:81/b/c/g"},
        {"./g", "http://h:81/b/c/g"},
        {"g/", "http://h:81/b/c/g/"},
        {"/g", "http://h:81/g"},
        {"//g", "http://g/"},
        {"?y", "http://h:81/b/c/d;p?y"},
        {"g?y", "http://h:81/b/c/g?y"},
        {"#s", "http://h:81/b/c/d;p?q"},
        {"", "http://h:81/b/c/d;p?q"},
        {".", "http://h:81/b/c/"},
        {"..", "http://h:81/b/"},
        {"../g", "http://h:81/b/g"},
        {"../../../g", "http://h:81/g"},
        {"/./g", "http://h:81/g"},
        {"g/../h", "http://h:81/b/c/h"},
        {"HTTP://Outro:90/x", "http://Outro:90/x"},
    };
    for (const auto& [reference, resolved] : cases)
        QTest::newRow(reference) << QString::fromLatin1(reference) << QString::fromLatin1(resolved);
}

void TestFormats::urlResolution()
{
    QFETCH(QString, reference);
    // QTEST reads the "resolved" column of the current row by name, so only the reference needs
    // QFETCH.
    QTEST(HttpUrl::resolve(u"http://h:81/b/c/d;p?q"_s, reference), "resolved");
}

// Space, quote, '|', DEL, bytes above 0x7F, CR and LF become upper-case %XX. '/', '?', '=' and '&'
// stay, and the existing "%41" is not encoded a second time. The second case shows that an
// ordinary target passes through unchanged.
void TestFormats::requestTargetEncoding()
{
    QCOMPARE(HttpUrl::encodeTarget("/a b?x=\"1\"&y=%41|\x7f\xe9\r\n"),
             QByteArray("/a%20b?x=%221%22&y=%41%7C%7F%E9%0D%0A"));
    QCOMPARE(HttpUrl::encodeTarget("/QarnServer/GerarRelatorio.php?RelCodigo=1&Mes=11"),
             QByteArray("/QarnServer/GerarRelatorio.php?RelCodigo=1&Mes=11"));
}

// A status line needs "HTTP/" in capitals and exactly three digits after one or more blanks. A
// reason and a trailing CR LF are optional. Anything else gives -1.
void TestFormats::headLines_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<int>("code"); // -1: not a status line
    QTest::newRow("plain") << QByteArray("HTTP/1.0 200 OK\r\n") << 200;
    QTest::newRow("two blanks") << QByteArray("HTTP/1.0  404 Not Found") << 404;
    QTest::newRow("no reason") << QByteArray("HTTP/1.1 302") << 302;
    QTest::newRow("letters") << QByteArray("HTTP/1.0 abc") << -1;
    QTest::newRow("four digits") << QByteArray("HTTP/1.0 2000 OK") << -1;
    QTest::newRow("no version") << QByteArray("Content-Type: text/plain") << -1;
    QTest::newRow("lower case") << QByteArray("http/1.0 200 OK") << -1;
}

void TestFormats::headLines()
{
    QFETCH(QByteArray, status);
    QFETCH(int, code);
    // parseStatusLine returns an empty optional for a line it rejects, and value_or(-1) turns that
    // into the column's -1.
    const std::optional<int> parsed = HttpHead::parseStatusLine(status);
    QCOMPARE(parsed.value_or(-1), code);

    // This header block does not depend on the row, so it runs identically for every row. Header
    // names match in any case, and the length value is trimmed of blanks. A cookie keeps only what
    // comes before its first ';'. A cookie with no '=' is dropped, as is a line with no colon.
    // Location loses the tabs around it but keeps its inner space.
    HttpHead head;
    for (const char* line : {"content-LENGTH:  12 \r\n", "Set-Cookie:a=1; Path=/\r\n", "SET-COOKIE: b=2",
                             "Set-Cookie: nonsense", "Location:\t/x y\t\r\n", "Sem-dois-pontos"})
        head.addHeaderLine(line);
    QCOMPARE(head.contentLength, 12);
    QCOMPARE(head.cookies, (QList<QByteArray>{"a=1", "b=2"}));
    QCOMPARE(head.location.value_or("none"), QByteArray("/x y"));
}

void TestFormats::urlParsing()
{
    QFETCH(QString, url);
    const HttpUrl parsed = HttpUrl::parse(url);
    QTEST(parsed.host, "host");
    QTEST(parsed.port, "port");
    QTEST(parsed.path, "path");
    QTEST(parsed.url, "requested");
}

void TestFormats::urlRefused_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("error");
    // Refusals cover an empty URL, https in any case, a port with a letter in it ("8o") and a port
    // above 65535.
    QTest::newRow("empty") << QString() << u"Empty URL"_s;
    QTest::newRow("https") << u"https://srv/x"_s << u"HTTP Secure Socket is not supported"_s;
    QTest::newRow("https in capitals") << u"HTTPS://srv"_s << u"HTTP Secure Socket is not supported"_s;
    QTest::newRow("port not a number") << u"http://srv:8o/x"_s << u"Invalid port number"_s;
    QTest::newRow("port out of range") << u"http://srv:70000/x"_s << u"Invalid port number"_s;
}

void TestFormats::urlRefused()
{
    QFETCH(QString, url);
    QFETCH(QString, error);
    // QFAIL after parse is reached only when nothing was thrown. ESockError is caught before
    // Exception so that a socket error cannot pass as the URL error the test expects.
    try {
        HttpUrl::parse(url);
        QFAIL("no exception");
    } catch (const ESockError&) {
        QFAIL("a URL error is not a socket error");
    } catch (const Exception& e) {
        QCOMPARE(e.message(), error);
    }
}

// CR, LF and CR LF each count as one break, while LF followed by CR counts as two. A final break
// adds no empty line, and an empty body has no lines at all. Bytes are read as Windows-1252, so
// 0xE3, 0x80 and 0x96 become ã, € and the en dash.
void TestFormats::responseLines_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("four lines ended by CR LF")
        << QByteArray("Ok\r\n2\r\nabc\r\nfim\r\n") << QStringList{u"Ok"_s, u"2"_s, u"abc"_s, u"fim"_s};
    QTest::newRow("CR, LF and CR LF mixed")
        << QByteArray("a\rb\nc\r\nd") << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("empty lines kept")
        << QByteArray("a\r\n\r\n\nb\r\n") << QStringList{u"a"_s, QString(), QString(), u"b"_s};
    QTest::newRow("no final break") << QByteArray("so uma") << QStringList{u"so uma"_s};
    QTest::newRow("final lone CR") << QByteArray("x\r") << QStringList{u"x"_s};
    QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{QString()};
    QTest::newRow("empty body") << QByteArray() << QStringList{};
    // The explicit length of 14 keeps the NUL and the bytes after it in the array. The char*
    // constructor alone would stop at the NUL, and the row would then test nothing.
    QTest::newRow("NUL ends the body")
        << QByteArray("Ok\r\nab\0cd\r\nzz", 14) << QStringList{u"Ok"_s, u"ab"_s};
    // The literal is split after \x96 because a hex escape takes every hex digit that follows, and
    // "6" would otherwise join it.
    QTest::newRow("Windows-1252 text") << QByteArray("Jo\xe3o\r\nR$ \x80 5\x96"
                                                     "6")
                                       << QStringList{u"João"_s, u"R$ € 5–6"_s};
}

void TestFormats::responseLines()
{
    QFETCH(QByteArray, body);
    // The body is split when the object is built. at(i) gives line i decoded, and bytes(i) gives
    // its raw bytes.
    const ResponseLines lines(body);
    QTEST(lines.toStringList(), "lines");
    // Every line's bytes are the body's, as the server sent them.
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(cp1252::decode(lines.bytes(i)), lines.at(i));
}

void TestFormats::largeBodyDecodesEveryByteAcrossChunks()
{
    // Over 9 MiB, so the decoding runs in several pieces; every byte value
    // but the breaks and NUL falls at every offset of a word, and lines end
    // in all three ways.
    QByteArray body;
    quint32 next = 1;
    // next walks 1 to 255 and wraps with next % 255 + 1 (255 gives 1), so NUL never appears. Where
    // next is CR or LF it becomes 0x80 + line % 32, somewhere in 0x80 to 0x9F. Lines are 0 to 70
    // bytes long, and the ending rotates with line % 3.
    for (int line = 0; body.size() < 9 * 1024 * 1024 + 5; ++line) {
        for (int i = 0; i < line % 71; ++i) {
            next = next % 255 + 1;
            body += next == '\r' || next == '\n' ? char(0x80 + line % 32) : char(next);
        }
        body += line % 3 == 0 ? "\r\n" : line % 3 == 1 ? "\n" : "\r";
    }
    // The lines, split here the slow and obvious way.
    QList<QByteArray> expected = body.split('\n');
    QList<QByteArray> raw;
    for (QByteArray& piece : expected) {
        if (piece.endsWith('\r'))
            piece.chop(1);
        raw += piece.split('\r');
    }
    // The body always ends with a break, so the last piece is empty and goes. Empty lines from
    // earlier in the body stay, as ResponseLines keeps them.
    if (raw.last().isEmpty())
        raw.removeLast();
    const ResponseLines lines(body);
    QCOMPARE(lines.size(), raw.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Both the raw bytes and the decoded text are checked, and one QFAIL names the first line
        // that differs.
        if (lines.bytes(i) != raw.at(i) || lines.at(i) != cp1252::decode(raw.at(i)))
            QFAIL(qPrintable(u"line %1 differs"_s.arg(i)));
    }
    // The list keeps the body itself, not a copy: one buffer for both.
    QVERIFY(lines.bytes(0).data() == body.constData());
}

// All the building happens here. add appends "key=value", after '?' the first time and '&' after
// that, and addIfNotEmpty skips an empty value. Values are percent-encoded from their Windows-1252
// bytes.
void TestFormats::queryBuilder_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");
    // '/' in the date and '.' in the numbers are kept, so these values reach the server as typed.
    QTest::newRow("codes, dates and card numbers unchanged")
        << QueryBuilder(u"GerarRelatorio.php"_s)
               .add(u"TserCodigo"_s, u"0035"_s)
               .add(u"Data"_s, u"12/05/2024"_s)
               .add(u"CaopNumero"_s, u"123.456.789.012"_s)
               .toString()
        << u"GerarRelatorio.php?TserCodigo=0035&Data=12/05/2024&CaopNumero=123.456.789.012"_s;
    QTest::newRow("optional value left out when empty") << QueryBuilder(u"GerarRelatorio.php"_s)
                                                               .add(u"RelCodigo"_s, u"1"_s)
                                                               .addIfNotEmpty(u"CaopNumero"_s, QString())
                                                               .addIfNotEmpty(u"Mes"_s, u"03"_s)
                                                               .toString()
                                                        << u"GerarRelatorio.php?RelCodigo=1&Mes=03"_s;
    // ç and € become one byte each (%E7, %80), not multi-byte UTF-8 sequences.
    QTest::newRow("blank and accents from Windows-1252 bytes")
        << QueryBuilder(u"PesquisarAssociado.php"_s).add(u"Nome"_s, u"João da Silva ç€"_s).toString()
        << u"PesquisarAssociado.php?Nome=Jo%E3o%20da%20Silva%20%E7%80"_s;
    // '&', '=', '#', '%', '+', '?' and space are all encoded, so a typed value cannot add a
    // parameter or end the query.
    QTest::newRow("delimiters typed into a value")
        << QueryBuilder(u"PesquisarAssociado.php"_s).add(u"CacrNumero"_s, u"1&x=2#3%4+5?6 "_s).toString()
        << u"PesquisarAssociado.php?CacrNumero=1%26x%3D2%233%254%2B5%3F6%20"_s;
    // CR and LF become %0D%0A and ':' becomes %3A, so a value cannot start a new line in the
    // request.
    QTest::newRow("line breaks cannot reach the header")
        << QueryBuilder(u"a.php"_s).add(u"v"_s, u"x\r\nHost: y"_s).toString()
        << u"a.php?v=x%0D%0AHost%3A%20y"_s;
    QTest::newRow("unreserved marks kept")
        << QueryBuilder(u"a.php"_s).add(u"v"_s, u"a-b.c_d~E9"_s).toString() << u"a.php?v=a-b.c_d~E9"_s;
}

// The whole work is done in the _data slot, so this slot only compares the two columns.
void TestFormats::queryBuilder()
{
    QFETCH(QString, suffix);
    QTEST(suffix, "expected");
}

// The caller owns the returned object, and main.cpp deletes it after running it.
QObject* newFormatTests()
{
    return new TestFormats;
}

#include "tst_formats.moc"
