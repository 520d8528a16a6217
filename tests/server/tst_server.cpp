/*
 * Exercises the demo server at three levels: DemoService::handle called directly, DemoServer
 * reached over HTTP through httplib, and the built executable run as a process. initTestCase
 * builds one service over a temporary database with seed 7 and scale 1, and most slots share it.
 * They go through get, which prefixes /QarnServer/, requires CR LF line ends and splits the
 * Windows-1252 body into lines. Report answers go on through report, which cuts them into rows of
 * the announced column count. Some slots open the same file with SqlDb to choose codes worth
 * asking for. Others build their own service or server, with a read hook, another seed or another
 * file.
 */
#include "server/BrFormat.h"
#include "server/DemoServer.h"
#include "server/DemoService.h"
#include "server/Query.h"
#include "server/SampleData.h"
#include "server/SqlDb.h"
#include "tests/server/Credentials.h"

#include "util/Cp1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Cookies of the three operators whose login records read ADMINISTRADOR, CONSULTA and RH EMPRESA.
// kFull is the default for get and report.
const QString kFull = cookieFor(u"123.456.789.012"_s, u"123456"_s);
const QString kLimited = cookieFor(u"987.654.321.000"_s, u"654321"_s);
const QString kCompany = cookieFor(u"555.444.333.222"_s, u"rh2026"_s);

// The answer's lines, as the client splits them (every line must end in CR LF).
QStringList linesOf(const QByteArray& body)
{
    QStringList lines = cp1252::decode(body).split(u"\r\n"_s);
    // A body ending in CR LF leaves an empty last piece, which is removed. "Ok\r\nx\r\n" therefore
    // gives two lines, and "conectado", with no CR LF, gives one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A report answer cut into its rows; the final row of empty cells is checked
// and left out.
struct Report {
    // Stays at 0, with no rows, whenever report refuses the answer. Callers checking rows then
    // fail instead of reading stray cells.
    int columns = 0;
    QList<QStringList> rows;
};

// Drops the thousands dots and the decimal comma. "1.234,56" gives 123456, "-1.234,56" gives
// -123456, and an empty cell gives 0.
qint64 cents(const QString& money)
{
    QString digits = money;
    digits.remove(u'.').remove(u',');
    return digits.toLongLong();
}

} // namespace

// QTest runs these slots in the order declared. packets writes sales into the shared database, so
// it comes after the report checks.
class TestServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void brazilianFormats_data();
    void brazilianFormats();
    void checkDigits();
    void queryDecoding_data();
    void queryDecoding();

    void answerLayout();
    void probeAnswersConectadoOverHttp();
    void concurrentClientsGetWholeAnswers();
    void heavyAnswerHoldsNoOtherRequest();
    void login_data();
    void login();
    void loginListsMerchantsAndPermissions();
    void cookieCheck_data();
    void cookieCheck();
    void answersAreWindows1252();

    void reportFormat_data();
    void reportFormat();
    void reportRefusals_data();
    void reportRefusals();
    void requestsByMonthHasTwoCompaniesInNovember();
    void statementTotalsEqualTheirRows();
    void syntheticTotalsMatchTheStatements();
    void cashTotalsEqualTheDaysSales();
    void receiptOfSaleAndReversal();
    void companyOperatorSeesOnlyItsCompany();

    void memberSearch_data();
    void memberSearch();
    void detailScripts();
    void packets();

    void sameSeedGivesSameAnswers();
    void foreignDatabaseFileIsRefused();
    void executableListensAndStopsOnSignal();

private:
    // status, when given, receives the HTTP status of the reply.
    QStringList get(const QString& pathAndQuery, const QString& cookie = kFull, int* status = nullptr);
    Report report(const QString& query, const QString& cookie = kFull);

    // Holds demo.sqlite and pacotes, plus the extra database files that some slots create.
    QTemporaryDir dir_;
    std::unique_ptr<demo::DemoService> service_;
};

void TestServer::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The packet folder is made before the service is given its path, so run can write packets
    // into it.
    QDir(dir_.path()).mkpath(u"pacotes"_s);
    demo::ServiceOptions options;
    options.databaseFile = dir_.filePath(u"demo.sqlite"_s);
    options.seed = 7;
    options.scale = 1;
    options.packetFolder = dir_.filePath(u"pacotes"_s);
    service_ = std::make_unique<demo::DemoService>(options);
}

// Unlike the helper in tst_packet_scope, this one accepts a target without '?'. "Nada.php" gives
// the path "Nada.php" and an empty query.
QStringList TestServer::get(const QString& pathAndQuery, const QString& cookie, int* status)
{
    const QByteArray target = pathAndQuery.toLatin1();
    const qsizetype question = target.indexOf('?');
    const std::string path = target.left(question < 0 ? target.size() : question).toStdString();
    const std::string query = question < 0 ? std::string() : target.mid(question + 1).toStdString();
    const demo::Reply reply =
        service_->handle(u"/QarnServer/"_s.toStdString() + path, query, cookie.toStdString());
    // Set before the body check, so a caller gets the status even when the line ends are wrong.
    if (status)
        *status = reply.status;
    // Every line of every answer ends with CR LF: no bare line feed anywhere.
    const QByteArray body = reply.body;
    // Only the empty body and the bare "conectado" probe answer are exempt. "a\r\nb\n" fails: it
    // does not end in CR LF, and it has two line feeds but only one CR LF.
    if (!body.isEmpty() && body != QByteArrayLiteral("conectado")) {
        if (!body.endsWith("\r\n") || body.count('\n') != body.count("\r\n"))
            return {u"answer with a line not ended by CR LF"_s};
    }
    return linesOf(body);
}

// An accepted answer is "Ok", the column count, then the cells in row order. For example, two
// columns with one data row gives Ok, 2, x, y, "", "", which becomes the rows [x, y] and ["", ""].
// The empty row is checked and then dropped.
Report TestServer::report(const QString& query, const QString& cookie)
{
    const QStringList lines = get(u"GerarRelatorio.php?"_s + query, cookie);
    Report r;
    if (lines.size() < 2 || lines.at(0) != u"Ok"_s) {
        qWarning("refused: %s", qPrintable(lines.value(1)));
        return r;
    }
    r.columns = lines.at(1).toInt();
    const QStringList cells = lines.mid(2);
    // A count that is not a number reads as 0 here, which also avoids taking the remainder by
    // zero.
    if (r.columns <= 0 || cells.size() % r.columns != 0) {
        qWarning("cells do not fill whole rows");
        return r;
    }
    for (qsizetype at = 0; at < cells.size(); at += r.columns)
        r.rows.append(cells.mid(at, r.columns));
    // The last row is the empty one the client drops; no data row is empty.
    if (r.rows.isEmpty() || r.rows.last().join(QString()) != QString()) {
        qWarning("no final empty row");
        r.rows.clear();
        return r;
    }
    r.rows.removeLast();
    return r;
}

