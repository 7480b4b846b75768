// "AlteracaoOrcamentaria": every alteration of an appropriation made by a decree dated in the
// month, additions and reductions of one appropriation under one decree on lines of their own.

#include "engine/layout.h"
#include "modules/planejamento/alteracoes_orcamento.h"
#include "modules/planejamento/campos_dotacao.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// One row per alteration with its court codes; grouped outside so that the codes group as the
// values they are. The authorisation excluded from the limits is one per exclusion type (the
// lowest code), so that two authorisations of one type do not write the alteration twice.
std::string alteracoes() {
    return "SELECT D.LEI, D.DECRETO, " + tipoRecurso() + " AS TIPORECURSO, " + tipoCredito("<> 0") +
           " AS TIPOCREDITO,"
           " CASE WHEN COALESCE(B.VALOR, 0) < 0 THEN 2 ELSE 1 END AS TIPOALT,"
           " C.ORGAO, C.UNIDADE, C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, C.PROJATIV, C.CATEGORIA,"
           " C.GRUPO, C.MODALIDADE, C.ELEMENTO, C.DESDOBRO, C.COMPFR_STN, C.VINCODIGO AS FONTE,"
           " E.EXCLULIM, COALESCE(CAST((SELECT MIN(F.CODIGO) FROM AUTORCAM F"
           "  WHERE F.TIPOEXCLU = E.TIPOEXCLU) AS VARCHAR(10)), 'NC') AS EXCECAO_JUST, " +
           tipoOperacao() +
           " AS OPERACAO, COALESCE(B.VALOR, 0) AS VALOR"
           " FROM DESALD B INNER JOIN DESDIS C ON C.FICHA = B.FICHA"
           " INNER JOIN CADDECRETO D ON D.DECRETO = B.DECRETO"
           " INNER JOIN TABPROJATIV P ON P.PROJATIV = C.PROJATIV"
           " INNER JOIN TABEMPRESA T ON T.EMPRESA = C.EMPRESA"
           " LEFT JOIN DESALD_EXCECAO_JUST E ON E.CODJUST = B.EXCECAO_JUST"
           " WHERE T.CODAUDESP = :ENTIDADE AND EXTRACT(MONTH FROM D.DTLAN) = :NUMERO_MES"
           " AND EXTRACT(YEAR FROM D.DTLAN) = :EXERCICIO";
}

constexpr const char* kGrupo =
    "X.LEI, X.DECRETO, X.TIPORECURSO, X.TIPOCREDITO, X.TIPOALT, X.ORGAO, X.UNIDADE, X.FUNCAO,"
    " X.SUBFUNCAO, X.PROGRAMA, X.PROJATIV, X.CATEGORIA, X.GRUPO, X.MODALIDADE, X.ELEMENTO,"
    " X.DESDOBRO, X.COMPFR_STN, X.FONTE, X.EXCLULIM, X.EXCECAO_JUST, X.OPERACAO";

// The authorisation's code goes with alterations under the budget law whose justification is
// excluded from the limits; any other alteration leaves the field empty.
std::string consulta() {
    return "SELECT Y.*, " + atoDecreto("Y.DECRETO") +
           " AS ATO_DECRETO,"
           " CASE WHEN CAST(Y.LEI AS VARCHAR(20)) = TRIM(" +
           numeroLeiOrcamento() +
           ") AND Y.EXCECAO_JUST <> 'NC' AND Y.EXCLULIM = 'S' THEN Y.EXCECAO_JUST ELSE '' END"
           " AS EXCECAO"
           " FROM (SELECT " +
           kGrupo + ", ABS(SUM(X.VALOR)) AS VALOR FROM (" + alteracoes() + ") X GROUP BY " +
           kGrupo +
           ") Y ORDER BY Y.DECRETO, Y.ORGAO, Y.UNIDADE, Y.FUNCAO, Y.SUBFUNCAO, Y.PROGRAMA,"
           " Y.PROJATIV, Y.CATEGORIA, Y.GRUPO, Y.MODALIDADE, Y.ELEMENTO, Y.FONTE, Y.TIPOALT,"
           " Y.TIPORECURSO, Y.TIPOCREDITO, Y.OPERACAO, Y.EXCECAO_JUST";
}

const bool registrado = registrarLayout({
    .nome = "AlteracaoOrcamentaria",
    .legenda = QStringLiteral("Alteração Orçamentária."),
    .consulta = consulta(),
    .campos =
        {
            codigoEntidade(),
            S("nrLeiAto", 7, "ATO_DECRETO"),
            S("tpCreditoAdicional", 2, "TIPOCREDITO"),
            S("tpRecursoCreditoAdicional", 2, "TIPORECURSO"),
            S("tpAlteracao", 2, "TIPOALT"),
            camposFuncional(),
            N("nrAnoAplicacao", 4, exercicio),
            camposNaturezaDespesa(),
            N("nrAnoAplicacaoDotacao", 4, exercicio),
            N("cdComplementoFonte", 4, "COMPFR_STN"),
            Bruto("tpDotacao", fixo("1")),
            S("cdFonte", 5, "FONTE"),
            Bruto("nrContrato", fixo("")),
            N("tpOperacaoCreditoAdicional", 2, "OPERACAO"),
            V("vlAlteracao", 16, "VALOR"),
            Bruto("cdAutorizacaoExcluida", "EXCECAO"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
