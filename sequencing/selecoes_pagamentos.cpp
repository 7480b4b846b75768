// Payments (`PR_PAGAMENTOS`): the month's payment split rows of the entity's budget and
// carried-over commitments, each with the settlement its parcel pays and the cash or bank
// movement that paid it; and their reversals (`PR_PAGAMENTOS_EST`), each naming the payment
// it reverses.

#include "sequencing/selecoes.h"
#include "sequencing/selecoes_tesouraria.h"

namespace kavro::seq {

namespace {

#define ORCAMENTARIO_OU_RESTO "(D.EXTRA = 'N' OR (D.EXTRA = 'S' AND D.BALCO LIKE '3211%'))"
#define DO_MES                                                                                     \
    "EXTRACT(YEAR FROM R.DTLAN) = :EXERCICIO AND EXTRACT(MONTH FROM R.DTLAN) = :NUMERO_MES"
// The month's split rows R of the entity's commitments with their parcel P, the settlement
// L the parcel pays, the sub-account T paid from and the retention's allocation RD.
#define RATEIOS                                                                                    \
    "FROM RATEIO_PAGAMENTO R INNER JOIN DESPES E ON E.PKEMP = R.PKEMP INNER JOIN DESDIS D ON "     \
    "D.FICHA = E.FICHA INNER JOIN TABEMPRESA Z ON Z.EMPRESA = D.EMPRESA INNER JOIN DESSUB P ON "   \
    "P.PKEMP = R.PKEMP AND P.NUMSUB = R.NUMSUB INNER JOIN VIEWLIQ L ON L.PKEMP = R.PKEMP AND "     \
    "L.NUMSUB = P.NUMLIQ LEFT JOIN DESCON_DETALHE T ON T.CONTA = R.CONTA AND T.CONTAD = "          \
    "R.CONTAD LEFT JOIN RECDIS RD ON RD.FICHA = R.FICHAREC WHERE Z.CODAUDESP = :ENTIDADE AND "     \
    "R.VALOR > 0 AND " DO_MES " AND " ORCAMENTARIO_OU_RESTO " "
#define DESCONTO "COALESCE(R.CHEQN, '') LIKE '%DESCON%'"
// The movement of the parcel that paid the row: a cash one when the row's sub-account is.
// Read by the parcel's index alone ("+ 0" on the entity): the entity's month index, whose
// statistics stay those of the empty table it was created on, was otherwise chosen or
// combined in, and every payment read all the entity's movements of the year.
#define MOVIMENTO(QUAL)                                                                            \
    "COALESCE(CASE WHEN " TES_CAIXA("T") " THEN (SELECT MIN(X.CODIGO) FROM "                       \
                                         "PR_MOVIMENTODIARIOCAIXA X WHERE " QUAL                   \
                                         ") ELSE (SELECT MIN(X.CODIGO) FROM "                      \
                                         "PR_MOVIMENTODIARIOBANCO X WHERE " QUAL ") END, 0)"
#define DA_PARCELA                                                                                 \
    "X.IDPESSOA + 0 = :ENTIDADE AND X.PKEMP = R.PKEMP AND X.NUMSUB = R.NUMSUB AND X.TIPOOPER IN "  \
    "('3', '6') AND "
#define CAIXA_OU_BANCO "CASE WHEN " TES_CAIXA("T") " THEN '1' ELSE '2' END"
// The accountant of the entity's first row, digits only.
#define RESPONSAVEL                                                                                \
    "CAST(REPLACE(REPLACE(REPLACE((SELECT Y.CPF_CONT FROM TABEMPRESA Y WHERE Y.EMPRESA = (SELECT " \
    "MIN(Y2.EMPRESA) FROM TABEMPRESA Y2 WHERE Y2.CODAUDESP = :ENTIDADE)), '.', ''), '/', ''), "    \
    "'-', '') AS VARCHAR(14))"
#define LINHA(TIPO, NUMERO, FICHA)                                                                 \
    "SELECT CAST(EXTRACT(YEAR FROM R.DTLAN) AS VARCHAR(4)) AS ANO, CAST(" TIPO " AS VARCHAR(1)) "  \
    "AS TIPOOPER, CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, COALESCE(L.LIQSEQ_ORDCRONOL, 0) AS "  \
    "SEQLIQ, CAST(EXTRACT(YEAR FROM L.DATAE) AS VARCHAR(4)) AS ANOLIQ, CAST(:ENTIDADE AS "         \
    "VARCHAR(7)) AS IDPESSOALIQ, R.DTLAN, R.VALOR, " NUMERO " AS SEQ_CAIXABANCO, "                 \
    "CAST(:EXERCICIO AS VARCHAR(4)) AS ANO_CAIXABANCO, CAST('2' AS VARCHAR(1)) AS TIPODOCRESP, "   \
    "" RESPONSAVEL " AS DOCRESP, CAST(:MES AS VARCHAR(2)) AS MES, R.ID AS IDRATEIO, R.PKEMP, "     \
    "R.NUMSUB, COALESCE(R.CHEQORDR, 0) AS CHEQORDR, " FICHA " AS FICHADESCO, R.NEMPG "
// The retentions paid by one cheque: one row per equal values, the first split row named.
#define AGRUPADO(TIPO, NUMERO, CONDICAO)                                                           \
    "SELECT G.ANO, G.TIPOOPER, G.IDPESSOA, G.SEQLIQ, G.ANOLIQ, G.IDPESSOALIQ, G.DTLAN, "           \
    "SUM(G.VALOR), G.SEQ_CAIXABANCO, G.ANO_CAIXABANCO, G.TIPODOCRESP, G.DOCRESP, G.MES, "          \
    "MIN(G.IDRATEIO), G.PKEMP, G.NUMSUB, G.CHEQORDR, G.FICHADESCO, G.NEMPG FROM (" LINHA(          \
        TIPO, NUMERO, "R.FICHAREC") RATEIOS                                                        \
        "AND " DESCONTO " AND " CONDICAO                                                           \
        ") G GROUP BY 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19"

constexpr std::string_view kPagamentos =
    LINHA(CAIXA_OU_BANCO, MOVIMENTO(DA_PARCELA "COALESCE(X.DESCONTO, 'N') <> 'S'"), "0") RATEIOS
    "AND NOT " DESCONTO " UNION ALL " AGRUPADO(
        CAIXA_OU_BANCO,
        MOVIMENTO(DA_PARCELA "X.DESCONTO = 'S' AND COALESCE(X.CONSIGNA, 'N') <> 'S'"),
        TES_NAO_DEPOSITO("RD")) " UNION ALL " AGRUPADO("'3'", "0", TES_DEPOSITO("RD"));

#undef LINHA
#undef AGRUPADO
#undef MOVIMENTO
#undef DA_PARCELA

// The month's reversal split rows R of the entity (through the row's own entity).
#define ESTORNOS                                                                                   \
    "FROM RATEIO_PAGAMENTO R INNER JOIN TABEMPRESA Z ON Z.EMPRESA = R.EMPRESA INNER JOIN DESPES "  \
    "E ON E.PKEMP = R.PKEMP INNER JOIN DESDIS D ON D.FICHA = E.FICHA LEFT JOIN DESCON_DETALHE T "  \
    "ON T.CONTA = R.CONTA AND T.CONTAD = R.CONTAD "
#define ESTORNOS_DO_MES "WHERE Z.CODAUDESP = :ENTIDADE AND R.VALOR < 0 AND " DO_MES " "
#define CABECA                                                                                     \
    "SELECT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, CAST(EXTRACT(YEAR FROM R.DTLAN) AS "        \
    "VARCHAR(4)) AS ANO, "
#define RETIDO "COALESCE(R.CHEQN, '') LIKE '%DESCONTO%'"
// The first split row of the annulled commitment's first parcel paid.
#define PAGO_ANULADO                                                                               \
    "(SELECT MIN(R2.ID) FROM RATEIO_PAGAMENTO R2 WHERE R2.PKEMP = E.PKEMPA AND R2.VALOR > 0 AND "  \
    "R2.NUMSUB = (SELECT MIN(R3.NUMSUB) FROM RATEIO_PAGAMENTO R3 WHERE R3.PKEMP = E.PKEMPA AND "   \
    "R3.VALOR > 0))"

constexpr std::string_view kPagamentosEstorno =
    // A reversed parcel: the payment of the parcel it reverses (of the retention, for a
    // returned retention), read by the parcel's index alone.
    CABECA
    "(SELECT MIN(G.CODIGO) FROM PR_PAGAMENTOS G WHERE G.IDPESSOA + 0 = :ENTIDADE AND G.PKEMP "
    "= R.PKEMP AND G.NUMSUB = P.NUMSUBA AND G.FICHADESCO = CASE WHEN " RETIDO
    " THEN R.FICHAREC ELSE 0 END) AS CODPAG, CAST(CASE WHEN " TES_DEPOSITO(
        "RD") " THEN '3' ELSE " CAIXA_OU_BANCO " END AS VARCHAR(1)) AS TIPOOPER, R.DTLAN, "
              "CAST(CASE WHEN " RETIDO " THEN -(SELECT SUM(DS.VALOR) FROM DESCSUB DS WHERE "
              "DS.PKEMP = R.PKEMP AND DS.NUMSUB = R.NUMSUB AND DS.FICHA = R.FICHAREC AND "
              "DS.COMP = 'S') ELSE -R.VALOR END AS NUMERIC(18,2)) AS VALOR, CAST(:MES AS "
              "VARCHAR(2)) AS MES, R.ID AS IDRATEIO, R.PKEMP, R.NUMSUB, P.NUMSUBA, (SELECT "
              "MIN(R2.ID) FROM RATEIO_PAGAMENTO R2 WHERE R2.PKEMP = R.PKEMP AND R2.NUMSUB "
              "= P.NUMSUBA AND COALESCE(R2.CHEQN, '') NOT LIKE '%DESCONTO%') AS "
              "IDRATEIO_PAG " ESTORNOS "INNER JOIN DESSUB P ON P.PKEMP = R.PKEMP AND P.NUMSUB = "
              "R.NUMSUB LEFT JOIN RECDIS RD ON "
              "RD.FICHA = R.FICHAREC " ESTORNOS_DO_MES
              "AND COALESCE(E.TPEM, '') <> 'DA' AND " ORCAMENTARIO_OU_RESTO
              // An annulment commitment: the payment of the annulled commitment's first paid
              // parcel.
              " UNION ALL " CABECA "G.CODIGO, CAST(" CAIXA_OU_BANCO
              " AS VARCHAR(1)), R.DTLAN, CAST(-R.VALOR "
              "AS NUMERIC(18,2)), CAST(:MES AS VARCHAR(2)), R.ID, R.PKEMP, R.NUMSUB, E.PKEMPA, "
              "G.IDRATEIO " ESTORNOS
              "INNER JOIN PR_PAGAMENTOS G ON G.IDPESSOA = :ENTIDADE AND G.IDRATEIO = "
              "" PAGO_ANULADO " " ESTORNOS_DO_MES "AND E.TPEM = 'DA' AND D.EXTRA = 'N'";

#undef ORCAMENTARIO_OU_RESTO
#undef DO_MES
#undef RATEIOS
#undef DESCONTO
#undef CAIXA_OU_BANCO
#undef RESPONSAVEL
#undef ESTORNOS
#undef ESTORNOS_DO_MES
#undef CABECA
#undef RETIDO
#undef PAGO_ANULADO

const Precondicao kLiquidacoesNumeradas{
    "SELECT 1 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM VIEWLIQ A INNER JOIN DESPES B ON "
    "B.PKEMP = A.PKEMP INNER JOIN DESDIS C ON C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON "
    "D.EMPRESA = C.EMPRESA WHERE D.CODAUDESP = :ENTIDADE AND A.VADEM > 0 AND (C.EXTRA = 'N' OR "
    "(C.EXTRA = 'S' AND C.BALCO LIKE '3211%')) AND C.RPROC = 'N' AND EXTRACT(YEAR FROM A.DATAE) "
    "= :EXERCICIO AND EXTRACT(MONTH FROM A.DATAE) = :NUMERO_MES AND (A.LIQSEQ_ORDCRONOL IS NULL "
    "OR A.LIQSEQ_ORDCRONOL = 0))",
    "Execute a atualização de sequência de Liquidação para o mês.", false};
// The entity's own payments of the month: another entity's say nothing of this one's.
const Precondicao kPagamentosDoMes{
    "SELECT FIRST 1 1 FROM PR_PAGAMENTOS WHERE IDPESSOA = :ENTIDADE AND ANO = :EXERCICIO AND "
    "MES = :MES",
    "Execute a atualização de sequência de Pagamentos para o mês.", false};

} // namespace

const std::vector<RotinaMaterializada>& selecoesPagamentos() {
    static const std::vector<RotinaMaterializada> r{
        {"ATUALIZA_PAGAMENTOS_ORDCRON_2013",
         "PAGAMENTO",
         "Pagamentos",
         "PR_PAGAMENTOS",
         "CODIGO",
         kDoMesEmDiante,
         kMesesAnteriores,
         "ANO, TIPOOPER, IDPESSOA, SEQLIQ, ANOLIQ, IDPESSOALIQ, DTLAN, VALOR, SEQ_CAIXABANCO, "
         "ANO_CAIXABANCO, TIPODOCRESP, DOCRESP, MES, IDRATEIO, PKEMP, NUMSUB, CHEQORDR, FICHADESCO",
         kPagamentos,
         "S.DTLAN, S.NEMPG, S.NUMSUB, S.PKEMP, S.IDRATEIO, S.FICHADESCO",
         {kMovimentoBancoDoMes, kLiquidacoesNumeradas}},
        {"ATUALIZA_PAGAMENTOS_ORDCRON_AN2013",
         "ESTORNOPAGAMENTO",
         "Estorno de Pagamentos",
         "PR_PAGAMENTOS_EST",
         "CODIGO",
         kDoMesEmDiante,
         kMesesAnteriores,
         "IDPESSOA, ANO, CODPAG, TIPOOPER, DTLAN, VALOR, MES, IDRATEIO, PKEMP, NUMSUB, NUMSUBA, "
         "IDRATEIO_PAG",
         kPagamentosEstorno,
         "S.DTLAN, S.IDRATEIO, S.PKEMP, S.NUMSUB",
         {kPagamentosDoMes}},
    };
    return r;
}

} // namespace kavro::seq
