/*
 * Builds the statement, synthetic, receipt and cash report answers. Each function first ties the
 * query to the operator, through requireOwnScope or, for cash, the operator's own card. It then
 * runs one SQL query in which window sums repeat the group totals on every row. Each row is turned
 * into a fixed number of formatted cells in an answer::ReportBody, and rowsOrRefusal returns those
 * cells or the given message when there are none. Amounts are cents and fees are hundredths of a
 * per cent until the br helpers format them. Statements and the synthetic report leave reversed
 * transactions out, while the cash report lists them with a flag.
 */
#include "server/ReportSupport.h"

#include "server/BrFormat.h"
#include "server/SqlDb.h"

using namespace Qt::Literals::StringLiterals;

// The monthly statements, the synthetic report, the receipt and the cash report.
namespace demo::report {
namespace {

// Reference months of a statement: the month asked for, or every month from
// it on when later statements are wanted.
struct Months {
    QString first;
    bool later;
};

Months statementMonths(const Context& ctx)
{
    const int m = month(ctx, true), y = year(ctx);
    // Posteriores must be exactly "0" or "1" after trimming; a missing parameter is empty and is
    // refused.
    const QString later = ctx.query.trimmed(u"Posteriores"_s);
    if (later != u"0"_s && later != u"1"_s)
        throw Refusal{
            u"Parâmetro Posteriores inválido: informe 1 para incluir os meses seguintes, 0 para não."_s};
    return {monthKey(m, y), later == u"1"_s};
}

} // namespace

// 15: every member; 16: one member, whose code AssoSequencial must give.
Reply memberStatement(const Context& ctx, bool oneMember)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    const Months months = statementMonths(ctx);
    // Report 16 needs AssoSequencial. Report 15 still narrows to one member when the parameter is
    // given. A member value of 0 makes the SQL match every member.
    if (oneMember && ctx.query.trimmed(u"AssoSequencial"_s).isEmpty())
        throw Refusal{u"Informe o associado do extrato (AssoSequencial)."_s};
    qint64 member = 0;
    if (!ctx.query.trimmed(u"AssoSequencial"_s).isEmpty()) {
        member = number(ctx.query.trimmed(u"AssoSequencial"_s));
        if (member <= 0)
            throw Refusal{u"Parâmetro AssoSequencial inválido: informe o código do associado."_s};
    }
    // The window sum repeats each member's total for the month on every instalment row of that
    // member and month.
    SqlStatement s = ctx.db.prepare(
        "SELECT c.razao_social, c.cnpj, a.nome, a.cpf, a.limite_total, a.limite_mensal, t.cacr_numero, "
        "m.mes_ref,"
        " t.data_hora, t.tran_codigo, m.parcela, t.parcelas, tt.nome, v.nome_fantasia, m.valor,"
        " SUM(m.valor) OVER (PARTITION BY a.asso_sequencial, m.mes_ref)"
        " FROM movimento m JOIN transacao t ON t.tran_codigo = m.tran_codigo"
        " JOIN associado a ON a.prse_codigo = t.prse_codigo AND a.asso_sequencial = t.asso_sequencial"
        " JOIN pessoa_juridica c ON c.peju_codigo = a.peju_codigo"
        " JOIN pessoa_juridica v ON v.peju_codigo = t.peju_codigo_conveniado"
        " JOIN tipo_transacao tt ON tt.ttran_codigo = t.ttran_codigo"
        " WHERE t.prse_codigo = :prse AND " QARN_SCOPE(
            "a.peju_codigo") " AND t.estorno_data_hora IS NULL AND (m.mes_ref = :month OR (:later = 1 AND "
                             "m.mes_ref > :month))"
                             " AND (:member = 0 OR a.asso_sequencial = :member)"
                             " ORDER BY c.razao_social, c.peju_codigo, a.nome, a.asso_sequencial, m.mes_ref, "
                             "t.data_hora, t.tran_codigo");
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":month", months.first);
    s.bind(":later", qint64(months.later)).bind(":member", member);
    // The width of 16 must match the 16 cells appended for each row, so the two must change
    // together.
    answer::ReportBody rows(16);
    while (s.step()) {
        rows.append({s.text(0), br::cnpj(s.text(1)), s.text(2), br::cpf(s.text(3)), br::money(s.integer(4)),
                     br::money(s.integer(5)), br::creditCard(s.text(6)), isoMonth(s.text(7)),
                     isoDateTime(s.text(8)), QString::number(s.integer(9)), QString::number(s.integer(10)),
                     QString::number(s.integer(11)), s.text(12), s.text(13), br::money(s.integer(14)),
                     br::money(s.integer(15))});
    }
    return rowsOrRefusal(ctx, std::move(rows), u"Não há compras no mês de referência informado."_s);
}

