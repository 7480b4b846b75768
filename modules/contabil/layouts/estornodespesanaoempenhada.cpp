// "EstornoDespesaNaoEmpenhada": the suite keeps no expense made without commitment, so the court's
// table declares the file always empty.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {

const bool registrado = engine::registrarLayout({
    .nome = "EstornoDespesaNaoEmpenhada",
    .legenda = QStringLiteral("Estorno Despesa Não Empenhada"),
    .sempreVazio = true,
});

} // namespace
} // namespace kavro::contabil
