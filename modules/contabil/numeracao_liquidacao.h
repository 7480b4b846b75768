#pragma once
// Where a settlement's chronological number comes from. The updater's item "Liquidação"
// numbers the settlements of budget commitments and of unprocessed carried-over ones, month by
// month; the settlements of processed carried-over commitments are numbered in the
// carried-over settlement window, copied from the previous exercise or typed.

#include "engine/campo.h"

#include <QString>

#include <string>

namespace kavro::contabil {

inline constexpr const char* kJanelaLiquidacaoRAP = "Módulo Contábil >> Liquid. de RAP";

// A select column, 'S' for a settlement that the window numbers: one of a processed carried-over
// commitment, or one dated before the exercise (the updater numbers only the exercise's).
// `D` is its commitment's allocation, already restricted to budget or carried-over ones;
// 'liquidacao' the settlement's alias.
std::string numeradaNaJanela(const char* liquidacao);

// The origin of the settlement number of each row: 'colunaJanela' holds numeradaNaJanela(),
// 'colunaMes' the settlement's month when it may be another month's (empty: the run's).
engine::OrigemPorLinha origemLiquidacao(std::string colunaJanela, std::string colunaMes = {});

// A settlement row as the clerk finds it in the suite: "EMPENHO Nº 10 LIQUIDAÇÃO Nº 2" (the
// row's `NEMPG` and `NUMSUB`).
QString identificacaoLiquidacao(const engine::Registro& r);

} // namespace kavro::contabil