Reply merchantStatement(const Context& ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigoCli"_s);
    const Months months = statementMonths(ctx);
    // The fee is computed on the group total with half-up rounding. For a total of 12345 cents at
    // a fee of 250, (12345*250 + 5000)/10000 = 309, so the net amount is 12036. Every row repeats
    // the figures of its client, merchant and month.
    SqlStatement s = ctx.db.prepare(
        "SELECT pe.razao_social, c.razao_social, c.cnpj, v.razao_social, v.cnpj, c.peju_codigo, "
        "v.peju_codigo,"
        " m.mes_ref, SUM(m.valor) OVER w, cv.taxa_adm, (SUM(m.valor) OVER w * cv.taxa_adm + 5000) / 10000,"
        " t.data_hora, t.caop_numero, t.tran_codigo, m.parcela, t.parcelas, a.asso_sequencial, a.nome, "
        "m.valor"
        " FROM movimento m JOIN transacao t ON t.tran_codigo = m.tran_codigo"
        " JOIN associado a ON a.prse_codigo = t.prse_codigo AND a.asso_sequencial = t.asso_sequencial"
        " JOIN pessoa_juridica c ON c.peju_codigo = a.peju_codigo"
        " JOIN pessoa_juridica v ON v.peju_codigo = t.peju_codigo_conveniado"
        " JOIN convenio cv ON cv.prse_codigo = t.prse_codigo AND cv.peju_codigo_cliente = a.peju_codigo"
        "  AND cv.peju_codigo_conveniado = t.peju_codigo_conveniado"
        " JOIN prestadora p ON p.prse_codigo = t.prse_codigo JOIN pessoa_juridica pe ON pe.peju_codigo = "
        "p.peju_codigo"
        " WHERE t.prse_codigo = :prse AND " QARN_SCOPE(
            "a.peju_codigo") " AND (:merchant = '' OR v.peju_codigo = :merchant)"
                             " AND t.estorno_data_hora IS NULL AND (m.mes_ref = :month OR (:later = 1 AND "
                             "m.mes_ref > :month))"
                             " WINDOW w AS (PARTITION BY c.peju_codigo, v.peju_codigo, m.mes_ref)"
                             " ORDER BY c.razao_social, c.peju_codigo, v.razao_social, v.peju_codigo, "
                             "m.mes_ref, t.data_hora,"
                             " t.tran_codigo, m.parcela");
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":month", months.first);
    // An empty PejuCodigoCon satisfies ":merchant = ''", so the report covers every merchant.
    s.bind(":later", qint64(months.later)).bind(":merchant", ctx.query.trimmed(u"PejuCodigoCon"_s));
    answer::ReportBody rows(20);
    while (s.step()) {
        const qint64 total = s.integer(8), fee = s.integer(10);
        rows.append({s.text(0),
                     s.text(1),
                     br::cnpj(s.text(2)),
                     s.text(3),
                     br::cnpj(s.text(4)),
                     s.text(5),
                     s.text(6),
                     isoMonth(s.text(7)),
                     br::money(total),
                     br::percent(s.integer(9)),
                     br::money(fee),
                     br::money(total - fee),
                     isoDateTime(s.text(11)),
                     br::operatorCard(s.text(12)),
                     QString::number(s.integer(13)),
                     QString::number(s.integer(14)),
                     QString::number(s.integer(15)),
                     br::zeros(s.integer(16), 5),
                     s.text(17),
                     br::money(s.integer(18))});
    }
    return rowsOrRefusal(ctx, std::move(rows),
                         u"Não há compras nos conveniados no mês de referência informado."_s);
}

