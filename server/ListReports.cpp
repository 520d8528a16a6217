/*
 * Builds four reports by the same steps. Each begins with requireOwnScope on the PrseCodigo and
 * PejuCodigo parameters and reads its choices from the query. It then assembles one SELECT from
 * fixed literals, kProviderJoin, a QARN_SCOPE filter and chosen column and order fragments, and
 * binds the operator's prse and peju. Each row becomes formatted cells of an answer::ReportBody,
 * whose column count must match the cells appended per row. rowsOrRefusal receives the rows with
 * the text for an empty result. Query text never enters the SQL: choices only index fixed
 * fragments, and values go in as bound parameters.
 */
#include "server/ReportSupport.h"

#include "server/BrFormat.h"
#include "server/SqlDb.h"

using namespace Qt::Literals::StringLiterals;

// The requests report and the lists of members and cards.
namespace demo::report {

Reply requestsByMonth(const Context& ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    // A month of 0 stands for the whole year. It binds an empty :month, which the SQL's (:month =
    // '' OR ...) takes as no filter, and the empty-result message then names only the year.
    const int m = month(ctx, false), y = year(ctx);
    QString card;
    // The card filter applies only when the parameter is given. Its digits must number exactly 12,
    // so a partial number is refused instead of matching nothing.
    if (!ctx.query.trimmed(u"CaopNumero"_s).isEmpty()) {
        card = br::digitsOnly(ctx.query.value(u"CaopNumero"_s));
        if (card.size() != 12)
            throw Refusal{u"Informe o número completo do cartão de operação (12 dígitos)."_s};
    }
    QByteArray sql =
        "SELECT pe.razao_social, c.razao_social, c.cnpj, s.data, s.soli_numero, s.caop_numero, t.nome,"
        " s.data_atendimento, s.descricao, s.resposta FROM solicitacao s";
    sql += kProviderJoin;
    // Months sort by the year-month prefix of s.data. The company code follows its name, so two
    // companies with one name never interleave.
    sql +=
        " JOIN pessoa_juridica c ON c.peju_codigo = s.peju_codigo"
        " JOIN tipo_servico t ON t.tser_codigo = s.tser_codigo"
        " WHERE s.prse_codigo = :prse AND " QARN_SCOPE(
            "s.peju_codigo") " AND substr(s.data, 1, 4) = :year AND (:month = '' OR substr(s.data, 6, 2) = "
                             ":month)"
                             " AND (:card = '' OR s.caop_numero = :card)"
                             " ORDER BY substr(s.data, 1, 7), c.razao_social, c.peju_codigo, s.soli_numero";
    SqlStatement s = ctx.db.prepare(sql.constData());
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":year", br::zeros(y, 4));
    s.bind(":month", m ? br::zeros(m, 2) : QString()).bind(":card", card);
    // Eleven cells per row, matching the append below. s.data fills two of them, once as its month
    // and once as its date.
    answer::ReportBody rows(11);
    while (s.step()) {
        rows.append({s.text(0), s.text(1), br::cnpj(s.text(2)), isoMonth(s.text(3)),
                     QString::number(s.integer(4)), isoDate(s.text(3)), br::operatorCard(s.text(5)),
                     s.text(6), isoDate(s.text(7)), s.text(8), s.text(9)});
    }
    // For example, m = 3 gives br::monthYear(3, y), while m = 0 gives the year as four digits.
    const QString period = m ? br::monthYear(m, y) : br::zeros(y, 4);
    return rowsOrRefusal(ctx, std::move(rows), u"Não há solicitações em "_s + period + u'.');
}

Reply memberLists(const Context& ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    // kind picks one of the four column sets below and order one of the three sort keys. Both
    // index fixed arrays, so they must stay within 0 to 3 and 0 to 2.
    const int kind = choice(ctx, u"Tipo"_s, 3);
    const int order = choice(ctx, u"Ordem"_s, 2);
    // Each set starts with a comma because it follows the four shared columns. Each puts
    // asso_sequencial and nome at result columns 4 and 5, so set-specific columns start at 6. The
    // '' in set 0 keeps an empty cell in its place.
    static const char* const columns[] = {
        // 0 identification
        ", a.asso_sequencial, a.nome, a.cpf, a.ci_numero, a.ci_orgao, '', a.pai, a.mae, a.nascimento,"
        " a.naturalidade, a.nacionalidade",
        // 1 addressing
        ", a.asso_sequencial, a.nome, a.logradouro, a.complemento, a.numero, a.bairro, a.cidade || '/' || "
        "a.uf, a.cep,"
        " a.fones, a.email",
        // 2 financial
        ", a.asso_sequencial, a.nome, a.inscricao, a.adesao, a.recisao, a.limite_mensal, a.limite_total,"
        " a.parcelamento",
        // 3 workplace
        ", a.asso_sequencial, a.nome, a.lotacao, a.cargo, a.funcao, a.matricula",
    };
    static const char* const orders[] = {"a.asso_sequencial", "a.nome, a.asso_sequencial",
                                         "a.inscricao, a.asso_sequencial"};
    QByteArray sql = "SELECT pe.razao_social, p.prse_codigo, c.razao_social, c.cnpj";
    sql += columns[kind];
    sql += " FROM associado a";
    sql += kProviderJoin;
    // Rows group by company, by name then code. The chosen key is appended after the trailing
    // comma.
    sql += " JOIN pessoa_juridica c ON c.peju_codigo = a.peju_codigo"
           " WHERE a.prse_codigo = :prse AND " QARN_SCOPE(
               "a.peju_codigo") " ORDER BY c.razao_social, c.peju_codigo, ";
    sql += orders[order];
    SqlStatement s = ctx.db.prepare(sql.constData());
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju);
    const QString issued = br::dateTime(ctx.issued);
    // Cells per row are the seven shared ones plus the set's own, e.g. 7 + 9 = 16 for
    // identification, 7 + 6 = 13 for financial, 7 + 4 = 11 for workplace.
    static const int widths[] = {16, 15, 13, 11};
    answer::ReportBody rows(widths[kind]);
    while (s.step()) {
        // The issue time is the same in every row, and the member sequence is padded to five
        // digits.
        QStringList row{
            s.text(0), s.text(1), s.text(2), br::cnpj(s.text(3)), issued, br::zeros(s.integer(4), 5),
            s.text(5)};
        // Each case reads the result columns its set added, from 6 on; kind 3 falls to default.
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
        rows.append(row);
    }
    return rowsOrRefusal(ctx, std::move(rows), u"Não há associados cadastrados."_s);
}