void TestServer::brazilianFormats_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // money takes cents: 123456 is formatted as "1.234,56".
    QTest::newRow("zero amount") << demo::br::money(0) << u"0,00"_s;
    QTest::newRow("cents only") << demo::br::money(5) << u"0,05"_s;
    QTest::newRow("thousands") << demo::br::money(123456) << u"1.234,56"_s;
    QTest::newRow("millions") << demo::br::money(100000000) << u"1.000.000,00"_s;
    QTest::newRow("negative") << demo::br::money(-123456) << u"-1.234,56"_s;
    QTest::newRow("cpf") << demo::br::cpf(u"52998224725"_s) << u"529.982.247-25"_s;
    QTest::newRow("cnpj") << demo::br::cnpj(u"11222333000181"_s) << u"11.222.333/0001-81"_s;
    QTest::newRow("credit card") << demo::br::creditCard(u"6059001000000018"_s) << u"6059.0010.0000.0018"_s;
    QTest::newRow("operator card") << demo::br::operatorCard(u"123456789012"_s) << u"123.456.789.012"_s;
    QTest::newRow("month and year") << demo::br::monthYear(3, 2026) << u"03/2026"_s;
    QTest::newRow("fold drops accents and case")
        << demo::br::fold(u"João Conceição"_s) << u"JOAO CONCEICAO"_s;
}

void TestServer::brazilianFormats()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestServer::checkDigits()
{
    // Published valid numbers, and the same numbers with a wrong last digit.
    QCOMPARE(demo::br::cpfCheckDigits(u"529982247"_s), u"25"_s);
    QVERIFY(demo::br::isValidCpf(u"52998224725"_s));
    QVERIFY(!demo::br::isValidCpf(u"52998224726"_s));
    QCOMPARE(demo::br::cnpjCheckDigits(u"112223330001"_s), u"81"_s);
    QVERIFY(demo::br::isValidCnpj(u"11222333000181"_s));
    QVERIFY(!demo::br::isValidCnpj(u"11222333000182"_s));
    // The Luhn check digit computed for "7992739871" must be '3'.
    QCOMPARE(demo::br::luhnDigit(u"7992739871"_s), QChar(u'3'));
    // parseDate takes only dd/mm/yyyy of a real date. A day of 31 in February and a one-digit day
    // are both refused.
    QVERIFY(!demo::br::parseDate(u"31/02/2026"_s).isValid());
    QVERIFY(!demo::br::parseDate(u"1/12/2026"_s).isValid());
    QCOMPARE(demo::br::parseDate(u"01/12/2026"_s), QDate(2026, 12, 1));
}

void TestServer::queryDecoding_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blank as %20") << QByteArray("Nome=JOAO%20DA%20SILVA") << u"Nome"_s << u"JOAO DA SILVA"_s;
    // Escapes are decoded as Windows-1252 bytes.
    QTest::newRow("windows-1252 byte") << QByteArray("Nome=CONCEI%C7%C3O") << u"Nome"_s << u"CONCEIÇÃO"_s;
    // A '+' is kept literally rather than read as a blank.
    QTest::newRow("plus stays a plus") << QByteArray("Nome=A+B") << u"Nome"_s << u"A+B"_s;
    // An escape that is not two hex digits stays as typed.
    QTest::newRow("broken escape kept") << QByteArray("Nome=100%zz%4") << u"Nome"_s << u"100%zz%4"_s;
    // A repeated name keeps its first value.
    QTest::newRow("first of two values") << QByteArray("Mes=1&Mes=2") << u"Mes"_s << u"1"_s;
    // An empty value still counts as present: has() is true and value() is empty.
    QTest::newRow("empty value") << QByteArray("Mes=&Ano=2026") << u"Mes"_s << QString();
    QTest::newRow("dots kept") << QByteArray("CaopNumero=123.456.789.012") << u"CaopNumero"_s
                               << u"123.456.789.012"_s;
}

void TestServer::queryDecoding()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The raw bytes are passed as a string_view, so parse sees the percent escapes undecoded.
    const demo::Query query = demo::Query::parse(std::string_view(raw.constData(), std::size_t(raw.size())));
    QVERIFY(query.has(name));
    QCOMPARE(query.value(name), expected);
}

void TestServer::answerLayout()
{
    // A line break inside a cell would shift every later cell: it becomes a blank.
    QCOMPARE(demo::answer::report(2, {{u"ação"_s, u"b\r\nc"_s}}).body,
             QByteArray("Ok\r\n2\r\na\xE7\xE3o\r\nb  c\r\n\r\n\r\n"));
    // With no rows, the answer still ends with the empty final row after the count.
    QCOMPARE(demo::answer::report(1, {}).body, QByteArray("Ok\r\n1\r\n\r\n"));
    // A refusal is "Erro" and the message, checked here in its Windows-1252 bytes.
    QCOMPARE(demo::answer::refusal(u"Mês inválido"_s).body, QByteArray("Erro\r\nM\xEAs inv\xE1lido\r\n"));
}

void TestServer::probeAnswersConectadoOverHttp()
{
    demo::DemoServer server(*service_);
    // Port 0 lets the system choose a free port. bind returns the port the client then uses.
    const int port = server.bind(0);
    QVERIFY(port > 0);
    // listen runs on this thread until stop. The server is stopped and the thread joined before
    // any check, so no early return leaves a joinable thread behind.
    std::thread serving([&] { server.listen(); });
    httplib::Client client("127.0.0.1", port);
    httplib::Result probe = client.Get("/QarnServer/");
    httplib::Result login =
        client.Get("/QarnServer/"
                   "LogarOperador.php?CartaoOperador=123.456.789.012&Senha=e10adc3949ba59abbe56e057f20f883e");
    // Puts another cookie first, so the service must find its own cookie among several.
    const httplib::Headers withCookie = {{"Cookie", "other=1; " + kFull.toStdString()}};
    httplib::Result search =
        client.Get("/QarnServer/PesquisarAssociado.php?PrseCodigo=001&PejuCodigo=00001&Nome=a", withCookie);
    httplib::Result unknown = client.Get("/QarnServer/Nada.php", withCookie);
    server.stop();
    serving.join();

    QVERIFY(probe && login && search && unknown);
    QCOMPARE(probe->status, 200);
    QCOMPARE(QByteArray::fromStdString(probe->body), QByteArrayLiteral("conectado"));
    QCOMPARE(QByteArray::fromStdString(probe->get_header_value("Content-Type")),
             QByteArrayLiteral("text/plain; charset=windows-1252"));
    // The login goes over HTTP with no cookie at all.
    QVERIFY(QByteArray::fromStdString(login->body).startsWith("Ok00100001ADMINISTRADOR"));
    QCOMPARE(QByteArray::fromStdString(search->body).left(4), QByteArrayLiteral("Ok\r\n"));
    // An unknown script under /QarnServer/ gives HTTP 404.
    QCOMPARE(unknown->status, 404);
}

