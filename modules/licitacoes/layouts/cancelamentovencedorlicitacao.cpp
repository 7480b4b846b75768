// "CancelamentoVencedorLicitacao": cancelled winners; the court's table declares the file always
// sent empty.

#include "engine/layout.h"

namespace kavro::licitacoes {
namespace {

const bool registrado = engine::registrarLayout({
    .nome = "CancelamentoVencedorLicitacao",
    .legenda = QStringLiteral("Cancelamento Vencedor Licitação"),
    .sempreVazio = true,
});

} // namespace
} // namespace kavro::licitacoes
