#pragma once
// Amounts in the texts of findings, as the suite's messages show them ("###,##0.00"): thousands
// grouped by ".", two decimals after ",".

#include "shell/db/decimal.h"

#include <QString>

namespace kavro::engine {

// "1.234.567,80", "-0,50", "0,00".
QString valorMensagem(db::Decimal valor);

} // namespace kavro::engine
