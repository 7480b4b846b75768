#pragma once
// The winners of the month's tenders: the rows the "VencedorLicitacao" file writes, and the
// blocking check of their lot numbers, callable outside a run (the inconsistency checker).

#include "engine/achados.h"
#include "engine/contexto.h"
#include "shell/db/connection.h"

#include <string>
#include <string_view>

namespace kavro::licitacoes {

// The query of the winning items of the run's tenders, one row per item won.
std::string consultaVencedores(const engine::ContextoRemessa& contexto);

// Whether the court accepts the lot as a number: digits only, nothing else.
bool loteNumerico(std::string_view lote);

// `VencedorLicitacao_INCON`: records a finding for every row the file would write whose lot is
// not a number ("12A", " 3"); answers whether there was any.
bool VencedorLicitacao_INCON(db::Transaction& leitura, const engine::ContextoRemessa& contexto,
                             engine::AchadosArquivo& achados);

} // namespace kavro::licitacoes
