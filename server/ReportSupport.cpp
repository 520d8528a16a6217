/*
 * Holds the parameter checks and date formats shared by the reports, plus the empty-report rule.
 * Each check reads one trimmed query parameter through number() and throws Refusal when it is out
 * of range. rowsOrRefusal then decides whether an empty report is refused or answered with no
 * rows.
 */
#include "server/ReportSupport.h"

#include "server/BrFormat.h"
#include "server/SqlDb.h"

using namespace Qt::Literals::StringLiterals;

namespace demo::report {

QString isoDate(const QString& text)
{
    // Reorders the fixed positions of an ISO date: "2026-12-15" gives "15/12/2026".
    return text.size() < 10 ? QString() : text.mid(8, 2) + u'/' + text.mid(5, 2) + u'/' + text.left(4);
}
QString isoDateTime(const QString& text)
{
    // Needs the full 19 characters, so a bare date without a time gives an empty text.
    return text.size() < 19 ? QString() : isoDate(text) + u' ' + text.mid(11, 8);
}
QString isoMonth(const QString& text)
{
    return text.mid(5, 2) + u'/' + text.left(4);
}

int number(const QString& text)
{
    bool ok = false;
    // A failed conversion and the text "-1" both give -1, and every caller treats that as out of
    // range.
    const int value = text.toInt(&ok);
    return ok ? value : -1;
}

int month(const Context& ctx, bool required)
{
    const QString text = ctx.query.trimmed(u"Mes"_s);
    if (text.isEmpty() && !required)
        return 0;
    const int value = number(text);
    if (value < 1 || value > 12)
        throw Refusal{u"Mês inválido: informe o mês de referência, um número de 1 a 12."_s};
    return value;
}

int year(const Context& ctx)
{
    const QString text = ctx.query.trimmed(u"Ano"_s);
    const int value = number(text);
    // The length test comes first, so "+202" has four characters yet is refused because it reads
    // as 202.
    if (text.size() != 4 || value < 1900 || value > 2999)
        throw Refusal{u"Ano inválido: informe o ano de referência com 4 dígitos."_s};
    return value;
}

QString monthKey(int m, int y)
{
    return br::zeros(y, 4) + u'-' + br::zeros(m, 2);
}

int choice(const Context& ctx, const QString& name, int last)
{
    const int value = number(ctx.query.trimmed(name));
    if (value < 0 || value > last)
        throw Refusal{u"Parâmetro "_s + name + u" inválido: informe um valor de 0 a "_s +
                      QString::number(last) + u'.'};
    return value;
}

Reply rowsOrRefusal(const Context& ctx, answer::ReportBody&& rows, const QString& emptyMessage)
{
    if (rows.isEmpty()) {
        SqlStatement s = ctx.db.prepare("SELECT COUNT(*) FROM empresa_cliente WHERE prse_codigo = :prse");
        s.bind(":prse", ctx.op.prse);
        // A failed count also refuses. Only a provider with no client company gets its empty rows
        // passed on to finish().
        if (!s.step() || s.integer(0) > 0)
            throw Refusal{emptyMessage};
    }
    return std::move(rows).finish();
}

} // namespace demo::report