void TestServer::concurrentClientsGetWholeAnswers()
{
    demo::DemoServer server(*service_);
    const int port = server.bind(0);
    QVERIFY(port > 0);
    std::thread serving([&] { server.listen(); });
    const std::string target =
        "/QarnServer/GerarRelatorio.php?RelCodigo=2&PrseCodigo=001&PejuCodigo=00001&Tipo=1&Ordem=1";
    const httplib::Headers cookie = {{"Cookie", kFull.toStdString()}};
    // The expected bytes come from the service directly, so every HTTP answer must match them
    // exactly.
    const std::string expected = service_
                                     ->handle("/QarnServer/GerarRelatorio.php",
                                              target.substr(target.find('?') + 1), kFull.toStdString())
                                     .body.toStdString();
    // Atomic because four client threads count failures at once.
    std::atomic<int> wrong = 0;
    std::vector<std::thread> clients;
    for (int c = 0; c < 4; ++c) {
        // Each thread has its own httplib::Client. The captured locals outlive the threads because
        // all of them are joined below.
        clients.emplace_back([&] {
            httplib::Client client("127.0.0.1", port);
            for (int i = 0; i < 10; ++i) {
                httplib::Result probe = client.Get("/QarnServer/");
                httplib::Result list = client.Get(target, cookie);
                if (!probe || probe->body != "conectado" || !list || list->body != expected)
                    ++wrong;
            }
        });
    }
    for (std::thread& client : clients)
        client.join();
    server.stop();
    serving.join();
    QCOMPARE(wrong.load(), 0);
}

void TestServer::login_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected"); // the login record, or the refusal message
    // A login record is "Ok", the eight-character code, the profile padded to 50 and the name
    // padded to 50: 2 + 8 + 50 + 50 = 110 characters.
    QTest::newRow("full operator") << u"123.456.789.012"_s << u"123456"_s
                                   << u"Ok00100001"_s + u"ADMINISTRADOR"_s.leftJustified(50) +
                                          u"MARIA APARECIDA DOS SANTOS"_s.leftJustified(50);
    QTest::newRow("limited operator")
        << u"987.654.321.000"_s << u"654321"_s
        << u"Ok00100001"_s + u"CONSULTA"_s.leftJustified(50) + u"JOÃO CARLOS PEREIRA"_s.leftJustified(50);
    QTest::newRow("company operator") << u"555.444.333.222"_s << u"rh2026"_s
                                      << u"Ok00100010"_s + u"RH EMPRESA"_s.leftJustified(50) +
                                             u"LUCIANA GONÇALVES RIBEIRO"_s.leftJustified(50);
    QTest::newRow("wrong password") << u"123.456.789.012"_s << u"123457"_s
                                    << u"Cartão de operação ou senha inválidos."_s;
    QTest::newRow("password case matters")
        << u"555.444.333.222"_s << u"RH2026"_s << u"Cartão de operação ou senha inválidos."_s;
    QTest::newRow("unknown card") << u"999.999.999.999"_s << u"123456"_s
                                  << u"Cartão de operação ou senha inválidos."_s;
    QTest::newRow("blocked card") << u"111.111.111.111"_s << u"111111"_s
                                  << u"Cartão de operação bloqueado. Procure a administração do sistema."_s;
    // Blanks in the card only pass through the query because login percent-encodes the card.
    QTest::newRow("card partly typed") << u"123.456.   .   "_s << u"123456"_s
                                       << u"Informe o número completo do cartão de operação (12 dígitos)."_s;
}

void TestServer::login()
{
    QFETCH(QString, card);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    // The password travels as its MD5 digest, just as it does in the cookie.
    const QString query = u"?CartaoOperador="_s + QString::fromLatin1(QUrl::toPercentEncoding(card)) +
                          u"&Senha="_s + digestOf(password);
    // Both login scripts must give the same first line or the same refusal.
    for (const QString& script : {u"LogarOperador.php"_s, u"LogarOperador2.php"_s}) {
        // The login needs no cookie; a stale one from an earlier operator is ignored.
        const QStringList lines = get(script + query, kLimited);
        QVERIFY(!lines.isEmpty());
        if (expected.startsWith(u"Ok"_s)) {
            QCOMPARE(lines.at(0), expected);
            QCOMPARE(lines.at(0).size(), 110);
        } else {
            QCOMPARE(lines, QStringList({u"Erro"_s, expected}));
        }
    }
}

void TestServer::loginListsMerchantsAndPermissions()
{
    const QString full = u"?CartaoOperador=123.456.789.012&Senha="_s + digestOf(u"123456"_s);
    const QStringList merchants = get(u"LogarOperador.php"_s + full).mid(1);
    QVERIFY(merchants.size() >= 12);
    for (const QString& line : merchants) {
        QVERIFY2(line.mid(8, 5).toInt() >= 100, qPrintable(line)); // 9-13 merchant code
        QVERIFY2(demo::br::isValidCnpj(demo::br::digitsOnly(line.mid(20, 18))), qPrintable(line)); // 21-38
        // The CNPJ cell must already be in its formatted 18-character form, for example
        // "11.222.333/0001-81".
        QCOMPARE(line.mid(20, 18), demo::br::cnpj(demo::br::digitsOnly(line.mid(20, 18))));
        QVERIFY(!line.mid(38).trimmed().isEmpty()); // 39-138 name
    }
    // LogarOperador2 lists, after the record, the menu items the profile may use. The full
    // operator gets every item, and the limited one gets six.
    QCOMPARE(get(u"LogarOperador2.php"_s + full).mid(1), demo::sample::allMenuItems());
    const QString limited = u"?CartaoOperador=987.654.321.000&Senha="_s + digestOf(u"654321"_s);
    QCOMPARE(get(u"LogarOperador2.php"_s + limited).mid(1),
             QStringList({u"Relatrios1"_s, u"SimplesComferncia1"_s, u"SolicitaesporMsAno1"_s, u"Listas1"_s,
                          u"Associados2"_s, u"Sair1"_s}));
    // A company's operator sees the merchants of its company only.
    const QString company = u"?CartaoOperador=555.444.333.222&Senha="_s + digestOf(u"rh2026"_s);
    const QStringList own = get(u"LogarOperador.php"_s + company).mid(1);
    QVERIFY(!own.isEmpty());
    // The company operator's list must be a strict subset in size of the full operator's list.
    QVERIFY(own.size() < merchants.size());
}

void TestServer::cookieCheck_data()
{
    QTest::addColumn<QString>("cookie");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("valid") << kFull << true;
    QTest::newRow("valid after another cookie") << u"sessao=abc; "_s + kFull << true;
    QTest::newRow("digest in upper case")
        << kFull.toUpper().replace(u"EDTCAOPNUMEROSENHA"_s, u"EdtCaopNumeroSenha"_s) << true;
    QTest::newRow("no cookie") << QString() << false;
    QTest::newRow("wrong digest") << cookieFor(u"123.456.789.012"_s, u"000000"_s) << false;
    QTest::newRow("blocked card") << cookieFor(u"111.111.111.111"_s, u"111111"_s) << false;
    // The card must keep its dots inside the cookie.
    QTest::newRow("card without dots")
        << u"EdtCaopNumeroSenha=123456789012"_s + digestOf(u"123456"_s) << false;
    QTest::newRow("digest cut short") << kFull.chopped(1) << false;
    // mid(3) leaves the cookie named "CaopNumeroSenha", which must not be taken for
    // EdtCaopNumeroSenha.
    QTest::newRow("other cookie name") << kFull.mid(3) << false;
}

