#include "server/Reports.h"

#include "server/BrFormat.h"
#include "server/SqlDb.h"

using namespace Qt::Literals::StringLiterals;

namespace demo {
namespace {

// The database's yyyy-mm-dd and yyyy-mm-dd hh:mm:ss as dd/mm/yyyy and
// dd/mm/yyyy hh:mm:ss; no time zone takes part. Empty stays empty.
QString isoDate(const QString &text)
{
    return text.size() < 10 ? QString() : text.mid(8, 2) + u'/' + text.mid(5, 2) + u'/' + text.left(4);
}
QString isoDateTime(const QString &text)
{
    return text.size() < 19 ? QString() : isoDate(text) + u' ' + text.mid(11, 8);
}
QString isoMonth(const QString &text) { return text.mid(5, 2) + u'/' + text.left(4); }

// Text of a whole number parameter, or -1 when it is not one.
int number(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : -1;
}

int month(const Context &ctx, bool required)
{
    const QString text = ctx.query.trimmed(u"Mes"_s);
    if (text.isEmpty() && !required)
        return 0;
    const int value = number(text);
    if (value < 1 || value > 12)
        throw Refusal{u"Mês inválido: informe o mês de referência, um número de 1 a 12."_s};
    return value;
}

int year(const Context &ctx)
{
    const QString text = ctx.query.trimmed(u"Ano"_s);
    const int value = number(text);
    if (text.size() != 4 || value < 1900 || value > 2999)
        throw Refusal{u"Ano inválido: informe o ano de referência com 4 dígitos."_s};
    return value;
}

QString monthKey(int m, int y) { return br::zeros(y, 4) + u'-' + br::zeros(m, 2); }

int choice(const Context &ctx, const QString &name, int last)
{
    const int value = number(ctx.query.trimmed(name));
    if (value < 0 || value > last)
        throw Refusal{u"Parâmetro "_s + name + u" inválido: informe um valor de 0 a "_s + QString::number(last) +
                      u'.'};
    return value;
}

Reply rowsOrRefusal(int columns, const QList<QStringList> &rows, const QString &emptyMessage)
{
    if (rows.isEmpty())
        throw Refusal{emptyMessage};
    return answer::report(columns, rows);
}

// The three columns every list and the requests report start with.
constexpr const char *kProviderJoin = " JOIN prestadora p ON p.prse_codigo = :prse"
                                      " JOIN pessoa_juridica pe ON pe.peju_codigo = p.peju_codigo";

Reply requestsByMonth(const Context &ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    const int m = month(ctx, false), y = year(ctx);
    QString card;
    if (!ctx.query.trimmed(u"CaopNumero"_s).isEmpty()) {
        card = br::digitsOnly(ctx.query.value(u"CaopNumero"_s));
        if (card.size() != 12)
            throw Refusal{u"Informe o número completo do cartão de operação (12 dígitos)."_s};
    }
    QByteArray sql = "SELECT pe.razao_social, c.razao_social, c.cnpj, s.data, s.soli_numero, s.caop_numero, t.nome,"
                     " s.data_atendimento, s.descricao, s.resposta FROM solicitacao s";
    sql += kProviderJoin;
    sql += " JOIN pessoa_juridica c ON c.peju_codigo = s.peju_codigo"
           " JOIN tipo_servico t ON t.tser_codigo = s.tser_codigo"
           " WHERE s.prse_codigo = :prse AND " QARN_SCOPE("s.peju_codigo")
           " AND substr(s.data, 1, 4) = :year AND (:month = '' OR substr(s.data, 6, 2) = :month)"
           " AND (:card = '' OR s.caop_numero = :card)"
           " ORDER BY substr(s.data, 1, 7), c.razao_social, c.peju_codigo, s.soli_numero";
    SqlStatement s = ctx.db.prepare(sql.constData());
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":year", br::zeros(y, 4));
    s.bind(":month", m ? br::zeros(m, 2) : QString()).bind(":card", card);
    QList<QStringList> rows;
    while (s.step()) {
        rows.append({s.text(0), s.text(1), br::cnpj(s.text(2)), isoMonth(s.text(3)),
                     QString::number(s.integer(4)), isoDate(s.text(3)), br::operatorCard(s.text(5)), s.text(6),
                     isoDate(s.text(7)), s.text(8), s.text(9)});
    }
    const QString period = m ? br::monthYear(m, y) : br::zeros(y, 4);
    return rowsOrRefusal(11, rows, u"Não há solicitações em "_s + period + u'.');
}

Reply memberLists(const Context &ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    const int kind = choice(ctx, u"Tipo"_s, 3);
    const int order = choice(ctx, u"Ordem"_s, 2);
    static const char *const columns[] = {
        // 0 identification
        ", a.asso_sequencial, a.nome, a.cpf, a.ci_numero, a.ci_orgao, '', a.pai, a.mae, a.nascimento,"
        " a.naturalidade, a.nacionalidade",
        // 1 addressing
        ", a.asso_sequencial, a.nome, a.logradouro, a.complemento, a.numero, a.bairro, a.cidade || '/' || a.uf, a.cep,"
        " a.fones, a.email",
        // 2 financial
        ", a.asso_sequencial, a.nome, a.inscricao, a.adesao, a.recisao, a.limite_mensal, a.limite_total,"
        " a.parcelamento",
        // 3 workplace
        ", a.asso_sequencial, a.nome, a.lotacao, a.cargo, a.funcao, a.matricula",
    };
    static const char *const orders[] = {"a.asso_sequencial", "a.nome, a.asso_sequencial",
                                         "a.inscricao, a.asso_sequencial"};
    QByteArray sql = "SELECT pe.razao_social, p.prse_codigo, c.razao_social, c.cnpj";
    sql += columns[kind];
    sql += " FROM associado a";
    sql += kProviderJoin;
    sql += " JOIN pessoa_juridica c ON c.peju_codigo = a.peju_codigo"
           " WHERE a.prse_codigo = :prse AND " QARN_SCOPE("a.peju_codigo") " ORDER BY c.razao_social, c.peju_codigo, ";
    sql += orders[order];
    SqlStatement s = ctx.db.prepare(sql.constData());
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju);
    const QString issued = br::dateTime(ctx.issued);
    QList<QStringList> rows;
    int width = 0;
    while (s.step()) {
        QStringList row{s.text(0), s.text(1), s.text(2), br::cnpj(s.text(3)), issued,
                        br::zeros(s.integer(4), 5), s.text(5)};
        switch (kind) {
        case 0:
            row << br::cpf(s.text(6)) << s.text(7) << s.text(8) << s.text(9) << s.text(10) << s.text(11)
                << isoDate(s.text(12)) << s.text(13) << s.text(14);
            break;
        case 1:
            row << s.text(6) << s.text(7) << s.text(8) << s.text(9) << s.text(10) << s.text(11) << s.text(12)
                << s.text(13);
            break;
        case 2:
            row << s.text(6) << isoDate(s.text(7)) << isoDate(s.text(8)) << br::money(s.integer(9))
                << br::money(s.integer(10)) << QString::number(s.integer(11));
            break;
        default:
            row << s.text(6) << s.text(7) << s.text(8) << s.text(9);
            break;
        }
        width = int(row.size());
        rows.append(row);
    }
    static const int widths[] = {16, 15, 13, 11};
    Q_ASSERT(rows.isEmpty() || width == widths[kind]);
    return rowsOrRefusal(widths[kind], rows, u"Não há associados cadastrados."_s);
}

