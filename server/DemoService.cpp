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

#include <cstdio>
#include <thread>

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

} // namespace

DemoService::DemoService(const ServiceOptions& options)
    : packets_(options.packetFolder)
{
    if (!QFileInfo::exists(options.databaseFile))
        buildDatabase(options);
    db_ = std::make_unique<SqlDb>(options.databaseFile);
    db_->exec("PRAGMA journal_mode = WAL; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -65536;"
              " PRAGMA mmap_size = 268435456");
    db_->scalar("SELECT COUNT(*) FROM meta"); // a file that is no sample database fails here
}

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
    const std::lock_guard lock(mutex_);
    try {
        return script(name, rawQuery, cookieHeader);
    } catch (const Refusal& refusal) {
        return answer::refusal(refusal.message);
    } catch (const std::exception& error) {
        // The details go to the server's log, never to the client.
        std::fprintf(stderr, "internal error in %s: %s\n", qPrintable(name), error.what());
        std::fflush(stderr);
        return answer::failure(500, u"Erro interno do servidor."_s);
    }
}

std::chrono::milliseconds DemoService::loginDelay(int failures)
{
    if (failures < kFreeLoginFailures)
        return std::chrono::milliseconds(0);
    const int doublings = std::min(failures - kFreeLoginFailures, 16);
    return std::min(kMaxLoginDelay, kFirstLoginDelay * (1 << doublings));
}

Reply DemoService::login(const QString& name, std::string_view rawQuery, std::string_view cookieHeader)
{
    const QString card = br::digitsOnly(Query::parse(rawQuery).value(u"CartaoOperador"_s));
    int failures = 0;
    {
        const std::lock_guard lock(loginMutex_);
        failures = loginFailures_.value(card);
    }
    if (const std::chrono::milliseconds delay = loginDelay(failures); delay.count() > 0) {
        std::printf("login of card %s delayed %lld ms after %d failures\n", qPrintable(card),
                    static_cast<long long>(delay.count()), failures);
        std::fflush(stdout);
        std::this_thread::sleep_for(delay); // holding no lock: other requests go on
    }
    Reply reply;
    {
        const std::lock_guard lock(mutex_);
        try {
            reply = script(name, rawQuery, cookieHeader);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "internal error in %s: %s\n", qPrintable(name), error.what());
            std::fflush(stderr);
            return answer::failure(500, u"Erro interno do servidor."_s);
        }
    }
    const std::lock_guard lock(loginMutex_);
    if (reply.body.startsWith("Ok"))
        loginFailures_.remove(card);
    else if (card.size() == 12) // a malformed card number names no card to protect
        ++loginFailures_[card];
    if (loginFailures_.size() > 100000) // cards made up by the thousand: start over
        loginFailures_.clear();
    return reply;
}

Reply DemoService::script(const QString& name, std::string_view rawQuery, std::string_view cookieHeader)
{
    const Query query = Query::parse(rawQuery);
    if (name == u"LogarOperador.php"_s || name == u"LogarOperador2.php"_s)
        return logarOperador(*db_, query, name == u"LogarOperador2.php"_s);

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
    const std::optional<Operator> op =
        operatorFromCookie(*db_, QString::fromLatin1(cookieHeader.data(), qsizetype(cookieHeader.size())));
    if (!op) {
        const QString message = u"Acesso negado: operador não identificado. Entre novamente com o cartão de "
                                u"operação e a senha."_s;
        return detail ? answer::failure(403, message) : answer::refusal(message);
    }
    const Context ctx{*db_, *op, query, sample::referenceMoment()};
    if (packet)
        return name == u"SolicitarPacote.php"_s ? packets_.request(ctx) : packets_.execute(ctx);
    try {
        return handler(ctx);
    } catch (const Refusal& refusal) {
        if (detail)
            return answer::failure(400, refusal.message);
        throw;
    }
}

} // namespace demo