// The same cookie must be accepted or refused alike by four kinds of script. The search refusal
// starts with "Acesso negado", SolicitarPacote answers a lowercase "ok", and a detail script
// refuses with HTTP 403.
void TestServer::cookieCheck()
{
    QFETCH(QString, cookie);
    QFETCH(bool, accepted);
    const QStringList search =
        get(u"PesquisarAssociado.php?PrseCodigo=001&PejuCodigo=00001&Nome=SILVA"_s, cookie);
    QCOMPARE(search.value(0) == u"Ok"_s, accepted);
    if (!accepted)
        QVERIFY(search.value(1).startsWith(u"Acesso negado"_s));
    const QStringList list =
        get(u"GerarRelatorio.php?RelCodigo=3&PrseCodigo=001&PejuCodigo=00001&Tipo=2"_s, cookie);
    QCOMPARE(list.value(0) == u"Ok"_s, accepted);
    QCOMPARE(get(u"SolicitarPacote.php?CartaoOperador=123456789012"_s, cookie).value(0) == u"ok"_s, accepted);
    // The detail scripts have no status line: a refusal is an HTTP error.
    int status = 0;
    get(u"RecuperarAlteracaoCreditoMensal.php?PrseCodigo=001&PejuCodigo=00001&AssoSequencial=1"_s, cookie,
        &status);
    QCOMPARE(status, accepted ? 200 : 403);
}

void TestServer::answersAreWindows1252()
{
    const QString limited = u"?CartaoOperador=987.654.321.000&Senha="_s + digestOf(u"654321"_s);
    // Called with an empty cookie, since a login needs none.
    const demo::Reply reply =
        service_->handle("/QarnServer/LogarOperador2.php", limited.mid(1).toStdString(), "");
    // "JOÃO": Ã is the single byte 0xC3 in Windows-1252 (UTF-8 would add 0x83).
    QVERIFY(reply.body.contains(QByteArray("JO\xC3O CARLOS")));
    QVERIFY(!reply.body.contains(QByteArray("\xC3\x83")));
    const demo::Reply list =
        service_->handle("/QarnServer/GerarRelatorio.php",
                         "RelCodigo=3&PrseCodigo=001&PejuCodigo=00001&Tipo=2", kFull.toStdString());
    // The provider's name is checked in its Windows-1252 bytes.
    QVERIFY(list.body.contains(QByteArray("ASSOCIA\xC7\xC3O DOS SERVIDORES P\xDA"
                                          "BLICOS DO PARAN\xC1")));
}

void TestServer::reportFormat_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("columns");
    // Rows whose report repeats the provider's name in every row.
    QTest::addColumn<bool>("providerFirst"); // column 0 is the provider's name
    const QString scope = u"&PrseCodigo=001&PejuCodigo=00001"_s;
    QTest::newRow("requests, one month") << u"RelCodigo=1&Mes=11&Ano=2026"_s + scope << 11 << true;
    // An empty month asks for requests over the whole year.
    QTest::newRow("requests, whole year") << u"RelCodigo=1&Mes=&Ano=2026"_s + scope << 11 << true;
    QTest::newRow("requests of one card")
        << u"RelCodigo=1&Mes=&Ano=2026"_s + scope + u"&CaopNumero=123.456.789.012"_s << 11 << true;
    QTest::newRow("member statement, all")
        << u"TserCodigo=0015&Mes=10&Ano=2026"_s + scope + u"&Posteriores=0"_s << 16 << false;
    QTest::newRow("member statement, later months")
        << u"TserCodigo=0015&Mes=12&Ano=2026"_s + scope + u"&Posteriores=1"_s << 16 << false;
    QTest::newRow("merchant statement, all")
        << u"TserCodigo=0017&Mes=10&Ano=2026&PrseCodigo=001&PejuCodigoCli=00001&Posteriores=0"_s << 20
        << true;
    QTest::newRow("synthetic") << u"TserCodigo=0019&Mes=10&Ano=2026"_s + scope << 16 << true;
    QTest::newRow("receipt") << u"TserCodigo=0032&TranCodigo=100010&PrseCodigo=001"_s << 13 << false;
    // The transaction number may arrive with a leading blank.
    QTest::newRow("receipt, number after a blank")
        << u"TserCodigo=0032&TranCodigo=%20100010&PrseCodigo=001"_s << 13 << false;
    QTest::newRow("cash") << u"TserCodigo=0035&Data=01/12/2026&CaopNumero=123.456.789.012"_s << 18 << true;
    QTest::newRow("members, identification") << u"RelCodigo=2"_s + scope + u"&Tipo=0&Ordem=0"_s << 16 << true;
    QTest::newRow("members, addressing") << u"RelCodigo=2"_s + scope + u"&Tipo=1&Ordem=1"_s << 15 << true;
    QTest::newRow("members, financial") << u"RelCodigo=2"_s + scope + u"&Tipo=2&Ordem=2"_s << 13 << true;
    QTest::newRow("members, workplace") << u"RelCodigo=2"_s + scope + u"&Tipo=3&Ordem=0"_s << 11 << true;
    QTest::newRow("members with cards") << u"RelCodigo=4"_s + scope + u"&Tipo=2&Ordem=1"_s << 12 << true;
    QTest::newRow("blocked credit cards") << u"RelCodigo=4"_s + scope + u"&Tipo=0&Ordem=3"_s << 12 << true;
    QTest::newRow("active operator cards") << u"RelCodigo=3"_s + scope + u"&Tipo=1"_s << 10 << true;
}

// Each report must have the announced column count, at least one data row, and no row made only of
// empty cells.
void TestServer::reportFormat()
{
    QFETCH(QString, query);
    QFETCH(int, columns);
    QFETCH(bool, providerFirst);
    const Report r = report(query);
    QCOMPARE(r.columns, columns);
    QVERIFY(!r.rows.isEmpty());
    for (const QStringList& row : r.rows) {
        QVERIFY(!row.join(QString()).isEmpty());
        if (providerFirst)
            QCOMPARE(row.at(0), u"ASSOCIAÇÃO DOS SERVIDORES PÚBLICOS DO PARANÁ"_s);
    }
}

