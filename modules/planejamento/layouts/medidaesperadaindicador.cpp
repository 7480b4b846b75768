// "MedidaEsperadaIndicador": the measure each indicator expects in each year of its plan.

#include "modules/planejamento/acoes_ppa.h"
#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// January: the indicators of the plan laws; the month an alteration law starts: the
// indicators it includes and the versions it makes. Four lines each, one per plan year.
const bool registrado = registrarLayout({
    .nome = "MedidaEsperadaIndicador",
    .legenda = QStringLiteral("Medida Esperada dos Indicadores."),
    .consulta =
        std::string("SELECT X.CODMETA, X.CODLEI, CAST(X.ANOINI AS INTEGER) + N.PASSO AS ANO,"
                    " COALESCE(CASE N.PASSO WHEN 0 THEN X.ANO1 WHEN 1 THEN X.ANO2"
                    " WHEN 2 THEN X.ANO3 ELSE X.ANO4 END, 0) AS MEDIDA FROM ("
                    " SELECT M.CODMETA, M.CODLEI, C.ANOINI, M.ANO1, M.ANO2, M.ANO3, M.ANO4"
                    "  FROM PPA_METAS M INNER JOIN PPA_CADASTRO C ON C.CODLEI = M.CODLEI"
                    "  WHERE C.MODULO = 'PPA' AND ((:MES = '01'"
                    "   AND COALESCE(M.TIPO_LANC, '') <> 'IN') OR (M.TIPO_LANC = 'IN'"
                    "   AND EXTRACT(MONTH FROM C.DTINIALT) = :NUMERO_MES))"
                    " UNION ALL"
                    " SELECT T.CODMETA, T.CODLEI, C.ANOINI, T.ANO1, T.ANO2, T.ANO3, T.ANO4"
                    "  FROM PPA_METAALT T INNER JOIN PPA_CADASTRO C ON C.CODLEI = T.CODLEI"
                    "  WHERE EXTRACT(MONTH FROM C.DTINIALT) = :NUMERO_MES"
                    ") X CROSS JOIN ") +
        kQuatroAnos + " N ORDER BY X.CODMETA, 3",
    .campos = {codigoEntidade(), S("cdIndicador", 4, "CODMETA"),
               S("nrLeiAto", 7, ato({.lei = "CODLEI"})), N("nrAnoMedida", 4, "ANO"),
               V("vlMedidaEsperada", 14, "MEDIDA")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
