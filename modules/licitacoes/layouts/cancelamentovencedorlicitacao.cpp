// "CancelamentoVencedorLicitacao": cancelled winners; the court's table declares the file always
// sent empty.

#include "engine/layout.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "CancelamentoVencedorLicitacao",
    .legenda = QStringLiteral("Cancelamento Vencedor Licitação"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