Reply operatorCards(const Context &ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    const int status = choice(ctx, u"Tipo"_s, 2);
    QByteArray sql = "SELECT pe.razao_social, p.prse_codigo, e.razao_social, e.cnpj, o.caop_numero, o.data_bloqueio,"
                     " o.resp_cpf, o.resp_nome, o.resp_setor FROM cartao_operacao o";
    sql += kProviderJoin;
    sql += " JOIN pessoa_juridica e ON e.peju_codigo = o.peju_codigo"
           " WHERE o.prse_codigo = :prse AND " QARN_SCOPE("o.peju_codigo")
           " AND (:status = 2 OR o.situacao = :status)"
           " ORDER BY e.tipo <> 'P', e.razao_social, e.peju_codigo, o.caop_numero";
    SqlStatement s = ctx.db.prepare(sql.constData());
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":status", qint64(status));
    const QString issued = br::dateTime(ctx.issued);
    QList<QStringList> rows;
    while (s.step()) {
        rows.append({s.text(0), s.text(1), s.text(2), br::cnpj(s.text(3)), issued, br::operatorCard(s.text(4)),
                     isoDate(s.text(5)), br::cpf(s.text(6)), s.text(7), s.text(8)});
    }
    return rowsOrRefusal(10, rows, u"Não há cartões de operação na situação pedida."_s);
}

