#pragma once
// The court's rules over the plan files. The row and file checks run while their file is
// written; the others are the inconsistency checker's and read the movement tables on their
// own, each logging under its file's name.

#include "engine/layout.h"

namespace kavro::planejamento {

// A yearly action movement: a negative physical goal or resource, an alteration without
// justification.
void MovimentoAcaoAno_MSG(const engine::Registro& r, engine::Achados& achados);
// Opening: the plan actions' values of the exercise against the accounting of 5.1.1
// (PPA approved) in the month; true when they differ.
bool MovimentoAcaoAno_INCONS(engine::Execucao& execucao, engine::AchadosArquivo& achados);
// Final programmes moved in the month that have no indicator; true when one has none.
bool ProgramaXIndicador_MSG_FECHAMENTO(engine::Execucao& execucao, engine::AchadosArquivo& achados);

// The checker's routines; true when they found anything.
bool MedidaEsperadaObjetivoMilenio_MSG5025(engine::Execucao& execucao);
bool MovimentoIndicador_INCONS(engine::Execucao& execucao);
bool MovimentoPrograma_MSG(engine::Execucao& execucao);
bool MovimentoAcao_MSG(engine::Execucao& execucao);

// An amount as the court's messages show it, "###,#0.00": "1.234.567,89", "-0,50".
QString valorMensagem(db::Decimal valor);

} // namespace kavro::planejamento
