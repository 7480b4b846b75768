#pragma once
// What the two yearly evaluation files of the plan share: up to 2014 the clerk typed the
// realised goals in this module's window; from 2015 on the suite keeps the plan's execution
// and its December index.

#include "engine/contexto.h"

namespace kavro::planejamento {

// The first exercise whose evaluation reads the suite's execution index.
inline constexpr int kPrimeiroAnoEvolucao = 2015;

inline bool avaliaPelaEvolucao(const engine::ContextoRemessa& c) {
    return c.exercicio >= kPrimeiroAnoEvolucao;
}

} // namespace kavro::planejamento
