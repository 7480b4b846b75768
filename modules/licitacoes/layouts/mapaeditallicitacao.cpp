// "MapaEditalLicitacao": the price map of each item of the month's tenders: the winning price
// and the highest price quoted.

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"

#include <set>

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The winning quote of the item: classified first, quote confirmed (or without status), and its
// supplier accepted in the tender's last session (or without a participant row there).
constexpr const char* kVencedora =
    " FROM CADPRO P WHERE P.NUMLIC = Z.NUMLIC AND P.ITEMORCPED = Z.ITEM AND P.SUBEM = 1"
    " AND COALESCE(P.STATUS, 'C') = 'C' AND NOT EXISTS (SELECT 1 FROM PROLICS S"
    "  WHERE S.NUMLIC = P.NUMLIC AND S.CODIF = P.CODIF AND COALESCE(S.STATUS, 'A') <> 'A'"
    "  AND S.SESSAO IN (SELECT MAX(SE.SESSAO) FROM CADLIC_SESSAO SE WHERE SE.NUMLIC = P.NUMLIC))"
    " ORDER BY P.CODIF)";
// The highest price: the quote of the last classification with a price.
constexpr const char* kMaior =
    " FROM CADPRO P WHERE P.NUMLIC = Z.NUMLIC AND P.ITEMORCPED = Z.ITEM AND P.SUBEM > 0"
    " AND COALESCE(P.VAUN1, 0) <> 0 ORDER BY P.SUBEM DESC, P.CODIF)";

// Checks the TCEMT_COD of the material's unit, read as MEDIDA. The query reaches it through two
// left joins, from item to material and from material to unit, so an item that lacks either still
// has a row here to be reported.
void MapaEditalLicitacao_MSG(const Registro& r, Achados& achados) {
    // Built once, on the first row checked, and reused for the later ones. The codes are text, so
    // "1" is found and "01" is not.
    static const std::set<std::string> kMedidas = {"1", "2", "3",  "4",  "5",  "6",  "7",
                                                   "8", "9", "10", "11", "12", "13", "999"};
    // An empty code is not in the set either, so a missing unit and an unknown one give the same
    // finding.
    if (!kMedidas.count(r.aparado("MEDIDA")))
        achados.registrar(QStringLiteral("ERRO 891: Tipo de unidade de medida não informado ou "
                                         "não existe na tabela padrão do TCE. "),
                          QStringLiteral("MÓDULO COMPRAS - CADASTRO DE UNIDADE DE MEDIDA \r ") +
                              licitacaoDaLinha(r));
}

// Category, object and price reference are constants, the same on each line. The quantity and the
// prices come from subselects that fall back to 0, so an item without a winning quote is still
// written.
const bool registrado = registrarLayout({
    .nome = "MapaEditalLicitacao",
    .legenda = QStringLiteral("Mapa Edital Licitação"),
    .consulta = Consulta([](const ContextoRemessa& contexto) {
        // Each "(SELECT FIRST 1" opened here is closed by the parenthesis that ends kVencedora or
        // kMaior, and both constants refer to the outer item as Z. Quantity, unit price and total
        // share one filter and one order so that they come from the same quote; on a tie the
        // lowest CODIF wins. The highest price follows the classification, not a maximum: with
        // SUBEM 1 at 10.00, 2 at 12.00 and 3 without a price, it is 12.00.
        return "SELECT DISTINCT " + colunasLicitacao() +
               ", Z.NUMLIC, COALESCE(Z.LOTELIC, '1') AS LOTELIC, Z.ITEM,"
               " COALESCE((SELECT FIRST 1 P.QUAN1" +
               kVencedora + ", 0) AS QTD, U.TCEMT_COD AS MEDIDA," +
               " COALESCE((SELECT FIRST 1 P.VAUN1" + kVencedora +
               ", 0) AS MENOR_UNITARIO,"
               " COALESCE((SELECT FIRST 1 P.VATO1" +
               kVencedora +
               ", 0) AS MENOR_TOTAL,"
               " COALESCE((SELECT FIRST 1 P.VAUN1" +
               kMaior +
               ", 0) AS MAIOR_UNITARIO,"
               " COALESCE((SELECT FIRST 1 P.VATO1" +
               kMaior +
               ", 0) AS MAIOR_TOTAL,"
               " SUBSTRING(X.DISC1 FROM 1 FOR 250) AS DISC1,"
               " SUBSTRING(A.DISCR9 FROM 1 FOR 75) AS DISCR9, A.PRAZOEX"
               " FROM CADPROLIC Z INNER JOIN CADLIC A ON A.NUMLIC = Z.NUMLIC"
               " LEFT JOIN CADEST X ON X.CADPRO = Z.CADPRO"
               " LEFT JOIN CADUNIMEDIDA U ON U.SIGLA = X.UNID1 WHERE " +
               daEntidade() + " AND " + licitacoesDoMes(contexto) + " ORDER BY 2, 5, 1, 6, 8";
    }),
    .campos = {identificacao(), N("nrLote", 9, "LOTELIC"), N("nrItem", 9, "ITEM"),
               Q("qtItem", 14, "QTD"), S("cdUnidadeMedida", 3, "MEDIDA"),
               Q("vlMenorUnitario", 16, "MENOR_UNITARIO"), V("vlMenorTotal", 16, "MENOR_TOTAL"),
               Q("vlMaiorUnitario", 16, "MAIOR_UNITARIO"), V("vlMaiorTotal", 16, "MAIOR_TOTAL"),
               S("cdCategoria", 3, fixo("999")), S("cdObjeto", 9, fixo("99999")),
               S("dsItem", 250, "DISC1"), S("dsCondicaoPagamento", 75, "DISCR9"),
               N("nrPrazoExecucao", 3, "PRAZOEX"), Bruto("tpReferenciaPreco", fixo("2"))},
    .validarLinha = MapaEditalLicitacao_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
