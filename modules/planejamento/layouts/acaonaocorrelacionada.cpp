// "AcaoNaoCorrelacionada": the plan actions that correspond to nothing in the guidelines or
// another plan, in the updater's numbering.

#include "modules/planejamento/atos_ppa.h"
#include "modules/planejamento/correlacoes_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

const bool registrado = registrarLayout({
    .nome = "AcaoNaoCorrelacionada",
    .legenda = QStringLiteral("Ações Não Correlacionadas."),
    .consulta = "SELECT X.* FROM " + acoesNaoCorrelacionadas() +
                " X ORDER BY X.SEQ_ORDCRO_NCORR, X.CODACAO, X.LEI",
    .campos = {codigoEntidade(),
               numerado(N("nrSequencia", 4, "SEQ_ORDCRO_NCORR"),
                        atualizacao("Ação Não Correlacionada")),
               N("cdAcao", 4, "CODACAO"), S("nrLeiAto", 7, ato({.lei = "LEI"})),
               Bruto("tpRegistro", "TIPO"), S("dsNota", 250, fixo("NÃO CORRELACIONADO"))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
