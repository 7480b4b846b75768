// "ReversaoDesativacaoContaBancaria": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::tesouraria {
namespace {

const bool registrado = engine::registrarLayout({
    .nome = "ReversaoDesativacaoContaBancaria",
    .legenda = QStringLiteral("Reversão Desativação Conta Bancária"),
    .sempreVazio = true,
});

} // namespace
} // namespace kavro::tesouraria
