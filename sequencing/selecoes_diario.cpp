// The accounting journal (`PR_DIARIOCONTABILIDADE`): the court's journal entries of the
// entity and month, classified as the court's journal layout asks. The remittance kind
// picks the entries: the opening, the closing, or every other entry of a month.

#include "sequencing/selecoes.h"

#include <string>

namespace kavro::seq {

namespace {

// The budget-control entries of kind 2 that belong to the opening.
#define CONTROLE_DA_ABERTURA                                                                       \
    "(A.IE = 2 AND ((A.BALCO LIKE '72111%' AND (A.DEBIT <> 0 OR (A.CREDI <> 0 AND "                \
    "A.EVENTO = '0.I.005.1' AND A.GRUPO = 3))) OR (A.BALCO LIKE '82111%' AND (A.CREDI <> 0 "       \
    "OR (A.DEBIT <> 0 AND A.EVENTO = '0.I.005.1' AND A.GRUPO = 4)))))"

// The entry's financial mark: its own, else the chart's.
#define ISF_DA_LINHA "COALESCE(NULLIF(TRIM(A.ISF), ''), B.IDENTIFICADOR_SUP_FINAN)"

// Both arguments are pasted in as SQL text, so they must be fragments, not values. filtro follows
// the final AND: a filter with an OR at its top level needs its own parentheses, or it would
// escape the entity and month conditions. lancFechado is a whole expression, and a subquery must
// come in parentheses.
std::string selecao(const char* filtro, const char* lancFechado) {
    // The std::string starts the chain of +, since two character pointers cannot be added. The
    // order of the CASE branches matters: in ISF the funded-debt test comes first, so an account
    // 2121... marked 'F' gives 3 if it is in CADDIVIDA_FUNDADA and 1 if not. TIPONATUR looks at
    // the debit, then the credit, and takes the chart's D_C when both are zero.
    return std::string(
               "SELECT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, "
               "CAST(:EXERCICIO AS VARCHAR(4)) AS ANO, CAST(:MES AS VARCHAR(2)) AS MES, "
               "A.DATAE AS DTLAN, "
               "CASE WHEN A.IE IN (0, 1) OR (A.IE = 2 AND (A.BALCO LIKE '511%' OR A.BALCO LIKE "
               "'61111%' OR A.BALCO LIKE '72111%' OR A.BALCO LIKE '82111%')) THEN '1' "
               "WHEN A.IE BETWEEN 2 AND 29 THEN '2' WHEN A.IE > 30 THEN '3' END AS TIPOMOV, "
               "CASE WHEN (A.BALCO LIKE '22%' OR A.BALCO LIKE '212%') AND EXISTS (SELECT 1 FROM "
               "CADDIVIDA_FUNDADA F WHERE F.BALCO_TCE = A.BALCO) THEN '3' "
               "WHEN A.BALCO LIKE '23%' OR SUBSTRING(A.BALCO FROM 1 FOR 1) BETWEEN '3' AND '8' "
               "THEN '9' WHEN " ISF_DA_LINHA " = 'F' THEN '1' WHEN " ISF_DA_LINHA
               " = 'P' THEN '2' ELSE '9' END AS ISF, "
               "A.BALCO, CAST(:EXERCICIO AS VARCHAR(4)) AS ANOAPLIC, "
               "CASE WHEN A.DEBIT <> 0 THEN 'D' WHEN A.CREDI <> 0 THEN 'C' ELSE B.D_C END "
               "AS TIPONATUR, A.DEBIT, A.CREDI, '9999' AS EVENTOTCE, A.EVENTO AS EVENTOKOLV, ") +
           lancFechado +
           " AS LANC_FECHADO, A.DISCRI AS HISTO, "
           "CAST(TRIM(CASE WHEN A.BALCO LIKE '1%' AND " ISF_DA_LINHA " = 'P' AND "
           "SUBSTRING(A.CDCATEC FROM 8 FOR 2) IN ('51', '52', '61', '63', '64', '65', '66') AND "
           "SUBSTRING(A.CDCATEC FROM 5 FOR 2) NOT IN ('70', '71', '72', '73', '74') THEN '1' "
           "WHEN A.BALCO LIKE '212110101%' AND A.CDCATEC LIKE '4.6%' AND "
           "SUBSTRING(A.CDCATEC FROM 5 FOR 2) NOT IN ('70', '71', '73', '74') AND "
           "SUBSTRING(A.CDCATEC FROM 8 FOR 2) <> '93' THEN '2' "
           "WHEN A.BALCO LIKE '212110101%' AND (A.CODRE LIKE '21%' OR A.CODRE LIKE '81%') "
           "THEN '3' ELSE '99' END) AS VARCHAR(2)) AS TIPOVARIA, A.SEQUENCIA AS SEQCONDIA_TCE "
           "FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
           "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.UG "
           "WHERE Z.CODAUDESP = :ENTIDADE AND EXTRACT(YEAR FROM A.DATAE) = :EXERCICIO "
           "AND EXTRACT(MONTH FROM A.DATAE) = :NUMERO_MES AND " +
           filtro;
}

// The macro brings its own outer parentheses, so NOT negates the whole test. A kind 2 entry on
// 72111 with only a credit stays here if its EVENTO is, say, '0.I.005.2'. These strings are built
// during static initialisation, so the functions below must not be called from another file's
// static initialiser.
const std::string kMensal =
    selecao("A.IE NOT IN (0, 1, 31, 32, 33, 34) AND NOT (A.IE = 2 AND (A.BALCO LIKE '511%' OR "
            "A.BALCO LIKE '61111%')) AND NOT " CONTROLE_DA_ABERTURA,
            "A.SEQ_SAGRES");
// The outer parentheses keep the OR inside the entity and month conditions. Every opening entry
// gets closed-entry number 1.
const std::string kAbertura = selecao("(A.IE IN (0, 1) OR " CONTROLE_DA_ABERTURA ")", "1");
// One closed-entry number for the whole closing, after every group of the year.
const std::string kEncerramento =
    selecao("A.IE BETWEEN 31 AND 34 AND NOT (:EXERCICIO > 2013 AND A.IE = 34 AND "
            "(A.BALCO LIKE '511%' OR A.BALCO LIKE '61111%'))",
            "(SELECT COALESCE(MAX(X.SEQ_SAGRES), 0) + 1 FROM CONDIA_TCE X INNER JOIN TABEMPRESA "
            "Y ON Y.EMPRESA = X.UG WHERE Y.CODAUDESP = :ENTIDADE AND X.IE < 31)");

#undef CONTROLE_DA_ABERTURA
#undef ISF_DA_LINHA

// The three kinds share the routine name, table, filters and columns, and differ only in the
// selection. SEQCONDIA_TCE settles the order within a day. The empty braces leave the precondition
// slot empty so that the field after it can be set.
RotinaMaterializada declaracao(const std::string& sel) {
    return {"ATUALIZA_DIARIOCONTABILIDADE",
            "DIARIOCONTABILIDADE",
            "Diário Contabilidade.",
            "PR_DIARIOCONTABILIDADE",
            "CODIGO",
            kDoMesEmDiante,
            kMesesAnteriores,
            "IDPESSOA, ANO, MES, DTLAN, TIPOMOV, ISF, BALCO, ANOAPLIC, TIPONATUR, DEBIT, CREDI, "
            "EVENTOTCE, EVENTOKOLV, LANC_FECHADO, HISTO, TIPOVARIA, SEQCONDIA_TCE",
            sel,
            "S.DTLAN, S.SEQCONDIA_TCE",
            {},
            "HISTO"};
}

} // namespace

// Lists the monthly kind alone; the opening and the closing are reached through diario().
const std::vector<RotinaMaterializada>& selecoesDiario() {
    static const std::vector<RotinaMaterializada> r{declaracao(kMensal)};
    return r;
}

const RotinaMaterializada& diario(TipoDiario tipo) {
    // Both are built on the first call, whichever kind is asked for, and live until the program
    // ends, so the returned references stay valid.
    static const RotinaMaterializada abertura = declaracao(kAbertura),
                                     encerramento = declaracao(kEncerramento);
    switch (tipo) {
    case TipoDiario::Abertura:
        return abertura;
    case TipoDiario::Encerramento:
        return encerramento;
    // Any other kind gets the monthly routine, and front() is valid because that list has exactly
    // one element. A new enumerator would end up here without an error unless it gets its own
    // case.
    default:
        return selecoesDiario().front();
    }
}

} // namespace kavro::seq
