/*
 * Answers the operator login and the member and merchant lookup scripts from the SQLite data.
 * Credentials come either from the login query or from a cookie. cardDigits reduces the card to 12
 * digits, checkCredentials checks the digest and the card's situacao, and loadOperator reads the
 * Operator record. Each lookup script receives a Context holding that operator and calls
 * requireOwnScope first, which throws Refusal when the query names another prestadora or company.
 * Only then does it run a query bound to the operator's own prse and peju. Results go out as lines
 * through answer::lines, answer::refusal or answer::failure.
 */
#include "server/Scripts.h"

#include "server/BrFormat.h"
#include "server/SqlDb.h"

using namespace Qt::Literals::StringLiterals;

namespace demo {
namespace {

// Returns nullopt when no card row exists, and also when the card's perf_codigo has no perfil row,
// because the query uses an inner join.
std::optional<Operator> loadOperator(SqlDb& db, const QString& digits)
{
    SqlStatement s = db.prepare(
        "SELECT o.prse_codigo, o.peju_codigo, f.nome, o.resp_nome, o.perf_codigo"
        " FROM cartao_operacao o JOIN perfil f ON f.perf_codigo = o.perf_codigo WHERE o.caop_numero = ?1");
    s.bind(1, digits);
    if (!s.step())
        return std::nullopt;
    Operator op;
    op.card = digits;
    op.prse = s.text(0);
    op.peju = s.text(1);
    op.profile = s.text(2);
    op.person = s.text(3);
    op.profileCode = int(s.integer(4));
    return op;
}

// The card's 12 digits as returned by cardDigits, and the 32-character password digest sent by the
// client.
struct Credentials {
    QString digits;
    QString digest;
};

// The card as the client shows it, 000.000.000.000, to its 12 digits.
QString cardDigits(const QString& card)
{
    static const QString pattern = u"ddd.ddd.ddd.ddd"_s;
    if (card.size() != pattern.size())
        return QString();
    for (qsizetype i = 0; i < card.size(); ++i) {
        const bool digit = card.at(i) >= u'0' && card.at(i) <= u'9';
        if ((pattern.at(i) == u'd') != digit || (!digit && card.at(i) != u'.'))
            return QString();
    }
    return br::digitsOnly(card);
}

// Checks card and digest; the reason of a refusal, or nothing when they match
// an active card.
std::optional<QString> checkCredentials(SqlDb& db, const Credentials& c)
{
    // The same message covers an unknown card and a wrong digest, so the answer does not reveal
    // which of the two failed. The digest comparison ignores case.
    SqlStatement s = db.prepare("SELECT senha_md5, situacao FROM cartao_operacao WHERE caop_numero = ?1");
    s.bind(1, c.digits);
    if (!s.step() || s.text(0).compare(c.digest, Qt::CaseInsensitive) != 0)
        return u"Cartão de operação ou senha inválidos."_s;
    // Any situacao other than 1 counts as blocked, and a NULL situacao reads as 0.
    if (s.integer(1) != 1)
        return u"Cartão de operação bloqueado. Procure a administração do sistema."_s;
    return std::nullopt;
}

// GROUP BY gives one line per merchant, so several agreements with the same merchant collapse into
// a single line that shows the lowest fee. The fixed positions hold only while prse, peju and the
// merchant code have their expected widths, because rightJustified pads the fee but never cuts it.
QStringList merchantLines(SqlDb& db, const Operator& op)
{
    SqlStatement s = db.prepare(
        "SELECT v.peju_codigo, MIN(c.taxa_adm), v.cnpj, v.razao_social FROM convenio c"
        " JOIN pessoa_juridica v ON v.peju_codigo = c.peju_codigo_conveniado"
        " WHERE c.prse_codigo = :prse AND " QARN_SCOPE(
            "c.peju_codigo_cliente") " GROUP BY v.peju_codigo ORDER BY v.razao_social, v.peju_codigo");
    // Binding by name throws SqlError when the SQL lacks that parameter, so the text QARN_SCOPE
    // produces must contain :peju.
    s.bind(":prse", op.prse).bind(":peju", op.peju);
    QStringList lines;
    while (s.step()) {
        // 1-3 provider, 4-8 the operator's entity, 9-13 merchant, 14-20 lowest
        // fee in per cent, 21-38 CNPJ, 39-138 name.
        lines << op.prse + op.peju + s.text(0) + br::percent(s.integer(1)).rightJustified(7, u' ') +
                     br::cnpj(s.text(2)) + s.text(3).left(100);
    }
    return lines;
}

QStringList permissionLines(SqlDb& db, const Operator& op)
{
    SqlStatement s = db.prepare("SELECT item FROM permissao WHERE perf_codigo = ?1 ORDER BY ordem");
    s.bind(1, qint64(op.profileCode));
    QStringList lines;
    while (s.step())
        lines << s.text(0);
    return lines;
}

QString requiredParameter(const Query& query, const QString& name)
{
    // The value is trimmed before the check, so a value made only of spaces counts as not given.
    const QString value = query.trimmed(name);
    if (value.isEmpty())
        throw Refusal{u"Parâmetro "_s + name + u" não informado."_s};
    return value;
}

} // namespace

// The comparison is plain text, so "01" does not match "1". An empty pejuParam skips the company
// check and leaves only the prestadora check.
void requireOwnScope(const Context& ctx, const QString& prseParam, const QString& pejuParam)
{
    if (requiredParameter(ctx.query, prseParam) != ctx.op.prse)
        throw Refusal{u"A prestadora informada ("_s + prseParam +
                      u") não é a do cartão de operação identificado."_s};
    if (!pejuParam.isEmpty() && requiredParameter(ctx.query, pejuParam) != ctx.op.peju)
        throw Refusal{u"A empresa informada ("_s + pejuParam +
                      u") não é a do cartão de operação identificado."_s};
}

std::optional<Operator> operatorFromCookie(SqlDb& db, const QString& cookieHeader)
{
    // The header is split on ';' and the first cookie with this name decides the result; any later
    // cookie with the same name is ignored. The value must be exactly 47 characters: the
    // 15-character card followed by the 32-character digest.
    static const QString name = u"EdtCaopNumeroSenha="_s;
    for (const QString& part : cookieHeader.split(u';')) {
        const QString cookie = part.trimmed();
        if (!cookie.startsWith(name))
            continue;
        const QString value = cookie.mid(name.size());
        if (value.size() != 15 + 32)
            return std::nullopt;
        const Credentials c{cardDigits(value.left(15)), value.mid(15)};
        // checkCredentials returns a reason only when it refuses, so a filled optional means the
        // cookie is rejected.
        if (c.digits.isEmpty() || checkCredentials(db, c))
            return std::nullopt;
        return loadOperator(db, c.digits);
    }
    return std::nullopt;
}

Reply logarOperador(SqlDb& db, const Query& query, bool permissions)
{
    // The card is read untrimmed, so surrounding spaces make it fail the 15-character pattern. The
    // digest is trimmed and lower-cased before the checks, which run in order: card format, digest
    // length, then the database.
    const Credentials c{cardDigits(query.value(u"CartaoOperador"_s)), query.trimmed(u"Senha"_s).toLower()};
    if (c.digits.isEmpty())
        return answer::refusal(u"Informe o número completo do cartão de operação (12 dígitos)."_s);
    if (c.digest.size() != 32)
        return answer::refusal(u"Informe a senha do cartão de operação."_s);
    if (const auto reason = checkCredentials(db, c))
        return answer::refusal(*reason);
    const Operator op = *loadOperator(db, c.digits);
    QStringList lines{u"Ok"_s + op.prse + op.peju + br::field(op.profile, 50) + br::field(op.person, 50)};
    lines += permissions ? permissionLines(db, op) : merchantLines(db, op);
    return answer::lines(lines);
}

// The search key comes from the first parameter present, checked in the order Nome, CPF,
// CacrNumero; later ones are ignored. A Nome that is present but blank is refused rather than
// falling through to CPF.
Reply pesquisarAssociado(const Context& ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    const char* base = "SELECT a.asso_sequencial, a.cpf, a.nome FROM associado a"
                       " WHERE a.prse_codigo = :prse AND " QARN_SCOPE("a.peju_codigo");
    QByteArray sql = base;
    QString key;
    if (ctx.query.has(u"Nome"_s)) {
        key = br::fold(ctx.query.trimmed(u"Nome"_s));
        if (key.isEmpty())
            throw Refusal{u"Informe o nome, ou parte do nome, do associado."_s};
        // Backslashes are escaped first, so the backslashes added for % and _ are not doubled. For
        // example, a folded A_B becomes %A\_B%, a substring match in which _ is literal.
        key.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
        key = u'%' + key + u'%';
        sql += " AND a.nome_busca LIKE :key ESCAPE '\\'";
    } else if (ctx.query.has(u"CPF"_s)) {
        key = br::digitsOnly(ctx.query.value(u"CPF"_s));
        // digitsOnly drops punctuation, so a CPF typed as ddd.ddd.ddd-dd still gives 11 digits.
        if (key.size() != 11)
            throw Refusal{u"Informe o CPF completo do associado (11 dígitos)."_s};
        sql += " AND a.cpf = :key";
    } else if (ctx.query.has(u"CacrNumero"_s)) {
        key = br::digitsOnly(ctx.query.value(u"CacrNumero"_s));
        if (key.size() != 16)
            throw Refusal{u"Informe o número completo do cartão de crédito (16 dígitos)."_s};
        sql += " AND a.asso_sequencial IN (SELECT asso_sequencial FROM cartao_credito"
               " WHERE prse_codigo = :prse AND cacr_numero = :key)";
    } else {
        throw Refusal{u"Informe o nome, o CPF ou o número do cartão do associado."_s};
    }
    sql += " ORDER BY a.nome, a.asso_sequencial";
    SqlStatement s = ctx.db.prepare(sql.constData());
    // All three names are bound on every path. This works only because base contains :prse and
    // every branch adds :key; a branch without :key would make bind throw.
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":key", key);
    QStringList lines{u"Ok"_s};
    while (s.step())
        lines << br::zeros(s.integer(0), 5) + br::cpf(s.text(1)) + s.text(2).left(100);
    // A size of 1 means only the "Ok" line was added, so no member matched.
    if (lines.size() == 1)
        throw Refusal{u"Nenhum associado encontrado com os dados informados."_s};
    return answer::lines(lines);
}

