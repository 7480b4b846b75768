// "AcaoXPrograma": each plan action with its programme.

#include "modules/planejamento/acoes_ppa.h"
#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// DISTINCT keeps one line per action, law and programme when the plan's rows differ only in
// columns not selected here. ORDEM is selected just for the sorting, since a DISTINCT query sorts
// by selected columns. Both acts are looked up with the row's one TABELA.
const bool registrado = registrarLayout({
    .nome = "AcaoXPrograma",
    .legenda = QStringLiteral("Ações X Programas."),
    .consulta = "SELECT DISTINCT X.ORDEM, X.CODACAO, X.LEI, X.TABELA, X.PROGRAMA, X.LEI_PROGRAMA"
                " FROM " +
                acoesDoPlano() + " X ORDER BY X.ORDEM, X.CODACAO, X.LEI, X.PROGRAMA",
    .campos = {codigoEntidade(), N("cdAcao", 4, "CODACAO"),
               S("nrLeiAtoAcao", 7, ato({.lei = "LEI", .colunaTag = "TABELA"})),
               N("cdPrograma", 4, "PROGRAMA"),
               S("nrLeiAtoPrograma", 7, ato({.lei = "LEI_PROGRAMA", .colunaTag = "TABELA"}))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
