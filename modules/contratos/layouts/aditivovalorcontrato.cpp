// "AditivoValorContrato": the additive terms of the month that change the contract's value,
// with the value added and the contract's value after it. A value-and-term additive (code 98)
// is a value addition here.

#include "engine/layout.h"
#include "modules/contratos/contratos_comum.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "AditivoValorContrato",
    .legenda = QStringLiteral("Aditivo Valor Contrato"),
    .consulta = Consulta([](const ContextoRemessa&) {
        return "SELECT X.*, IIF(X.CODIGO_ADITIVO = '98', '2', X.CODIGO_ADITIVO) AS OPERACAO,"
               " COALESCE(X.VALOR, 0) AS VALOR_ADITIVO,"
               " COALESCE(X.VALCON, 0) + COALESCE(X.VALOR, 0) AS VALOR_ATUALIZADO FROM " +
               aditivosDoMes() +
               " X WHERE X.CODIGO_ADITIVO IN ('1', '2', '3', '11', '98')"
               " ORDER BY X.DTLAN, X.CODIGO, X.TERMO";
    }),
    .campos = {identificacaoAditivo(), S("tpAditivo", 2, fixo("4")), S("tpOperacao", 2, "OPERACAO"),
               identificacaoContrato(false), contratado(), V("vlAditivo", 16, "VALOR_ADITIVO"),
               V("vlContratoAtualizado", 16, "VALOR_ATUALIZADO")},
    .validarLinha = AditivoContrato_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
