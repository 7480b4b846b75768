// "LicitacaoXAcao": the tenders' links to the plan's actions; the court's table declares the file
// always sent empty.

#include "engine/layout.h"

namespace kavro::licitacoes {
namespace {

const bool registrado = engine::registrarLayout({
    .nome = "LicitacaoXAcao",
    .sempreVazio = true,
});

} // namespace
} // namespace kavro::licitacoes
