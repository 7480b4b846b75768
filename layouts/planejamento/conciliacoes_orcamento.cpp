/*
 * Reconciles the initial budget with the ledger: expense against account 5221101, gross revenue
 * against 52111 and revenue deductions against 52112. Each function only describes its
 * comparisons, giving the budget query, the account, the period and the pieces of the message, and
 * returns what conciliarRazao answers. Expense needs one comparison; revenue needs two, whose
 * queries both come from receitaPrevista.
 */
#include "layouts/planejamento/conciliacoes_orcamento.h"

#include "engine/conciliacao.h"

namespace kavro::planejamento {

using namespace engine;

// The application code filters by existence rather than by a join: a code that several groups
// share would otherwise count the same appropriation once per group.
bool PrevisaoInicialDespesa_MSG(Execucao& e) {
    // Expense is compared over PeriodoRazao::Ano, unlike the two revenue comparisons, which use
    // Janeiro.
    return conciliarRazao(
        e, QStringLiteral("Previsão Inicial de Despesa."), "PrevisaoInicialDespesa",
        {{
            .orcamento = "SELECT SUM(A.DOTAC) FROM DESDIS A"
                         " INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA"
                         " WHERE B.CODAUDESP = :ENTIDADE AND A.EXTRA = 'N' AND A.DOTAC <> 0"
                         " AND EXISTS (SELECT 1 FROM VINCODIGO V WHERE V.VINCODIGO = A.VINCODIGO)",
            .conta = "5221101",
            .periodo = PeriodoRazao::Ano,
            .abertura = QStringLiteral("REGRA 5154: A soma da Previsão Inicial de Despesa \r com "
                                       "o valor "),
            .rotulo = QStringLiteral("5.2.2.1.1.01 (CRÉDITO INICIAL - ORIGINÁRIO DO ORÇAMENTO)"),
            .dica = QStringLiteral("Verifique os valores da Previsão Inicial de Despesa informado "
                                   "nas fichas do Módulo Contas. "),
        }});
}

namespace {

// The entity's budgeted revenue, of deduction codes (origin starting "9") or of the others.
std::string receitaPrevista(bool deducoes) {
    // Both calls read the same tables and differ in the sign and the NOT. The minus reverses the
    // sum of the deductions, so allocations adding up to -500 come back as 500. The source is
    // joined by group and code together, because a code alone can belong to several groups and
    // would repeat the allocation.
    return std::string("SELECT ") + (deducoes ? "-" : "") +
           "SUM(A.TOTOR) FROM RECDIS A"
           " INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA"
           " INNER JOIN RECTAB C ON C.CODRE = A.CODRE"
           " INNER JOIN VINCODIGO V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO"
           " WHERE B.CODAUDESP = :ENTIDADE AND A.EXTRA = 'N' AND " +
           (deducoes ? "" : "NOT ") + "(C.CODRE_ORIGEM STARTING WITH '9')";
}

const QString kDicaReceita = QStringLiteral("Verifique os valores da Previsão Inicial de Receita "
                                            "informado nas fichas do Módulo Contas. ");

} // namespace

// Both comparisons go in one call, so the function has a single result for them. Only the
// deductions set .forma; the gross revenue keeps the default.
bool PrevisaoInicialReceita_MSG(Execucao& e) {
    return conciliarRazao(
        e, QStringLiteral("Previsão Inicial de Receita."), "PrevisaoInicialReceita",
        {
            {
                .orcamento = receitaPrevista(false),
                .conta = "52111",
                .periodo = PeriodoRazao::Janeiro,
                .abertura = QStringLiteral("REGRA 5149: A soma da Previsão Inicial de Receita "
                                           "Bruta \r com o valor "),
                .rotulo = QStringLiteral("5.2.1.1.1 (PREVISÃO INICIAL DA RECEITA BRUTA)"),
                .dica = kDicaReceita,
            },
            {
                .orcamento = receitaPrevista(true),
                .conta = "52112",
                .periodo = PeriodoRazao::Janeiro,
                .forma = FormaDiferenca::CreditosDebitos,
                .abertura = QStringLiteral("REGRA 5150: A soma da Dedução de Previsão Inicial de "
                                           "Receita Bruta \r com o valor "),
                .rotulo = QStringLiteral("5.2.1.1.2 (PREVISÃO INICIAL DA RECEITA - DEDUÇÕES)"),
                .dica = kDicaReceita,
            },
        });
}

} // namespace kavro::planejamento
