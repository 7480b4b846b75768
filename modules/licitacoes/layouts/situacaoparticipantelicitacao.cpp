// "SituacaoParticipanteLicitacao": how each participant of the month's tenders ended: accepted or
// disqualified; in reverse auctions also those that made no bid.

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "SituacaoParticipanteLicitacao",
    .legenda = QStringLiteral("Situação Participante Licitação"),
    .consulta = Consulta([](const ContextoRemessa& contexto) {
        const std::string origem = " FROM CADLIC A INNER JOIN PROLICS E ON E.NUMLIC = A.NUMLIC"
                                   " INNER JOIN DESFOR C ON C.CODIF = E.CODIF WHERE " +
                                   daEntidade() + " AND " + ultimaSessao("E") +
                                   " AND E.STATUS <> 'N'";
        // Reverse auctions are reported by their notice month only, even when marked for
        // another month.
        return "SELECT " + colunasLicitacao() +
               ", A.NUMLIC, C.CODTIP, C.INSMF, A.DTREAL,"
               " CASE WHEN E.STATUS = 'I' THEN '4' ELSE '3' END AS SITUACAO" +
               origem + " AND A.LICIT NOT LIKE '%PREGÃO%' AND " + licitacoesDoMes(contexto) +
               " UNION SELECT A.NUMPRO, A.ANO, A.PROCLIC, A.LICIT, '6' AS MODALI,"
               " A.NUMLIC, C.CODTIP, C.INSMF, A.DTREAL,"
               " CASE WHEN E.HABILITADO = 'N' THEN '4'"
               "  WHEN NOT EXISTS (SELECT 1 FROM CADPRO_PROPOSTA CP WHERE CP.NUMLIC = E.NUMLIC"
               "   AND CP.CODIF = E.CODIF AND CP.SESSAO = E.SESSAO AND CP.STATUS = 'C') THEN '2'"
               "  ELSE '3' END AS SITUACAO" +
               origem + " AND A.LICIT LIKE '%PREGÃO%' AND " + editalNoMes() +
               " ORDER BY 2, 1, 5, 8";
    }),
    .campos = {identificacao(), S("tpDocumento", 2, tipoDocumento()),
               S("nrDocumento", 15, documento()), Bruto("tpSituacao", "SITUACAO"),
               DTRACO("dtRealizacao", 10, "DTREAL")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