Reply creditCards(const Context &ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    const int status = choice(ctx, u"Tipo"_s, 2);
    const int order = choice(ctx, u"Ordem"_s, 3);
    // A member's cards stay together in every order but the card number's.
    static const char *const orders[] = {"a.asso_sequencial, k.cacr_numero", "a.nome, a.asso_sequencial, k.cacr_numero",
                                         "a.inscricao, a.asso_sequencial, k.cacr_numero", "k.cacr_numero"};
    QByteArray sql = "SELECT pe.razao_social, p.prse_codigo, c.razao_social, c.cnpj, k.cacr_numero, k.data_bloqueio,"
                     " a.cpf, a.nome, a.lotacao, a.asso_sequencial, a.inscricao FROM cartao_credito k"
                     " JOIN associado a ON a.prse_codigo = k.prse_codigo AND a.asso_sequencial = k.asso_sequencial";
    sql += kProviderJoin;
    sql += " JOIN pessoa_juridica c ON c.peju_codigo = a.peju_codigo"
           " WHERE k.prse_codigo = :prse AND " QARN_SCOPE("a.peju_codigo")
           " AND (:status = 2 OR k.situacao = :status) ORDER BY c.razao_social, c.peju_codigo, ";
    sql += orders[order];
    SqlStatement s = ctx.db.prepare(sql.constData());
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":status", qint64(status));
    const QString issued = br::dateTime(ctx.issued);
    QList<QStringList> rows;
    while (s.step()) {
        rows.append({s.text(0), s.text(1), s.text(2), br::cnpj(s.text(3)), issued, br::creditCard(s.text(4)),
                     isoDate(s.text(5)), br::cpf(s.text(6)), s.text(7), s.text(8), br::zeros(s.integer(9), 5),
                     s.text(10)});
    }
    return rowsOrRefusal(12, rows, u"Não há cartões de crédito na situação pedida."_s);
}

// Reference months of a statement: the month asked for, or every month from
// it on when later statements are wanted.
struct Months {
    QString first;
    bool later;
};

Months statementMonths(const Context &ctx)
{
    const int m = month(ctx, true), y = year(ctx);
    const QString later = ctx.query.trimmed(u"Posteriores"_s);
    if (later != u"0"_s && later != u"1"_s)
        throw Refusal{u"Parâmetro Posteriores inválido: informe 1 para incluir os meses seguintes, 0 para não."_s};
    return {monthKey(m, y), later == u"1"_s};
}

// 15: every member; 16: one member, whose code AssoSequencial must give.
Reply memberStatement(const Context &ctx, bool oneMember)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    const Months months = statementMonths(ctx);
    if (oneMember && ctx.query.trimmed(u"AssoSequencial"_s).isEmpty())
        throw Refusal{u"Informe o associado do extrato (AssoSequencial)."_s};
    qint64 member = 0;
    if (!ctx.query.trimmed(u"AssoSequencial"_s).isEmpty()) {
        member = number(ctx.query.trimmed(u"AssoSequencial"_s));
        if (member <= 0)
            throw Refusal{u"Parâmetro AssoSequencial inválido: informe o código do associado."_s};
    }
    SqlStatement s = ctx.db.prepare(
        "SELECT c.razao_social, c.cnpj, a.nome, a.cpf, a.limite_total, a.limite_mensal, t.cacr_numero, m.mes_ref,"
        " t.data_hora, t.tran_codigo, m.parcela, t.parcelas, tt.nome, v.nome_fantasia, m.valor,"
        " SUM(m.valor) OVER (PARTITION BY a.asso_sequencial, m.mes_ref)"
        " FROM movimento m JOIN transacao t ON t.tran_codigo = m.tran_codigo"
        " JOIN associado a ON a.prse_codigo = t.prse_codigo AND a.asso_sequencial = t.asso_sequencial"
        " JOIN pessoa_juridica c ON c.peju_codigo = a.peju_codigo"
        " JOIN pessoa_juridica v ON v.peju_codigo = t.peju_codigo_conveniado"
        " JOIN tipo_transacao tt ON tt.ttran_codigo = t.ttran_codigo"
        " WHERE t.prse_codigo = :prse AND " QARN_SCOPE("a.peju_codigo")
        " AND t.estorno_data_hora IS NULL AND (m.mes_ref = :month OR (:later = 1 AND m.mes_ref > :month))"
        " AND (:member = 0 OR a.asso_sequencial = :member)"
        " ORDER BY c.razao_social, c.peju_codigo, a.nome, a.asso_sequencial, m.mes_ref, t.data_hora, t.tran_codigo");
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":month", months.first);
    s.bind(":later", qint64(months.later)).bind(":member", member);
    QList<QStringList> rows;
    while (s.step()) {
        rows.append({s.text(0), br::cnpj(s.text(1)), s.text(2), br::cpf(s.text(3)), br::money(s.integer(4)),
                     br::money(s.integer(5)), br::creditCard(s.text(6)), isoMonth(s.text(7)),
                     isoDateTime(s.text(8)), QString::number(s.integer(9)), QString::number(s.integer(10)),
                     QString::number(s.integer(11)), s.text(12), s.text(13), br::money(s.integer(14)),
                     br::money(s.integer(15))});
    }
    return rowsOrRefusal(16, rows, u"Não há compras no mês de referência informado."_s);
}

