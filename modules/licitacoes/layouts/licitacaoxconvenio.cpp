// "LicitacaoXConvenio": the agreements whose tied resources fund the items of the month's
// tenders (agreements without a code in the federal transfer system).

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "LicitacaoXConvenio",
    .legenda = QStringLiteral("Licitação X Convênio"),
    // The month's tenders by month and year, or marked for the month.
    .consulta = Consulta([](const ContextoRemessa& contexto) {
        return "SELECT DISTINCT " + colunasLicitacao() + ", A.NUMLIC, F.SEQ_ORDCRO" +
               kConvenioDosItens + " AND COALESCE(TRIM(F.PR_CODSIT), '') = '' WHERE " +
               daEntidade() + " AND " + licitacoesDoMes(contexto) + " ORDER BY 2, 1, 5, 7";
    }),
    .campos = {identificacao(), N("nrConvenio", 9, "SEQ_ORDCRO")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
