// "PropostaLicitacao": the prices that the accepted participants of the month's tenders quoted
// for each item.

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The quantity is already text when it leaves the query, since sqlQuantidade turns a null or zero
// QUAN1 into '1'; a null unit price becomes 0.
const bool registrado = registrarLayout({
    .nome = "PropostaLicitacao",
    .legenda = QStringLiteral("Proposta Licitação"),
    .consulta = Consulta([](const ContextoRemessa& contexto) {
        // Quotes are tied to the participant by tender and CODIF, and to the item by tender and
        // number; without the tender, item 1 of one tender would meet item 1 of another. The joins
        // are inner, so a participant without a quote gives no line. Positions 8 and 10 of the
        // sort are the item and INSMF.
        return "SELECT DISTINCT " + colunasLicitacao() +
               ", A.NUMLIC, COALESCE(Z.LOTELIC, '1') AS LOTELIC, Z.ITEM, C.CODTIP, C.INSMF, " +
               sqlQuantidade("L.QUAN1") +
               " AS QTD, COALESCE(L.VAUN1, 0) AS VAUN1, A.DTENV, A.DTREAL"
               " FROM CADLIC A INNER JOIN PROLICS B ON B.NUMLIC = A.NUMLIC"
               " INNER JOIN DESFOR C ON C.CODIF = B.CODIF"
               " INNER JOIN CADPRO L ON L.NUMLIC = A.NUMLIC AND L.CODIF = B.CODIF"
               " INNER JOIN CADPROLIC Z ON Z.NUMLIC = A.NUMLIC AND Z.ITEM = L.ITEMORCPED WHERE " +
               daEntidade() + " AND " + ultimaSessao("B") + " AND B.STATUS = 'A' AND " +
               licitacoesDoMes(contexto) + " ORDER BY 2, 1, 5, 8, 10";
    }),
    .campos = {identificacao(), N("nrLote", 9, "LOTELIC"), N("nrItem", 9, "ITEM"),
               S("tpDocumento", 2, tipoDocumento()), S("nrDocumento", 15, documento()),
               Bruto("qtItem", "QTD"), Q("vlUnitario", 16, "VAUN1"),
               DTRACO("dtValidadeProposta", 10, "DTENV"), DTRACO("dtRealizacao", 10, "DTREAL")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
