#pragma once

#include "server/Answer.h"
#include "server/Context.h"

#include <optional>

namespace demo {

// The operator whose card and password digest the cookie header carries
// ("EdtCaopNumeroSenha=" + 15-character card + 32-character digest), when it
// names an active card with that password.
std::optional<Operator> operatorFromCookie(SqlDb& db, const QString& cookieHeader);

// Login scripts: line 0 the login record ("Ok", PrseCodigo, PejuCodigo, the
// profile in 50 characters, the person's name in 50), then the merchant lines
// (first script) or the granted menu item names (second script); "Erro" and a
// message for a wrong card or password.
Reply logarOperador(SqlDb& db, const Query& query, bool permissions);

Reply pesquisarAssociado(const Context& ctx);
Reply recuperarAlteracaoCreditoMensal(const Context& ctx);
Reply recuperarAlteracaoConvenio(const Context& ctx);

} // namespace demo
