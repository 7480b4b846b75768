// "ConsolidacaoLOA": the consolidation of the annual budget in the opening remittance: per
// entity, its budgeted revenue, its budgeted expense and its scheduled transfers.

#include "engine/layout.h"
#include "modules/planejamento/atos_planejamento.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// A negative total names the suite's screen where the operation's amount comes from.
void ConsolidacaoLOA_MSG(const Registro& r, Achados& achados) {
    if (!r.decimal("TOTAL").isNegative()) return;
    const std::string operacao = r.aparado("OPERACAO");
    QString tela;
    if (operacao == "3" || operacao == "4")
        tela = QStringLiteral(" CRONOGRAMA DE TRANSFERÊNCIA ");
    else if (operacao == "2")
        tela = QStringLiteral(" MANUTENÇÃO DE FICHA DA DESPESA ");
    else
        tela = QStringLiteral(" MANUTENÇÃO DE FICHA DA RECEITA ");
    achados.registrar(QStringLiteral("ERRO 161: Valor da operação não pode ser negativo"),
                      QStringLiteral("MÓDULO CONTAS - ") + tela);
}

// Operations: 3 a scheduled transfer (4 when the entity passes it on), 2 the budgeted expense,
// 1 the budgeted revenue. A city hall consolidates every entity of the database; any other
// entity only itself.
std::string consolidacao(const ContextoRemessa& contexto) {
    return std::string("SELECT Y.CODAUDESP, Y.OPERACAO, Y.TOTAL, ") + planejamento::kAtoLoa +
           " AS ATO FROM (SELECT X.CODAUDESP, X.OPERACAO, SUM(X.VALOR) AS TOTAL FROM ("
           " SELECT E.CODAUDESP, CASE WHEN POSITION('REPASSAR' IN T.STATUS) > 0 THEN 4 ELSE 3"
           "  END AS OPERACAO, T.TOTAL AS VALOR"
           "  FROM CROTRAN T INNER JOIN TABEMPRESA E ON E.EMPRESA = T.EMPRESA"
           " UNION ALL SELECT E.CODAUDESP, 2, D.DOTAC"
           "  FROM DESORC D INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
           " UNION ALL SELECT E.CODAUDESP, 1, R.TOTOR"
           "  FROM RECORC R INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA"
           ") X WHERE (CAST(:TIPO_ENTIDADE AS INTEGER) = 1 OR X.CODAUDESP = :ENTIDADE)" +
           // Only the opening remittance consolidates the budget.
           (contexto.abertura() ? "" : " AND 1 = 0") +
           " GROUP BY X.CODAUDESP, X.OPERACAO) Y ORDER BY Y.CODAUDESP, Y.OPERACAO DESC";
}

const bool registrado = registrarLayout({
    .nome = "ConsolidacaoLOA",
    .legenda = QStringLiteral("Consolidação da LOA."),
    .consulta = Consulta(consolidacao),
    .campos =
        {
            codigoEntidade(),
            S("nrLeiAto", 7, "ATO"),
            S("idPessoaConsolidada", 7, "CODAUDESP"),
            S("tpOperacao", 2, "OPERACAO"),
            V("vlTotal", 16, "TOTAL"),
        },
    .validarLinha = ConsolidacaoLOA_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