void TestServer::reportRefusals_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("message");
    const QString scope = u"&PrseCodigo=001&PejuCodigo=00001"_s;
    QTest::newRow("no report named") << u"Mes=11&Ano=2026"_s + scope
                                     << u"Informe o relatório desejado (RelCodigo ou TserCodigo)."_s;
    QTest::newRow("unknown RelCodigo")
        << u"RelCodigo=9"_s + scope << u"Relatório (RelCodigo) 9 não existe."_s;
    QTest::newRow("unknown TserCodigo")
        << u"TserCodigo=0099"_s + scope << u"Relatório (TserCodigo) 0099 não existe."_s;
    QTest::newRow("month 13") << u"RelCodigo=1&Mes=13&Ano=2026"_s + scope
                              << u"Mês inválido: informe o mês de referência, um número de 1 a 12."_s;
    // A statement needs a month, although the request report accepts an empty one.
    QTest::newRow("statement without month")
        << u"TserCodigo=0015&Mes=&Ano=2026&Posteriores=0"_s + scope
        << u"Mês inválido: informe o mês de referência, um número de 1 a 12."_s;
    QTest::newRow("year of two digits") << u"RelCodigo=1&Mes=1&Ano=26"_s + scope
                                        << u"Ano inválido: informe o ano de referência com 4 dígitos."_s;
    QTest::newRow("year with a letter") << u"RelCodigo=1&Mes=1&Ano=2o26"_s + scope
                                        << u"Ano inválido: informe o ano de referência com 4 dígitos."_s;
    QTest::newRow("another provider") << u"RelCodigo=1&Mes=1&Ano=2026&PrseCodigo=002&PejuCodigo=00001"_s
                                      << u"A prestadora informada (PrseCodigo) não é a do cartão de operação "
                                         u"identificado."_s;
    // kFull's company is 00001, so a report for 00011 is refused.
    QTest::newRow("another company") << u"RelCodigo=1&Mes=1&Ano=2026&PrseCodigo=001&PejuCodigo=00011"_s
                                     << u"A empresa informada (PejuCodigo) não é a do cartão de operação "
                                        u"identificado."_s;
    QTest::newRow("no PrseCodigo") << u"RelCodigo=1&Mes=1&Ano=2026"_s
                                   << u"Parâmetro PrseCodigo não informado."_s;
    // 2020 has no requests in the sample data built with seed 7.
    QTest::newRow("month without requests")
        << u"RelCodigo=1&Mes=1&Ano=2020"_s + scope << u"Não há solicitações em 01/2020."_s;
    QTest::newRow("list type 7") << u"RelCodigo=2&Tipo=7&Ordem=0"_s + scope
                                 << u"Parâmetro Tipo inválido: informe um valor de 0 a 3."_s;
    QTest::newRow("list order missing")
        << u"RelCodigo=2&Tipo=0"_s + scope << u"Parâmetro Ordem inválido: informe um valor de 0 a 2."_s;
    QTest::newRow("one member's statement without the member")
        << u"TserCodigo=0016&Mes=11&Ano=2026&Posteriores=0"_s + scope
        << u"Informe o associado do extrato (AssoSequencial)."_s;
    QTest::newRow("later flag missing") << u"TserCodigo=0015&Mes=11&Ano=2026"_s + scope
                                        << u"Parâmetro Posteriores inválido: informe 1 para incluir os meses "
                                           u"seguintes, 0 para não."_s;
    QTest::newRow("unknown transaction")
        << u"TserCodigo=0032&TranCodigo=99&PrseCodigo=001"_s << u"Transação 99 não encontrada."_s;
    QTest::newRow("transaction not a number")
        << u"TserCodigo=0032&TranCodigo=12a&PrseCodigo=001"_s << u"Informe o número da transação."_s;
    QTest::newRow("impossible cash date") << u"TserCodigo=0035&Data=31/02/2026&CaopNumero=123.456.789.012"_s
                                          << u"Data inválida: informe a data do caixa como dd/mm/aaaa."_s;
    QTest::newRow("cash of another card")
        << u"TserCodigo=0035&Data=01/12/2026&CaopNumero=987.654.321.000"_s
        << u"O cartão de operação informado não é o do operador identificado."_s;
    QTest::newRow("cash on a day without sales")
        << u"TserCodigo=0035&Data=01/01/2026&CaopNumero=123.456.789.012"_s
        << u"Não há transações registradas com o cartão de operação "
           u"123.456.789.012 em 01/01/2026."_s;
}

void TestServer::reportRefusals()
{
    QFETCH(QString, query);
    QFETCH(QString, message);
    // A refusal is exactly two lines: "Erro" and the message.
    QCOMPARE(get(u"GerarRelatorio.php?"_s + query), QStringList({u"Erro"_s, message}));
}

void TestServer::requestsByMonthHasTwoCompaniesInNovember()
{
    // The client's end-to-end test prints this month; each company is a group.
    for (const QString& cookie : {kFull, kLimited}) {
        const Report r = report(u"RelCodigo=1&Mes=11&Ano=2026&PrseCodigo=001&PejuCodigo=00001"_s, cookie);
        QStringList groups;
        for (const QStringList& row : r.rows) {
            QCOMPARE(row.at(3), u"11/2026"_s);
            QVERIFY(demo::br::isValidCnpj(demo::br::digitsOnly(row.at(2))));
            // A group is keyed by the first four cells, and the month cell 3 must be 11/2026. When
            // the key changes, the new key must not have been seen before. Otherwise a company's
            // requests would be split into two groups.
            const QString key = row.mid(0, 4).join(u'|');
            if (groups.isEmpty() || groups.last() != key) {
                QVERIFY2(!groups.contains(key), "a company's requests must be consecutive");
                groups << key;
            }
        }
        QVERIFY(groups.size() >= 2);
        // section(u'|', 1, 1) takes cell 1 of the key, the company name.
        QCOMPARE(groups.at(0).section(u'|', 1, 1), u"CÂMARA MUNICIPAL DE CURITIBA"_s);
        QCOMPARE(groups.at(1).section(u'|', 1, 1), u"HOSPITAL MUNICIPAL DE CURITIBA"_s);
    }
}

void TestServer::statementTotalsEqualTheirRows()
{
    // Posteriores=1 includes the later months as well.
    const Report members =
        report(u"TserCodigo=0015&Mes=9&Ano=2026&PrseCodigo=001&PejuCodigo=00001&Posteriores=1"_s);
    QHash<QString, qint64> sums, totals;
    for (const QStringList& row : members.rows) {
        // Cell 14 is summed per member and month. Cell 15 repeats the same total on each row, so
        // keeping the last one is enough. The installment number in cell 10 must lie between 1 and
        // the count in cell 11.
        const QString key = row.at(3) + row.at(7); // member's CPF and reference month
        sums[key] += cents(row.at(14));
        totals[key] = cents(row.at(15));
        QVERIFY(row.at(10).toInt() >= 1 && row.at(10).toInt() <= row.at(11).toInt());
    }
    // More than 100 keys keeps the equality check from passing on an almost empty report.
    QVERIFY(sums.size() > 100);
    QCOMPARE(sums, totals);

    const Report merchants =
        report(u"TserCodigo=0017&Mes=9&Ano=2026&PrseCodigo=001&PejuCodigoCli=00001&Posteriores=0"_s);
    sums.clear();
    totals.clear();
    for (const QStringList& row : merchants.rows) {
        // Merchant rows are grouped by cells 1 to 7. Cell 8 is the group total that the cell 19
        // values must add up to.
        const QString key = row.mid(1, 7).join(u'|');
        sums[key] += cents(row.at(19));
        totals[key] = cents(row.at(8));
        QCOMPARE(cents(row.at(11)), cents(row.at(8)) - cents(row.at(10))); // to pay = total - fee
        // Cell 10 must be cell 8 times cell 9 divided by 10000, to within half a cent. For
        // example, a total of "100,00" (10000) and a cell 9 of "2,50" (250) give 250, so a cell 10
        // of "2,50" passes with a difference of 0.
        QVERIFY(qAbs(cents(row.at(10)) * 10000 - cents(row.at(8)) * cents(row.at(9))) <= 5000);
    }
    QVERIFY(sums.size() > 10);
    QCOMPARE(sums, totals);
}

