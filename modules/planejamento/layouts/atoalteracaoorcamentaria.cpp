// "AtoAlteracaoOrcamentaria": the acts of the month's decrees that added to appropriations,
// with the law that authorised them, one line per decree, resource type and credit type.

#include "engine/layout.h"
#include "modules/planejamento/alteracoes_orcamento.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

void AtoAlteracaoOrcamentaria_MSG(const Registro& r, Achados& achados) {
    verificarTiposCredito(r, achados, kErrosAtoAlteracao);
}

// Only additions count. A decree whose alteration carries an exception justification was
// authorised by the budget law itself, whatever law the decree names.
std::string consulta() {
    return "SELECT Y.*, " + atoDecreto("Y.DECRETO") +
           " AS ATO_DECRETO,"
           " CASE WHEN Y.EXCECAO IS NOT NULL THEN " +
           atoLeiOrcamento() + " ELSE " + atoLeiPorNumero("Y.LEI") +
           " END AS ATO_LEI"
           " FROM (SELECT X.LEI, X.DECRETO, X.EXCECAO, X.TIPORECURSO, X.TIPOCREDITO,"
           "  ABS(SUM(X.VALOR)) AS VALOR FROM ("
           "  SELECT D.LEI, D.DECRETO, B.EXCECAO_JUST AS EXCECAO, " +
           tipoRecurso() + " AS TIPORECURSO, " + tipoCredito("> 0") +
           " AS TIPOCREDITO, COALESCE(B.VALOR, 0) AS VALOR"
           "  FROM DESALD B INNER JOIN DESDIS C ON C.FICHA = B.FICHA"
           "  INNER JOIN CADDECRETO D ON D.DECRETO = B.DECRETO"
           "  INNER JOIN TABEMPRESA T ON T.EMPRESA = C.EMPRESA"
           "  WHERE T.CODAUDESP = :ENTIDADE AND EXTRACT(MONTH FROM D.DTLAN) = :NUMERO_MES"
           "  AND EXTRACT(YEAR FROM D.DTLAN) = :EXERCICIO AND COALESCE(B.VALOR, 0) > 0) X"
           " GROUP BY X.LEI, X.DECRETO, X.EXCECAO, X.TIPORECURSO, X.TIPOCREDITO"
           " HAVING CAST(SUM(X.VALOR) AS NUMERIC(18,2)) <> 0) Y"
           " ORDER BY Y.DECRETO, Y.EXCECAO, Y.TIPORECURSO, Y.TIPOCREDITO";
}

const bool registrado = registrarLayout({
    .nome = "AtoAlteracaoOrcamentaria",
    .legenda = QStringLiteral("Ato de Alteração Orçamentária."),
    .consulta = consulta(),
    .campos =
        {
            codigoEntidade(),
            S("nrLeiAtoDecreto", 7, "ATO_DECRETO"),
            S("tpCreditoAdicional", 2, "TIPOCREDITO"),
            S("tpRecursoCreditoAdicional", 2, "TIPORECURSO"),
            S("nrLeiAtoAutorizacao", 7, "ATO_LEI"),
            V("vlCreditoAdicional", 16, "VALOR"),
        },
    .validarLinha = AtoAlteracaoOrcamentaria_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
