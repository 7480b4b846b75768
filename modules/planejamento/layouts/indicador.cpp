// "Indicador": the indicators (goals) of the plan's programmes, written every month.

#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

const bool registrado = registrarLayout({
    .nome = "Indicador",
    .legenda = QStringLiteral("Indicadores."),
    .consulta = "SELECT M.CODMETA, M.CODLEI FROM PPA_METAS M"
                " INNER JOIN PPA_CADASTRO C ON C.CODLEI = M.CODLEI"
                " WHERE C.MODULO = 'PPA' ORDER BY M.CODMETA",
    .campos = {codigoEntidade(), S("cdIndicador", 4, "CODMETA"),
               S("nrLeiAto", 7, ato({.lei = "CODLEI"}))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