void TestServer::syntheticTotalsMatchTheStatements()
{
    const Report synthetic = report(u"TserCodigo=0019&Mes=10&Ano=2026&PrseCodigo=001&PejuCodigo=00001"_s);
    QHash<QString, qint64> purchases, monthly;
    QHash<QString, QStringList> heads;
    for (const QStringList& row : synthetic.rows) {
        // Rows are grouped by cell 3. Cells 15 and 13 are summed per group, and cells 6 to 8 hold
        // the group's totals, repeated on each row.
        purchases[row.at(3)] += cents(row.at(15));
        monthly[row.at(3)] += cents(row.at(13));
        heads[row.at(3)] = row.mid(6, 3);
    }
    // The October synthetic report must have exactly four groups.
    QCOMPARE(heads.size(), 4);
    const Report statement =
        report(u"TserCodigo=0015&Mes=10&Ano=2026&PrseCodigo=001&PejuCodigo=00001&Posteriores=0"_s);
    QHash<QString, qint64> fromStatement;
    for (const QStringList& row : statement.rows)
        fromStatement[row.at(1)] += cents(row.at(14));
    for (auto it = heads.cbegin(); it != heads.cend(); ++it) {
        QCOMPARE(cents(it.value().at(0)), monthly.value(it.key()));
        QCOMPARE(cents(it.value().at(2)), purchases.value(it.key()));
        QCOMPARE(purchases.value(it.key()), fromStatement.value(it.key()));
    }
}

void TestServer::cashTotalsEqualTheDaysSales()
{
    qint64 reversedSeen = 0;
    // A day with no sales is refused, so report returns no rows and that day checks nothing.
    for (int day = 1; day <= 30; ++day) {
        const QString date = demo::br::date(QDate(2026, 11, day));
        const Report cash = report(u"TserCodigo=0035&Data="_s + date + u"&CaopNumero=123.456.789.012"_s);
        QHash<QString, qint64> sales, reversed;
        QHash<QString, QStringList> heads;
        for (const QStringList& row : cash.rows) {
            // Grouped by the first five cells. Cell 3 must be the asked card and cell 4 the asked
            // date.
            const QString key = row.mid(0, 5).join(u'|');
            QCOMPARE(row.at(3), u"123.456.789.012"_s);
            QCOMPARE(row.at(4), date);
            sales[key] += cents(row.at(12));
            // A non-empty cell 13 marks a reversed sale. Its value counts toward both totals: cell
            // 14 holds the day's sales and cell 15 the reversed ones.
            if (!row.at(13).isEmpty())
                reversed[key] += cents(row.at(12));
            heads[key] = {row.at(14), row.at(15)};
        }
        for (auto it = heads.cbegin(); it != heads.cend(); ++it) {
            QCOMPARE(cents(it.value().at(0)), sales.value(it.key()));
            QCOMPARE(cents(it.value().at(1)), reversed.value(it.key()));
            reversedSeen += reversed.value(it.key());
        }
    }
    // At least one reversal must have been checked somewhere in November, or the reversed totals
    // would never be tested.
    QVERIFY(reversedSeen > 0);
}

void TestServer::heavyAnswerHoldsNoOtherRequest()
{
    // A report held half-way (as a heavy one is while it is built) must not
    // hold the receipts asked for meanwhile.
    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;
    bool receiptDone = false;
    demo::ServiceOptions options;
    options.databaseFile = dir_.filePath(u"demo.sqlite"_s);
    // The hook takes the mutex before reading the flags. wait_for releases the mutex while it
    // waits, so the main thread can set receiptDone.
    options.whileReading = [&](const QString&) {
        std::unique_lock lock(mutex);
        if (holding) // only the first request is held
            return;
        holding = true;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(5), [&] { return receiptDone; });
    };
    demo::DemoService service(options);
    const std::string cookie = kFull.toStdString();
    const std::string receipt = "TserCodigo=0032&TranCodigo=100010&PrseCodigo=001";

    QByteArray heavyBody;
    std::thread heavy([&] {
        heavyBody = service
                        .handle("/QarnServer/GerarRelatorio.php",
                                "RelCodigo=1&Mes=&Ano=2026&PrseCodigo=001&PejuCodigo=00001", cookie)
                        .body;
    });
    {
        std::unique_lock lock(mutex);
        // The receipt is only asked for once the report is held inside the hook.
        QVERIFY(changed.wait_for(lock, std::chrono::seconds(5), [&] { return holding; }));
    }
    QElapsedTimer clock;
    clock.start();
    const QByteArray receiptBody = service.handle("/QarnServer/GerarRelatorio.php", receipt, cookie).body;
    const qint64 waited = clock.elapsed();
    {
        const std::lock_guard lock(mutex);
        // Set under the mutex and then notified, so the held hook wakes and the heavy request can
        // finish.
        receiptDone = true;
    }
    changed.notify_all();
    // Joined before heavyBody is read, because the thread writes it.
    heavy.join();
    QVERIFY(receiptBody.startsWith("Ok"));
    QVERIFY(heavyBody.startsWith("Ok"));
    // Held behind the report, the receipt would have waited the hook's 5 s.
    QVERIFY2(waited < 2500, qPrintable(u"the receipt waited %1 ms"_s.arg(waited)));
}

void TestServer::receiptOfSaleAndReversal()
{
    demo::SqlDb db(dir_.filePath(u"demo.sqlite"_s));
    // The lowest transaction codes with and without a reversal time, so the receipt is checked in
    // both states.
    const qint64 reversed =
        db.scalar("SELECT MIN(tran_codigo) FROM transacao WHERE estorno_data_hora IS NOT NULL");
    const qint64 sold = db.scalar("SELECT MIN(tran_codigo) FROM transacao WHERE estorno_data_hora IS NULL");
    for (const qint64 code : {reversed, sold}) {
        const Report r =
            report(u"TserCodigo=0032&TranCodigo="_s + QString::number(code) + u"&PrseCodigo=001"_s);
        QCOMPARE(r.rows.size(), 1);
        const QStringList& row = r.rows.first();
        QCOMPARE(row.at(6), QString::number(code));
        QVERIFY(row.at(5).startsWith(u"CNPJ: "_s));
        // Cell 9 is empty only for the sale that was never reversed.
        QCOMPARE(row.at(9).isEmpty(), code == sold);
        QVERIFY(QDateTime::fromString(row.at(8), u"dd/MM/yyyy hh:mm:ss"_s).isValid());
        QVERIFY(!row.at(12).isEmpty());
    }
}

void TestServer::companyOperatorSeesOnlyItsCompany()
{
    // With kCompany, every member row must name the operator's own company.
    const Report r = report(u"RelCodigo=2&PrseCodigo=001&PejuCodigo=00010&Tipo=0&Ordem=1"_s, kCompany);
    QVERIFY(!r.rows.isEmpty());
    for (const QStringList& row : r.rows)
        QCOMPARE(row.at(2), u"PREFEITURA MUNICIPAL DE CURITIBA"_s);
    // Its own company code only: the provider's entity is not its own.
    QCOMPARE(get(u"GerarRelatorio.php?RelCodigo=2&PrseCodigo=001&PejuCodigo=00001&Tipo=0&Ordem=1"_s, kCompany)
                 .value(0),
             u"Erro"_s);
}

