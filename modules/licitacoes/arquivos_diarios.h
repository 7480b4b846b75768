#pragma once
// The court's daily tender files ("SIM-AM - MOVIMENTO DIÁRIO"): the numbers of the tenders,
// their notices and their complementary data, for the tenders noticed in a range of days or
// marked for the month of its first day.

#include "engine/layout.h"

#include <string_view>
#include <vector>

namespace kavro::licitacoes {

// The range of days of a daily run.
struct Periodo {
    db::Date inicio, fim;
};

// "NumeroLicitacao", "Licitacao" and "DadosComplementaresLicitacao", in the order they are
// written, for the tenders of the run's entity noticed in 'periodo' or marked for the run month
// (the month of its first day).
std::vector<engine::Layout> arquivosDiarios(const Periodo& periodo);
// Whether 'nome' is one of them.
bool arquivoDiario(std::string_view nome);

// The administrative process split at its first "/": the number and the year; without "/",
// the whole text and the exercise.
std::string numeroProcesso(std::string_view processo);
std::string anoProcesso(std::string_view processo, std::string_view exercicio);

} // namespace kavro::licitacoes
