// "DadosComplementaresLicitacao": the tenders' complementary data of the monthly remittance (the
// daily files carry them); the court's table declares the file always sent empty.

#include "engine/layout.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "DadosComplementaresLicitacao",
    .legenda = QStringLiteral("Dados Complementares de Licitações"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
