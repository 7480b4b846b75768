// "DesativacaoContaBancaria": the entity's bank accounts closed in the run month.

#include "engine/layout.h"
#include "modules/tesouraria/contas_tesouraria.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Lists the entity's bank accounts whose DATA_ENCERRA falls in the run's year and month, except
// those with BALCO 3114. An account closed on 31 March 2024 appears in the March 2024 run only,
// and one with no closing date matches no run. The COALESCE keeps accounts with a null BALCO,
// which a bare <> would drop.
const bool registrado = registrarLayout({
    .nome = "DesativacaoContaBancaria",
    .legenda = QStringLiteral("Desativa Conta Bancária"),
    .consulta = "SELECT A.CONTA, " + sqlIdentificadorConta("A.CONTA") +
                " AS IDCONTA, A.DATA_ENCERRA FROM DESCON A"
                " INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA WHERE" +
                kDaEntidade + " AND" + kContaBancaria +
                " AND COALESCE(A.BALCO, '') <> '3114'"
                " AND EXTRACT(YEAR FROM A.DATA_ENCERRA) = :EXERCICIO"
                " AND EXTRACT(MONTH FROM A.DATA_ENCERRA) = :NUMERO_MES ORDER BY A.CONTA",
    .campos =
        {
            codigoEntidade(),
            S("nrContaBancaria", 10, "IDCONTA"),
            DTRACO("dtDesativacao", 10, "DATA_ENCERRA"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
