// Realisable assets (`PR_MOVIMENTOREALIZAVEL`), restitutable deposits (`PR_DEPOSRESTITU`)
// and their reversals (`PR_DEPOSRESTITU_EST`): the month's treasury lines and revenue
// lines on the allocations of those accounts, each with its creditor or debtor and the
// cash or bank movement that carried it.

#include "sequencing/selecoes.h"
#include "sequencing/selecoes_tesouraria.h"

namespace kavro::seq {

namespace {

// These tables keep no month column: the month is the date's.
constexpr std::string_view kDoMesEmDianteData = "IDPESSOA = :ENTIDADE AND ANO = :EXERCICIO AND "
                                                "EXTRACT(MONTH FROM DTLAN) >= :NUMERO_MES";
// With :NUMERO_MES = 3 this filter matches January and February, and the one above matches March
// to December. The comparisons must stay strict here and inclusive there, or the month being run
// would match both filters or neither.
constexpr std::string_view kMesesAnterioresData = "IDPESSOA = :ENTIDADE AND ANO = :EXERCICIO AND "
                                                  "EXTRACT(MONTH FROM DTLAN) < :NUMERO_MES";

// T is a quoted alias, pasted in by literal concatenation. COALESCE turns a null BALCO_TCE into
// '', which fails the LIKE, so the test gives false rather than null.
#define CAIXA_TCE(T) "COALESCE(" T ".BALCO_TCE, '') LIKE '1111101%'"
// Opens each branch of the unions below and ends in a comma, so a column must follow it. The casts
// give the parameters a type, which a bare parameter in a select list lacks. ANO and ANOAPLICPLANO
// both carry the run's year.
#define CABECA                                                                                     \
    "SELECT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, CAST(:EXERCICIO AS VARCHAR(4)) AS ANO, "    \
    "CAST(:EXERCICIO AS VARCHAR(4)) AS ANOAPLICPLANO, "
// A left join, so a line whose CODIF is null or unmatched still yields a row, with the F columns
// null. The callers pass COALESCE(X.CODIF, ...): the creditor linked to the extra-budget
// allocation wins, and the one on the revenue line or commitment is the fallback. X must therefore
// be joined before this macro.
#define FORNECEDOR(CODIF) "LEFT JOIN DESFOR F ON F.CODIF = " CODIF " "
// Starts the WHERE clause, so it has to come after the last join. Each select then adds its own
// conditions with a leading AND.
#define LINHAS_DO_MES "WHERE " TES_DO_MES "AND " TES_SEM_SALDO " AND " TES_SEM_DESCONTO " "
// Leads from treasury line O through its cheque order and payment order to the commitment E and
// its allocation D. It needs O in the FROM clause already, so it follows TES_LINHA. The inner
// joins drop lines that have no cheque order, while EXTRA and TABEMPRESA are left joins, so an
// allocation without FICHA_EXTRA is kept with X null.
#define CHEQUE                                                                                     \
    "INNER JOIN CHEQORD CQ ON CQ.CHEQORD = O.CHEQORD INNER JOIN SUBORD SO ON SO.ORDPG = "          \
    "CQ.ORDPG INNER JOIN DESPES E ON E.PKEMP = SO.PKEMP INNER JOIN DESDIS D ON D.FICHA = "         \
    "E.FICHA LEFT JOIN EXTRA X ON X.EXTRA = D.FICHA_EXTRA LEFT JOIN TABEMPRESA ZA ON "             \
    "ZA.EMPRESA = D.EMPRESA "
// The commitment EC named on a revenue line RC, with the entity of its allocation.
#define EMPENHO_DA_RECEITA                                                                         \
    "LEFT JOIN DESPES EC ON EC.PKEMP = RC.PKEMP LEFT JOIN DESDIS DC ON DC.FICHA = EC.FICHA LEFT "  \
    "JOIN TABEMPRESA ZC ON ZC.EMPRESA = DC.EMPRESA "

// A negative amount on the opposite side counts as a movement of this side: DEBIT = -50 is a
// receipt of 50, and CREDI = -30 is a payment of 30, so VALOR comes out positive in both branches.
// TIPOMOV is 4 (cash) or 5 (other) for receipts and 1 or 2 for payments. The union takes its
// column names from the first branch, so a column added to one branch must be added at the same
// position in the other. Receipts without a commitment get 0 in PKEMP, NUMSUB and NEMPG; payments
// get 0 in RECEIT.
constexpr std::string_view kRealizavel =
    // Receipts, one per revenue line.
    CABECA
    "CAST(:ENTIDADE AS VARCHAR(7)) AS IDORIGDEST, RD.BALCO_TCE AS BALCO, RC.FICHA, "
    "CAST(CASE WHEN " CAIXA_TCE(
        "T") " THEN '4' ELSE '5' END AS VARCHAR(1)) AS TIPOMOV, "
             "RD.VINCODIGO AS FONTE, " TES_TIPO_DOC_FORNECEDOR " AS TIPODOCDEV, " TES_DOC_FORNECEDOR
             " AS DOCDEV, O.DTLAN, CAST(CASE WHEN O.DEBIT < 0 THEN -O.DEBIT ELSE O.CREDI END AS "
             "NUMERIC(18,2)) AS VALOR, CAST(O.NOME AS VARCHAR(120)) AS "
             "NOTAS, " TES_NUMERO_CAIXA_BANCO(
                 CAIXA_TCE("T"),
                 "O.REG") " AS SEQ_BANCOCAIXA, RC.NLANC AS RECEIT, COALESCE(RC.PKEMP, 0) AS PKEMP, "
                          "COALESCE(RC.NUMSUB, 0) AS NUMSUB, COALESCE(EC.NEMPG, 0) AS NEMPG, "
                          "CAST(EXTRACT(YEAR FROM EC.DATAE) AS VARCHAR(4)) AS ANO_NEMPG, "
                          "CAST(COALESCE(ZC.CODAUDESP, '0') AS VARCHAR(7)) AS IDPESSOA_NEMPG, "
                          "O.REG AS ORDCAIREG " TES_LINHA
                          "INNER JOIN RECEIT RC ON RC.ORDCRE = O.ORDCRE INNER JOIN RECDIS RD ON "
                          "RD.FICHA = RC.FICHA "
                          "LEFT JOIN EXTRA X ON X.EXTRA = RD.FICHA_EXTRA " FORNECEDOR(
                              "COALESCE(X.CODIF, RC.CODIF)") EMPENHO_DA_RECEITA LINHAS_DO_MES
    "AND (O.CREDI > 0 OR O.DEBIT < 0) AND " TES_SUPERAVIT("RD")
    // Payments, one per payment-order line.
    " UNION ALL " CABECA
    "CAST(:ENTIDADE AS VARCHAR(7)), D.BALCO_TCE, D.FICHA, CAST(CASE WHEN " CAIXA_TCE(
        "T") " THEN '1' ELSE '2' END AS VARCHAR(1)), E.VINCODIGO, " TES_TIPO_DOC_FORNECEDOR
             ", " TES_DOC_FORNECEDOR ", O.DTLAN, CAST(CASE WHEN O.CREDI < 0 THEN -O.CREDI ELSE "
             "O.DEBIT END AS NUMERIC(18,2)), CAST(O.NOME AS VARCHAR(120)), " TES_NUMERO_CAIXA_BANCO(
                 CAIXA_TCE("T"),
                 "O.REG") ", 0, SO.PKEMP, SO.NUMSUB, E.NEMPG, CAST(EXTRACT(YEAR FROM E.DATAE) AS "
                          "VARCHAR(4)), CAST(ZA.CODAUDESP AS VARCHAR(7)), O.REG " TES_LINHA CHEQUE
                              FORNECEDOR("COALESCE(X.CODIF, E.CODIF)") LINHAS_DO_MES
    "AND (O.DEBIT > 0 OR O.CREDI < 0) AND " TES_SUPERAVIT("D");

// The movement of the receipt order that brought a revenue line in.
#define NUMERO_DA_ORDEM                                                                            \
    "COALESCE((SELECT MIN(X2.CODIGO) FROM ORDCAI O2 INNER JOIN PR_MOVIMENTODIARIOCAIXA X2 ON "     \
    "X2.ORDCAIREG = O2.REG AND X2.IDPESSOA + 0 = :ENTIDADE WHERE O2.ORDCRE = RC.ORDCRE), (SELECT " \
    "MIN(X2.CODIGO) FROM ORDCAI O2 INNER JOIN PR_MOVIMENTODIARIOBANCO X2 ON X2.ORDCAIREG = "       \
    "O2.REG AND X2.IDPESSOA + 0 = :ENTIDADE WHERE O2.ORDCRE = RC.ORDCRE), 0)"
// Revenue lines RC of the month on the entity's deposit allocations RD.
#define RECEITAS_DE_DEPOSITO(SINAL)                                                                \
    "FROM RECEIT RC INNER JOIN RECDIS RD ON RD.FICHA = RC.FICHA INNER JOIN TABEMPRESA Z ON "       \
    "Z.EMPRESA = RD.EMPRESA "
// SINAL is a quoted comparison: ">" selects deposits received and "<" selects reversals, so a
// revenue line of zero falls in neither. This is kept apart from the FROM part so that further
// joins can go between the two. The COALESCE lets a null CODRE pass the NOT LIKE; without it the
// null comparison would drop the row.
#define DEPOSITOS_DO_MES(SINAL)                                                                    \
    "WHERE Z.CODAUDESP = :ENTIDADE AND RC.VAREC " SINAL " 0 AND " TES_DEPOSITO(                    \
        "RD") " AND COALESCE(RD.CODRE, '') NOT LIKE '95%' AND EXTRACT(YEAR FROM RC.DTLAN) = "      \
              ":EXERCICIO AND EXTRACT(MONTH FROM RC.DTLAN) = :NUMERO_MES"

// TIPO_DEPOSRESTITU is 1 when the revenue line's commitment is on an allocation with EXTRA = 'N',
// and 2 otherwise, including when there is no commitment. Only type 1 fills NEMPG, ANO_NEMPG and
// IDPESSOA_NEMPG; type 2 gets 0, '' and '0'. Deposits paid back are type 4 or 5 and carry RECEIT =
// 0. kDepositoEstorno depends on these values: it finds the deposit through RECEIT and, for
// retentions, accepts types 1 and 2 only, so changing either column here breaks that lookup.
constexpr std::string_view kDeposito =
    // Retentions and deposits received, on allocations linked to their creditor.
    CABECA "RD.BALCO_TCE AS BALCO, RC.FICHA, CAST(CASE WHEN DC.EXTRA = 'N' THEN '1' ELSE '2' END "
           "AS VARCHAR(1)) AS TIPO_DEPOSRESTITU, CAST('094' AS VARCHAR(5)) AS "
           "FONTE, " TES_TIPO_DOC_FORNECEDOR " AS TIPODOCCREDOR, " TES_DOC_FORNECEDOR
           " AS DOCCREDOR, RC.DTLAN, CAST(RC.VAREC AS NUMERIC(18,2)) AS VALOR, CAST(RC.HISTO AS "
           "VARCHAR(250)) AS NOTAS, " NUMERO_DA_ORDEM " AS SEQ_BANCOCAIXA, RC.NLANC AS RECEIT, "
           "COALESCE(RC.PKEMP, 0) AS PKEMP, COALESCE(RC.NUMSUB, 0) AS NUMSUB, CASE WHEN "
           "DC.EXTRA = 'N' THEN EC.NEMPG ELSE 0 END AS NEMPG, CAST(CASE WHEN DC.EXTRA = 'N' "
           "THEN CAST(EXTRACT(YEAR FROM EC.DATAE) AS VARCHAR(4)) ELSE '' END AS VARCHAR(4)) AS "
           "ANO_NEMPG, CAST(CASE "
           "WHEN DC.EXTRA = 'N' THEN ZC.CODAUDESP ELSE '0' END AS VARCHAR(7)) AS "
           "IDPESSOA_NEMPG, 0 AS ORDCAIREG " RECEITAS_DE_DEPOSITO(
               ">") "INNER JOIN EXTRA X ON X.EXTRA = RD.FICHA_EXTRA " FORNECEDOR("COALESCE(X.CODIF,"
                                                                                 " RC.CODIF)")
               EMPENHO_DA_RECEITA DEPOSITOS_DO_MES(">")
    // Deposits paid back, by cheque, on extra-budget deposit allocations.
    " UNION ALL " CABECA "D.BALCO_TCE, D.FICHA, CAST(CASE WHEN " CAIXA_TCE(
        "A") " THEN '4' ELSE '5' END AS VARCHAR(1)), CAST('094' AS "
             "VARCHAR(5)), " TES_TIPO_DOC_FORNECEDOR ", " TES_DOC_FORNECEDOR
             ", O.DTLAN, CAST(CASE WHEN O.CREDI < 0 THEN -O.CREDI ELSE COALESCE(O.DEBIT, 0) END "
             "AS NUMERIC(18,2)), CAST(O.NOME AS VARCHAR(250)), " TES_NUMERO_CAIXA_BANCO(
                 TES_CAIXA("T"), "O.REG") ", 0, SO.PKEMP, SO.NUMSUB, E.NEMPG, CAST(EXTRACT(YEAR "
                                          "FROM E.DATAE) AS VARCHAR(4)), CAST(ZA.CODAUDESP AS "
                                          "VARCHAR(7)), O.REG " TES_LINHA CHEQUE FORNECEDOR(
                                              "COALESCE(X.CODIF, E.CODIF)") LINHAS_DO_MES
    "AND (O.DEBIT > 0 OR O.CREDI < 0) AND D.EXTRA = 'S' AND " TES_DEPOSITO("D");

// The deposit a reversal returns: for a retention, the deposit of the retention of the
// parcel its parcel reverses; otherwise the deposit of the revenue line it annuls.
constexpr std::string_view kDepositoEstorno =
    "SELECT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, CAST(:EXERCICIO AS VARCHAR(4)) AS ANO, "
    "CASE WHEN RC.PKEMP IS NOT NULL THEN (SELECT MIN(DR.CODIGO) FROM DESCSUB DS INNER JOIN DESSUB "
    "P ON P.PKEMP = DS.PKEMP AND P.NUMSUB = DS.NUMSUB INNER JOIN DESCSUB DS2 ON DS2.PKEMP = "
    "P.PKEMP AND DS2.NUMSUB = P.NUMSUBA AND DS2.FICHA = DS.FICHA INNER JOIN RECEIT RC2 ON "
    "RC2.PKEMP = DS2.PKEMP AND RC2.NUMSUB = DS2.NUMSUB AND RC2.FICHA = DS2.FICHA INNER JOIN "
    "PR_DEPOSRESTITU DR ON DR.RECEIT = RC2.NLANC AND DR.IDPESSOA = :ENTIDADE AND "
    "DR.TIPO_DEPOSRESTITU IN ('1', '2') WHERE DS.PKEMP = RC.PKEMP AND DS.NUMSUB = RC.NUMSUB AND "
    "DS.FICHA = RC.FICHA) ELSE (SELECT MIN(DR.CODIGO) FROM PR_DEPOSRESTITU DR WHERE DR.IDPESSOA = "
    ":ENTIDADE AND DR.RECEIT = RC.NLANC_ANULA) END AS CODDEP, RC.DTLAN, CAST(-RC.VAREC AS "
    "NUMERIC(18,2)) AS VALOR, CAST(RC.HISTO AS VARCHAR(250)) AS MOTIVO, RC.PKEMP, "
    "COALESCE(RC.NUMSUB, 0) AS NUMSUB, RC.NLANC AS RECEIT " RECEITAS_DE_DEPOSITO("<")
        DEPOSITOS_DO_MES("<");

#undef CAIXA_TCE
#undef CABECA
#undef FORNECEDOR
#undef LINHAS_DO_MES
#undef CHEQUE
#undef EMPENHO_DA_RECEITA
#undef NUMERO_DA_ORDEM
#undef RECEITAS_DE_DEPOSITO
#undef DEPOSITOS_DO_MES

// Common opening of the two messages below, joined to each tail by literal concatenation. The
// tails differ only in the space before the first quoted name.
#define SEM_BANCO                                                                                      \
    "Lançamentos de Conciliação (Movimento Diário Banco) com código sequencial nulo para o mês " \
    ":MES\rPrimeiramente execute as atualizações \r"
// Gives one row as soon as the bank movement table holds anything for the entity, year and month,
// and no row otherwise. FIRST 1 avoids reading the rest.
const char* const kPrecisaBanco =
    "SELECT FIRST 1 1 FROM PR_MOVIMENTODIARIOBANCO WHERE IDPESSOA = :ENTIDADE AND ANO = "
    ":EXERCICIO AND MES = :MES";
// The realisable rows look up their SEQ_BANCOCAIXA in the movement tables, so those have to be
// numbered before this routine runs.
const Precondicao kBancoRealizavel{
    kPrecisaBanco, SEM_BANCO " \"Movimento Diário Conta Bancária\" e \"Movimento Diário Caixa\".",
    true};
// Deposits depend on the movement numbers too: NUMERO_DA_ORDEM tries the cash table, then the bank
// table, and falls back to 0. If the movements were not there yet, the receipts would be stored
// with 0 instead of a number.
const Precondicao kBancoDeposito{
    kPrecisaBanco, SEM_BANCO "\"Movimento Diário Conta Bancária\" e \"Movimento Diário Caixa\".",
    true};
#undef SEM_BANCO

} // namespace

// The deposit rows must be in PR_DEPOSRESTITU, with their CODIGO, before the reversals are
// selected: kDepositoEstorno reads that table, and CODDEP is null when no deposit is found.
// Renumbering deposits therefore calls for the reversals to be redone as well.
const std::vector<RotinaMaterializada>& selecoesDepositos() {
    // Built on the first call and shared by later ones. The initialisers are positional. Each
    // column list uses the aliases of its selection, and the sort keys prefixed with S must be
    // aliases too. ORDCAIREG is selected only for sorting here: it is missing from the column
    // lists, but removing it from a selection would break the order clause.
    static const std::vector<RotinaMaterializada> r{
        {"ATUALIZA_MOVIMENTOREALIZAVEL",
         "MOVIMENTOREALIZAVEL",
         "Movimento Realizável.",
         "PR_MOVIMENTOREALIZAVEL",
         "CODIGO",
         kDoMesEmDianteData,
         kMesesAnterioresData,
         "IDPESSOA, ANO, ANOAPLICPLANO, IDORIGDEST, BALCO, FICHA, TIPOMOV, FONTE, TIPODOCDEV, "
         "DOCDEV, DTLAN, VALOR, NOTAS, SEQ_BANCOCAIXA, RECEIT, PKEMP, NUMSUB, NEMPG, ANO_NEMPG, "
         "IDPESSOA_NEMPG",
         kRealizavel,
         "S.FICHA, S.DTLAN, S.ORDCAIREG, S.RECEIT, S.PKEMP, S.NUMSUB",
         {kBancoRealizavel}},
        {"ATUALIZA_DEPOS_RESTITU_ORDCRO",
         "DEPOSITORESTITUIVELPASSIVO",
         "Movimento Depósito Restituível.",
         "PR_DEPOSRESTITU",
         "CODIGO",
         kDoMesEmDianteData,
         kMesesAnterioresData,
         "IDPESSOA, ANO, ANOAPLICPLANO, BALCO, FICHA, TIPO_DEPOSRESTITU, FONTE, TIPODOCCREDOR, "
         "DOCCREDOR, DTLAN, VALOR, NOTAS, SEQ_BANCOCAIXA, RECEIT, PKEMP, NUMSUB, NEMPG, ANO_NEMPG, "
         "IDPESSOA_NEMPG",
         kDeposito,
         "S.FICHA, S.DTLAN, S.RECEIT, S.ORDCAIREG, S.PKEMP, S.NUMSUB",
         {kBancoDeposito}},
        // The month and the later months go, as in the other tables: deleting the month
        // alone let an earlier month's re-run collide with the later months' numbers.
        {"ATUALIZA_DEPOSRESTITU_EST", "ESTORNODEPOSITORESTITUIVELPASSIVO",
         "Estorno de Movimento Depósito Restituível.", "PR_DEPOSRESTITU_EST", "CODIGO",
         kDoMesEmDianteData, kMesesAnterioresData,
         "IDPESSOA, ANO, CODDEP, DTLAN, VALOR, MOTIVO, PKEMP, NUMSUB, RECEIT", kDepositoEstorno,
         "S.DTLAN, S.RECEIT"},
    };
    return r;
}

} // namespace kavro::seq