void TestServer::memberSearch_data()
{
    demo::SqlDb db(dir_.filePath(u"demo.sqlite"_s));
    // Takes the first member whose name holds Ã and who has a credit card, so the accented
    // searches have something to find.
    demo::SqlStatement s =
        db.prepare("SELECT a.asso_sequencial, a.cpf, a.nome, k.cacr_numero FROM associado a"
                   " JOIN cartao_credito k ON k.asso_sequencial = a.asso_sequencial"
                   " WHERE a.nome LIKE '%Ã%' ORDER BY a.asso_sequencial LIMIT 1");
    QVERIFY(s.step());
    // Padded by zeros to five characters, the width that memberSearch compares with each line's
    // start.
    const QString code = demo::br::zeros(s.integer(0), 5), name = s.text(2);
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("code"); // a member the answer must hold; empty for a refusal
    QTest::addColumn<QString>("message");
    // The first two words of the name, without accents and in lower case, must still find the
    // member.
    const QString unaccented = demo::br::fold(name).toLower().section(u' ', 0, 1);
    QTest::newRow("part of the name, no accents, lower case")
        << u"&Nome="_s + QString::fromLatin1(QUrl::toPercentEncoding(unaccented)) << code << QString();
    QTest::newRow("name with accents in Windows-1252")
        << u"&Nome="_s + QString::fromLatin1(cp1252::encode(name).toPercentEncoding()) << code << QString();
    QTest::newRow("CPF") << u"&CPF="_s + demo::br::cpf(s.text(1)) << code << QString();
    QTest::newRow("card") << u"&CacrNumero="_s + demo::br::creditCard(s.text(3)) << code << QString();
    QTest::newRow("no match") << u"&Nome=XYZXYZ"_s << QString()
                              << u"Nenhum associado encontrado com os dados informados."_s;
    // A quoted condition in the name must match nobody.
    QTest::newRow("quote in the name") << u"&Nome=D%27%20OR%20%271%27=%271"_s << QString()
                                       << u"Nenhum associado encontrado com os dados informados."_s;
    // A searched '%' must match only a literal percent sign.
    QTest::newRow("percent sign is no wildcard")
        << u"&Nome=%25"_s << QString() << u"Nenhum associado encontrado com os dados informados."_s;
    QTest::newRow("empty name") << u"&Nome="_s << QString()
                                << u"Informe o nome, ou parte do nome, do associado."_s;
    QTest::newRow("CPF half typed") << u"&CPF=123.456.___-__"_s << QString()
                                    << u"Informe o CPF completo do associado (11 dígitos)."_s;
    QTest::newRow("nothing to search by")
        << QString() << QString() << u"Informe o nome, o CPF ou o número do cartão do associado."_s;
}

// Each hit line holds a five-character code, a formatted CPF of 14 characters from position 5, and
// the name from position 19. The picked member must be among the hits.
void TestServer::memberSearch()
{
    QFETCH(QString, search);
    QFETCH(QString, code);
    QFETCH(QString, message);
    const QStringList lines = get(u"PesquisarAssociado.php?PrseCodigo=001&PejuCodigo=00001"_s + search);
    if (code.isEmpty()) {
        QCOMPARE(lines, QStringList({u"Erro"_s, message}));
        return;
    }
    QCOMPARE(lines.value(0), u"Ok"_s);
    bool found = false;
    for (const QString& line : lines.mid(1)) {
        QVERIFY(demo::br::isValidCpf(demo::br::digitsOnly(line.mid(5, 14))));
        QCOMPARE(line.mid(5, 14), demo::br::cpf(demo::br::digitsOnly(line.mid(5, 14))));
        QVERIFY(!line.mid(19).trimmed().isEmpty());
        found = found || line.left(5) == code;
    }
    QVERIFY(found);
}

void TestServer::detailScripts()
{
    const QStringList hit = get(u"PesquisarAssociado.php?PrseCodigo=001&PejuCodigo=00001&Nome=SILVA"_s);
    QVERIFY(hit.size() > 1);
    const QString member = hit.at(1);
    const QStringList detail =
        get(u"RecuperarAlteracaoCreditoMensal.php?PrseCodigo=001&PejuCodigo=00001&AssoSequencial="_s +
            member.left(5));
    // The member detail has three lines: a six-character line, then the same name and CPF as on
    // the search line.
    QCOMPARE(detail.size(), 3);
    QCOMPARE(detail.at(1), member.mid(19));
    QCOMPARE(detail.at(2), member.mid(5, 14));
    QCOMPARE(detail.at(0).size(), 6);
    int status = 0;
    get(u"RecuperarAlteracaoCreditoMensal.php?PrseCodigo=001&PejuCodigo=00001&AssoSequencial=99999"_s, kFull,
        &status);
    QCOMPARE(status, 404);
    // A member of another company than the card's, or a company not the card's.
    get(u"RecuperarAlteracaoCreditoMensal.php?PrseCodigo=001&PejuCodigo=00001&AssoSequencial="_s +
            member.left(5),
        kCompany, &status);
    // kCompany asking about company 00001 gets HTTP 400 rather than 403, because its cookie is
    // itself valid.
    QCOMPARE(status, 400);

    const QString merchantLine =
        get(u"LogarOperador.php?CartaoOperador=123.456.789.012&Senha="_s + digestOf(u"123456"_s)).at(1);
    const QStringList record = get(u"RecuperarAlteracaoConvenio.php?PrseCodigo=001&PejuCodigoCliente=00001"
                                   u"&PejuCodigoConveniado="_s +
                                   merchantLine.mid(8, 5));
    QCOMPARE(record.size(), 37);
    QCOMPARE(record.at(2), merchantLine.mid(8, 5));
    QCOMPARE(record.at(33), merchantLine.mid(20, 18));
    QCOMPARE(record.at(34), merchantLine.mid(38));
    QVERIFY(!record.at(35).isEmpty());
    QCOMPARE(record.at(36).size(), 10);
    get(u"RecuperarAlteracaoConvenio.php?PrseCodigo=001&PejuCodigoCliente=00001&PejuCodigoConveniado=00001"_s,
        kFull, &status);
    // 00001 has no agreement record as a merchant of 00001, so the request gets HTTP 404.
    QCOMPARE(status, 404);
}

