// The plan's movements (`PR_MOVIMENTOINDICADOR`, `PR_MOVIMENTOPROGRAMA`, `PR_MOVIMENTOACAO`,
// `PR_MOVIMENTOACAOANO`): each movement stamped with the month in which it is reported.
// No number, no register. January reports the approved plan ("NV"); the month in which an
// alteration law starts reports what it includes ("IN") and alters ("AL").
//
// Only the run entity's rows are removed and written: the month lock that allowed the run
// is the run entity's, so another entity's locked months must stay as they were sent.

#include "sequencing/selecoes.h"

namespace kavro::seq {

namespace {

// The argument must be a string literal such as "L.DTINIALT", because it is joined to its
// neighbours by literal concatenation. It matches one month of one year: 2024-03-10 passes for
// year 2024 and month 3, but not for month 4 or for March 2025. A null date never passes, so a law
// without a start date brings in no inclusions or alterations. The text contains just an AND, so
// it can follow another AND without parentheses.
#define NO_MES(DATA)                                                                               \
    "EXTRACT(YEAR FROM " DATA ") = :EXERCICIO AND EXTRACT(MONTH FROM " DATA ") = :NUMERO_MES"
// The year is cast to text first because a bare parameter has no type for the concatenation; 2024
// becomes the date 2024-01-01. It is the movement date of rows that report the approved plan, for
// which no alteration date applies.
#define PRIMEIRO_DE_JANEIRO "CAST(CAST(:EXERCICIO AS VARCHAR(4)) || '-01-01' AS DATE)"
// In Firebird, SUBSTRING of a text blob is still a blob, so the outer cast is what guarantees an
// ordinary string. That matters in the queries that use DISTINCT and UNION, which have to compare
// these texts by content. Anything after the 250th character is lost without an error, so two
// texts that differ only beyond that point count as equal there. A null text stays null.
#define CORTE(X) "CAST(SUBSTRING(" X " FROM 1 FOR 250) AS VARCHAR(250))"
// The four quotes are the SQL literal for a single apostrophe, and the two that follow are the
// empty string. The cut comes before the removal, so the result can be shorter than the limit but
// never longer: a 300-character text with two apostrophes among its first 250 characters gives
// 248.
#define SEM_APOSTROFO(X) "REPLACE(" CORTE(X) ", '''', '')"
// Needs the alias ALT, which stands for a different alteration table in each of the three queries
// that use this macro. A null SITUACAO falls to the ELSE and is reported as '2', so only an
// explicit 'EX' gives '4'. Included goals and programmes do not pass through here; their type is
// the fixed '1'.
#define TIPO_ALTERACAO "CASE WHEN ALT.SITUACAO = 'EX' THEN '4' ELSE '2' END"

// Goals: the goal G (or the alteration ALT with its goal) with programme P, its TP row and
// the law L.
#define META_VALORES(TIPO, TIPOMOV, DTMOV, DTBASE, MEDIDA_ESPERADA, CHAVE)                         \
    "SELECT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, G.CODMETA, L.CODLEI, "                      \
    "CAST(:MES AS VARCHAR(2)) AS SEQ_ORDCRO, CAST(" TIPOMOV " AS VARCHAR(1)) AS TIPOMOV, " DTMOV   \
    " AS DTMOV, COALESCE(G.TIPOINDIC, 0) AS TIPOINDICADOR, G.NATURINDIC AS "                       \
    "TIPONATUREZA, G.DESCRICAO, CAST(COALESCE(NULLIF(TRIM(TP.TCE_PUBLICO), ''), '0') AS "          \
    "INTEGER) AS PUBLICOALVO, " DTBASE                                                             \
    " AS DTBASE, COALESCE(U.TCEMT_COD, 0) AS MEDIDA, " MEDIDA_ESPERADA                             \
    " AS MEDIDAESPERADA, 0 AS CODLEI_MOV, " CORTE(                                                 \
        "L.JUSTIFICA") " AS NOTA, CAST('" TIPO "' AS VARCHAR(2)) AS TIPO, " CHAVE " AS CHAVE "
// Expects the goal as G in the FROM clause before it. The inner joins drop a goal whose programme
// or TABPROGRAMA row is missing, while the left join keeps a goal whose unit is not registered,
// which then gets MEDIDA 0. The alteration branch of the goals query does not use this macro: it
// reaches the programme through ALT.CODPROG, because its goal is left joined and may be absent.
#define META_JUNCOES                                                                               \
    "INNER JOIN PPA_PROGRAMA P ON P.CODPROG = G.CODPROG INNER JOIN TABPROGRAMA TP ON "             \
    "TP.PROGRAMA = P.PROGRAMA LEFT JOIN CADUNIMEDIDA U ON U.SIGLA = G.UNIDADE "

// Three branches share one layout of seventeen columns. The alteration branch is written out by
// hand, so a column added to META_VALORES must be added there in the same place. In a run for
// March 2024 the first branch returns nothing, because the month is not 1; a law starting on
// 2024-03-10 brings its included goals with type '1' and its alterations with '2' or '4', all
// dated that day. CHAVE is 0 for goals and CODALT for alterations, which keeps several alterations
// of one goal in a fixed order. A blank TCE_PUBLICO becomes 0, but a non-numeric one makes the
// cast fail.
constexpr std::string_view kIndicador = META_VALORES(
    "NV", "'1'", PRIMEIRO_DE_JANEIRO, "L.DTENVIO", "G.INDICER",
    "0") "FROM PPA_METAS G INNER JOIN PPA_CADASTRO L ON L.CODLEI = G.CODLEI " META_JUNCOES
         "WHERE G.TIPO_LANC = 'NV' AND :NUMERO_MES = 1"
         " UNION ALL " META_VALORES(
             "IN", "'1'", "L.DTINIALT", "L.DTENVIO", "G.INDICER",
             "0") "FROM PPA_METAS G INNER JOIN PPA_CADASTRO L ON L.CODLEI = G.CODLEI " META_JUNCOES
                  "WHERE G.TIPO_LANC = 'IN' AND " NO_MES("L.DTINIALT")
    // An alteration reads its goal's description, type, nature and unit.
    " UNION ALL SELECT CAST(:ENTIDADE AS VARCHAR(7)), ALT.CODMETA, L.CODLEI, "
    "CAST(:MES AS VARCHAR(2)), CAST(" TIPO_ALTERACAO " AS VARCHAR(1)), L.DTINIALT, "
    "COALESCE(G.TIPOINDIC, 0), G.NATURINDIC, G.DESCRICAO, CAST(COALESCE(NULLIF(TRIM("
    "TP.TCE_PUBLICO), ''), '0') AS INTEGER), L.DTINIALT, COALESCE(U.TCEMT_COD, 0), "
    "ALT.INDICER, 0, " CORTE(
        "L.JUSTIFICA") ", CAST('AL' AS VARCHAR(2)), ALT.CODALT "
                       "FROM PPA_METAALT ALT INNER JOIN PPA_CADASTRO L ON L.CODLEI = ALT.CODLEI "
                       "LEFT JOIN PPA_METAS G ON G.CODMETA = ALT.CODMETA "
                       "INNER JOIN PPA_PROGRAMA P ON P.CODPROG = ALT.CODPROG INNER JOIN "
                       "TABPROGRAMA TP ON "
                       "TP.PROGRAMA = P.PROGRAMA LEFT JOIN CADUNIMEDIDA U ON U.SIGLA = G.UNIDADE "
                       "WHERE " NO_MES("L.DTINIALT");

// Programmes P with their TP row.
#define PROGRAMA_VALORES(TABELA, TIPO, TIPOMOV, CODLEI, DTMOV, NOTA)                               \
    "SELECT DISTINCT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, P.PROGRAMA, " CODLEI               \
    " AS CODLEI, CAST(:MES AS VARCHAR(2)) AS SEQ_ORDCRO, CAST(" TIPOMOV " AS VARCHAR(1)) AS "      \
    "TIPOMOV, " DTMOV " AS DTMOV, TP.NOME AS DESCRICAO, CAST(CASE TP.CLASSIF WHEN 1 THEN 'S' "     \
    "WHEN 2 THEN 'N' END AS VARCHAR(1)) AS FINALISTICO, " CORTE(                                   \
        "TP.OBJETIVO") " AS OBJETIVO, "                                                            \
                       "0 AS CODLEI_MOV, " CORTE(                                                  \
                           NOTA) " AS NOTA, CAST('" TABELA "' AS VARCHAR(20)) AS TABELA, "         \
                                 "CAST('" TIPO "' AS VARCHAR(2)) AS TIPO "                         \
                                 "FROM PPA_PROGRAMA P INNER JOIN TABPROGRAMA TP ON TP.PROGRAMA = " \
                                 "P.PROGRAMA "

// The first branch reaches its law through the programme's actions, so a programme repeats once
// per action until DISTINCT folds the copies: five actions, three under law 7 and two under law 9,
// leave two rows. UNION likewise merges rows that are equal in every column, so two alterations of
// a programme by one law that give the same type are reported once. The first three branches run
// in January alone, and the third of them also requires the plan to begin in the run's year.
// FINALISTICO is null for any CLASSIF other than 1 or 2.
constexpr std::string_view kPrograma = PROGRAMA_VALORES(
    "CAD_LEISDIVERSAS", "NV", "'1'", "A.CODLEI_DIVERSAS", PRIMEIRO_DE_JANEIRO,
    "LD.JUSTIFICA") "INNER JOIN PPA_ACOES A ON A.CODPROG = P.CODPROG INNER JOIN CAD_LEISDIVERSAS "
                    "LD ON "
                    "LD.CODLEI = A.CODLEI_DIVERSAS WHERE P.TIPO_LANC = 'NV' AND :NUMERO_MES = 1"
                    " UNION " PROGRAMA_VALORES(
                        "PPA_CADASTRO", "NV", "'1'", "COALESCE(P.CODLEI_LDO, 0)",
                        PRIMEIRO_DE_JANEIRO,
                        "L.JUSTIFICA") "INNER JOIN PPA_CADASTRO L ON L.CODLEI = P.CODLEI_LDO WHERE "
                                       "P.TIPO_LANC = 'NV' AND "
                                       "L.MODULO = 'LDO' AND :NUMERO_MES = 1"
                                       " UNION " PROGRAMA_VALORES(
                                           "PPA_CADASTRO", "NV", "'1'", "COALESCE(P.CODLEI, 0)",
                                           PRIMEIRO_DE_JANEIRO,
                                           "L.JUSTIFICA") "INNER JOIN PPA_CADASTRO L ON L.CODLEI = "
                                                          "P.CODLEI WHERE P.TIPO_LANC = 'NV' AND "
                                                          "L.MODULO = 'PPA' AND L.ANOINI = "
                                                          "CAST(:EXERCICIO AS VARCHAR(4)) AND "
                                                          ":NUMERO_MES = 1"
                                                          " UNION " PROGRAMA_VALORES("PPA_CADASTRO", "IN", "'1'", "P.CODLEI", PRIMEIRO_DE_JANEIRO, "L.JUSTIFICA") "INNER JOIN PPA_CADASTRO L ON L.CODLEI = P.CODLEI WHERE P.TIPO_LANC = 'IN' AND " NO_MES(
                                                              "L.DTINIALT") " UNION"
                                                                            " " PROGRAMA_VALORES(
                                                                                "P"
                                                                                "P"
                                                                                "A"
                                                                                "_"
                                                                                "C"
                                                                                "A"
                                                                                "D"
                                                                                "A"
                                                                                "S"
                                                                                "T"
                                                                                "R"
                                                                                "O",
                                                                                "A"
                                                                                "L",
                                                                                TIPO_ALTERACAO,
                                                                                "P"
                                                                                "."
                                                                                "C"
                                                                                "O"
                                                                                "D"
                                                                                "L"
                                                                                "E"
                                                                                "I",
                                                                                "L"
                                                                                "."
                                                                                "D"
                                                                                "T"
                                                                                "I"
                                                                                "N"
                                                                                "I"
                                                                                "A"
                                                                                "L"
                                                                                "T",
                                                                                "L"
                                                                                "."
                                                                                "J"
                                                                                "U"
                                                                                "S"
                                                                                "T"
                                                                                "I"
                                                                                "F"
                                                                                "I"
                                                                                "C"
                                                                                "A") "INNER JOIN "
                                                                                     "PPA_PROGALT "
                                                                                     "ALT ON "
                                                                                     "ALT.CODPROG "
                                                                                     "= P.CODPROG "
                                                                                     "INNER JOIN "
                                                                                     "PPA_CADASTRO "
                                                                                     "L ON "
                                                                                     "L.CODLEI = "
                                                                                     "ALT.CODLEI "
                                                                                     "WHERE"
                                                                                     " " NO_MES(
                                                                                         "L."
                                                                                         "DTINIAL"
                                                                                         "T");

// Actions A of the run entity, with programme P, project TB and the law L read.
#define ACAO_VALORES(TABELA, TIPO, TIPOMOV, CODLEI, NATUREZA, DTMOV, DTINICIO, DTFIM, TIPOACAO)    \
    "SELECT DISTINCT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, A.CODACAO, " CODLEI                \
    " AS CODLEI, CAST(:MES AS VARCHAR(2)) AS SEQ_ORDCRO, CAST(" TIPOMOV " AS VARCHAR(1)) AS "      \
    "TIPOMOV, " DTMOV " AS DTMOV, A.FUNCAO, A.SUBFUNCAO, L.ANOINI AS ANOFUNCAO, "                  \
    "CAST(COALESCE(NULLIF(TRIM(" NATUREZA "), ''), '99') AS VARCHAR(2)) AS NATUREZA, "             \
    "CAST('99' AS VARCHAR(2)) AS TIPOEXECUCAO, CAST(" TIPOACAO " AS VARCHAR(1)) AS TIPOACAO, "     \
    "CAST('N' AS VARCHAR(1)) AS ACAOCONTINUA, " SEM_APOSTROFO(                                     \
        "P.JUSTIF") " AS DESCRICAO, "                                                              \
                    "COALESCE(TB.PRODUTO_TCE, 0) AS CODPRODUTO, COALESCE(U.TCEMT_COD, 0) AS "      \
                    "MEDIDA, " DTINICIO " AS DTINICIO, " DTFIM                                     \
                    " AS DTFIM, 0 AS CODLEI_MOV, " SEM_APOSTROFO(                                  \
                        "L.JUSTIFICA") " AS NOTA, CAST('" TABELA                                   \
                                       "' AS VARCHAR(20)) AS TABELA, A.ENVIOTCE, CAST('" TIPO      \
                                       "' AS VARCHAR(2)) AS TIPO "
// Expects the action as A and supplies what the other action macros read: Z for the entity test,
// TB for the project's type, and LD for the MODULO test. U has to come after TB because it is
// joined on the project's unit. TB, U and LD are left joined, so an action without a project, a
// registered unit or such a law is still reported, with 0 for product and measure where they are
// missing. The law L is not joined here, because each branch finds it through a different column.
#define ACAO_JUNCOES                                                                               \
    "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA INNER JOIN PPA_PROGRAMA P ON "               \
    "P.CODPROG = A.CODPROG LEFT JOIN TABPROJATIV TB ON TB.PROJATIV = A.PROJATIV "                  \
    "LEFT JOIN CADUNIMEDIDA U ON U.SIGLA = TB.UNIDADE "                                            \
    "LEFT JOIN CAD_LEISDIVERSAS LD ON LD.CODLEI = A.CODLEI_DIVERSAS "
// The parentheses keep the OR inside the other conditions; without them any action whose ENVIOTCE
// equals the month would pass, whatever its entity or TIPO_LANC. An action with ENVIOTCE '03' is
// selected by the January run and again by the March run. A null ENVIOTCE does not hinder January,
// since true OR null is true, but keeps the action out of the other months. The comparison is with
// the text parameter :MES, so both must write the month in the same form.
#define ACAO_NOVA "A.TIPO_LANC = 'NV' AND (:NUMERO_MES = 1 OR A.ENVIOTCE = :MES) "
// Used by the CAD_LEISDIVERSAS branch alone, which takes the project's own type whatever the
// module of the law. The result is null when the action has no project row, and it must fit in one
// character because ACAO_VALORES casts it to VARCHAR(1).
#define TIPO_ACAO "TB.TIPO"
// The programming instrument's actions take their kind from the project's first digit.
#define TIPO_ACAO_INSTRUMENTO                                                                      \
    "CASE WHEN LD.MODULO = '5' THEN SUBSTRING(A.PROJATIV FROM 1 FOR 1) ELSE TB.TIPO END"
// Here L is the PPA_CADASTRO row that the branch has joined, so the date follows the law of that
// branch. An ANOINI of 2022 gives 2022-01-01, and a null year gives a null date. The column needs
// no cast before the concatenation, unlike the :EXERCICIO parameter, because it already has a
// type.
#define PLANO_INICIO "CAST(L.ANOINI || '-01-01' AS DATE)"
// Closes the period that PLANO_INICIO opens, taken from the same law row: an ANOFIM of 2025 gives
// 2025-12-31. Actions of the approved plan therefore span the whole plan, not just the year being
// run.
#define PLANO_FIM "CAST(L.ANOFIM || '-12-31' AS DATE)"
// An included or altered action ends with the year in which the law starts, not with the plan: a
// start on 2024-05-10 gives 2024-12-31 even when the plan runs to 2025. The branches that use it
// also filter on DTINIALT, so the date is never null there.
#define ALTERACAO_FIM "CAST(EXTRACT(YEAR FROM L.DTINIALT) || '-12-31' AS DATE)"
// Ends in AND, so another condition must follow it. The action rows are stamped with the :ENTIDADE
// parameter rather than with a value read from the action, so without this test other entities'
// actions would be written under the run entity's code. The match is on CODAUDESP and not on
// EMPRESA, so it takes in the actions of every TABEMPRESA row that bears the code.
#define DA_ENTIDADE "Z.CODAUDESP = :ENTIDADE AND "

// The first three branches report a new action once per law that it reaches: its own entry in
// CAD_LEISDIVERSAS, the programme's CODLEI_LDO and its own CODLEI. These rows differ in CODLEI or
// TABELA, so UNION does not merge them. TABELA says which table CODLEI belongs to, and the yearly
// query depends on that to find the plan's first year. With a 2022 to 2025 plan run for 2024, a
// new action is dated 2024-01-01 and spans 2022-01-01 to 2025-12-31. Alterations take the nature
// from ALT, and a blank one becomes '99'.
constexpr std::string_view kAcao = ACAO_VALORES(
    "CAD_LEISDIVERSAS", "NV", "COALESCE(A.TIPOMOVTCE, '1')", "A.CODLEI_DIVERSAS", "A.NATUREZA",
    PRIMEIRO_DE_JANEIRO, PLANO_INICIO, PLANO_FIM,
    TIPO_ACAO) "FROM PPA_ACOES A " ACAO_JUNCOES "INNER JOIN PPA_CADASTRO L ON L.CODLEI = A.CODLEI "
               "WHERE " DA_ENTIDADE ACAO_NOVA "AND LD.CODLEI IS NOT NULL"
               " UNION " ACAO_VALORES(
                   "PPA_CADASTRO", "NV", "COALESCE(A.TIPOMOVTCE, '1')", "P.CODLEI_LDO",
                   "A.NATUREZA", PRIMEIRO_DE_JANEIRO, PLANO_INICIO, PLANO_FIM,
                   TIPO_ACAO_INSTRUMENTO) "FROM PPA_ACOES A " ACAO_JUNCOES
                                          "INNER JOIN PPA_CADASTRO L ON L.CODLEI = P.CODLEI_LDO "
                                          "WHERE " DA_ENTIDADE ACAO_NOVA " UNION " ACAO_VALORES(
                                              "PPA_CADASTRO", "NV", "COALESCE(A.TIPOMOVTCE, '1')",
                                              "A.CODLEI", "A.NATUREZA", PRIMEIRO_DE_JANEIRO,
                                              PLANO_INICIO, PLANO_FIM,
                                              TIPO_ACAO_INSTRUMENTO) "FROM PPA_ACOES "
                                                                     "A " ACAO_JUNCOES
                                                                     "INNER JOIN PPA_CADASTRO L ON "
                                                                     "L.CODLEI = A.CODLEI "
                                                                     "WHERE " DA_ENTIDADE ACAO_NOVA
                                                                     " UNION " ACAO_VALORES(
                                                                         "PPA_CADASTRO", "IN",
                                                                         "COALESCE(A.TIPOMOVTCE, "
                                                                         "'1')",
                                                                         "A.CODLEI", "A.NATUREZA",
                                                                         "L.DTINIALT", "L.DTINIALT",
                                                                         ALTERACAO_FIM,
                                                                         TIPO_ACAO_INSTRUMENTO) "FR"
                                                                                                "OM"
                                                                                                " P"
                                                                                                "PA"
                                                                                                "_A"
                                                                                                "CO"
                                                                                                "ES"
                                                                                                " A"
                                                                                                " " ACAO_JUNCOES
                                                                                                "IN"
                                                                                                "NE"
                                                                                                "R "
                                                                                                "JO"
                                                                                                "IN"
                                                                                                " P"
                                                                                                "PA"
                                                                                                "_C"
                                                                                                "AD"
                                                                                                "AS"
                                                                                                "TR"
                                                                                                "O "
                                                                                                "L "
                                                                                                "ON"
                                                                                                " L"
                                                                                                ".C"
                                                                                                "OD"
                                                                                                "LE"
                                                                                                "I "
                                                                                                "= "
                                                                                                "A."
                                                                                                "CO"
                                                                                                "DL"
                                                                                                "EI"
                                                                                                " "
                                                                                                "WH"
                                                                                                "ER"
                                                                                                "E"
                                                                                                " " DA_ENTIDADE
                                                                                                "A."
                                                                                                "TI"
                                                                                                "PO"
                                                                                                "_L"
                                                                                                "AN"
                                                                                                "C "
                                                                                                "= "
                                                                                                "'I"
                                                                                                "N'"
                                                                                                " A"
                                                                                                "ND"
                                                                                                " " NO_MES("L.DTINIALT") " UNION " ACAO_VALORES(
                                                                                                    "PPA_CADASTRO",
                                                                                                    "AL",
                                                                                                    TIPO_ALTERACAO,
                                                                                                    "ALT.CODLEI",
                                                                                                    "ALT.NATUREZA",
                                                                                                    "L.DTINIALT",
                                                                                                    "L.DTINIALT",
                                                                                                    ALTERACAO_FIM,
                                                                                                    TIPO_ACAO_INSTRUMENTO) "FROM PPA_ACAOALT ALT INNER JOIN PPA_ACOES A ON A.CODACAO = ALT.CODACAO " ACAO_JUNCOES
                                                                                                                           "INNER JOIN PPA_CADASTRO L ON L.CODLEI = ALT.CODLEI WHERE " DA_ENTIDADE
                                                                                                                               NO_MES(
                                                                                                                                   "L.DTINIALT");

// Four rows per action movement of the month, one per plan year from the law's first.
constexpr std::string_view kAcaoAno =
    "SELECT M.IDPESSOA, M.CODACAO, M.CODLEI, CAST(CAST(COALESCE(LD.ANOINI, L.ANOINI) AS "
    "INTEGER) + K.N - 1 AS VARCHAR(4)) AS ANO, CAST('1' AS VARCHAR(2)) AS SEQ_ORDCRO, "
    "M.DTMOV, M.TIPOMOV, CAST(COALESCE(CASE K.N WHEN 1 THEN A.META1 WHEN 2 THEN A.META2 WHEN "
    "3 THEN A.META3 ELSE A.META4 END, 0) AS NUMERIC(18,2)) AS METAFISICA, "
    "CAST(COALESCE(CASE K.N WHEN 1 THEN A.ANO1 WHEN 2 THEN A.ANO2 WHEN 3 THEN A.ANO3 ELSE "
    "A.ANO4 END, 0) AS NUMERIC(18,2)) AS RECURSO, 0 AS CODLEI_MOV, REPLACE(M.NOTA, '''', '') "
    "AS NOTA, M.TABELA, K.N "
    "FROM PR_MOVIMENTOACAO M INNER JOIN PPA_ACOES A ON A.CODACAO = M.CODACAO "
    "LEFT JOIN CAD_LEISDIVERSAS LD ON M.TABELA = 'CAD_LEISDIVERSAS' AND LD.CODLEI = "
    "A.CODLEI_DIVERSAS LEFT JOIN PPA_CADASTRO L ON M.TABELA = 'PPA_CADASTRO' AND L.CODLEI = "
    "M.CODLEI CROSS JOIN (SELECT 1 AS N FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE "
    "UNION ALL SELECT 3 FROM RDB$DATABASE UNION ALL SELECT 4 FROM RDB$DATABASE) K "
    "WHERE M.IDPESSOA = :ENTIDADE AND " NO_MES("M.DTMOV");

#undef NO_MES
#undef PRIMEIRO_DE_JANEIRO
#undef CORTE
#undef SEM_APOSTROFO
#undef TIPO_ALTERACAO
#undef META_VALORES
#undef META_JUNCOES
#undef PROGRAMA_VALORES
#undef ACAO_VALORES
#undef ACAO_JUNCOES
#undef ACAO_NOVA
#undef TIPO_ACAO
#undef TIPO_ACAO_INSTRUMENTO
#undef PLANO_INICIO
#undef PLANO_FIM
#undef ALTERACAO_FIM
#undef DA_ENTIDADE

// Covers the run's month and the later ones, so running March again also clears what April onwards
// had stored for the entity, and those months must then be run again. SEQ_ORDCRO receives :MES as
// text, and as text the comparison holds only with two digits on both sides: '10' comes after '09'
// but before '9'. The yearly table cannot use this filter, because its SEQ_ORDCRO is the constant
// '1'.
constexpr std::string_view kDaEntidadeDoMes = "IDPESSOA = :ENTIDADE AND SEQ_ORDCRO >= :MES";

} // namespace

// The action routine must run before the yearly one, whose query starts from the rows already in
// PR_MOVIMENTOACAO and picks them by the month of DTMOV; without them it writes nothing for the
// month. Each such movement becomes four rows, counted from the first year of the law that TABELA
// points to: with an ANOINI of 2022, the rows for 2022 to 2025 take META1 to META4 and ANO1 to
// ANO4 in turn, and a null amount is stored as 0.
const std::vector<RotinaMaterializada>& selecoesPlanejamento() {
    // The fields that numbered routines fill with a register, a number column and kMesesAnteriores
    // are empty in these entries. TIPO, CHAVE and N are selected only to sort by and are not in
    // the column lists, so the queries must keep returning them. As TIPO sorts alphabetically,
    // alterations come first, then inclusions, then the approved plan. The yearly entry recognises
    // its old rows by DTMOV: it clears from the run's month to the end of the year, but its query
    // refills just the run's month.
    static const std::vector<RotinaMaterializada> r{
        {"ATUALIZA_META_ORDCRON", "", "Movimento Indicador.", "PR_MOVIMENTOINDICADOR", "",
         kDaEntidadeDoMes, "",
         "IDPESSOA, CODMETA, CODLEI, SEQ_ORDCRO, TIPOMOV, DTMOV, TIPOINDICADOR, TIPONATUREZA, "
         "DESCRICAO, PUBLICOALVO, DTBASE, MEDIDA, MEDIDAESPERADA, CODLEI_MOV, NOTA",
         kIndicador, "S.TIPO, S.CODMETA, S.CODLEI, S.DTMOV, S.CHAVE"},
        {"ATUALIZA_MOVIMENTO_PROGRAMA", "", "Movimento Programa.", "PR_MOVIMENTOPROGRAMA", "",
         kDaEntidadeDoMes, "",
         "IDPESSOA, PROGRAMA, CODLEI, SEQ_ORDCRO, TIPOMOV, DTMOV, DESCRICAO, FINALISTICO, "
         "OBJETIVO, CODLEI_MOV, NOTA, TABELA",
         kPrograma, "S.TIPO, S.PROGRAMA, S.CODLEI, S.DTMOV, S.TABELA, S.TIPOMOV"},
        {"ATUALIZA_ACAO_ORDCRON", "", "Movimento Ação.", "PR_MOVIMENTOACAO", "", kDaEntidadeDoMes,
         "",
         "IDPESSOA, CODACAO, CODLEI, SEQ_ORDCRO, TIPOMOV, DTMOV, FUNCAO, SUBFUNCAO, ANOFUNCAO, "
         "NATUREZA, TIPOEXECUCAO, TIPOACAO, ACAOCONTINUA, DESCRICAO, CODPRODUTO, MEDIDA, "
         "DTINICIO, DTFIM, CODLEI_MOV, NOTA, TABELA, ENVIOTCE",
         kAcao, "S.TIPO, S.CODACAO, S.CODLEI, S.DTMOV, S.TABELA, S.TIPOMOV, S.NATUREZA"},
        {"ATUALIZA_MOVIMENTOACAOANO", "", "Movimento Ação Ano.", "PR_MOVIMENTOACAOANO", "",
         "IDPESSOA = :ENTIDADE AND EXTRACT(YEAR FROM DTMOV) = :EXERCICIO AND EXTRACT(MONTH FROM "
         "DTMOV) >= :NUMERO_MES",
         "",
         "IDPESSOA, CODACAO, CODLEI, ANO, SEQ_ORDCRO, DTMOV, TIPOMOV, METAFISICA, RECURSO, "
         "CODLEI_MOV, NOTA, TABELA",
         kAcaoAno, "S.IDPESSOA, S.CODACAO, S.CODLEI, S.N, S.DTMOV, S.TABELA, S.TIPOMOV"},
    };
    // The same list is handed out on every call, and the entries cannot be changed through the
    // const reference.
    return r;
}

} // namespace kavro::seq
