// "AutorizacaoCreditoAdicional": the authorisations for additional credits that the budget law
// grants, sent in January.

#include "engine/layout.h"
#include "modules/planejamento/creditos_autorizados.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// An authorisation whose law type names no act of the exercise falls back to the first
// budget-law act (scope 3) of the exercise.
const bool registrado = registrarLayout({
    .nome = "AutorizacaoCreditoAdicional",
    .legenda = QStringLiteral("Autorização de Crédito Adicional."),
    .consulta = "SELECT Y.*, COALESCE(" + atoDaAutorizacao("Y.TIPOLEI") +
                ", (SELECT FIRST 1 L.CODIGO FROM PR_LEIATO L WHERE L.ESCOPO_COD = 3"
                "  AND L.ANOINICIAL = CAST(:EXERCICIO AS VARCHAR(4))"
                "  AND COALESCE(L.EXCLUIDO_SIMAM, 'N') <> 'S' ORDER BY L.CODIGO)) AS ATO"
                " FROM (SELECT DISTINCT A.TIPOLEI, A.TIPOCREDITO, A.ARTIGO,"
                "  COALESCE(A.AUTPERC, 0) AS AUTPERC, COALESCE(A.BASE_CALCULO, 1) AS BASE_CALCULO,"
                "  " +
                std::string(kJustificativaCredito) +
                " FROM AUTORCAM A WHERE :MES = '01') Y"
                " ORDER BY Y.TIPOLEI, Y.TIPOCREDITO, Y.ARTIGO",
    .campos =
        {
            codigoEntidade(),
            S("nrLeiAto", 7, "ATO"),
            codigoEntidade("idPessoaAutorizada"),
            S("tpCreditoAdicional", 2, "TIPOCREDITO"),
            S("nrArtigo", 20, "ARTIGO"),
            Bruto("tpAutorizacao", fixo("9")),
            S("tpBaseCalculo", 2, "BASE_CALCULO"),
            V("vlPercentual", 16, "AUTPERC"),
            Bruto("dsJustificativa", semQuebras("JUSTIFICATIVA")),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
