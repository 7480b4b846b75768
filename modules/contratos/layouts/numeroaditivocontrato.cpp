// "NumeroAditivoContrato": the numbers of the additive terms made in the month, with their
// contract.

#include "engine/layout.h"
#include "modules/contratos/contratos_comum.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "NumeroAditivoContrato",
    .legenda = QStringLiteral("Número Aditivo Contrato"),
    .consulta = Consulta([](const ContextoRemessa&) {
        return "SELECT DISTINCT X.TERMO, X.ANO_ADITIVO, X.DTLAN, X.CODIGO, X.TIPOATO,"
               " X.CONTRATONUM, X.ANO, X.CGC FROM " +
               aditivosDoMes() + " X ORDER BY X.DTLAN, X.CODIGO, X.TERMO";
    }),
    .campos = {identificacaoAditivo(), identificacaoContrato(false)},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
