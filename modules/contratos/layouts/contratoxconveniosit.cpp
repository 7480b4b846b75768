// "ContratoXConvenioSIT": the month's contracts that are agreements of the federal transfer
// system, by the system's code.

#include "engine/layout.h"
#include "modules/contratos/contratos_comum.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "ContratoXConvenioSIT",
    .legenda = QStringLiteral("Contrato X Convênio SIT"),
    .consulta = std::string("SELECT DISTINCT ") + kColunasContrato + ", B.PR_CODSIT" +
                kContratosDaEntidade +
                " INNER JOIN CADCONV B ON B.NUMERO = A.CODIGO"
                " AND COALESCE(TRIM(B.PR_CODSIT), '') <> '' WHERE" +
                kContratosDoMes + " ORDER BY A.ANO, A.CODIGO, B.PR_CODSIT",
    .campos = {identificacaoContrato(), S("nrConvenioSIT", 9, "PR_CODSIT")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
