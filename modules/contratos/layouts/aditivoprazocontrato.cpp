// "AditivoPrazoContrato": the additive terms of the month that change the contract's term, with
// the new end date. A value-and-term additive (code 98) is a term extension here.

#include "engine/layout.h"
#include "modules/contratos/contratos_comum.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "AditivoPrazoContrato",
    .legenda = QStringLiteral("Aditivo Prazo Contrato"),
    .consulta = Consulta([](const ContextoRemessa&) {
        return "SELECT X.*, IIF(X.CODIGO_ADITIVO = '98', '5', X.CODIGO_ADITIVO) AS OPERACAO FROM " +
               aditivosDoMes() +
               " X WHERE X.CODIGO_ADITIVO IN ('5', '6', '98') ORDER BY X.DTLAN, X.CODIGO, X.TERMO";
    }),
    .campos = {identificacaoAditivo(), S("tpAditivo", 2, fixo("1")), S("tpOperacao", 2, "OPERACAO"),
               identificacaoContrato(false), contratado(),
               DTRACO("dtNovoTermino", 10, "DATAENCERRAMENTO"), S("dsAditivo", 250, "DESCRICAO")},
    .validarLinha = AditivoContrato_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
