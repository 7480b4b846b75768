// "EstornoExecucaoAntecipadaOperacaoCredito": the suite keeps no early execution of credit
// operations, so none is reversed; the court receives the file always empty.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "EstornoExecucaoAntecipadaOperacaoCredito",
    .legenda = QStringLiteral("Estorno Execução Antecipada Operação Crédito"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