Reply synthetic(const Context& ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    // A member is included if active on any day of the month: joined on or before the last day and
    // not rescinded before the first. For m=2 and y=2024, :first is 2024-02-01 and :last is
    // 2024-02-29. The comparisons rely on ISO text ordering.
    const int m = month(ctx, true), y = year(ctx);
    const QDate first(y, m, 1);
    SqlStatement s = ctx.db.prepare(
        "WITH compras AS (SELECT t.asso_sequencial, SUM(m.valor) AS total FROM movimento m"
        "  JOIN transacao t ON t.tran_codigo = m.tran_codigo"
        "  WHERE t.prse_codigo = :prse AND t.estorno_data_hora IS NULL AND m.mes_ref = :month"
        "  GROUP BY t.asso_sequencial)"
        " SELECT pe.razao_social, p.prse_codigo, c.razao_social, c.cnpj, a.cpf, a.matricula, a.inscricao, "
        "a.nome,"
        " a.limite_mensal, a.limite_total, COALESCE(k.total, 0), SUM(a.limite_mensal) OVER w,"
        " SUM(a.limite_total) OVER w, SUM(COALESCE(k.total, 0)) OVER w"
        " FROM associado a JOIN pessoa_juridica c ON c.peju_codigo = a.peju_codigo"
        " JOIN prestadora p ON p.prse_codigo = a.prse_codigo JOIN pessoa_juridica pe ON pe.peju_codigo = "
        "p.peju_codigo"
        " LEFT JOIN compras k ON k.asso_sequencial = a.asso_sequencial"
        " WHERE a.prse_codigo = :prse AND " QARN_SCOPE(
            "a.peju_codigo") " AND a.adesao <= :last AND (a.recisao IS NULL OR a.recisao >= :first)"
                             " WINDOW w AS (PARTITION BY a.peju_codigo)"
                             " ORDER BY c.razao_social, c.peju_codigo, a.nome, a.asso_sequencial");
    // The compras CTE sums only the asked month. The LEFT JOIN with COALESCE keeps members who
    // made no purchases, with a total of 0.
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":month", monthKey(m, y));
    s.bind(":first", first.toString(Qt::ISODate))
        .bind(":last", first.addMonths(1).addDays(-1).toString(Qt::ISODate));
    const QString issued = br::date(ctx.issued.date()), period = br::monthYear(m, y);
    answer::ReportBody rows(16);
    // The member's cells come in the payroll file's fixed widths (texts to
    // the left, amounts to the right, never cut), so its lines stand under
    // its column heading.
    while (s.step()) {
        // issued and period are the same on every row. Cells 6 to 8 are the totals for the
        // member's company, taken from the window.
        rows.append({s.text(0), s.text(1), s.text(2), br::cnpj(s.text(3)), issued, period,
                     br::money(s.integer(11)), br::money(s.integer(12)), br::money(s.integer(13)),
                     br::cpf(s.text(4)).leftJustified(14), s.text(5).leftJustified(10),
                     s.text(6).leftJustified(10), s.text(7).leftJustified(100),
                     br::money(s.integer(8)).rightJustified(9), br::money(s.integer(9)).rightJustified(9),
                     br::money(s.integer(10)).rightJustified(19)});
    }
    return rowsOrRefusal(ctx, std::move(rows), u"Não há associados no mês de referência informado."_s);
}

Reply receipt(const Context& ctx)
{
    // An empty company parameter checks only the prestadora; the SQL still limits the transaction
    // to the operator's scope.
    requireOwnScope(ctx, u"PrseCodigo"_s, QString());
    const QString text = ctx.query.trimmed(u"TranCodigo"_s);
    const int code = number(text);
    if (code <= 0)
        throw Refusal{u"Informe o número da transação."_s};
    SqlStatement s = ctx.db.prepare(
        "SELECT t.cacr_numero, v.razao_social, v.logradouro, v.numero, v.complemento, v.bairro, v.cidade, "
        "v.uf,"
        " v.cep, v.cnpj, t.tran_codigo, t.autenticacao, t.data_hora, t.estorno_data_hora, tt.nome, t.valor, "
        "a.nome"
        " FROM transacao t"
        " JOIN associado a ON a.prse_codigo = t.prse_codigo AND a.asso_sequencial = t.asso_sequencial"
        " JOIN pessoa_juridica v ON v.peju_codigo = t.peju_codigo_conveniado"
        " JOIN tipo_transacao tt ON tt.ttran_codigo = t.ttran_codigo"
        " WHERE t.prse_codigo = :prse AND t.tran_codigo = :code AND " QARN_SCOPE("a.peju_codigo"));
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":code", qint64(code));
    // A code that is not found yields an empty 13-column body, so it is answered like a report
    // with no rows.
    if (!s.step())
        return rowsOrRefusal(ctx, answer::ReportBody(13),
                             u"Transação "_s + QString::number(code) + u" não encontrada."_s);
    // The street line gives, for example, "RUA DAS FLORES, 120", with " SALA 3" appended only when
    // the complement is not empty.
    QString street = s.text(2) + u", "_s + s.text(3);
    if (!s.text(4).isEmpty())
        street += u' ' + s.text(4);
    return answer::report(
        13, {{br::creditCard(s.text(0)), s.text(1), street, s.text(5),
              s.text(6) + u'/' + s.text(7) + u" - CEP "_s + s.text(8), u"CNPJ: "_s + br::cnpj(s.text(9)),
              QString::number(s.integer(10)), s.text(11), isoDateTime(s.text(12)), isoDateTime(s.text(13)),
              s.text(14), br::money(s.integer(15)), s.text(16)}});
}

