/*
 * Builds a parenthesised SQL subquery listing the plan's actions, with one SELECT for each bit set
 * in partes, joined by UNION ALL. The leading number, 1 to 5, tells which part a row came from.
 * The first three parts give rows only in month '01'; the other two follow the month in which the
 * law's change begins.
 */
#include "modules/planejamento/acoes_ppa.h"

namespace kavro::planejamento {

namespace {

// The columns every part gives, from the action A and its programme P.
constexpr const char* kClassificacao =
    " P.PROGRAMA, A.PROJATIV, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO";

} // namespace

// UNION ALL matches columns by position, so a column added to one part must be added to the others
// at the same place. At least one bit must be set, or the result is just "()".
std::string acoesDoPlano(unsigned partes) {
    std::string sql;
    auto parte = [&](const std::string& s) {
        sql += sql.empty() ? " " : " UNION ALL ";
        sql += s;
    };
    const std::string classificacao = kClassificacao;
    if (partes & AcoesLdo)
        parte("SELECT 1 AS ORDEM, A.CODACAO, P.CODLEI_LDO AS LEI,"
              " CAST('PPA_CADASTRO' AS VARCHAR(20)) AS TABELA, P.CODLEI_LDO AS LEI_PROGRAMA," +
              classificacao + ", C.ANOINI, CAST(NULL AS VARCHAR(2)) AS SITUACAO FROM PPA_ACOES A" +
              kAcaoDaEntidade +
              " INNER JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG"
              " INNER JOIN PPA_CADASTRO C ON C.CODLEI = P.CODLEI_LDO WHERE :MES = '01'");
    if (partes & AcoesDiversas)
        parte("SELECT 2, A.CODACAO, A.CODLEI_DIVERSAS, 'CAD_LEISDIVERSAS', A.CODLEI_DIVERSAS," +
              classificacao + ", L.ANOINI, NULL FROM PPA_ACOES A" + kAcaoDaEntidade +
              " INNER JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG"
              " INNER JOIN CAD_LEISDIVERSAS L ON L.CODLEI = A.CODLEI_DIVERSAS WHERE :MES = '01'");
    // COALESCE keeps actions whose TIPO_LANC is null, which a plain <> would drop. Those marked
    // 'IN' belong to part 4, so no action appears in both.
    if (partes & AcoesPpa)
        parte("SELECT 3, A.CODACAO, A.CODLEI, 'PPA_CADASTRO', P.CODLEI," + classificacao +
              ", C.ANOINI, NULL FROM PPA_ACOES A" + kAcaoDaEntidade +
              " INNER JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG"
              " INNER JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI"
              " WHERE :MES = '01' AND C.MODULO = 'PPA' AND COALESCE(A.TIPO_LANC, '') <> 'IN'");
    if (partes & AcoesIncluidas)
        parte("SELECT 4, A.CODACAO, A.CODLEI, 'PPA_CADASTRO', P.CODLEI," + classificacao +
              ", C.ANOINI, NULL FROM PPA_ACOES A" + kAcaoDaEntidade +
              " INNER JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG"
              " INNER JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI"
              " WHERE A.TIPO_LANC = 'IN' AND EXTRACT(MONTH FROM C.DTINIALT) = :NUMERO_MES");
    // Law and programme come from the alteration row T, not from the action, so an action altered
    // twice gives two rows.
    if (partes & AcoesAlteradas)
        parte("SELECT 5, A.CODACAO, T.CODLEI, 'PPA_CADASTRO', P.CODLEI," + classificacao +
              ", C.ANOINI, T.SITUACAO FROM PPA_ACAOALT T"
              " INNER JOIN PPA_ACOES A ON A.CODACAO = T.CODACAO" +
              kAcaoDaEntidade +
              " INNER JOIN PPA_PROGRAMA P ON P.CODPROG = T.CODPROG"
              " INNER JOIN PPA_CADASTRO C ON C.CODLEI = T.CODLEI"
              " WHERE EXTRACT(MONTH FROM C.DTINIALT) = :NUMERO_MES");
    return "(" + sql + ")";
}

} // namespace kavro::planejamento
