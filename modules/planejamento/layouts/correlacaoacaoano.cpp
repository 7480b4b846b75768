// "CorrelacaoAcaoAno": the correlated actions once for every year of their plan.

#include "modules/planejamento/acoes_ppa.h"
#include "modules/planejamento/atos_ppa.h"
#include "modules/planejamento/correlacoes_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// Only the run entity's actions.
const bool registrado = registrarLayout({
    .nome = "CorrelacaoAcaoAno",
    .legenda = QStringLiteral("Correlação das Ações Anuais."),
    .consulta = "SELECT X.CODACAO, X.LEI, X.LEI_CORRELACIONADA, X.TABELA_CORRELACIONADA,"
                " CAST(X.ANOINI AS INTEGER) + N.PASSO AS ANO FROM (SELECT DISTINCT ORDEM,"
                " CODACAO, LEI, LEI_CORRELACIONADA, TABELA_CORRELACIONADA, ANOINI FROM " +
                acoesCorrelacionadas() + ") X CROSS JOIN " + kQuatroAnos +
                " N ORDER BY N.PASSO, X.ORDEM, X.CODACAO, X.LEI",
    .campos = {codigoEntidade(), N("cdAcao", 4, "CODACAO"), S("nrLeiAto", 7, ato({.lei = "LEI"})),
               Bruto("nrAnoAcao", "ANO"), N("cdAcaoCorrelacionada", 4, "CODACAO"),
               S("nrLeiAtoCorrelacionada", 7,
                 ato({.lei = "LEI_CORRELACIONADA", .colunaTag = "TABELA_CORRELACIONADA"})),
               Bruto("nrAnoAcaoCorrelacionada", "ANO")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
