/*
 * Assembles derived tables, as SQL text in parentheses, from a few shared fragments: a source of
 * rows (the action or its altered version), a month condition and the correlation test. The
 * fragments fit together only because they all use A for the action, P for the programme, C for
 * the law and T for the version. The month conditions carry the WHERE, so they come right after
 * the source and before any AND. The outer query must bind :MES and :NUMERO_MES.
 */
#include "modules/planejamento/correlacoes_ppa.h"

#include "modules/planejamento/acoes_ppa.h"

namespace kavro::planejamento {

namespace {

// The COALESCE calls make two nulls equal and keep the result from ever being unknown, so NOT of
// this test selects exactly the remaining rows. The parentheses keep the OR inside it.
constexpr const char* kCorrelacionada =
    " (A.CODLEI_DIVERSAS IS NOT NULL OR COALESCE(P.PPA, '') = COALESCE(P.LDO, ''))";
// The action A with its programme P and the law C of the row.
std::string acao(const char* lei) {
    return std::string(" FROM PPA_ACOES A") + kAcaoDaEntidade +
           " INNER JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG"
           " INNER JOIN PPA_CADASTRO C ON C.CODLEI = " +
           lei;
}
std::string versao() {
    // Programme and law come from the version T, not from the action, so the test sees the
    // programme as altered.
    return std::string(" FROM PPA_ACAOALT T INNER JOIN PPA_ACOES A ON A.CODACAO = T.CODACAO") +
           kAcaoDaEntidade +
           " INNER JOIN PPA_PROGRAMA P ON P.CODPROG = T.CODPROG"
           " INNER JOIN PPA_CADASTRO C ON C.CODLEI = T.CODLEI";
}
// The COALESCE keeps actions whose TIPO_LANC is null, which a bare <> would drop.
constexpr const char* kJaneiro = " WHERE :MES = '01' AND COALESCE(A.TIPO_LANC, '') <> 'IN'";
constexpr const char* kIncluida =
    " WHERE A.TIPO_LANC = 'IN' AND EXTRACT(MONTH FROM C.DTINIALT) = :NUMERO_MES";
constexpr const char* kDoMes = " WHERE EXTRACT(MONTH FROM C.DTINIALT) = :NUMERO_MES";

} // namespace

std::string acoesCorrelacionadas() {
    // Both IIFs test the same column, so the law number and the table tag agree.
    const std::string correlata =
        "IIF(A.CODLEI_DIVERSAS IS NULL, P.CODLEI_LDO, A.CODLEI_DIVERSAS) AS LEI_CORRELACIONADA,"
        " CAST(IIF(A.CODLEI_DIVERSAS IS NULL, 'PPA_CADASTRO', 'CAD_LEISDIVERSAS') AS VARCHAR(20))"
        " AS TABELA_CORRELACIONADA, C.ANOINI";
    // UNION ALL keeps an action found by several branches: one altered in January appears with
    // ORDEM 1 and again with 3.
    return "(SELECT 1 AS ORDEM, A.CODACAO, A.CODLEI AS LEI, " + correlata + acao("A.CODLEI") +
           kJaneiro + " AND" + kCorrelacionada + " UNION ALL SELECT 2, A.CODACAO, A.CODLEI, " +
           correlata + acao("A.CODLEI") + kIncluida + " AND" + kCorrelacionada +
           " UNION ALL SELECT 3, A.CODACAO, T.CODLEI, " + correlata + versao() + kDoMes +
           " AND COALESCE(T.SITUACAO, '') <> 'EX' AND" + kCorrelacionada + ")";
}

std::string correlacoesCanceladas() {
    return std::string("(SELECT T.CODACAO, T.CODLEI AS LEI, A.CODLEI_DIVERSAS AS"
                       " LEI_CORRELACIONADA, C.DTINIALT, ") +
           kJustificativa + " AS JUSTIFICATIVA" + versao() + kDoMes + " AND T.SITUACAO = 'EX' AND" +
           kCorrelacionada + ")";
}

std::string acoesNaoCorrelacionadas() {
    const std::string nao = std::string(" AND NOT") + kCorrelacionada;
    // DISTINCT merges equal rows from the three branches.
    return "(SELECT DISTINCT X.SEQ_ORDCRO_NCORR, X.CODACAO, X.LEI, X.TIPO FROM ("
           "SELECT A.SEQ_ORDCRO_NCORR, A.CODACAO, A.CODLEI AS LEI, CAST('1' AS VARCHAR(1)) AS "
           "TIPO" +
           acao("A.CODLEI") + kJaneiro + nao +
           " UNION ALL SELECT A.SEQ_ORDCRO_NCORR, A.CODACAO, A.CODLEI, '1'" + acao("A.CODLEI") +
           kIncluida + nao +
           " UNION ALL SELECT T.SEQ_ORDCRO_NCORR, A.CODACAO, T.CODLEI,"
           " IIF(T.SITUACAO = 'EX', '2', '1')" +
           versao() + kDoMes + nao + ") X)";
}

} // namespace kavro::planejamento
