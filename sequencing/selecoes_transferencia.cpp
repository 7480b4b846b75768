// Transfers between entities (`PR_TRANSFERENCIAFINANCEIRA`): a receiving entity reports
// the receipt orders of the transfers it got, the city hall the cheques of the transfers it
// made, each with the counterpart entity and the direction of the money.

#include "sequencing/selecoes.h"
#include "sequencing/selecoes_tesouraria.h"

namespace kavro::seq {

namespace {

// One half of the selection, without its extra joins. CONTRA is the SQL for the counterpart's code
// and FLUXO the SQL for the flow type. The text refers to TE, which the caller has to join after
// the macro, and it ends with the FROM and joins of TES_LINHA, so further joins can follow
// directly. VALOR is stored absolute because the sign has already gone into TIPOFLUXO: on the
// receiving side -500 becomes VALOR 500.00 with flow '2'. DISTINCT folds rows that the joins
// repeat. The column order matches the column list in selecoesTransferencia, so change both
// together.
#define LINHA(CONTRA, FLUXO)                                                                       \
    "SELECT DISTINCT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, CAST(:EXERCICIO AS VARCHAR(4)) "   \
    "AS ANO, CAST(:MES AS VARCHAR(2)) AS MES, CAST(" CONTRA " AS VARCHAR(7)) AS "                  \
    "IDPESSOA_ORIGDEST, CAST(CASE WHEN " TES_CAIXA(                                                \
        "T") " THEN '1' ELSE '2' END AS VARCHAR(1)) "                                              \
             "AS TIPOOPER, CAST(" FLUXO " AS VARCHAR(1)) AS TIPOFLUXO, CAST('1' AS VARCHAR(1)) "   \
             "AS TIPONATUR, O.DTLAN, CAST(ABS("                                                    \
             "TE.VALOR) AS NUMERIC(18,2)) AS VALOR, " TES_NUMERO_CAIXA_BANCO(                      \
                 TES_CAIXA("T"),                                                                   \
                 "O.REG") " AS SEQ_CAIXABANCO, O.REG AS ORDCAI_REG, COALESCE(O.ORDCRE, "           \
                          "0) AS ORDCRE, COALESCE(O.CHEQORD, 0) AS CHEQORD, "                      \
                          "TE.TRANSFENTIDADE " TES_LINHA
// Closes a half after its joins. A zero amount has no direction and would fall into the ELSE of
// the flow CASE, so it is left out; a null amount fails the comparison and drops out too. The
// trailing space matters, since the entity type condition is appended straight after it.
#define FILTRO "WHERE " TES_DO_MES "AND " TES_SEM_SALDO " AND TE.VALOR <> 0 "

// The two halves exclude each other through :TIPO_ENTIDADE: type 1 gets rows from the second, any
// other non-null type from the first, so UNION ALL cannot repeat a row across them. The
// counterpart is LEFT JOINed so that a transfer whose entity is not registered still appears, with
// a null IDPESSOA_ORIGDEST. In the paid half a cheque order may reach the same transfer through
// several suborders; three of them would give three identical rows, which DISTINCT reduces to one.
constexpr std::string_view kTransferencia =
    // Received: the origin entity sent (a negative amount gives it back).
    LINHA(
        "ZO.CODAUDESP",
        "CASE WHEN TE.VALOR < 0 THEN '2' ELSE '1' END") "INNER JOIN ORDCRE OC ON OC.ORDCRE = "
                                                        "O.ORDCRE INNER JOIN TRANSFENTIDADE TE ON "
                                                        "TE.TRANSFENTIDADE = OC.TRANSFENTIDADE "
                                                        "LEFT JOIN TABEMPRESA ZO ON ZO.EMPRESA = "
                                                        "TE.ENTIDADEORIGEM " FILTRO
                                                        "AND CAST(:TIPO_ENTIDADE AS INTEGER) <> 1"
                                                        // Paid by the city hall to the destination
                                                        // entity.
                                                        " UNION ALL " LINHA(
                                                            "ZD.CODAUDESP",
                                                            "CASE WHEN TE.VALOR < 0 THEN '1' ELSE "
                                                            "'2' END") "INNER JOIN CHEQORD CQ ON "
                                                                       "CQ.CHEQORD = O.CHEQORD "
                                                                       "INNER JOIN SUBORD SO ON "
                                                                       "SO.ORDPG = CQ.ORDPG "
                                                                       "INNER JOIN DESPES E ON "
                                                                       "E.PKEMP = SO.PKEMP INNER "
                                                                       "JOIN TRANSFENTIDADE TE ON "
                                                                       "TE.TRANSFENTIDADE "
                                                                       "= E.TRANSFENTIDADE LEFT "
                                                                       "JOIN TABEMPRESA ZD ON "
                                                                       "ZD.EMPRESA = "
                                                                       "TE.ENTIDADEDESTINO " FILTRO
                                                                       "AND CAST(:TIPO_ENTIDADE AS "
                                                                       "INTEGER) = 1";

#undef LINHA
#undef FILTRO

// SEQ_CAIXABANCO is looked up in the daily movement tables and becomes 0 when the line has no
// movement there, so those movements have to be generated before the transfers. The query looks
// for one bank movement of the entity in the month.
const Precondicao kMovimentoBancoNumerado{
    "SELECT FIRST 1 1 FROM PR_MOVIMENTODIARIOBANCO WHERE IDPESSOA = :ENTIDADE AND ANO = "
    ":EXERCICIO AND MES = :MES",
    "Lançamentos de Conciliação (Movimento Diário Banco) com código sequencial nulo para o mês "
    ":MES\rPrimeiramente execute as atualizações \"Movimento Diário Conta Bancária\" e "
    "\"Movimento Diário Caixa\".",
    true};

} // namespace

// Built on the first call and kept for the life of the program, so callers may hold the reference.
// The S. names in the ordering are output columns of kTransferencia; renaming an alias in LINHA
// means changing them here as well.
const std::vector<RotinaMaterializada>& selecoesTransferencia() {
    static const std::vector<RotinaMaterializada> r{
        {"ATUALIZA_TRANSFERENCIAFINANCEIRA",
         "TRANSFERENCIAFINANCEIRA",
         "Transferência Financeira.",
         "PR_TRANSFERENCIAFINANCEIRA",
         "CODIGO",
         kDoMesEmDiante,
         kMesesAnteriores,
         "IDPESSOA, ANO, MES, IDPESSOA_ORIGDEST, TIPOOPER, TIPOFLUXO, TIPONATUR, DTLAN, VALOR, "
         "SEQ_CAIXABANCO, ORDCAI_REG, ORDCRE, CHEQORD, TRANSFENTIDADE",
         kTransferencia,
         "S.DTLAN, S.ORDCAI_REG, S.TRANSFENTIDADE",
         {kMovimentoBancoNumerado}},
    };
    return r;
}

} // namespace kavro::seq
