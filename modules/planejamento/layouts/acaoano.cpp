// "AcaoAno": each plan action once for every year of its plan, the plan's first year for all
// actions, then the second, and so on.

#include "modules/planejamento/acoes_ppa.h"
#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// The act is the one applied from the plan's first year, whatever the exercise.
const bool registrado = registrarLayout({
    .nome = "AcaoAno",
    .legenda = QStringLiteral("Ações Anuais."),
    .consulta = "SELECT X.CODACAO, X.LEI, X.TABELA, X.ANOINI,"
                " CAST(CAST(X.ANOINI AS INTEGER) + N.PASSO AS VARCHAR(4)) AS ANO FROM"
                " (SELECT DISTINCT ORDEM, CODACAO, LEI, TABELA, ANOINI FROM " +
                acoesDoPlano() + ") X CROSS JOIN " + kQuatroAnos +
                " N ORDER BY N.PASSO, X.ORDEM, X.CODACAO, X.LEI",
    .campos = {codigoEntidade(), N("cdAcao", 4, "CODACAO"),
               S("nrLeiAto", 7, ato({.lei = "LEI", .colunaTag = "TABELA", .colunaAno = "ANOINI"})),
               S("nrAnoAcao", 4, "ANO")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
