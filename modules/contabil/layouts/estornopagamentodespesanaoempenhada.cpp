// "EstornoPagamentoDespesaNaoEmpenhada": the suite keeps no expense made without commitment, so the
// court's table declares the file always empty.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "EstornoPagamentoDespesaNaoEmpenhada",
    .legenda = QStringLiteral("Estorno Pagamento Despesa Não Empenhada"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