void TestServer::packets()
{
    demo::SqlDb db(dir_.filePath(u"demo.sqlite"_s));
    demo::SqlStatement s = db.prepare(
        "SELECT k.cacr_numero, MIN(c.peju_codigo_conveniado) FROM cartao_credito k"
        " JOIN associado a ON a.asso_sequencial = k.asso_sequencial"
        " JOIN convenio c ON c.peju_codigo_cliente = a.peju_codigo"
        " WHERE k.situacao = 1 AND a.recisao IS NULL GROUP BY k.cacr_numero ORDER BY k.cacr_numero LIMIT 1");
    QVERIFY(s.step());
    const QString card = demo::br::creditCard(s.text(0)), merchant = s.text(1);

    // Issues a name as the full operator, writes the packet under it and runs it. A failure in the
    // first two steps comes back as a one-line marker.
    const auto run = [&](const QString& packet) {
        const QStringList issued = get(u"SolicitarPacote.php?CartaoOperador=123456789012"_s);
        if (issued.size() != 2 || issued.at(0) != u"ok"_s)
            return QStringList{u"no name"_s};
        QFile file(QDir(dir_.filePath(u"pacotes"_s)).filePath(issued.at(1)));
        if (!file.open(QIODevice::WriteOnly))
            return QStringList{u"cannot write"_s};
        file.write(cp1252::encode(packet) + "\r\n");
        file.close();
        return get(u"ExecutarPacote.php?nomearquivo="_s + issued.at(1));
    };
    // caop_sequencial "901" is characters 8 to 10 of the full operator's digits "123456789012".
    const QString head = u"exec %1 @prse_codigo=\"001\",@peju_codigo=\"00001\",@caop_sequencial=\"901\","
                         u"@soli_descricao=\"teste\""_s;
    const QStringList sale =
        run(head.arg(u"sp_venda_credito"_s) + u",@EdtCacrNumero='"_s + card + u"',@EdtPejuConveniado='"_s +
            merchant + u"',@EdtValor=12.34,@EdtParcelas=1"_s);
    QCOMPARE(sale.size(), 1);
    QVERIFY2(sale.at(0).startsWith(u"Compra efetuada"_s), qPrintable(sale.at(0)));
    // The sale's code is the fourth blank-separated word of the answer, with commas removed.
    const QString code = sale.at(0).section(u' ', 3, 3).remove(u',');
    const Report receipt = report(u"TserCodigo=0032&TranCodigo="_s + code + u"&PrseCodigo=001"_s);
    // Cell 11 of the receipt is the sold amount, 12.34 written as "12,34".
    QCOMPARE(receipt.rows.value(0).value(11), u"12,34"_s);

    const QStringList reversal = run(head.arg(u"sp_estorno_venda"_s) + u",@EdtTranCodigo='"_s + code + u'\'');
    QVERIFY2(reversal.value(0).startsWith(u"Estorno efetuado"_s), qPrintable(reversal.value(0)));
    // A second reversal of the same sale must be refused as already reversed.
    const QStringList again = run(head.arg(u"sp_estorno_venda"_s) + u",@EdtTranCodigo='"_s + code + u'\'');
    QVERIFY(again.value(0).contains(u"já foi estornada"_s));
    // A quoted value may hold commas and doubled quotes; the packet still parses.
    const QStringList unknown =
        run(head.arg(u"sp_x"_s) + u",@EdtValor='10',@EdtNome='D''ÁVILA, JR',@ChkAtivo=1"_s);
    QVERIFY2(unknown.value(0).contains(u"Procedimento desconhecido: sp_x."_s), qPrintable(unknown.value(0)));
    // An unterminated quote makes the packet malformed.
    const QStringList broken = run(head.arg(u"sp_venda_credito"_s) + u",@EdtNome='sem fim"_s);
    QVERIFY2(broken.value(0).contains(u"Pacote mal formado"_s), qPrintable(broken.value(0)));

    // Only names the server handed out can be executed.
    QCOMPARE(get(u"ExecutarPacote.php?nomearquivo=../demo.sqlite"_s).value(0),
             u"Pacote desconhecido: ../demo.sqlite."_s);
    const QStringList issued = get(u"SolicitarPacote.php?CartaoOperador=123456789012"_s);
    // A name issued to the full operator is unknown to the limited one.
    QCOMPARE(get(u"ExecutarPacote.php?nomearquivo="_s + issued.at(1), kLimited).value(0),
             u"Pacote desconhecido: "_s + issued.at(1) + u'.');
    // An issued name with no file written under it is reported as not having reached the server.
    QVERIFY(get(u"ExecutarPacote.php?nomearquivo="_s + issued.at(1))
                .value(0)
                .contains(u"não chegou ao servidor"_s));
    // The limited operator cannot be issued a name at all.
    QCOMPARE(get(u"SolicitarPacote.php?CartaoOperador=987654321000"_s).value(0), u"Erro"_s);
}

void TestServer::sameSeedGivesSameAnswers()
{
    const QStringList queries = {
        u"GerarRelatorio.php?RelCodigo=1&Mes=&Ano=2026&PrseCodigo=001&PejuCodigo=00001"_s,
        u"GerarRelatorio.php?TserCodigo=0015&Mes=7&Ano=2026&PrseCodigo=001&PejuCodigo=00001&Posteriores=1"_s,
        u"GerarRelatorio.php?RelCodigo=4&PrseCodigo=001&PejuCodigo=00001&Tipo=2&Ordem=0"_s,
        u"GerarRelatorio.php?RelCodigo=2&PrseCodigo=001&PejuCodigo=00001&Tipo=1&Ordem=0"_s,
    };
    // Builds a fresh service on a new file with the given seed and collects the body of each
    // query.
    const auto answers = [&](quint64 seed, const QString& file) {
        demo::ServiceOptions options;
        options.databaseFile = dir_.filePath(file);
        options.seed = seed;
        demo::DemoService service(options);
        QList<QByteArray> bodies;
        for (const QString& q : queries) {
            const std::string target = q.toStdString();
            const std::size_t question = target.find('?');
            bodies << service
                          .handle("/QarnServer/" + target.substr(0, question), target.substr(question + 1),
                                  kFull.toStdString())
                          .body;
        }
        return bodies;
    };
    const QList<QByteArray> first = answers(11, u"a.sqlite"_s);
    QVERIFY(first.at(0).startsWith("Ok\r\n"));
    // The same seed on another file must give byte-identical answers, and seed 12 must give
    // different ones.
    QCOMPARE(answers(11, u"b.sqlite"_s), first);
    QVERIFY(answers(12, u"c.sqlite"_s) != first);
}

void TestServer::foreignDatabaseFileIsRefused()
{
    QFile foreign(dir_.filePath(u"foreign.sqlite"_s));
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' are not a database, so the service's constructor must throw SqlError.
    foreign.write(QByteArray(4096, 'x'));
    foreign.close();
    demo::ServiceOptions options;
    options.databaseFile = foreign.fileName();
    QVERIFY_THROWS_EXCEPTION(demo::SqlError, demo::DemoService service(options));
    // The size is unchanged, so the file was not overwritten.
    QCOMPARE(foreign.size(), 4096); // left as it was
}

void TestServer::executableListensAndStopsOnSignal()
{
    QProcess server;
    // Port 0 makes the program choose a port and print it on its first line.
    server.start(QStringLiteral(QARN_SERVER_EXECUTABLE),
                 {u"--port"_s, u"0"_s, u"--db"_s, dir_.filePath(u"demo.sqlite"_s), u"--scale"_s, u"1"_s});
    QVERIFY(server.waitForStarted());
    // Up to 20 s is allowed before the program prints its first line.
    QVERIFY(server.waitForReadyRead(20000));
    const QString line = QString::fromLatin1(server.readLine()).trimmed();
    QVERIFY2(line.startsWith(u"Listening on 127.0.0.1:"_s), qPrintable(line));
    // The port is the text after the last colon of the "Listening on" line.
    const int port = line.section(u':', -1).toInt();
    httplib::Client client("127.0.0.1", port);
    httplib::Result probe = client.Get("/QarnServer/");
    QVERIFY(probe);
    QCOMPARE(probe->body, std::string("conectado"));
    ::kill(pid_t(server.processId()), SIGTERM);
    // After SIGTERM the program must end normally with code 0.
    QVERIFY(server.waitForFinished(10000));
    QCOMPARE(server.exitStatus(), QProcess::NormalExit);
    QCOMPARE(server.exitCode(), 0);

    QProcess bad;
    bad.start(QStringLiteral(QARN_SERVER_EXECUTABLE), {u"--port"_s, u"x"_s});
    QVERIFY(bad.waitForFinished(10000));
    // A port that is not a number makes the program exit with code 2.
    QCOMPARE(bad.exitCode(), 2);
}

QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"
