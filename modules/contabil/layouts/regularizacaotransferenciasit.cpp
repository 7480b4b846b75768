// "RegularizacaoTransferenciaSIT": the suite keeps no regularisation of the transfer system's
// identifiers; the court receives the file always empty.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "RegularizacaoTransferenciaSIT",
    .legenda = QStringLiteral("Regularização Transferência SIT"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