Reply recuperarAlteracaoCreditoMensal(const Context& ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    bool ok = false;
    // An empty or non-numeric AssoSequencial fails toLongLong and gets a 400 answer instead of a
    // Refusal. A member outside the operator's scope gets 404.
    const qint64 member = ctx.query.trimmed(u"AssoSequencial"_s).toLongLong(&ok);
    if (!ok)
        return answer::failure(400, u"Parâmetro AssoSequencial inválido."_s);
    SqlStatement s = ctx.db.prepare("SELECT a.inscricao, a.nome, a.cpf FROM associado a"
                                    " WHERE a.prse_codigo = :prse AND a.asso_sequencial = :asso"
                                    " AND " QARN_SCOPE("a.peju_codigo"));
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":asso", member);
    if (!s.step())
        return answer::failure(404, u"Associado não encontrado."_s);
    return answer::lines({s.text(0), s.text(1), br::cpf(s.text(2))});
}

Reply recuperarAlteracaoConvenio(const Context& ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigoCliente"_s);
    // MIN and MAX merge all agreements between this merchant and the clients in scope into one
    // row: the lowest fee, the earliest start and payday, and the highest instalment count.
    SqlStatement s = ctx.db.prepare(
        "SELECT v.peju_codigo, MIN(c.taxa_adm), MIN(c.inicio), MIN(c.dia_pagamento), MAX(c.max_parcelas),"
        " v.logradouro, v.numero, v.complemento, v.bairro, v.cidade, v.uf, v.cep, v.telefone, v.email, "
        "v.ramo,"
        " v.cadastro, v.cnpj, v.razao_social, v.nome_fantasia, v.inscricao_estadual"
        " FROM convenio c JOIN pessoa_juridica v ON v.peju_codigo = c.peju_codigo_conveniado"
        " WHERE c.prse_codigo = :prse AND c.peju_codigo_conveniado = :merchant AND " QARN_SCOPE(
            "c.peju_codigo_cliente") " GROUP BY v.peju_codigo");
    // PejuCodigoConveniado is not checked first, so an empty or unknown code simply produces the
    // 404 answer.
    s.bind(":prse", ctx.op.prse)
        .bind(":peju", ctx.op.peju)
        .bind(":merchant", ctx.query.trimmed(u"PejuCodigoConveniado"_s));
    if (!s.step())
        return answer::failure(404, u"Conveniado não encontrado para a empresa informada."_s);
    const auto isoDay = [](const QString& text) { return br::date(QDate::fromString(text, Qt::ISODate)); };
    // The merchant's record, one field a line; the client reads lines 2 and
    // 33 to 36.
    QStringList f;
    // Fields 21 and 22 are derived from the merchant code. Code 12 gives 12*7%10000 = 84 and
    // 12*131%100000 = 1572, followed by "-X". A non-numeric code converts to 0.
    f << ctx.op.prse << ctx.op.peju << s.text(0)                        // 0-2
      << br::percent(s.integer(1)) << isoDay(s.text(2))                 // 3-4 fee, agreement since
      << QString::number(s.integer(3)) << QString::number(s.integer(4)) // 5-6 payday, max instalments
      << s.text(5) << s.text(6) << s.text(7) << s.text(8)               // 7-10 address
      << s.text(9) << s.text(10) << s.text(11)                          // 11-13 city, state, zip
      << s.text(12) << s.text(13) << s.text(14) << isoDay(s.text(15))   // 14-17 phone, mail, branch, since
      << u"J"_s << u"ATIVO"_s << u"BANCO DO BRASIL"_s                   // 18-20
      << br::zeros(s.text(0).toInt() * 7 % 10000, 4)
      << br::zeros(s.text(0).toInt() * 131 % 100000, 5) + u"-X"_s << QString() << QString() << QString()
      << QString() << QString()                                          // 23-27 reserved
      << QString() << QString() << QString() << QString() << QString()   // 28-32 reserved
      << br::cnpj(s.text(16)) << s.text(17) << s.text(18) << s.text(19); // 33-36
    return answer::lines(f);
}

} // namespace demo
