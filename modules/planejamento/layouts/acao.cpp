// "Acao": the plan's actions with the law of each.

#include "modules/planejamento/acoes_ppa.h"
#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

const bool registrado = registrarLayout({
    .nome = "Acao",
    .legenda = QStringLiteral("Ações."),
    .consulta = "SELECT DISTINCT X.ORDEM, X.CODACAO, X.LEI, X.TABELA FROM " + acoesDoPlano() +
                " X ORDER BY X.ORDEM, X.CODACAO, X.LEI",
    .campos = {codigoEntidade(), N("cdAcao", 4, "CODACAO"),
               S("nrLeiAto", 7, ato({.lei = "LEI", .colunaTag = "TABELA"}))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
