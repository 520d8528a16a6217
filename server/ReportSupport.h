#pragma once

#include "server/Answer.h"
#include "server/Context.h"

#include <QList>
#include <QString>
#include <QStringList>

// Parameter checks and cell formats shared by the reports of GerarRelatorio.
// The checks throw Refusal with a message the operator can act on.
namespace demo::report {

// The database's yyyy-mm-dd and yyyy-mm-dd hh:mm:ss as dd/mm/yyyy and
// dd/mm/yyyy hh:mm:ss; no time zone takes part. Empty stays empty.
QString isoDate(const QString& text);
QString isoDateTime(const QString& text);
QString isoMonth(const QString& text); // yyyy-mm -> mm/yyyy

// Text of a whole number parameter, or -1 when it is not one.
int number(const QString& text);
// Mes, 1 to 12; 0 for an empty month when it is not required.
int month(const Context& ctx, bool required);
// Ano, four digits.
int year(const Context& ctx);
QString monthKey(int month, int year); // yyyy-mm
// A parameter that picks one of 0 to last.
int choice(const Context& ctx, const QString& name, int last);
// The report answer, or a refusal with emptyMessage when there is no row.
// A provider that has no client company yet has nothing to report: its
// empty reports are answered "Ok" with no rows instead.
Reply rowsOrRefusal(const Context& ctx, answer::ReportBody&& rows, const QString& emptyMessage);

// Joins the operator's provider (p) and its legal entity (pe).
inline constexpr const char* kProviderJoin = " JOIN prestadora p ON p.prse_codigo = :prse"
                                             " JOIN pessoa_juridica pe ON pe.peju_codigo = p.peju_codigo";

// The reports, each refusing what it cannot answer.
Reply requestsByMonth(const Context& ctx);                 // RelCodigo 1
Reply memberLists(const Context& ctx);                     // RelCodigo 2
Reply operatorCards(const Context& ctx);                   // RelCodigo 3
Reply creditCards(const Context& ctx);                     // RelCodigo 4
Reply memberStatement(const Context& ctx, bool oneMember); // TserCodigo 15, 16
Reply merchantStatement(const Context& ctx);               // TserCodigo 17
Reply synthetic(const Context& ctx);                       // TserCodigo 19
Reply receipt(const Context& ctx);                         // TserCodigo 32
Reply cash(const Context& ctx);                            // TserCodigo 35

} // namespace demo::report