Reply merchantStatement(const Context &ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigoCli"_s);
    const Months months = statementMonths(ctx);
    SqlStatement s = ctx.db.prepare(
        "SELECT pe.razao_social, c.razao_social, c.cnpj, v.razao_social, v.cnpj, c.peju_codigo, v.peju_codigo,"
        " m.mes_ref, SUM(m.valor) OVER w, cv.taxa_adm, (SUM(m.valor) OVER w * cv.taxa_adm + 5000) / 10000,"
        " t.data_hora, t.caop_numero, t.tran_codigo, m.parcela, t.parcelas, a.asso_sequencial, a.nome, m.valor"
        " FROM movimento m JOIN transacao t ON t.tran_codigo = m.tran_codigo"
        " JOIN associado a ON a.prse_codigo = t.prse_codigo AND a.asso_sequencial = t.asso_sequencial"
        " JOIN pessoa_juridica c ON c.peju_codigo = a.peju_codigo"
        " JOIN pessoa_juridica v ON v.peju_codigo = t.peju_codigo_conveniado"
        " JOIN convenio cv ON cv.prse_codigo = t.prse_codigo AND cv.peju_codigo_cliente = a.peju_codigo"
        "  AND cv.peju_codigo_conveniado = t.peju_codigo_conveniado"
        " JOIN prestadora p ON p.prse_codigo = t.prse_codigo JOIN pessoa_juridica pe ON pe.peju_codigo = p.peju_codigo"
        " WHERE t.prse_codigo = :prse AND " QARN_SCOPE("a.peju_codigo")
        " AND (:merchant = '' OR v.peju_codigo = :merchant)"
        " AND t.estorno_data_hora IS NULL AND (m.mes_ref = :month OR (:later = 1 AND m.mes_ref > :month))"
        " WINDOW w AS (PARTITION BY c.peju_codigo, v.peju_codigo, m.mes_ref)"
        " ORDER BY c.razao_social, c.peju_codigo, v.razao_social, v.peju_codigo, m.mes_ref, t.data_hora,"
        " t.tran_codigo, m.parcela");
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":month", months.first);
    s.bind(":later", qint64(months.later)).bind(":merchant", ctx.query.trimmed(u"PejuCodigoCon"_s));
    QList<QStringList> rows;
    while (s.step()) {
        const qint64 total = s.integer(8), fee = s.integer(10);
        rows.append({s.text(0), s.text(1), br::cnpj(s.text(2)), s.text(3), br::cnpj(s.text(4)), s.text(5),
                     s.text(6), isoMonth(s.text(7)), br::money(total), br::percent(s.integer(9)), br::money(fee),
                     br::money(total - fee), isoDateTime(s.text(11)), br::operatorCard(s.text(12)),
                     QString::number(s.integer(13)), QString::number(s.integer(14)),
                     QString::number(s.integer(15)), br::zeros(s.integer(16), 5), s.text(17),
                     br::money(s.integer(18))});
    }
    return rowsOrRefusal(20, rows, u"Não há compras nos conveniados no mês de referência informado."_s);
}

