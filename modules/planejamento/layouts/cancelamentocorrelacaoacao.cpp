// "CancelamentoCorrelacaoAcao": correlated actions an alteration law excludes.

#include "modules/planejamento/atos_ppa.h"
#include "modules/planejamento/correlacoes_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// Registers a layout whose rows come entirely from the subquery built by correlacoesCanceladas(),
// which must therefore expose every column the fields read. Both action codes are read from
// CODACAO, so the two sides of a line differ only by law: LEI on one, LEI_CORRELACIONADA, looked
// up under kTagDiversas, on the other.
const bool registrado = registrarLayout({
    .nome = "CancelamentoCorrelacaoAcao",
    .legenda = QStringLiteral("Cancelamento da Correlação das Ações."),
    .consulta = "SELECT X.* FROM " + correlacoesCanceladas() + " X ORDER BY X.CODACAO",
    .campos = {codigoEntidade(), N("cdAcao", 4, "CODACAO"), S("nrLeiAto", 7, ato({.lei = "LEI"})),
               N("cdAcaoCorrelacionada", 4, "CODACAO"),
               S("nrLeiAtoCorrelacionada", 7,
                 ato({.lei = "LEI_CORRELACIONADA", .tag = kTagDiversas})),
               DTRACO("dtCancelamento", 10, "DTINIALT"),
               S("dsJustificativa", 250, "JUSTIFICATIVA")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
