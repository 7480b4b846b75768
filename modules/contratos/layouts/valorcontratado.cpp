// "ValorContratado": the value of each contract of the month by its contractor.

#include "engine/layout.h"
#include "modules/contratos/contratos_comum.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "ValorContratado",
    .legenda = QStringLiteral("Valor Contratado"),
    .consulta = std::string("SELECT DISTINCT ") + kColunasContrato +
                ", F.CODTIP, F.INSMF, COALESCE(A.VALCON, 0) AS VALCON" + kContratosDaEntidade +
                " INNER JOIN DESFOR F ON F.CODIF = A.CODIF WHERE" + kContratosDoMes +
                " ORDER BY A.ANO, A.CODIGO",
    .campos = {identificacaoContrato(), contratado(), V("vlContratado", 16, "VALCON")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
