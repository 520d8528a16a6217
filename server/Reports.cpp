/*
 * Routes the GerarRelatorio request to one report function by its numeric code. RelCodigo is
 * looked at first, so when both parameters are present TserCodigo is ignored. A code that is not a
 * number becomes -1 through number() and reaches the refusal branch.
 */
#include "server/Reports.h"

#include "server/ReportSupport.h"

using namespace Qt::Literals::StringLiterals;

namespace demo {

using namespace report;

Reply gerarRelatorio(const Context& ctx)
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
            throw Refusal{u"Relatório (RelCodigo) "_s + ctx.query.trimmed(u"RelCodigo"_s) +
                          u" não existe."_s};
        }
    }
    if (ctx.query.has(u"TserCodigo"_s)) {
        switch (number(ctx.query.trimmed(u"TserCodigo"_s))) {
        case 15:
        case 16:
            // Codes 15 and 16 share one report, and the flag is true only for 16.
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
            throw Refusal{u"Relatório (TserCodigo) "_s + ctx.query.trimmed(u"TserCodigo"_s) +
                          u" não existe."_s};
        }
    }
    // Reached only when neither parameter is present at all; an empty value still enters its
    // switch above.
    throw Refusal{u"Informe o relatório desejado (RelCodigo ou TserCodigo)."_s};
}

} // namespace demo