Reply operatorCards(const Context& ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    // A status of 2 lists every card, while 0 or 1 must equal o.situacao, per the SQL's (:status =
    // 2 OR ...).
    const int status = choice(ctx, u"Tipo"_s, 2);
    QByteArray sql =
        "SELECT pe.razao_social, p.prse_codigo, e.razao_social, e.cnpj, o.caop_numero, o.data_bloqueio,"
        " o.resp_cpf, o.resp_nome, o.resp_setor FROM cartao_operacao o";
    sql += kProviderJoin;
    // e.tipo <> 'P' is 0 for tipo 'P', so those companies sort before all others.
    sql += " JOIN pessoa_juridica e ON e.peju_codigo = o.peju_codigo"
           " WHERE o.prse_codigo = :prse AND " QARN_SCOPE(
               "o.peju_codigo") " AND (:status = 2 OR o.situacao = :status)"
                                " ORDER BY e.tipo <> 'P', e.razao_social, e.peju_codigo, o.caop_numero";
    SqlStatement s = ctx.db.prepare(sql.constData());
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":status", qint64(status));
    const QString issued = br::dateTime(ctx.issued);
    answer::ReportBody rows(10);
    while (s.step()) {
        rows.append({s.text(0), s.text(1), s.text(2), br::cnpj(s.text(3)), issued,
                     br::operatorCard(s.text(4)), isoDate(s.text(5)), br::cpf(s.text(6)), s.text(7),
                     s.text(8)});
    }
    return rowsOrRefusal(ctx, std::move(rows), u"Não há cartões de operação na situação pedida."_s);
}

Reply creditCards(const Context& ctx)
{
    requireOwnScope(ctx, u"PrseCodigo"_s, u"PejuCodigo"_s);
    const int status = choice(ctx, u"Tipo"_s, 2);
    // order indexes the four keys below, 0 to 3. Every key ends in the card number, so no two rows
    // tie.
    const int order = choice(ctx, u"Ordem"_s, 3);
    // A member's cards stay together in every order but the card number's.
    static const char* const orders[] = {"a.asso_sequencial, k.cacr_numero",
                                         "a.nome, a.asso_sequencial, k.cacr_numero",
                                         "a.inscricao, a.asso_sequencial, k.cacr_numero", "k.cacr_numero"};
    // Cards join their member through prse and sequence. The company, scope filter included, is
    // the member's.
    QByteArray sql =
        "SELECT pe.razao_social, p.prse_codigo, c.razao_social, c.cnpj, k.cacr_numero, k.data_bloqueio,"
        " a.cpf, a.nome, a.lotacao, a.asso_sequencial, a.inscricao FROM cartao_credito k"
        " JOIN associado a ON a.prse_codigo = k.prse_codigo AND a.asso_sequencial = k.asso_sequencial";
    sql += kProviderJoin;
    sql += " JOIN pessoa_juridica c ON c.peju_codigo = a.peju_codigo"
           " WHERE k.prse_codigo = :prse AND " QARN_SCOPE(
               "a.peju_codigo") " AND (:status = 2 OR k.situacao = :status) ORDER BY c.razao_social, "
                                "c.peju_codigo, ";
    sql += orders[order];
    SqlStatement s = ctx.db.prepare(sql.constData());
    s.bind(":prse", ctx.op.prse).bind(":peju", ctx.op.peju).bind(":status", qint64(status));
    const QString issued = br::dateTime(ctx.issued);
    // Twelve cells per row, with the member's padded sequence and inscricao last.
    answer::ReportBody rows(12);
    while (s.step()) {
        rows.append({s.text(0), s.text(1), s.text(2), br::cnpj(s.text(3)), issued, br::creditCard(s.text(4)),
                     isoDate(s.text(5)), br::cpf(s.text(6)), s.text(7), s.text(8), br::zeros(s.integer(9), 5),
                     s.text(10)});
    }
    return rowsOrRefusal(ctx, std::move(rows), u"Não há cartões de crédito na situação pedida."_s);
}
} // namespace demo::report
