// Funded debt: inflows and updates (`PR_INGRESSOATUALIZACAODIVIDA`), settlements
// (`PR_BAIXADIVIDA`) and the reversals of both, from the month's movements of the
// parcels of the entity's debts.

#include "sequencing/selecoes.h"
#include "sequencing/selecoes_tesouraria.h"

namespace kavro::seq {

namespace {

// The month's movements M of the kinds listed, with the debt DV, the payment split row RP
// of the movement's commitment and parcel, and the treasury line O of its cheque.
#define MOVIMENTOS(TIPOS)                                                                          \
    "FROM DIVIDA_PARCELA_MOV M INNER JOIN DIVIDA_PARCELA PC ON PC.PKDIVPARC = M.PKDIVPARC "        \
    "INNER JOIN DIVIDA DV ON DV.PKDIV = PC.PKDIV INNER JOIN TABEMPRESA Z ON Z.EMPRESA = "          \
    "DV.EMPRESA LEFT JOIN RATEIO_PAGAMENTO RP ON RP.PKEMP = M.PKEMP AND RP.NUMSUB = M.NUMSUB "     \
    "LEFT JOIN DESCON_DETALHE T ON T.CONTA = RP.CONTA AND T.CONTAD = RP.CONTAD "                   \
    "LEFT JOIN ORDCAI O ON O.CHEQORD = RP.CHEQORDR AND O.CONTA = RP.CONTA AND O.CONTAD = "         \
    "RP.CONTAD WHERE Z.CODAUDESP = :ENTIDADE AND M.TIPO_LAN IN (" TIPOS ") AND "                   \
    "EXTRACT(YEAR FROM M.DTLAN) = :EXERCICIO AND EXTRACT(MONTH FROM M.DTLAN) = :NUMERO_MES"
// The month's rows grouped per movement and treasury line.
#define AGRUPADOS(TIPOS, TIPOOPER)                                                                 \
    "FROM (SELECT L.NDIV, L.ANODIV, L.DTLAN, L.BALCO_PER, L.PKDIVMOV, L.REG, L.TIPO_LAN, "         \
    "L.TIPOOPER, L.CAIXA, SUM(L.VALOR) AS VALOR, COUNT(DISTINCT L.PKDIVPARC) AS PARCELAS "         \
    "FROM (SELECT DV.NDIV, DV.ANODIV, M.DTLAN, DV.BALCO_PER, M.PKDIVMOV, COALESCE(O.REG, 0) "      \
    "AS REG, M.TIPO_LAN, CAST(TRIM(" TIPOOPER                                                      \
    ") AS VARCHAR(1)) AS TIPOOPER, CASE WHEN " TES_CAIXA("T") " THEN 1 ELSE 0 END AS CAIXA, "      \
                                                              "M.VALOR, M.PKDIVPARC " MOVIMENTOS(  \
                                                                  TIPOS) ") L GROUP BY 1, 2, 3, "  \
                                                                         "4, 5, 6, 7, 8, 9) G"
// The cash or bank movement number of the treasury line.
#define NUMERO_CAIXA_BANCO                                                                         \
    "COALESCE(CASE WHEN G.CAIXA = 1 THEN (SELECT MIN(X.CODIGO) FROM PR_MOVIMENTODIARIOCAIXA X "    \
    "WHERE X.ORDCAIREG = G.REG AND X.IDPESSOA + 0 = :ENTIDADE) ELSE (SELECT MIN(X.CODIGO) FROM "   \
    "PR_MOVIMENTODIARIOBANCO X WHERE X.ORDCAIREG = G.REG AND X.IDPESSOA + 0 = :ENTIDADE) END, 0)"
// Opens all four selections and ends in a comma, so a column must follow. MES is stored as its own
// column, as the month filters shared with the other routines are used here.
#define CABECA                                                                                     \
    "SELECT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, CAST(:EXERCICIO AS VARCHAR(4)) AS ANO, "    \
    "CAST(:MES AS VARCHAR(2)) AS MES, "
// Works only inside the inner query of AGRUPADOS, where T is joined. Outside it, the grouped rows
// expose the same test as G.CAIXA.
#define CAIXA_OU_BANCO "CASE WHEN " TES_CAIXA("T") " THEN '1' ELSE '2' END"

// TIPOOPER follows the movement kind: 4 gives 1 for cash or 2 for bank, 1 gives 8, 5 and 7 give 4,
// 8 and 10 give 3, and the remaining kinds (2, 11 and 12) give an empty value. Only kind 4 looks
// up a cash or bank number; the others store 0, as does a kind 4 row with no matching movement.
// SEQUENCIA must stay the movement's PKDIVMOV, because the reversals find their original through
// it.
constexpr std::string_view kIngresso =
    CABECA "G.NDIV AS CODDIVFUND, G.ANODIV AS ANODIVFUND, G.DTLAN, G.TIPOOPER, G.VALOR, "
           "CASE WHEN G.TIPO_LAN = 4 THEN " NUMERO_CAIXA_BANCO " ELSE 0 END AS SEQ_BANCOCAIXA, "
           "CAST(:EXERCICIO AS VARCHAR(4)) AS ANO_BANCOCAIXA, G.PARCELAS AS PARCREC, "
           "G.BALCO_PER AS BALCO, CAST(:EXERCICIO AS VARCHAR(4)) AS ANO_BALCO, G.REG AS "
           "ORDCAIREG, G.PKDIVMOV AS SEQUENCIA " AGRUPADOS(
               "1, 2, 4, 5, 7, 8, 10, 11, 12",
               "CASE WHEN M.TIPO_LAN = 4 THEN " CAIXA_OU_BANCO " WHEN M.TIPO_LAN = 1 THEN '8' "
               "WHEN M.TIPO_LAN IN (5, 7) THEN '4' WHEN M.TIPO_LAN IN (8, 10) THEN '3' ELSE '' "
               "END");

// Settlements without a payment split row (kinds 3, 6 and 9, and any other not paid
// through the treasury) are reported too, with type 5 and no cash or bank number.
constexpr std::string_view kBaixa = CABECA
    "G.NDIV AS CODDIVIDA, G.ANODIV AS ANODIVIDA, G.DTLAN, G.TIPOOPER, -G.VALOR AS VALOR, "
    "CASE WHEN G.TIPO_LAN IN (4, 7, 10) THEN " NUMERO_CAIXA_BANCO " END AS "
    "SEQ_CAIXABANCO, CAST(:EXERCICIO AS VARCHAR(4)) AS ANO_CAIXABANCO, G.PARCELAS AS "
    "QTDEPARCS, G.BALCO_PER AS BALCO, CAST(:EXERCICIO AS VARCHAR(4)) AS ANOBALCO, "
    "CAST('' AS VARCHAR(10)) AS EVENTO, G.PKDIVMOV AS SEQUENCIA, 0 AS IDRATEIO, "
    "G.REG " AGRUPADOS("3, 4, 6, 7, 9, 10",
                       "CASE WHEN M.TIPO_LAN IN (4, 7, 10) THEN " CAIXA_OU_BANCO " ELSE '5' END");

// A reversal names the movement it reverses; its row in the table of that movement.
#define ESTORNO(TABELA, COD, ANO)                                                                  \
    CABECA                                                                                         \
    "G.CODORIG AS " COD ", G.ANOORIG AS " ANO ", G.DTLAN, G.VALOR, G.MOTIVO, G.CHAVE, "            \
    "0 AS IDRATEIO_ORIG, 0 AS IDRATEIO FROM (SELECT "                                              \
    "L.CODORIG, L.ANOORIG, L.DTLAN, L.MOTIVO, -SUM(L.VALOR) AS VALOR, MIN(L.PKDIVMOV) "            \
    "AS CHAVE FROM (SELECT (SELECT MIN(P.CODIGO) FROM " TABELA " P WHERE P.SEQUENCIA = "           \
    "M.PKDIVMOV_ORIG AND P.IDPESSOA = :ENTIDADE) AS CODORIG, (SELECT MIN(P.ANO) FROM " TABELA      \
    " P WHERE P.SEQUENCIA = M.PKDIVMOV_ORIG AND P.IDPESSOA = :ENTIDADE) AS ANOORIG, "              \
    "M.DTLAN, M.DESCR AS MOTIVO, M.VALOR, M.PKDIVMOV FROM DIVIDA_PARCELA_MOV M INNER "             \
    "JOIN DIVIDA_PARCELA PC ON PC.PKDIVPARC = M.PKDIVPARC INNER JOIN DIVIDA DV ON "                \
    "DV.PKDIV = PC.PKDIV INNER JOIN TABEMPRESA Z ON Z.EMPRESA = DV.EMPRESA WHERE "                 \
    "Z.CODAUDESP = :ENTIDADE AND M.TIPO_LAN IN (17, 18, 19) AND EXTRACT(YEAR FROM "                \
    "M.DTLAN) = :EXERCICIO AND EXTRACT(MONTH FROM M.DTLAN) = :NUMERO_MES) L GROUP BY "             \
    "1, 2, 3, 4) G"

// The original is found by SEQUENCIA = PKDIVMOV_ORIG for the entity, with no limit on year or
// month, so a reversal made in 2024 can name a 2023 row and then carries ANO 2024 and ANOINGRESSO
// 2023. Movements with the same original, date and description become one row: values of -30 and
// -20 give VALOR 50, and CHAVE keeps the lower PKDIVMOV. If the table has no such original,
// CODINGRESSO and ANOINGRESSO are null.
constexpr std::string_view kEstornoIngresso =
    ESTORNO("PR_INGRESSOATUALIZACAODIVIDA", "CODINGRESSO", "ANOINGRESSO");
// Takes the same movement kinds, 17 to 19, as the selection above; only the table searched for the
// original differs. It relies on kBaixa storing PKDIVMOV as SEQUENCIA.
constexpr std::string_view kEstornoBaixa = ESTORNO("PR_BAIXADIVIDA", "CODBAIXA", "ANOBAIXA");

#undef MOVIMENTOS
#undef AGRUPADOS
#undef NUMERO_CAIXA_BANCO
#undef CABECA
#undef CAIXA_OU_BANCO
#undef ESTORNO

} // namespace

// Each reversal routine reads the table filled by the routine listed just before it, so the
// inflows and the settlements need their rows and CODIGO in place first. Running a reversal
// earlier would leave the code and year of the original null. If the originals are renumbered, the
// reversals must be selected again to pick up the new codes.
const std::vector<RotinaMaterializada>& selecoesDivida() {
    // The inflow and settlement routines carry the bank movement precondition because their
    // selections look up numbers in the movement tables; the reversals look only at the debt
    // tables and have none. Some selected columns serve the sort alone: CHAVE in both reversals
    // and REG in the settlements are not in the column lists, yet the order clauses need them. In
    // the settlements REG separates rows of one movement that came from different treasury lines,
    // which share the same SEQUENCIA.
    static const std::vector<RotinaMaterializada> r{
        {"ATUALIZA_INGRESSO_DIVIDA_2019",
         "INGRESSOATUALIZACAODIVIDA",
         "Ingresso e Atualização da Dívida Fundada",
         "PR_INGRESSOATUALIZACAODIVIDA",
         "CODIGO",
         kDoMesEmDiante,
         kMesesAnteriores,
         "IDPESSOA, ANO, MES, CODDIVFUND, ANODIVFUND, DTLAN, TIPOOPER, VALOR, SEQ_BANCOCAIXA, "
         "ANO_BANCOCAIXA, PARCREC, BALCO, ANO_BALCO, ORDCAIREG, SEQUENCIA",
         kIngresso,
         "S.DTLAN, S.SEQUENCIA, S.ORDCAIREG, S.TIPOOPER",
         {kMovimentoBancoDoMes}},
        {"ATUALIZA_ESTORNO_INGRESSO_DIVIDA_2019", "ESTORNOINGRESSOATUALIZACAODIVIDA",
         "Estorno de Ingresso e de Atualização da Dívida Fundada", "PR_INGRESSODIVIDA_ESTORNO",
         "CODIGO", kDoMesEmDiante, kMesesAnteriores,
         "IDPESSOA, ANO, MES, CODINGRESSO, ANOINGRESSO, DTLAN, VALOR, MOTIVO", kEstornoIngresso,
         "S.DTLAN, S.CHAVE, S.CODINGRESSO"},
        {"ATUALIZA_BAIXADIVIDA2019",
         "BAIXADIVIDA",
         "Baixa Dívida Fundada",
         "PR_BAIXADIVIDA",
         "CODIGO",
         kDoMesEmDiante,
         kMesesAnteriores,
         "IDPESSOA, ANO, MES, CODDIVIDA, ANODIVIDA, DTLAN, TIPOOPER, VALOR, SEQ_CAIXABANCO, "
         "ANO_CAIXABANCO, QTDEPARCS, BALCO, ANOBALCO, EVENTO, SEQUENCIA, IDRATEIO",
         kBaixa,
         "S.DTLAN, S.SEQUENCIA, S.REG, S.TIPOOPER",
         {kMovimentoBancoDoMes}},
        {"ATUALIZA_ESTORNOBAIXADIVIDA2019", "ESTORNOBAIXADIVIDA", "Estorno de Baixa Dívida Fundada",
         "PR_ESTORNOBAIXADIVIDA", "CODIGO", kDoMesEmDiante, kMesesAnteriores,
         "IDPESSOA, ANO, MES, CODBAIXA, ANOBAIXA, DTLAN, VALOR, MOTIVO, IDRATEIO_ORIG, IDRATEIO",
         kEstornoBaixa, "S.DTLAN, S.CHAVE, S.CODBAIXA"},
    };
    return r;
}

} // namespace kavro::seq
