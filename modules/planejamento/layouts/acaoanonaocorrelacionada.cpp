// "AcaoAnoNaoCorrelacionada": the actions not correlated, for the exercise.

#include "modules/planejamento/atos_ppa.h"
#include "modules/planejamento/correlacoes_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// Uses the same rows and order as "AcaoNaoCorrelacionada", but adds nrAnoAcao, which comes from
// the exercise and not from a column of the row. The rows are sorted first by SEQ_ORDCRO_NCORR,
// the column behind nrSequencia, and the action's code and law settle ties.
const bool registrado = registrarLayout({
    .nome = "AcaoAnoNaoCorrelacionada",
    .legenda = QStringLiteral("Ações Anuais Não Correlacionadas."),
    .consulta = "SELECT X.* FROM " + acoesNaoCorrelacionadas() +
                " X ORDER BY X.SEQ_ORDCRO_NCORR, X.CODACAO, X.LEI",
    .campos = {codigoEntidade(),
               numerado(N("nrSequencia", 4, "SEQ_ORDCRO_NCORR"),
                        atualizacao("Ação Não Correlacionada")),
               N("cdAcao", 4, "CODACAO"), S("nrLeiAto", 7, ato({.lei = "LEI"})),
               Bruto("nrAnoAcao", exercicio), Bruto("tpRegistro", "TIPO"),
               S("dsNota", 250, fixo("NÃO CORRELACIONADO"))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
