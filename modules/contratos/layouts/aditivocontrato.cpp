// "AditivoContrato": the additive terms made in the month with their kind. An additive of both
// value and term (code 98) goes out twice: once as a term extension, once as a value addition.

#include "engine/layout.h"
#include "modules/contratos/contratos_comum.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// PARTE 0: the additive as its code says; 1 and 2: the term and the value halves of a '98'.
std::string tipoAditivoDaLinha(const Registro& r) {
    switch (r.inteiro("PARTE")) {
    case 1:
        return "1";
    case 2:
        return "4";
    default:
        return tipoAditivo(r.aparado("CODIGO_ADITIVO"));
    }
}

std::string tipoDaLinha(const Registro& r) {
    switch (r.inteiro("PARTE")) {
    case 1:
        return "5";
    case 2:
        return "2";
    default:
        return tipoDoAditivo(r.aparado("CODIGO_ADITIVO"), r.mensagem("TIPOHIST"));
    }
}

const bool registrado = registrarLayout({
    .nome = "AditivoContrato",
    .legenda = QStringLiteral("Aditivo Contrato"),
    .consulta = Consulta([](const ContextoRemessa&) {
        return "SELECT X.*, 0 AS PARTE FROM " + aditivosDoMes() +
               " X WHERE X.CODIGO_ADITIVO <> '98'"
               " UNION SELECT X.*, P.PARTE FROM " +
               aditivosDoMes() +
               " X CROSS JOIN (SELECT 1 AS PARTE FROM RDB$DATABASE"
               " UNION ALL SELECT 2 FROM RDB$DATABASE) P WHERE X.CODIGO_ADITIVO = '98'"
               // DTLAN, the contract's CODIGO, TERMO, PARTE.
               " ORDER BY 3, 12, 2, 20";
    }),
    .campos = {identificacaoAditivo(), S("tpAditivo", 2, tipoAditivoDaLinha),
               S("tpOperacao", 2, tipoDaLinha), identificacaoContrato(false), contratado(),
               DTRACO("dtAditivo", 10, "DTLAN")},
    .validarLinha = AditivoContrato_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
