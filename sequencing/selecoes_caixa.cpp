// Cash movements (`PR_MOVIMENTODIARIOCAIXA`): the month's cash lines of the entity's
// accounts, classified as the bank movements are, with the document, the counterpart and
// the supplier's account the court's cash file asks for; and their reversals
// (`PR_MOVIMENTODIARIOCAIXAEST`), a returned cheque pointing at the cash movement of the
// parcel it reverses.

#include "sequencing/selecoes.h"
#include "sequencing/selecoes_tesouraria.h"

namespace kavro::seq {

namespace {

#define CABECA(TIPO)                                                                               \
    "SELECT DISTINCT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, "                                  \
    "CAST(:EXERCICIO AS VARCHAR(4)) AS ANO, T.BALCO_TCE, CAST(:EXERCICIO AS VARCHAR(4)) AS "       \
    "ANOAPLIC, A.VINCODIGO, O.DTLAN, CAST(TRIM(" TIPO ") AS VARCHAR(2)) AS TIPOOPER, "
// Document type, document and counterpart entity.
#define DOCUMENTO(TIPODOC, NUMDOC, CONTRA)                                                         \
    "CAST(" TIPODOC " AS VARCHAR(2)) AS TIPODOCFINAN, CAST(" NUMDOC " AS VARCHAR(30)) AS "         \
    "NUMDOC, O.DTLAN AS DTDOC, CAST(" CONTRA " AS VARCHAR(7)) AS IDPESSOA_CONTRA, "
// Counterpart account and the supplier's account, after the amounts.
#define CONTRAPARTIDA(BALCO, CREDOR)                                                               \
    ", CAST(" BALCO " AS VARCHAR(20)) AS BALCO_TCE_CONTRA, CAST(" CREDOR " AS INTEGER) AS "        \
    "CONTACREDOR"
// CHAVE tells apart the rows one line gives (one per revenue line); it orders, it is not
// stored.
#define FIM(DESCONTO, PKEMP, NUMSUB, CONSIGNA, CHAVE)                                              \
    ", CAST(:MES AS VARCHAR(2)) AS MES, CAST('" DESCONTO "' AS VARCHAR(1)) AS DESCONTO, " PKEMP    \
    " AS PKEMP, " NUMSUB " AS NUMSUB, CAST('" CONSIGNA "' AS VARCHAR(1)) AS CONSIGNA, "            \
    "O.REG AS ORDCAIREG, " CHAVE " AS CHAVE "
// Balance lines stay in the cash table.
#define FILTRO "WHERE " TES_DO_MES "AND " TES_CAIXA("T") " "
#define TRANSFERENCIA "INNER JOIN TRANSFERENCIA TR ON TR.NTRANSF = O.NTRANSF "
#define DOC_TRANSFERENCIA                                                                          \
    DOCUMENTO(TES_OU("O.TIPODOCFINAN", TES_OU("TR.TIPODOCFINAN", "'0'")),                          \
              TES_OU("O.CHEQN", "TR.CHEQN"), "'0'")
// The court account of the other line of the same transfer.
#define OUTRA_LINHA                                                                                \
    "(SELECT MIN(A2.BALCO_TCE) FROM ORDCAI O2 INNER JOIN DESCON A2 ON A2.CONTA = O2.CONTA "        \
    "WHERE O2.NTRANSF = O.NTRANSF AND O2.REG <> O.REG)"
#define ORIGEM_CAIXA TES_SUBCONTA_CAIXA("TR.CONTAORIGEM", "TR.CONTADORIGEM")
#define DESTINO_CAIXA TES_SUBCONTA_CAIXA("TR.CONTADESTINO", "TR.CONTADDESTINO")
#define ENTRE_ENTIDADES "LEFT JOIN TRANSFENTIDADE TE ON TE.TRANSFENTIDADE = "
// The default bank account of the receiving entity as a supplier.
#define CONTA_DESTINO                                                                              \
    "COALESCE((SELECT MIN(FB.SEQ_ORDCRO) FROM TABEMPRESA ZB INNER JOIN DESFOR_BANCO FB ON "        \
    "FB.CODIF = ZB.CODIF WHERE ZB.EMPRESA = TE.ENTIDADEDESTINO AND FB.PADRAO = 'S'), 0)"
// The columns before and after the amounts.
#define ANTES(P)                                                                                   \
    P "IDPESSOA, " P "ANO, " P "BALCO_TCE, " P "ANOAPLIC, " P "VINCODIGO, " P "DTLAN, " P          \
      "TIPOOPER, " P "TIPODOCFINAN, " P "NUMDOC, " P "DTDOC, " P "IDPESSOA_CONTRA"
#define DEPOIS(P)                                                                                  \
    P "BALCO_TCE_CONTRA, " P "CONTACREDOR, " P "MES, " P "DESCONTO, " P "PKEMP, " P "NUMSUB, " P   \
      "CONSIGNA, " P "ORDCAIREG, " P "CHAVE"
#define CHEQUE                                                                                     \
    "INNER JOIN CHEQORD CQ ON CQ.CHEQORD = O.CHEQORD INNER JOIN SUBORD SO ON SO.ORDPG = "          \
    "CQ.ORDPG INNER JOIN DESPES E ON E.PKEMP = SO.PKEMP INNER JOIN DESDIS D ON D.FICHA = "         \
    "E.FICHA "
// The supplier's account the cheque names.
#define CONTA_FORNECEDOR                                                                           \
    "COALESCE((SELECT MIN(FB.SEQ_ORDCRO) FROM DESFOR_BANCO FB WHERE FB.CODIF = E.CODIF AND "       \
    "FB.BANCO = CQ.DESFOR_BANCO AND FB.AGENCIA = CQ.DESFOR_AGENCIA AND FB.CONTA = "                \
    "CQ.DESFOR_CONTA), 0)"
#define DOC_CHEQUE                                                                                 \
    DOCUMENTO(TES_OU("O.TIPODOCFINAN", "CQ.TIPODOCFINAN"), TES_OU("O.CHEQN", "CQ.CHEQN"), "'0'")

constexpr std::string_view kCaixa =
    // Transfers between own accounts: to a bank, from a bank.
    CABECA("'19'") DOC_TRANSFERENCIA "O.DEBIT, O.CREDI" CONTRAPARTIDA(OUTRA_LINHA, "0")
        FIM("N", "0", "0", "N", "0") TES_LINHA TRANSFERENCIA FILTRO
    "AND NOT " DESTINO_CAIXA " UNION ALL " CABECA("'18'") DOC_TRANSFERENCIA
    "O.DEBIT, O.CREDI" CONTRAPARTIDA(OUTRA_LINHA, "0") FIM("N", "0", "0", "N", "0")
        TES_LINHA TRANSFERENCIA FILTRO
    "AND NOT " ORIGEM_CAIXA
    // Transfers between entities: received, paid.
    " UNION ALL " CABECA("'7'")
        DOCUMENTO(TES_OU("O.TIPODOCFINAN", "TE.TIPODOCFINAN"), TES_OU("O.CHEQN", "TE.CHEQUE"),
                  "COALESCE(ZO.CODAUDESP, '0')")
            TES_DEBITO_NORMALIZADO CONTRAPARTIDA("TOR.BALCO_TCE", CONTA_DESTINO)
                FIM("N", "0", "0", "N", "0") TES_LINHA
    "INNER JOIN ORDCRE OC ON OC.ORDCRE = O.ORDCRE " ENTRE_ENTIDADES
    "OC.TRANSFENTIDADE LEFT JOIN DESCON_DETALHE TOR ON TOR.CONTA = TE.CONTAORIGEM AND "
    "TOR.CONTAD = TE.CONTADORIGEM LEFT JOIN TABEMPRESA ZO ON ZO.EMPRESA = TE.ENTIDADEORIGEM " FILTRO
    "AND OC.TRANSFENTIDADE IS NOT NULL"
    " UNION ALL " CABECA("'7'")
        DOCUMENTO(TES_OU("O.TIPODOCFINAN", "TE.TIPODOCFINAN"), TES_OU("O.CHEQN", "CQ.CHEQN"),
                  "COALESCE(ZD.CODAUDESP, '0')")
            TES_CREDITO_NORMALIZADO CONTRAPARTIDA("TDE.BALCO_TCE", CONTA_DESTINO)
                FIM("N", "0", "0", "N", "0") TES_LINHA CHEQUE ENTRE_ENTIDADES
    "E.TRANSFENTIDADE LEFT JOIN DESCON_DETALHE TDE ON TDE.CONTA = TE.CONTADESTINO AND "
    "TDE.CONTAD = TE.CONTADDESTINO LEFT JOIN TABEMPRESA ZD ON ZD.EMPRESA = "
    "TE.ENTIDADEDESTINO " FILTRO "AND E.TRANSFENTIDADE IS NOT NULL"
    // Receipts, one per revenue line; a retention's line is documented as such.
    " UNION ALL " CABECA("CASE WHEN " TES_SUPERAVIT("RD") " THEN '15' WHEN RD.EXTRA = 'N' "
                                                          "THEN '1' ELSE '2' END")
        DOCUMENTO(TES_OU("O.TIPODOCFINAN", "RC.TIPODOCFINAN"),
                  "CASE WHEN RC.PKEMP IS NOT NULL THEN 'DESCONTO' ELSE " TES_OU(
                      "O.CHEQN", "CAST(RC.NLANC AS VARCHAR(30))") " END",
                  "'0'") TES_DEBITO_NORMALIZADO CONTRAPARTIDA("''", "0")
            FIM("N", "0", "0", "N", "RC.NLANC") TES_LINHA
    "INNER JOIN ORDCRE OC ON OC.ORDCRE = O.ORDCRE INNER JOIN RECEIT RC ON RC.ORDCRE = O.ORDCRE "
    "INNER JOIN RECDIS RD ON RD.FICHA = RC.FICHA " FILTRO
    "AND OC.TRANSFENTIDADE IS NULL AND RC.VAREC > 0 AND NOT (RC.PKEMP IS NOT NULL "
    "AND " TES_DEPOSITO(
        "RD") ")"
              // Payments, one per payment-order line; consignations on deposit accounts.
              " UNION ALL " CABECA(
                  "CASE WHEN " TES_SUPERAVIT("D") " THEN '16' ELSE " TES_TIPO_DESPESA("D") " END")
                  DOC_CHEQUE TES_CREDITO_NORMALIZADO CONTRAPARTIDA("''", CONTA_FORNECEDOR)
                      FIM("N", "SO.PKEMP", "SO.NUMSUB", "N", "0") TES_LINHA CHEQUE FILTRO
    "AND CQ.VALOR > 0 AND E.TRANSFENTIDADE IS NULL AND " TES_SEM_DESCONTO
    " AND " TES_NAO_DEPOSITO("D") " UNION ALL " CABECA("'17'")
        DOC_CHEQUE TES_CREDITO_NORMALIZADO CONTRAPARTIDA("''", CONTA_FORNECEDOR)
            FIM("N", "SO.PKEMP", "SO.NUMSUB", "N", "0") TES_LINHA CHEQUE FILTRO
    "AND CQ.VALOR > 0 AND E.TRANSFENTIDADE IS NULL AND " TES_SEM_DESCONTO
    " AND D.EXTRA = 'S' AND " TES_DEPOSITO("D")
    // A cheque that only settles retained amounts: their sum, per line and parcel.
    // The retentions are told apart before their sum (two equal amounts are two amounts).
    " UNION ALL SELECT " ANTES(
        "G.") ", CAST(CASE WHEN G.SOMA >= 0 THEN G.SOMA ELSE 0 END AS "
              "NUMERIC(18,2)), CAST(CASE WHEN G.SOMA < 0 THEN G.SOMA ELSE 0 END AS "
              "NUMERIC(18,2)), " DEPOIS("G.") " FROM (SELECT " ANTES("L.") ", " DEPOIS(
                  "L.") ", SUM(L.VALOR) AS SOMA FROM "
                        "(" CABECA(TES_TIPO_DESPESA("D"))
                            DOCUMENTO("'2'", TES_OU("O.CHEQN", "CQ.CHEQN"),
                                      "'0'") "DS.VALOR" CONTRAPARTIDA("''", CONTA_FORNECEDOR)
                                FIM("S", "SO.PKEMP", "SO.NUMSUB", "N",
                                    "0") ", DS.FICHA AS RETENCAO " TES_LINHA CHEQUE
                                         "INNER JOIN DESCSUB DS ON DS.PKEMP = SO.PKEMP AND "
                                         "DS.NUMSUB = SO.NUMSUB AND DS.COMP = 'S' "
                                         "INNER JOIN RECDIS RD ON RD.FICHA = DS.FICHA " FILTRO
                                         "AND CQ.VALOR > 0 AND E.TRANSFENTIDADE IS NULL "
                                         "AND " TES_DESCONTO " AND " TES_NAO_DEPOSITO(
                                             "RD") ") L GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "
                                                   "11, 12, 13, 14, 15, 16, 17, 18, 19, "
                                                   "20) G";

#undef CABECA
#undef DOCUMENTO
#undef CONTRAPARTIDA
#undef FIM
#undef FILTRO
#undef TRANSFERENCIA
#undef DOC_TRANSFERENCIA
#undef OUTRA_LINHA
#undef ORIGEM_CAIXA
#undef DESTINO_CAIXA
#undef ENTRE_ENTIDADES
#undef CONTA_DESTINO
#undef CONTA_FORNECEDOR
#undef DOC_CHEQUE
#undef ANTES
#undef DEPOIS

// A returned cheque of a cash account: the origin is the entity's cash movement of the
// parcel reversed (the first, when the parcel had several); none, no row. The origin is
// joined as an outer join and then required: joined as an inner one, the entity's whole
// cash movement drove the query and the month's lines were read again for each of its rows.
// The parcel's first movement is found by the parcel's index alone (see the payments).
constexpr std::string_view kCaixaEstorno =
    "SELECT * FROM (SELECT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, CAST(:EXERCICIO AS "
    "VARCHAR(4)) AS ANO, M.CODIGO AS CODORIG, M.ANO AS ANOORIG, O.DTLAN, " TES_CREDITO_NORMALIZADO
    ", CAST(:MES AS VARCHAR(2)) AS MES, CAST(SUBSTRING(E.PRODU FROM 1 FOR 250) AS VARCHAR(250)) "
    "AS MOTIVO, P.PKEMP, P.NUMSUB, CQ.CHEQORD, O.REG AS ORDCAIREG, M.ORDCAIREG AS "
    "ORDCAIREG_ORIG " TES_LINHA
    "INNER JOIN CHEQORD CQ ON CQ.CHEQORD = O.CHEQORD INNER JOIN SUBORD SO ON SO.ORDPG = CQ.ORDPG "
    "INNER JOIN DESPES E ON E.PKEMP = SO.PKEMP INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
    "INNER JOIN DESSUB P ON P.PKEMP = SO.PKEMP AND P.NUMSUB = SO.NUMSUB "
    "LEFT JOIN PR_MOVIMENTODIARIOCAIXA M ON M.IDPESSOA = :ENTIDADE AND M.CODIGO = (SELECT "
    "MIN(M2.CODIGO) FROM PR_MOVIMENTODIARIOCAIXA M2 WHERE M2.IDPESSOA + 0 = :ENTIDADE "
    "AND M2.PKEMP = P.PKEMP AND M2.NUMSUB = P.NUMSUBA) "
    "WHERE M.CODIGO IS NOT NULL AND " TES_DO_MES "AND " TES_CAIXA(
        "T") " AND " TES_SEM_SALDO
             " AND CQ.VALOR < 0 AND E.TRANSFENTIDADE IS NULL AND " TES_SEM_DESCONTO
             " AND " TES_NAO_DEPOSITO(
                 "D") ") U (IDPESSOA, ANO, CODORIG, ANOORIG, DTLAN, DEBIT, CREDI, "
                      "MES, MOTIVO, PKEMP, NUMSUB, CHEQORD, ORDCAIREG, ORDCAIREG_ORIG)";

} // namespace

const std::vector<RotinaMaterializada>& selecoesCaixa() {
    static const std::vector<RotinaMaterializada> r{
        {"ATUALIZA_MOVIMENTODIARIOCAIXA", "MOVIMENTODIARIOCAIXA", "Movimento Diário de Caixa.",
         "PR_MOVIMENTODIARIOCAIXA", "CODIGO", kDoMesEmDiante, kMesesAnteriores,
         "IDPESSOA, ANO, BALCO_TCE, ANOAPLIC, VINCODIGO, DTLAN, TIPOOPER, TIPODOCFINAN, NUMDOC, "
         "DTDOC, IDPESSOA_CONTRA, DEBIT, CREDI, BALCO_TCE_CONTRA, CONTACREDOR, MES, DESCONTO, "
         "PKEMP, NUMSUB, CONSIGNA, ORDCAIREG",
         kCaixa,
         "S.DTLAN, S.ORDCAIREG, S.CHAVE, S.TIPOOPER, S.PKEMP, S.NUMSUB, S.DESCONTO, S.CONSIGNA, "
         "S.DEBIT, S.CREDI"},
        {"ATUALIZA_MOVIMENTODIARIOCAIXAEST", "ESTORNOMOVIMENTODIARIOCAIXA",
         "Estorno de Movimento Diário de Caixa.", "PR_MOVIMENTODIARIOCAIXAEST", "CODIGO",
         kDoMesEmDiante, kMesesAnteriores,
         "IDPESSOA, ANO, CODORIG, ANOORIG, DTLAN, DEBIT, CREDI, MES, MOTIVO, PKEMP, NUMSUB, "
         "CHEQORD, ORDCAIREG, ORDCAIREG_ORIG",
         kCaixaEstorno, "S.DTLAN, S.ORDCAIREG, S.PKEMP, S.NUMSUB, S.CHEQORD"},
    };
    return r;
}

} // namespace kavro::seq
