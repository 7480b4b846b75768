#pragma once
// The court's rules over the asset files. The row and file checks run while their file is
// written; each can also run on its own (the inconsistency checker), logging under its file.

#include "engine/layout.h"
#include "modules/patrimonio/tabelas_tce.h"

namespace kavro::patrimonio {

// Every suite asset type used by some asset whose court detailing code is empty; true when
// one was found. The rows of "Bem" are still written.
bool Bem_MSGDETALHE(engine::Execucao& execucao, engine::AchadosArquivo& achados);
// The grouping table of the data folder, read once per run.
const TabelaAgrupamentoBem& agrupamentoDaExecucao(engine::Execucao& execucao);
// "Bem" before its rows: Bem_MSGDETALHE, and one finding when the grouping table cannot be
// read (the combination of each row then goes unchecked).
void verificarArquivoBem(engine::Execucao& execucao, engine::AchadosArquivo& achados);
// A row of "Bem": an asset without a type, a grouping the court's table does not hold.
void Bem_MSG(const engine::Registro& r, engine::Achados& achados);
void VeiculoEquipamento_MSG(const engine::Registro& r, engine::Achados& achados);
void LocalizacaoImovel_MSG(const engine::Registro& r, engine::Achados& achados);
// The assets' accounts in the opening balance of the journal against the movements of earlier
// years (rules 5075 and 5076), under the file name "SaldoAnteriorBem"; true when they differ.
bool SaldoAnteriorBem_INCONS(engine::Execucao& execucao);

} // namespace kavro::patrimonio
