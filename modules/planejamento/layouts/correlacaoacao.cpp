// "CorrelacaoAcao": each correlated plan action with the action it corresponds to (itself) in
// the guidelines or in its other plan.

#include "modules/planejamento/atos_ppa.h"
#include "modules/planejamento/correlacoes_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

const bool registrado = registrarLayout({
    .nome = "CorrelacaoAcao",
    .legenda = QStringLiteral("Correlação das Ações."),
    .consulta = "SELECT DISTINCT X.ORDEM, X.CODACAO, X.LEI, X.LEI_CORRELACIONADA,"
                " X.TABELA_CORRELACIONADA FROM " +
                acoesCorrelacionadas() + " X ORDER BY X.ORDEM, X.CODACAO, X.LEI",
    .campos = {codigoEntidade(), N("cdAcao", 4, "CODACAO"), S("nrLeiAto", 7, ato({.lei = "LEI"})),
               N("cdAcaoCorrelacionada", 4, "CODACAO"),
               S("nrLeiAtoCorrelacionada", 7,
                 ato({.lei = "LEI_CORRELACIONADA", .colunaTag = "TABELA_CORRELACIONADA"}))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
