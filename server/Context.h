#pragma once

#include "server/Query.h"

#include <QDateTime>
#include <QString>

namespace demo {

class SqlDb;

// A request the server turns down: the message goes to the operator on line 1
// of an "Erro" answer.
struct Refusal {
    QString message;
};

// The operator a request's cookie (or a login) identified.
struct Operator {
    QString card;    // 12 digits
    QString prse;    // provider code, 3 characters
    QString peju;    // the card's legal entity, 5 characters
    QString profile; // profile name
    QString person;  // responsible person's name
    int profileCode = 0;
};

// What every script handler gets.
struct Context {
    SqlDb& db;
    const Operator& op;
    const Query& query;
    QDateTime issued; // stamps "date of issue" cells
};

// Checks that a request names the operator's own provider and legal entity;
// refuses otherwise. The parameter names are the script's.
void requireOwnScope(const Context& ctx, const QString& prseParam, const QString& pejuParam);

// SQL condition (a string literal) that keeps the rows whose client company
// column the operator may see: a card of the provider's own entity sees every
// client company, any other card its own. Uses the parameters :prse and :peju.
#define QARN_SCOPE(column)                                                                                   \
    "(:peju = (SELECT peju_codigo FROM prestadora WHERE prse_codigo = :prse) OR " column " = :peju)"

} // namespace demo
