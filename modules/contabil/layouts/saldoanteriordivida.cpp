// "SaldoAnteriorDivida": the debts' balances of the previous exercise. The court's table asks
// for debts that the register never holds, so the file is always empty.

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "SaldoAnteriorDivida",
    .legenda = QStringLiteral("Saldo Anterior Dívida"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