Reply synthetic(const Context &ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    const int m = month(ctx, true), y = year(ctx);
    const QDate first(y, m, 1);
    SqlStatement s = ctx.db.prepare(
        "WITH compras AS (SELECT t.asso_sequencial, SUM(m.valor) AS total FROM movimento m"
        "  JOIN transacao t ON t.tran_codigo = m.tran_codigo"
        "  WHERE t.prse_codigo = :prse AND t.estorno_data_hora IS NULL AND m.mes_ref = :month"
        "  GROUP BY t.asso_sequencial)"
        " SELECT pe.razao_social, p.prse_codigo, c.razao_social, c.cnpj, a.cpf, a.matricula, a.inscricao, a.nome,"
        " a.limite_mensal, a.limite_total, COALESCE(k.total, 0), SUM(a.limite_mensal) OVER w,"
        " SUM(a.limite_total) OVER w, SUM(COALESCE(k.total, 0)) OVER w"
        " FROM associado a JOIN pessoa_juridica c ON c.peju_codigo = a.peju_codigo"
        " JOIN prestadora p ON p.prse_codigo = a.prse_codigo JOIN pessoa_juridica pe ON pe.peju_codigo = p.peju_codigo"
        " LEFT JOIN compras k ON k.asso_sequencial = a.asso_sequencial"
        " WHERE a.prse_codigo = :prse AND " QARN_SCOPE("a.peju_codigo")
        " AND a.adesao <= :last AND (a.recisao IS NULL OR a.recisao >= :first)"
        " WINDOW w AS (PARTITION BY a.peju_codigo)"
        " ORDER BY c.razao_social, c.peju_codigo, a.nome, a.asso_sequencial");
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":month", monthKey(m, y));
    s.bind(":first", first.toString(Qt::ISODate)).bind(":last", first.addMonths(1).addDays(-1).toString(Qt::ISODate));
    const QString issued = br::date(ctx.issued.date()), period = br::monthYear(m, y);
    QList<QStringList> rows;
    while (s.step()) {
        rows.append({s.text(0), s.text(1), s.text(2), br::cnpj(s.text(3)), issued, period,
                     br::money(s.integer(11)), br::money(s.integer(12)), br::money(s.integer(13)),
                     br::cpf(s.text(4)), s.text(5), s.text(6), s.text(7), br::money(s.integer(8)),
                     br::money(s.integer(9)), br::money(s.integer(10))});
    }
    return rowsOrRefusal(16, rows, u"Não há associados no mês de referência informado."_s);
}

Reply receipt(const Context &ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, QString());
    const QString text = ctx.query.trimmed(u"TranCodigo"_s);
    const int code = number(text);
    if (code <= 0)
        throw Refusal{u"Informe o número da transação."_s};
    SqlStatement s = ctx.db.prepare(
        "SELECT t.cacr_numero, v.razao_social, v.logradouro, v.numero, v.complemento, v.bairro, v.cidade, v.uf,"
        " v.cep, v.cnpj, t.tran_codigo, t.autenticacao, t.data_hora, t.estorno_data_hora, tt.nome, t.valor, a.nome"
        " FROM transacao t"
        " JOIN associado a ON a.prse_codigo = t.prse_codigo AND a.asso_sequencial = t.asso_sequencial"
        " JOIN pessoa_juridica v ON v.peju_codigo = t.peju_codigo_conveniado"
        " JOIN tipo_transacao tt ON tt.ttran_codigo = t.ttran_codigo"
        " WHERE t.prse_codigo = :prse AND t.tran_codigo = :code AND " QARN_SCOPE("a.peju_codigo"));
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":code", qint64(code));
    if (!s.step())
        throw Refusal{u"Transação "_s + QString::number(code) + u" não encontrada."_s};
    QString street = s.text(2) + u", "_s + s.text(3);
    if (!s.text(4).isEmpty())
        street += u' ' + s.text(4);
    return answer::report(13, {{br::creditCard(s.text(0)), s.text(1), street, s.text(5),
                                s.text(6) + u'/' + s.text(7) + u" - CEP "_s + s.text(8),
                                u"CNPJ: "_s + br::cnpj(s.text(9)), QString::number(s.integer(10)), s.text(11),
                                isoDateTime(s.text(12)), isoDateTime(s.text(13)), s.text(14),
                                br::money(s.integer(15)), s.text(16)}});
}

