#pragma once

#include "server/Answer.h"
#include "server/Context.h"

namespace demo {

// GerarRelatorio.php: chooses the report by RelCodigo (1 requests by month,
// 2 member lists, 3 operator cards, 4 credit cards) or TserCodigo (15 and 16
// member statements, 17 merchant statement, 19 synthetic report and payroll,
// 32 receipt, 35 cash report). Throws Refusal for a missing or wrong
// parameter and for a report without rows.
Reply gerarRelatorio(const Context& ctx);

} // namespace demo
