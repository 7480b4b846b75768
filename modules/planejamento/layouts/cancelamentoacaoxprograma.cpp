// "CancelamentoAcaoXPrograma": actions taken from their programme.

#include "modules/planejamento/acoes_ppa.h"
#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// In January the versions of actions that belong to a miscellaneous law (their law is that
// one, which the plan's tag does not find: the act fields stay empty); in the month an
// alteration law starts, the actions it excludes.
const bool registrado = registrarLayout({
    .nome = "CancelamentoAcaoXPrograma",
    .legenda = QStringLiteral("Cancelamento Ação X Programa."),
    .consulta = std::string("SELECT X.* FROM ("
                            " SELECT 1 AS ORDEM, T.CODACAO, A.CODLEI_DIVERSAS AS LEI, P.PROGRAMA,"
                            "  A.CODLEI_DIVERSAS AS LEI_PROGRAMA, C.DTINIALT, ") +
                kJustificativa +
                " AS JUSTIFICATIVA FROM PPA_ACAOALT T"
                "  INNER JOIN PPA_ACOES A ON A.CODACAO = T.CODACAO" +
                kAcaoDaEntidade +
                "  INNER JOIN PPA_PROGRAMA P ON P.CODPROG = T.CODPROG"
                "  INNER JOIN PPA_CADASTRO C ON C.CODLEI = T.CODLEI"
                "  WHERE :MES = '01' AND A.CODLEI_DIVERSAS IS NOT NULL"
                " UNION ALL"
                " SELECT 2, T.CODACAO, T.CODLEI, P.PROGRAMA, P.CODLEI, C.DTINIALT, " +
                kJustificativa +
                " FROM PPA_ACAOALT T"
                "  INNER JOIN PPA_ACOES A ON A.CODACAO = T.CODACAO" +
                kAcaoDaEntidade +
                "  INNER JOIN PPA_PROGRAMA P ON P.CODPROG = T.CODPROG"
                "  INNER JOIN PPA_CADASTRO C ON C.CODLEI = T.CODLEI"
                "  WHERE T.SITUACAO = 'EX' AND EXTRACT(MONTH FROM C.DTINIALT) = :NUMERO_MES"
                ") X ORDER BY X.ORDEM, X.CODACAO",
    .campos = {codigoEntidade(), N("cdAcao", 4, "CODACAO"),
               S("nrLeiAtoAcao", 7, ato({.lei = "LEI"})), N("cdPrograma", 4, "PROGRAMA"),
               S("nrLeiAtoPrograma", 7, ato({.lei = "LEI_PROGRAMA"})),
               DTRACO("dtCancelamento", 10, "DTINIALT"), S("dsJustificativa", 250, "JUSTIFICATIVA"),
               S("nrLeiAtoCancelamento", 7, ato({.lei = "LEI"}))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
