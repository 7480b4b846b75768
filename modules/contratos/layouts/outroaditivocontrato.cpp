// "OutroAditivoContrato": the additive terms of the month of no kind the court lists (code 99).

#include "engine/layout.h"
#include "modules/contratos/contratos_comum.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "OutroAditivoContrato",
    .legenda = QStringLiteral("Outro Aditivo Contrato"),
    .consulta = Consulta([](const ContextoRemessa&) {
        return "SELECT X.* FROM " + aditivosDoMes() +
               " X WHERE X.CODIGO_ADITIVO = '99' ORDER BY X.DTLAN, X.CODIGO, X.TERMO";
    }),
    .campos = {identificacaoAditivo(), S("tpAditivo", 2, fixo("99")),
               S("tpOperacao", 2, "CODIGO_ADITIVO"), identificacaoContrato(false), contratado(),
               S("dsAditivo", 250, "DESCRICAO")},
    .validarLinha = AditivoContrato_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