Reply cash(const Context &ctx)
{
    const QDate day = br::parseDate(ctx.query.trimmed(u"Data"_s));
    if (!day.isValid())
        throw Refusal{u"Data inválida: informe a data do caixa como dd/mm/aaaa."_s};
    const QString card = br::digitsOnly(ctx.query.value(u"CaopNumero"_s));
    if (card.size() != 12)
        throw Refusal{u"Informe o número completo do cartão de operação (12 dígitos)."_s};
    if (card != ctx.op.card)
        throw Refusal{u"O cartão de operação informado não é o do operador identificado."_s};
    SqlStatement s = ctx.db.prepare(
        "SELECT pe.razao_social, v.razao_social, v.cnpj, t.caop_numero, t.data_hora, c.razao_social, c.peju_codigo,"
        " a.asso_sequencial, a.nome, t.parcelas, tt.nome, t.valor, t.estorno_data_hora IS NOT NULL,"
        " SUM(t.valor) OVER w, SUM(CASE WHEN t.estorno_data_hora IS NULL THEN 0 ELSE t.valor END) OVER w,"
        " t.tran_codigo FROM transacao t"
        " JOIN associado a ON a.prse_codigo = t.prse_codigo AND a.asso_sequencial = t.asso_sequencial"
        " JOIN pessoa_juridica c ON c.peju_codigo = a.peju_codigo"
        " JOIN pessoa_juridica v ON v.peju_codigo = t.peju_codigo_conveniado"
        " JOIN tipo_transacao tt ON tt.ttran_codigo = t.ttran_codigo"
        " JOIN prestadora p ON p.prse_codigo = t.prse_codigo JOIN pessoa_juridica pe ON pe.peju_codigo = p.peju_codigo"
        " WHERE t.caop_numero = :card AND t.data_hora >= :day AND t.data_hora < :next"
        " WINDOW w AS (PARTITION BY t.prse_codigo, t.peju_codigo_conveniado)"
        " ORDER BY pe.razao_social, v.razao_social, v.peju_codigo, t.data_hora, t.tran_codigo");
    s.bind(":card", card).bind(":day", day.toString(Qt::ISODate));
    s.bind(":next", day.addDays(1).toString(Qt::ISODate));
    const QString issued = br::dateTime(ctx.issued);
    QList<QStringList> rows;
    while (s.step()) {
        rows.append({s.text(0), s.text(1), br::cnpj(s.text(2)), br::operatorCard(s.text(3)), br::date(day),
                     s.text(4).mid(11, 8), s.text(5), s.text(6), br::zeros(s.integer(7), 5), s.text(8),
                     QString::number(s.integer(9)), s.text(10), br::money(s.integer(11)),
                     s.integer(12) ? u"S"_s : QString(), br::money(s.integer(13)), br::money(s.integer(14)), issued,
                     QString::number(s.integer(15))});
    }
    return rowsOrRefusal(18, rows,
                         u"Não há transações registradas com o cartão de operação "_s + br::operatorCard(card) +
                             u" em "_s + br::date(day) + u'.');
}

} // namespace

Reply gerarRelatorio(const Context &ctx)
{
    if (ctx.query.has(u"RelCodigo"_s)) {
        switch (number(ctx.query.trimmed(u"RelCodigo"_s))) {
        case 1:
            return requestsByMonth(ctx);
        case 2:
            return memberLists(ctx);
        case 3:
            return operatorCards(ctx);
        case 4:
            return creditCards(ctx);
        default:
            throw Refusal{u"Relatório (RelCodigo) "_s + ctx.query.trimmed(u"RelCodigo"_s) + u" não existe."_s};
        }
    }
    if (ctx.query.has(u"TserCodigo"_s)) {
        switch (number(ctx.query.trimmed(u"TserCodigo"_s))) {
        case 15:
        case 16:
            return memberStatement(ctx, number(ctx.query.trimmed(u"TserCodigo"_s)) == 16);
        case 17:
            return merchantStatement(ctx);
        case 19:
            return synthetic(ctx);
        case 32:
            return receipt(ctx);
        case 35:
            return cash(ctx);
        default:
            throw Refusal{u"Relatório (TserCodigo) "_s + ctx.query.trimmed(u"TserCodigo"_s) + u" não existe."_s};
        }
    }
    throw Refusal{u"Informe o relatório desejado (RelCodigo ou TserCodigo)."_s};
}

} // namespace demo
