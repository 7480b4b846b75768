// "LicitacaoXAcao": the tenders' links to the plan's actions; the court's table declares the file
// always sent empty.

#include "engine/layout.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "LicitacaoXAcao",
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
