// "ParticipanteLicitacao": the suppliers taking part in the last session of the month's tenders.

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Sorted by position: year, process number, modality, then INSMF as column 8. A new column before
// it would change the order.
const bool registrado = registrarLayout({
    .nome = "ParticipanteLicitacao",
    .legenda = QStringLiteral("Participante Licitação"),
    .consulta = Consulta([](const ContextoRemessa& contexto) {
        // ultimaSessao("E") leaves out suppliers present only in earlier sessions. The STATUS test
        // also drops a null status, since SQL does not take a comparison with null as true.
        return "SELECT DISTINCT " + colunasLicitacao() +
               ", A.NUMLIC, C.CODTIP, C.INSMF"
               " FROM CADLIC A INNER JOIN PROLICS E ON E.NUMLIC = A.NUMLIC"
               " INNER JOIN DESFOR C ON C.CODIF = E.CODIF WHERE " +
               daEntidade() + " AND " + ultimaSessao("E") + " AND E.STATUS <> 'N' AND " +
               licitacoesDoMes(contexto) + " ORDER BY 2, 1, 5, 8";
    }),
    .campos = {identificacao(), S("tpDocumento", 2, tipoDocumento()),
               S("nrDocumento", 15, documento())},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
