#include "server/DemoService.h"

#include "server/BrFormat.h"
#include "server/Query.h"
#include "server/Reports.h"
#include "server/SampleData.h"
#include "server/SampleSchema.h"
#include "server/Scripts.h"
#include "server/SqlDb.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace demo {
namespace {

constexpr std::string_view kBase = "/QarnServer/";

void buildDatabase(const ServiceOptions& options)
{
    const QString temporary = options.databaseFile + u".tmp"_s;
    QFile::remove(temporary);
    {
        SqlDb db(temporary);
        db.exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
        createSchema(db);
        generateSampleData(db, options.seed, options.scale);
    }
    if (!QFile::rename(temporary, options.databaseFile))
        throw SqlError("cannot create " + options.databaseFile.toStdString());
}

const QString kMalformed = u"Pedido inválido: um dos parâmetros contém um caractere de controle."_s;

const QString kUnidentified =
    u"Acesso negado: operador não identificado. Entre novamente com o cartão de operação e a senha."_s;

std::optional<Operator> requestOperator(SqlDb& db, std::string_view cookieHeader)
{
    return operatorFromCookie(db, QString::fromLatin1(cookieHeader.data(), qsizetype(cookieHeader.size())));
}

// A read transaction for the life of the object, ended on every path out.
class ReadTransaction {
public:
    explicit ReadTransaction(SqlDb& db)
        : db_(db)
    {
        db_.exec("BEGIN");
    }
    ~ReadTransaction()
    {
        try {
            db_.exec("ROLLBACK");
        } catch (const SqlError&) {
            // nothing was written; the connection ends the transaction itself
        }
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    SqlDb& db_;
};

} // namespace

DemoService::DemoService(const ServiceOptions& options)
    : databaseFile_(options.databaseFile)
    , whileReading_(options.whileReading)
    , packets_(options.packetFolder)
{
    if (!QFileInfo::exists(options.databaseFile))
        buildDatabase(options);
    std::unique_ptr<SqlDb> db = openConnection();
    db->exec("PRAGMA journal_mode = WAL");
    db->scalar("SELECT COUNT(*) FROM meta"); // a file that is no sample database fails here
    idle_.push_back(std::move(db));
}

std::unique_ptr<SqlDb> DemoService::openConnection() const
{
    auto db = std::make_unique<SqlDb>(databaseFile_);
    // Pages are read through the shared memory map; each connection's own
    // cache stays small, as there is one per request being served.
    db->exec("PRAGMA temp_store = MEMORY; PRAGMA cache_size = -8192; PRAGMA mmap_size = 268435456");
    return db;
}

class DemoService::Lease {
public:
    explicit Lease(DemoService& service)
        : service_(service)
    {
        {
            const std::lock_guard lock(service_.poolMutex_);
            if (!service_.idle_.empty()) {
                db_ = std::move(service_.idle_.back());
                service_.idle_.pop_back();
            }
        }
        if (!db_)
            db_ = service_.openConnection();
    }
    ~Lease()
    {
        // A few connections wait for the next requests; the others, opened
        // for a burst, are closed with their page caches and mappings.
        std::unique_ptr<SqlDb> surplus;
        const std::lock_guard lock(service_.poolMutex_);
        if (service_.idle_.size() < kIdleConnections)
            service_.idle_.push_back(std::move(db_));
        else
            surplus = std::move(db_);
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    SqlDb& db() { return *db_; }

private:
    DemoService& service_;
    std::unique_ptr<SqlDb> db_;
};

DemoService::~DemoService() = default;

Reply DemoService::handle(std::string_view path, std::string_view rawQuery, std::string_view cookieHeader)
{
    if (path.substr(0, kBase.size()) != kBase)
        return answer::failure(404, u"Página não encontrada."_s);
    const std::string_view rest = path.substr(kBase.size());
    if (rest.empty()) {
        Reply probe;
        probe.body = QByteArrayLiteral("conectado");
        return probe;
    }
    const QString name = QString::fromLatin1(rest.data(), qsizetype(rest.size()));
    if (name == u"LogarOperador.php"_s || name == u"LogarOperador2.php"_s)
        return login(name, rawQuery, cookieHeader);
    return serve(name, rawQuery, cookieHeader);
}

Reply DemoService::serve(const QString& name, std::string_view rawQuery, std::string_view cookieHeader)
{
    try {
        Lease lease(*this);
        return script(lease.db(), name, rawQuery, cookieHeader);
    } catch (const Refusal& refusal) {
        return answer::refusal(refusal.message);
    } catch (const std::exception& error) {
        // The details go to the server's log, never to the client.
        std::fprintf(stderr, "internal error in %s: %s\n", qPrintable(name), error.what());
        std::fflush(stderr);
        return answer::failure(500, u"Erro interno do servidor."_s);
    }
}

Reply DemoService::login(const QString& name, std::string_view rawQuery, std::string_view cookieHeader)
{
    // A malformed card number names no card to protect.
    const QString card = br::digitsOnly(Query::parse(rawQuery).value(u"CartaoOperador"_s));
    const bool counted = card.size() == 12;
    if (counted) {
        const std::chrono::milliseconds wait = logins_.locked(card, LoginThrottle::Clock::now());
        if (wait.count() > 0) {
            const qint64 seconds = std::max<qint64>(1, (wait.count() + 999) / 1000);
            return answer::refusal(
                u"Muitas tentativas erradas com este cartão de operação. Tente novamente em "_s +
                (seconds == 1 ? u"1 segundo"_s : QString::number(seconds) + u" segundos"_s) + u'.');
        }
    }
    const Reply reply = serve(name, rawQuery, cookieHeader);
    if (reply.body.startsWith("Ok")) {
        logins_.succeeded(card);
    } else if (counted) {
        bool known = false;
        try {
            Lease lease(*this);
            SqlStatement s = lease.db().prepare("SELECT 1 FROM cartao_operacao WHERE caop_numero = ?1");
            s.bind(1, card);
            known = s.step();
        } catch (const SqlError&) {
            // counted as a made-up card: it is locked all the same
        }
        const std::chrono::milliseconds lock = logins_.failed(card, known, LoginThrottle::Clock::now());
        if (lock.count() > 0) {
            std::printf("card %s locked for %lld ms after a failed login\n", qPrintable(card),
                        static_cast<long long>(lock.count()));
            std::fflush(stdout);
        }
    }
    return reply;
}

Reply DemoService::script(SqlDb& db, const QString& name, std::string_view rawQuery,
                          std::string_view cookieHeader)
{
    const Query query = Query::parse(rawQuery);
    // Never read as empty, which for an optional filter would mean "all".
    if (query.malformed()) {
        const bool detail =
            name == u"RecuperarAlteracaoCreditoMensal.php"_s || name == u"RecuperarAlteracaoConvenio.php"_s;
        return detail ? answer::failure(400, kMalformed) : answer::refusal(kMalformed);
    }
    if (name == u"LogarOperador.php"_s || name == u"LogarOperador2.php"_s)
        return logarOperador(db, query, name == u"LogarOperador2.php"_s);

    using Handler = Reply (*)(const Context&);
    Handler handler = nullptr;
    bool packet = false;
    if (name == u"GerarRelatorio.php"_s)
        handler = gerarRelatorio;
    else if (name == u"PesquisarAssociado.php"_s)
        handler = pesquisarAssociado;
    else if (name == u"RecuperarAlteracaoCreditoMensal.php"_s)
        handler = recuperarAlteracaoCreditoMensal;
    else if (name == u"RecuperarAlteracaoConvenio.php"_s)
        handler = recuperarAlteracaoConvenio;
    else if (name == u"SolicitarPacote.php"_s || name == u"ExecutarPacote.php"_s)
        packet = true;
    else
        return answer::failure(404, u"Script não encontrado: "_s + name);

    // The two detail scripts have no status line to carry a refusal: theirs
    // is an HTTP error status.
    const bool detail = handler == recuperarAlteracaoCreditoMensal || handler == recuperarAlteracaoConvenio;
    if (packet) {
        // Writers one at a time, so a packet's write never meets another
        // writer's newer snapshot.
        const std::lock_guard lock(writeMutex_);
        const std::optional<Operator> op = requestOperator(db, cookieHeader);
        if (!op)
            return answer::refusal(kUnidentified);
        const Context ctx{db, *op, query, sample::referenceMoment()};
        return name == u"SolicitarPacote.php"_s ? packets_.request(ctx) : packets_.execute(ctx);
    }
    // Every read of one answer sees the same state of the database.
    const ReadTransaction transaction(db);
    const std::optional<Operator> op = requestOperator(db, cookieHeader);
    if (whileReading_)
        whileReading_(name);
    if (!op)
        return detail ? answer::failure(403, kUnidentified) : answer::refusal(kUnidentified);
    const Context ctx{db, *op, query, sample::referenceMoment()};
    try {
        return handler(ctx);
    } catch (const Refusal& refusal) {
        if (detail)
            return answer::failure(400, refusal.message);
        throw;
    }
}

} // namespace demo
