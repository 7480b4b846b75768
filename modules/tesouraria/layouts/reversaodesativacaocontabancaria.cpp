// "ReversaoDesativacaoContaBancaria": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "ReversaoDesativacaoContaBancaria",
    .legenda = QStringLiteral("Reversão Desativação Conta Bancária"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
