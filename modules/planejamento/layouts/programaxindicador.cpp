// "ProgramaXIndicador": each programme with its indicators.

#include "modules/planejamento/atos_ppa.h"
#include "modules/planejamento/verificacoes_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// In January the indicators of the plan laws; in the month (and exercise) an alteration law
// starts, the indicator versions it made.
const bool registrado = registrarLayout({
    .nome = "ProgramaXIndicador",
    .legenda = QStringLiteral("Programa X Indicador."),
    .verificacao = [](Execucao& e,
                      AchadosArquivo& achados) { ProgramaXIndicador_MSG_FECHAMENTO(e, achados); },
    .consulta = "SELECT X.PROGRAMA, X.LEI_PROGRAMA, X.CODMETA, X.CODLEI FROM ("
                " SELECT 1 AS ORDEM, P.PROGRAMA, P.CODLEI AS LEI_PROGRAMA, M.CODMETA, M.CODLEI"
                "  FROM PPA_METAS M INNER JOIN PPA_PROGRAMA P ON P.CODPROG = M.CODPROG"
                "  INNER JOIN PPA_CADASTRO C ON C.CODLEI = M.CODLEI"
                "  WHERE :MES = '01' AND C.MODULO = 'PPA'"
                " UNION ALL"
                " SELECT 2, P.PROGRAMA, P.CODLEI, T.CODMETA, T.CODLEI FROM PPA_METAALT T"
                "  INNER JOIN PPA_PROGRAMA P ON P.CODPROG = T.CODPROG"
                "  INNER JOIN PPA_CADASTRO C ON C.CODLEI = T.CODLEI"
                "  WHERE EXTRACT(MONTH FROM C.DTINIALT) = :NUMERO_MES"
                "  AND EXTRACT(YEAR FROM C.DTINIALT) = :EXERCICIO"
                ") X ORDER BY X.ORDEM, X.PROGRAMA, X.CODMETA",
    .campos = {codigoEntidade(), N("cdPrograma", 4, "PROGRAMA"),
               S("nrLeiAtoPrograma", 7, ato({.lei = "LEI_PROGRAMA"})),
               S("cdIndicador", 4, "CODMETA"), S("nrLeiAtoIndicador", 7, ato({.lei = "CODLEI"}))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
