/*
 * Logs an operator in through two server scripts that share one request shape. loginSuffix appends
 * the card and the password digest to each script name. accepted turns an "Erro" answer into a
 * message for the operator. takeCodes copies the provider code, the legal-entity code and the card
 * sequence from the first line of each accepted answer into the session. The second script is only
 * asked after the first has accepted, and the status-bar panels are filled only after both have.
 */
#include "net/OperatorLogin.h"

#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "net/SiteAccess.h"
#include "util/Messages.h"
#include "util/TextHelpers.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString loginSuffix(const QString& script, const Session& session)
{
    return QueryBuilder(script)
        .add(u"CartaoOperador", session.CaopNumero)
        .add(u"Senha", session.SenhaDigest)
        .toString();
}

// Line 0 "Erro" refuses with the message on line 1. An answer without a line
// 0, or a refusal without its message, is not one the scripts give: the
// operator is told the answer was not understood.
bool accepted(const ResponseLines& lines)
{
    // Checked first so that the refusal branch below can read the message line without going past
    // the end.
    if (lines.isEmpty() || (lines.at(0) == u"Erro" && lines.size() < 2)) {
        msg::information(msg::invalidAnswerText());
        return false;
    }
    if (lines.at(0) == u"Erro") {
        msg::information(lines.at(1));
        return false;
    }
    return true;
}

void takeCodes(Session& session, const QString& record)
{
    session.PrseCodigo = recordField(record, 3, 3);
    session.PejuCodigo = recordField(record, 6, 5);
    // The dots are removed first, so the sequence is positions 9 to 11 of the remaining characters
    // wherever the dots stood; a shorter card gives a shorter or empty sequence.
    session.CaopSequencial = ReplaceText(session.CaopNumero, u"."_s, QString()).mid(8, 3);
}

} // namespace

QString recordField(const QString& record, int from, int length)
{
    // mid is 0-based, hence from - 1: recordField(r, 3, 3) returns r[2], r[3] and r[4].
    return record.mid(from - 1, length);
}

bool LogarOperador(SiteAccess& site, Session& session, const QString& card, const QString& digest,
                   LoginPanels* panels)
{
    session.CaopNumero = card;
    session.SenhaDigest = digest;

    ResponseLines lines;
    if (!site.GetSite(loginSuffix(u"LogarOperador.php"_s, session), lines) || !accepted(lines))
        return false;
    takeCodes(session, lines.at(0));
    session.ListaConveniados = lines.mid(1);

    if (!site.GetSite(loginSuffix(u"LogarOperador2.php"_s, session), lines) || !accepted(lines))
        return false;
    const QString record = lines.at(0);
    takeCodes(session, record);
    session.ListaPermissoes = lines.mid(1);
    if (panels) {
        panels->caopNumero = session.CaopNumero;
        panels->responsavel = recordField(record, 61, 50);
        panels->perfil = recordField(record, 11, 50);
    }
    return true;
}
