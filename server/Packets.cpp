#include "server/Packets.h"

#include "server/BrFormat.h"
#include "server/SqlDb.h"

#include "util/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace demo {
namespace {

// A packet: "exec <procedure> @name=value,@name=value...". Values are
// double-quoted, single-quoted (a doubled quote stands for one) or bare.
struct Call {
    QString procedure;
    QHash<QString, QString> arguments; // names in lower case
};

std::optional<Call> parseCall(const QString& text)
{
    static const QRegularExpression head(u"^\\s*exec\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = head.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    Call call{match.captured(1), {}};
    qsizetype i = match.capturedEnd();
    while (i < text.size()) {
        if (text.at(i) == u',' || text.at(i).isSpace()) {
            ++i;
            continue;
        }
        if (text.at(i) != u'@')
            return std::nullopt;
        const qsizetype eq = text.indexOf(u'=', i);
        if (eq < 0)
            return std::nullopt;
        const QString name = text.mid(i + 1, eq - i - 1).trimmed().toLower();
        i = eq + 1;
        QString value;
        if (i < text.size() && (text.at(i) == u'\'' || text.at(i) == u'"')) {
            const QChar quote = text.at(i++);
            for (;;) {
                if (i >= text.size())
                    return std::nullopt;
                if (text.at(i) == quote) {
                    if (i + 1 < text.size() && text.at(i + 1) == quote) {
                        value.append(quote);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value.append(text.at(i++));
            }
        } else {
            const qsizetype comma = text.indexOf(u',', i);
            const qsizetype end = comma < 0 ? text.size() : comma;
            value = text.mid(i, end - i).trimmed();
            i = end;
        }
        call.arguments.insert(name, value);
    }
    return call;
}

// "12.50" (or "12,50") to cents; -1 when it is no amount.
qint64 cents(const QString& text)
{
    static const QRegularExpression amount(u"^(\\d{1,9})(?:[.,](\\d{1,2}))?$"_s);
    const QRegularExpressionMatch m = amount.match(text.trimmed());
    if (!m.hasMatch())
        return -1;
    return m.captured(1).toLongLong() * 100 + m.captured(2).leftJustified(2, u'0').toLongLong();
}

// A card of the provider's own legal entity acts for every client company.
bool actsForEveryCompany(const Context& ctx)
{
    SqlStatement s = ctx.db.prepare("SELECT peju_codigo FROM prestadora WHERE prse_codigo = ?1");
    s.bind(1, ctx.op.prse);
    return s.step() && s.text(0) == ctx.op.peju;
}

// Sales and reversals belong to the profiles granted the sale and reversal
// command of the menu.
bool maySellAndReverse(const Context& ctx)
{
    SqlStatement s = ctx.db.prepare(
        "SELECT 1 FROM permissao WHERE perf_codigo = ?1 AND item = 'ComprovanteVendaEstorno1'");
    s.bind(1, qint64(ctx.op.profileCode));
    return s.step();
}

// The packet speaks for the card of the cookie, and the card's profile may
// run it.
void requirePacketScope(const Context& ctx, const Call& call)
{
    if (call.arguments.value(u"prse_codigo"_s) != ctx.op.prse)
        throw Refusal{u"A prestadora do pacote não é a do operador identificado."_s};
    if (call.arguments.value(u"peju_codigo"_s) != ctx.op.peju)
        throw Refusal{u"A empresa do pacote não é a do cartão de operação identificado."_s};
    if (call.arguments.value(u"caop_sequencial"_s) != ctx.op.card.mid(8, 3))
        throw Refusal{u"O cartão de operação do pacote não é o identificado."_s};
    if (!maySellAndReverse(ctx))
        throw Refusal{u"O perfil "_s + ctx.op.profile + u" não tem permissão para vendas e estornos."_s};
}

// Refuses a member of a company the operator does not act for.
void requireOwnMember(const Context& ctx, const QString& company, const QString& refusal)
{
    if (company != ctx.op.peju && !actsForEveryCompany(ctx))
        throw Refusal{refusal};
}

// Tests make the server die at a named point of a packet's run, as a crash
// there would: the environment variable QARN_DEMO_EXIT_AT names the point,
// and the process ends at once with exit code 3.
void exitPoint(const char* point)
{
    static const QByteArray wanted = qgetenv("QARN_DEMO_EXIT_AT");
    if (wanted == point) {
        std::fflush(stdout);
        std::_Exit(3);
    }
}

// A write transaction, taken at once (so no other writer comes between its
// reads and its writes) and rolled back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(SqlDb& db)
        : db_(db)
    {
        db_.exec("BEGIN IMMEDIATE");
    }
    ~WriteTransaction()
    {
        if (committed_)
            return;
        try {
            db_.exec("ROLLBACK");
        } catch (const SqlError&) {
            // a failed statement may have ended the transaction already
        }
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void commit()
    {
        db_.exec("COMMIT");
        committed_ = true;
    }

private:
    SqlDb& db_;
    bool committed_ = false;
};

QString nowText()
{
    return QDateTime::currentDateTime().toString(u"yyyy-MM-dd hh:mm:ss"_s);
}

QString sale(const Context& ctx, const Call& call)
{
    const QString card = br::digitsOnly(call.arguments.value(u"edtcacrnumero"_s));
    const QString merchant = call.arguments.value(u"edtpejuconveniado"_s).trimmed();
    const qint64 value = cents(call.arguments.value(u"edtvalor"_s));
    const QString instalmentText = call.arguments.value(u"edtparcelas"_s, u"1"_s).trimmed();
    const int instalments =
        instalmentText.isEmpty() || instalmentText == u"null"_s ? 1 : instalmentText.toInt();
    if (value <= 0)
        throw Refusal{u"Valor da compra inválido."_s};
    if (instalments < 1)
        throw Refusal{u"Número de parcelas inválido."_s};
    SqlStatement s = ctx.db.prepare(
        "SELECT a.asso_sequencial, a.parcelamento, a.limite_mensal, cv.max_parcelas, a.recisao IS NULL,"
        " a.peju_codigo"
        " FROM cartao_credito k JOIN associado a ON a.prse_codigo = k.prse_codigo"
        "  AND a.asso_sequencial = k.asso_sequencial"
        " LEFT JOIN convenio cv ON cv.prse_codigo = a.prse_codigo AND cv.peju_codigo_cliente = a.peju_codigo"
        "  AND cv.peju_codigo_conveniado = :merchant"
        " WHERE k.prse_codigo = :prse AND k.cacr_numero = :card AND k.situacao = 1");
    s.bind(":prse", ctx.op.prse).bind(":card", card).bind(":merchant", merchant);
    if (!s.step() || s.integer(4) == 0)
        throw Refusal{u"Cartão de crédito inexistente ou bloqueado."_s};
    requireOwnMember(ctx, s.text(5), u"O cartão de crédito não é de associado da empresa do operador."_s);
    if (s.isNull(3))
        throw Refusal{u"O conveniado "_s + merchant + u" não tem convênio com a empresa do associado."_s};
    if (instalments > 1 && (s.integer(1) == 0 || instalments > s.integer(3)))
        throw Refusal{u"Parcelamento não permitido para este associado ou conveniado."_s};
    const qint64 member = s.integer(0), limit = s.integer(2);
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 share = value / instalments;
    SqlStatement due = ctx.db.prepare(
        "SELECT COALESCE(SUM(m.valor), 0) FROM movimento m JOIN transacao t ON t.tran_codigo = m.tran_codigo"
        " WHERE t.prse_codigo = :prse AND t.asso_sequencial = :member AND t.estorno_data_hora IS NULL"
        " AND m.mes_ref = :month");
    for (int k = 0; k < instalments; ++k) {
        due.reset();
        due.bind(":prse", ctx.op.prse).bind(":member", member);
        due.bind(":month", now.date().addMonths(k).toString(u"yyyy-MM"_s));
        due.step();
        const qint64 part = k == 0 ? value - share * (instalments - 1) : share;
        if (due.integer(0) + part > limit)
            throw Refusal{u"Limite mensal de crédito insuficiente."_s};
    }
    const qint64 code = ctx.db.scalar("SELECT COALESCE(MAX(tran_codigo), 100000) + 1 FROM transacao");
    const QString authentication = QString::number(qHash(QString::number(code) + card) & 0xFFFFFFFFFFULL, 16)
                                       .toUpper()
                                       .rightJustified(10, u'0');
    SqlStatement insert =
        ctx.db.prepare("INSERT INTO transacao VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,NULL)");
    insert.bind(1, code)
        .bind(2, ctx.op.prse)
        .bind(3, member)
        .bind(4, card)
        .bind(5, merchant)
        .bind(6, ctx.op.card);
    insert.bind(7, nowText())
        .bind(8, qint64(instalments > 1 ? 2 : 1))
        .bind(9, value)
        .bind(10, qint64(instalments));
    insert.bind(11, authentication);
    insert.step();
    SqlStatement movement = ctx.db.prepare("INSERT INTO movimento VALUES (?1,?2,?3,?4)");
    for (int k = 0; k < instalments; ++k) {
        movement.reset();
        movement.bind(1, code).bind(2, qint64(k + 1)).bind(3, now.date().addMonths(k).toString(u"yyyy-MM"_s));
        movement.bind(4, k == 0 ? value - share * (instalments - 1) : share);
        movement.step();
    }
    return u"Compra efetuada. Transação "_s + QString::number(code) + u", autenticação "_s + authentication +
           u", valor R$ "_s + br::money(value) + u" em "_s + QString::number(instalments) + u" parcela(s)."_s;
}

QString reversal(const Context& ctx, const Call& call)
{
    const qint64 code = call.arguments.value(u"edttrancodigo"_s).trimmed().remove(u'\'').toLongLong();
    SqlStatement s = ctx.db.prepare(
        "SELECT t.estorno_data_hora IS NOT NULL, a.peju_codigo FROM transacao t"
        " JOIN associado a ON a.prse_codigo = t.prse_codigo AND a.asso_sequencial = t.asso_sequencial"
        " WHERE t.prse_codigo = :prse AND t.tran_codigo = :code");
    s.bind(":prse", ctx.op.prse).bind(":code", code);
    if (!s.step())
        throw Refusal{u"Transação "_s + QString::number(code) + u" não encontrada."_s};
    requireOwnMember(ctx, s.text(1),
                     u"A transação "_s + QString::number(code) +
                         u" não é de associado da empresa do operador."_s);
    if (s.integer(0))
        throw Refusal{u"A transação "_s + QString::number(code) + u" já foi estornada."_s};
    const QString now = nowText();
    SqlStatement update =
        ctx.db.prepare("UPDATE transacao SET estorno_data_hora = :now WHERE tran_codigo = :code");
    update.bind(":now", now).bind(":code", code);
    update.step();
    return u"Estorno efetuado. Transação "_s + QString::number(code) + u" estornada em "_s +
           br::dateTime(QDateTime::fromString(now, u"yyyy-MM-dd hh:mm:ss"_s)) + u'.';
}

} // namespace

Reply Packets::request(const Context& ctx) const
{
    if (folder_.isEmpty())
        return answer::refusal(u"Este servidor não recebe pacotes (pasta de pacotes não configurada)."_s);
    if (br::digitsOnly(ctx.query.value(u"CartaoOperador"_s)) != ctx.op.card)
        return answer::refusal(u"O cartão de operação informado não é o do operador identificado."_s);
    // The count orders the names; the random part makes the name one no one
    // can guess, so no holder of the shared FTP account can store a file
    // under it before the operator does.
    const qint64 next = ctx.db.scalar("SELECT COUNT(*) FROM pacote") + 1;
    const QString unguessable =
        QString::number(QRandomGenerator::system()->generate64(), 16).toUpper().rightJustified(16, u'0');
    const QString name = u"PCT"_s + ctx.op.card + u'_' + br::zeros(next, 6) + u'_' + unguessable + u".sql"_s;
    SqlStatement s = ctx.db.prepare("INSERT INTO pacote (nome, caop_numero, criado) VALUES (?1, ?2, ?3)");
    s.bind(1, name).bind(2, ctx.op.card).bind(3, nowText());
    s.step();
    return answer::lines({u"ok"_s, name});
}

Reply Packets::execute(const Context& ctx) const
{
    const QString name = ctx.query.trimmed(u"nomearquivo"_s);
    // The check that the packet has not run, its sale or reversal and its
    // mark as executed are one transaction: whenever the server dies, the
    // packet has either run and been marked, or neither, and never runs twice.
    WriteTransaction transaction(ctx.db);
    // Only names this server handed to this operator: nothing else of the
    // folder (or outside it) can be read through the name.
    SqlStatement s =
        ctx.db.prepare("SELECT executado IS NOT NULL FROM pacote WHERE nome = ?1 AND caop_numero = ?2");
    s.bind(1, name).bind(2, ctx.op.card);
    if (folder_.isEmpty() || !s.step())
        return answer::lines({u"Pacote desconhecido: "_s + name + u'.'});
    if (s.integer(0))
        return answer::lines({u"O pacote "_s + name + u" já foi executado."_s});
    QFile file(QDir(folder_).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return answer::lines({u"O pacote "_s + name + u" não chegou ao servidor; envie-o novamente."_s});
    const QString text = cp1252::decode(file.readAll()).trimmed();
    QString result;
    // A refused packet leaves no trace of its effect, but is marked all the same.
    ctx.db.exec("SAVEPOINT efeito");
    try {
        const std::optional<Call> call = parseCall(text);
        if (!call)
            throw Refusal{u"Pacote mal formado: "_s + text.left(200)};
        requirePacketScope(ctx, *call);
        if (call->procedure.compare(u"sp_venda_credito"_s, Qt::CaseInsensitive) == 0)
            result = sale(ctx, *call);
        else if (call->procedure.compare(u"sp_estorno_venda"_s, Qt::CaseInsensitive) == 0)
            result = reversal(ctx, *call);
        else
            throw Refusal{u"Procedimento desconhecido: "_s + call->procedure + u'.'};
        ctx.db.exec("RELEASE efeito");
    } catch (const Refusal& refusal) {
        ctx.db.exec("ROLLBACK TO efeito");
        ctx.db.exec("RELEASE efeito");
        result = u"Erro ao executar o pacote "_s + name + u": "_s + refusal.message;
    }
    SqlStatement done = ctx.db.prepare("UPDATE pacote SET executado = ?1, resultado = ?2 WHERE nome = ?3");
    done.bind(1, nowText()).bind(2, result).bind(3, name);
    done.step();
    exitPoint("packet-written");
    transaction.commit();
    exitPoint("packet-committed");
    return answer::lines({result});
}

} // namespace demo