Reply cash(const Context& ctx)
{
    // The checks run in order: the date, then the card's length, then whether it is the operator's
    // own card. So only the operator's own cash can be listed.
    const QDate day = br::parseDate(ctx.query.trimmed(u"Data"_s));
    if (!day.isValid())
        throw Refusal{u"Data inválida: informe a data do caixa como dd/mm/aaaa."_s};
    const QString card = br::digitsOnly(ctx.query.value(u"CaopNumero"_s));
    if (card.size() != 12)
        throw Refusal{u"Informe o número completo do cartão de operação (12 dígitos)."_s};
    if (card != ctx.op.card)
        throw Refusal{u"O cartão de operação informado não é o do operador identificado."_s};
    SqlStatement s = ctx.db.prepare(
        "SELECT pe.razao_social, v.razao_social, v.cnpj, t.caop_numero, t.data_hora, c.razao_social, "
        "c.peju_codigo,"
        " a.asso_sequencial, a.nome, t.parcelas, tt.nome, t.valor, t.estorno_data_hora IS NOT NULL,"
        " SUM(t.valor) OVER w, SUM(CASE WHEN t.estorno_data_hora IS NULL THEN 0 ELSE t.valor END) OVER w,"
        " t.tran_codigo FROM transacao t"
        " JOIN associado a ON a.prse_codigo = t.prse_codigo AND a.asso_sequencial = t.asso_sequencial"
        " JOIN pessoa_juridica c ON c.peju_codigo = a.peju_codigo"
        " JOIN pessoa_juridica v ON v.peju_codigo = t.peju_codigo_conveniado"
        " JOIN tipo_transacao tt ON tt.ttran_codigo = t.ttran_codigo"
        " JOIN prestadora p ON p.prse_codigo = t.prse_codigo JOIN pessoa_juridica pe ON pe.peju_codigo = "
        "p.peju_codigo"
        " WHERE t.caop_numero = :card AND t.data_hora >= :day AND t.data_hora < :next"
        " WINDOW w AS (PARTITION BY t.prse_codigo, t.peju_codigo_conveniado)"
        " ORDER BY pe.razao_social, v.razao_social, v.peju_codigo, t.data_hora, t.tran_codigo");
    // The day is bounded as ISO text: "2024-05-10" <= "2024-05-10 14:03:22" < "2024-05-11".
    s.bind(":card", card).bind(":day", day.toString(Qt::ISODate));
    s.bind(":next", day.addDays(1).toString(Qt::ISODate));
    const QString issued = br::dateTime(ctx.issued);
    answer::ReportBody rows(18);
    while (s.step()) {
        // mid(11, 8) takes hh:mm:ss from the date and time. Reversed rows are marked "S". The
        // first window sum includes reversed amounts, and the second sums only those, per
        // prestadora and merchant.
        rows.append({s.text(0), s.text(1), br::cnpj(s.text(2)), br::operatorCard(s.text(3)), br::date(day),
                     s.text(4).mid(11, 8), s.text(5), s.text(6), br::zeros(s.integer(7), 5), s.text(8),
                     QString::number(s.integer(9)), s.text(10), br::money(s.integer(11)),
                     s.integer(12) ? u"S"_s : QString(), br::money(s.integer(13)), br::money(s.integer(14)),
                     issued, QString::number(s.integer(15))});
    }
    return rowsOrRefusal(ctx, std::move(rows),
                         u"Não há transações registradas com o cartão de operação "_s +
                             br::operatorCard(card) + u" em "_s + br::date(day) + u'.');
}

} // namespace demo::report
