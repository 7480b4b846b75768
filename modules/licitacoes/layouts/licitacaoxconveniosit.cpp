// "LicitacaoXConvenioSIT": the agreements of the federal transfer system whose tied resources
// fund the items of the tenders noticed in the month.

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "LicitacaoXConvenioSIT",
    .legenda = QStringLiteral("Licitação X Convênio SIT"),
    .consulta = "SELECT DISTINCT " + colunasLicitacao() + ", A.NUMLIC, F.PR_CODSIT" +
                kConvenioDosItens + " AND COALESCE(TRIM(F.PR_CODSIT), '') <> '' WHERE " +
                daEntidade() + " AND " + editalNoMes() + " ORDER BY 2, 1, 5, 7",
    .campos = {identificacao(), S("cdConvenioSIT", 9, "PR_CODSIT")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
