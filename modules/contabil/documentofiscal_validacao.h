#pragma once
// The checks of a settlement document, the same for a document and for its reversal: the
// series a non-payroll document without series must have, and the court's series types.
// Reads TABELA (the source's label), NUMDOC, NEMPG, NUMSUB, EMPENHO_FOLHA, TIPOSERIE, SERIE.

#include "engine/achados.h"
#include "engine/registro.h"

namespace kavro::contabil {

void DocumentoFiscalLiquidacao_MSG(const engine::Registro& r, engine::Achados& achados);

} // namespace kavro::contabil
