// "AvaliacaoIndicadorAno": the goal each indicator of the plan reached in the exercise.

#include "modules/planejamento/atos_ppa.h"
#include "modules/planejamento/avaliacao_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// In December, the indicators in force on 31 December (the run's last day) with their index.
constexpr const char* kPelaEvolucao =
    "SELECT M.CODMETA, M.CODLEI, COALESCE(X.INDICEDEZ, 0) AS META"
    " FROM PPA_LISTA_METAS('A', :FIM_MES) L INNER JOIN PPA_METAS M ON M.CODMETA = L.CODMETA"
    " LEFT JOIN PPA_EVOLUCAO_META X ON X.CODMETA = M.CODMETA"
    " AND X.ANO = CAST(:EXERCICIO AS VARCHAR(4))"
    " WHERE :MES = '12' ORDER BY M.CODMETA";

// The indicators with a typed goal: those of the plan laws in December, an included one in
// the month its alteration law starts.
constexpr const char* kDigitadas =
    "SELECT M.CODMETA, M.CODLEI, SUM(U.METAREALIZADA) AS META FROM PPA_METAS M"
    " INNER JOIN PPA_CADASTRO C ON C.CODLEI = M.CODLEI"
    " INNER JOIN PPA_METAS_APURA U ON U.CODMETA = M.CODMETA"
    " WHERE U.METAREALIZADA IS NOT NULL AND C.MODULO = 'PPA'"
    " AND ((:MES = '12' AND COALESCE(M.TIPO_LANC, '') <> 'IN')"
    "  OR (M.TIPO_LANC = 'IN' AND EXTRACT(MONTH FROM C.DTINIALT) = :NUMERO_MES))"
    " GROUP BY M.CODMETA, M.CODLEI ORDER BY M.CODMETA";

const bool registrado = registrarLayout({
    .nome = "AvaliacaoIndicadorAno",
    .legenda = QStringLiteral("Avaliação Anual dos Indicadores."),
    .consulta = Consulta([](const ContextoRemessa& c) -> std::string {
        return avaliaPelaEvolucao(c) ? kPelaEvolucao : kDigitadas;
    }),
    .campos = {codigoEntidade(), S("cdIndicador", 4, "CODMETA"),
               S("nrLeiAto", 7, ato({.lei = "CODLEI", .qualquerAno = true})),
               N("nrAnoAplicacao", 4, exercicio), V("vlMetaRealizada", 14, "META")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
