// "CancelamentoProgramaXIndicador": the indicators an alteration law takes from their
// programme, in the month (and exercise) the alteration starts.

#include "modules/planejamento/acoes_ppa.h"
#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// Registers a query that starts from the indicator alterations marked 'EX' and joins each to its
// programme and to the law that altered it. Two laws travel on each row: LEI_PROGRAMA is the
// programme's own, while CODLEI is the alteration's, and the latter also supplies the DTINIALT
// that picks the run and fills the cancellation date. Both joins are inner, so an alteration
// without a matching programme or law yields no line. Lines come out by programme, then indicator.
const bool registrado = registrarLayout({
    .nome = "CancelamentoProgramaXIndicador",
    .legenda = QStringLiteral("Cancelamento Programa X Indicador."),
    .consulta = std::string("SELECT P.PROGRAMA, P.CODLEI AS LEI_PROGRAMA, T.CODMETA, T.CODLEI,"
                            " C.DTINIALT, ") +
                kJustificativa +
                " AS JUSTIFICATIVA FROM PPA_METAALT T"
                " INNER JOIN PPA_PROGRAMA P ON P.CODPROG = T.CODPROG"
                " INNER JOIN PPA_CADASTRO C ON C.CODLEI = T.CODLEI"
                " WHERE T.SITUACAO = 'EX' AND EXTRACT(MONTH FROM C.DTINIALT) = :NUMERO_MES"
                " AND EXTRACT(YEAR FROM C.DTINIALT) = :EXERCICIO"
                " ORDER BY P.PROGRAMA, T.CODMETA",
    .campos = {codigoEntidade(), N("cdPrograma", 4, "PROGRAMA"),
               S("nrLeiAtoPrograma", 7, ato({.lei = "LEI_PROGRAMA"})),
               N("cdIndicador", 4, "CODMETA"), S("nrLeiAtoIndicador", 7, ato({.lei = "CODLEI"})),
               DTRACO("dtCancelamento", 10, "DTINIALT"), S("dsJustificativa", 250, "JUSTIFICATIVA"),
               S("nrLeiAtoCancelamento", 7, fixo(""))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
