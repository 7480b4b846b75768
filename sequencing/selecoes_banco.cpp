// Bank movements (`PR_MOVIMENTODIARIOBANCO`): the month's bank lines of the entity's
// accounts, balance lines excluded, each classified with the court's operation type by its
// origin: a transfer between own accounts, a receipt order, a payment cheque.

#include "sequencing/selecoes.h"
#include "sequencing/selecoes_tesouraria.h"

namespace kavro::seq {

namespace {

// DISTINCT merges the rows of a branch that agree in every column, while O.REG, added by FIM,
// keeps apart bank lines with different REG even when account, date and amount are the same. TRIM
// removes any blanks that pad a one-digit type chosen beside two-digit ones, so '1' is not stored
// as '1 '.
#define CABECA(TIPO)                                                                               \
    "SELECT DISTINCT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, "                                  \
    "CAST(:EXERCICIO AS VARCHAR(4)) AS ANO, O.CONTA, O.CONTAD, T.BALCO_TCE, "                      \
    "CAST(:EXERCICIO AS VARCHAR(4)) AS ANOAPLIC, O.DTLAN, CAST(TRIM(" TIPO                         \
    ") AS VARCHAR(2)) AS TIPOOPER, "
// Closes the select list after the two amounts, hence the leading comma. DESCONTO and CONSIGNA are
// pasted between quotes and take a bare letter; PKEMP and NUMSUB are SQL expressions, "0" where
// the row names no parcel. The bank reversals find their origin by PKEMP, NUMSUB and DESCONTO, so
// changing what a branch writes here changes which movements they can find.
#define FIM(DESCONTO, PKEMP, NUMSUB, CONSIGNA)                                                     \
    ", CAST(:MES AS VARCHAR(2)) AS MES, CAST('" DESCONTO "' AS VARCHAR(1)) AS DESCONTO, " PKEMP    \
    " AS PKEMP, " NUMSUB " AS NUMSUB, CAST('" CONSIGNA "' AS VARCHAR(1)) AS CONSIGNA, "            \
    "O.REG AS ORDCAIREG "
#define LINHA_DE_BANCO TES_LINHA
// Opens the WHERE clause, so it comes after the last join, and further conditions are added with
// AND.
#define FILTRO "WHERE " TES_DO_MES "AND " TES_BANCO("T") " AND " TES_SEM_SALDO " "
#define TRANSFERENCIA "INNER JOIN TRANSFERENCIA TR ON TR.NTRANSF = O.NTRANSF "
// This condition and the next split the transfers: cash at the origin gives type '19', cash at the
// destination '18', neither '5'.
#define ORIGEM_CAIXA TES_SUBCONTA_CAIXA("TR.CONTAORIGEM", "TR.CONTADORIGEM")
#define DESTINO_CAIXA TES_SUBCONTA_CAIXA("TR.CONTADESTINO", "TR.CONTADDESTINO")
// A payment cheque of a commitment: one row per payment-order line.
#define CHEQUE                                                                                     \
    "INNER JOIN CHEQORD CQ ON CQ.CHEQORD = O.CHEQORD INNER JOIN SUBORD SO ON SO.ORDPG = "          \
    "CQ.ORDPG INNER JOIN DESPES E ON E.PKEMP = SO.PKEMP INNER JOIN DESDIS D ON D.FICHA = "         \
    "E.FICHA "

constexpr std::string_view kBanco =
    // Transfers between own accounts: from cash, to cash, between banks.
    CABECA("'19'") "O.DEBIT, O.CREDI" FIM("N", "0", "0", "N") LINHA_DE_BANCO TRANSFERENCIA FILTRO
    "AND " ORIGEM_CAIXA " UNION ALL " CABECA("'18'") "O.DEBIT, O.CREDI" FIM("N", "0", "0", "N")
        LINHA_DE_BANCO TRANSFERENCIA FILTRO
    "AND " DESTINO_CAIXA " UNION ALL " CABECA("'5'") "O.DEBIT, O.CREDI" FIM("N", "0", "0", "N")
        LINHA_DE_BANCO TRANSFERENCIA FILTRO
    "AND NOT " ORIGEM_CAIXA " AND NOT " DESTINO_CAIXA
    // Transfers between entities: received, paid.
    " UNION ALL " CABECA("'7'") TES_DEBITO_NORMALIZADO FIM("N", "0", "0", "N") LINHA_DE_BANCO
    "INNER JOIN ORDCRE OC ON OC.ORDCRE = O.ORDCRE " FILTRO "AND OC.TRANSFENTIDADE IS NOT NULL"
    " UNION ALL " CABECA("'7'") TES_CREDITO_NORMALIZADO FIM("N", "0", "0", "N")
        LINHA_DE_BANCO CHEQUE FILTRO
    "AND E.TRANSFENTIDADE IS NOT NULL"
    // Receipts, one per revenue line, retentions on deposit accounts left to the deposits.
    " UNION ALL " CABECA("CASE WHEN " TES_SUPERAVIT("RD") " THEN '15' WHEN RD.EXTRA = 'N' "
                                                          "THEN '1' ELSE '2' END")
        TES_DEBITO_NORMALIZADO FIM("N", "0", "0", "N") LINHA_DE_BANCO
    "INNER JOIN ORDCRE OC ON OC.ORDCRE = O.ORDCRE "
    "INNER JOIN RECEIT RC ON RC.ORDCRE = O.ORDCRE INNER JOIN RECDIS RD ON RD.FICHA = "
    "RC.FICHA " FILTRO
    "AND OC.TRANSFENTIDADE IS NULL AND NOT (RC.PKEMP IS NOT NULL AND " TES_DEPOSITO(
        "RD") ")"
              // Payments, one per payment-order line; consignations on deposit accounts.
              " UNION ALL " CABECA(
                  "CASE WHEN " TES_SUPERAVIT("D") " THEN '16' ELSE " TES_TIPO_DESPESA("D") " END")
                  TES_CREDITO_NORMALIZADO FIM("N", "SO.PKEMP", "SO.NUMSUB", "N")
                      LINHA_DE_BANCO CHEQUE FILTRO
    "AND CQ.VALOR > 0 AND E.TRANSFENTIDADE IS NULL AND " TES_SEM_DESCONTO
    " AND " TES_NAO_DEPOSITO("D") " UNION ALL " CABECA("'17'")
        TES_CREDITO_NORMALIZADO FIM("S", "SO.PKEMP", "SO.NUMSUB", "S") LINHA_DE_BANCO CHEQUE FILTRO
    "AND CQ.VALOR > 0 AND E.TRANSFENTIDADE IS NULL AND " TES_SEM_DESCONTO
    " AND D.EXTRA = 'S' AND " TES_DEPOSITO("D")
    // A cheque that only settles retained amounts: their sum, per line and parcel.
    " UNION ALL SELECT G.IDPESSOA, G.ANO, G.CONTA, G.CONTAD, G.BALCO_TCE, G.ANOAPLIC, G.DTLAN, "
    "G.TIPOOPER, CAST(CASE WHEN G.SOMA >= 0 THEN G.SOMA ELSE 0 END AS NUMERIC(18,2)), "
    "CAST(CASE WHEN G.SOMA < 0 THEN G.SOMA ELSE 0 END AS NUMERIC(18,2)), G.MES, G.DESCONTO, "
    "G.PKEMP, G.NUMSUB, G.CONSIGNA, G.ORDCAIREG FROM (SELECT CAST(:ENTIDADE AS VARCHAR(7)) AS "
    "IDPESSOA, CAST(:EXERCICIO AS VARCHAR(4)) AS ANO, O.CONTA, O.CONTAD, T.BALCO_TCE, "
    "CAST(:EXERCICIO AS VARCHAR(4)) AS ANOAPLIC, O.DTLAN, CAST(" TES_TIPO_DESPESA(
        "D") " AS VARCHAR(2)) AS TIPOOPER, CAST(:MES AS VARCHAR(2)) AS MES, CAST('S' AS "
             "VARCHAR(1)) AS DESCONTO, SO.PKEMP, SO.NUMSUB, CAST('N' AS VARCHAR(1)) AS "
             "CONSIGNA, O.REG AS ORDCAIREG, SUM(DS.VALOR) AS SOMA " LINHA_DE_BANCO CHEQUE
             "INNER JOIN DESCSUB DS ON DS.PKEMP = SO.PKEMP AND DS.NUMSUB = SO.NUMSUB AND DS.COMP = "
             "'S' "
             "INNER JOIN RECDIS RD ON RD.FICHA = DS.FICHA " FILTRO
             "AND CQ.VALOR > 0 AND E.TRANSFENTIDADE IS NULL AND " TES_DESCONTO
             " AND " TES_NAO_DEPOSITO(
                 "RD") " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14) G";

#undef CABECA
#undef FIM
#undef LINHA_DE_BANCO
#undef FILTRO
#undef TRANSFERENCIA
#undef ORIGEM_CAIXA
#undef DESTINO_CAIXA
#undef CHEQUE

} // namespace

// Other routines read the table this one fills: the bank reversals take CODIGO from it as their
// origin, and kMovimentoBancoDoMes requires rows of the month in it.
const std::vector<RotinaMaterializada>& selecoesBanco() {
    // One bank line can give several rows, for instance one per payment-order line, so date and
    // ORDCAIREG alone would leave ties; type, parcel, flags and amounts settle their order.
    static const std::vector<RotinaMaterializada> r{
        {"ATUALIZA_MOVIMENTODIARIOCONTABANCARIA", "MOVIMENTODIARIOCONTABANCARIA",
         "Movimento Diário de Conta Bancária.", "PR_MOVIMENTODIARIOBANCO", "CODIGO", kDoMesEmDiante,
         kMesesAnteriores,
         "IDPESSOA, ANO, CONTA, CONTAD, BALCO_TCE, ANOAPLIC, DTLAN, TIPOOPER, DEBIT, CREDI, MES, "
         "DESCONTO, PKEMP, NUMSUB, CONSIGNA, ORDCAIREG",
         kBanco,
         "S.DTLAN, S.ORDCAIREG, S.TIPOOPER, S.PKEMP, S.NUMSUB, S.DESCONTO, S.CONSIGNA, S.DEBIT, "
         "S.CREDI"},
    };
    return r;
}

} // namespace kavro::seq
