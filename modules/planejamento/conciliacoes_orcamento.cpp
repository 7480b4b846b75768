/*
 * Compares budget totals with the journal's control accounts. Each function pairs a SQL sum with
 * an account, a period and the message texts, and returns what conciliarRazao answers. The SQL
 * fragments and the hint for the revenue figures are built by helpers here, so an edit to one of
 * them reaches several rules. Every query finds the entity through TABEMPRESA.CODAUDESP and needs
 * :ENTIDADE bound. No function depends on another having run.
 */
#include "modules/planejamento/conciliacoes_orcamento.h"

#include "engine/conciliacao.h"

namespace kavro::planejamento {

using namespace engine;

// The application code filters by existence rather than by a join: a code that several groups
// share would otherwise count the same appropriation once per group.
bool PrevisaoInicialDespesa_MSG(Execucao& e) {
    // With a join, an appropriation of 100 whose code belongs to three groups would add 300;
    // EXISTS adds 100. The DOTAC <> 0 test also drops null amounts, and neither kind would change
    // the sum. When no row qualifies, SQL gives NULL for the sum, not 0.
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
    // The minus sign turns deductions stored as 30 and 20 into -50. VINCODIGO is joined by group
    // and code together, since the code alone may occur in several groups and would repeat the
    // row. The parentheses let the optional NOT negate the whole origin test. A null CODRE_ORIGEM
    // makes both the test and its negation unknown, so such a row enters neither total.
    return std::string("SELECT ") + (deducoes ? "-" : "") +
           "SUM(A.TOTOR) FROM RECDIS A"
           " INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA"
           " INNER JOIN RECTAB C ON C.CODRE = A.CODRE"
           " INNER JOIN VINCODIGO V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO"
           " WHERE B.CODAUDESP = :ENTIDADE AND A.EXTRA = 'N' AND " +
           (deducoes ? "" : "NOT ") + "(C.CODRE_ORIGEM STARTING WITH '9')";
}

// Shared by both revenue rules and by the consolidation below, so a change of wording shows in
// three findings.
const QString kDicaPrevisaoReceita =
    QStringLiteral("Verifique os valores da Previsão Inicial de Receita "
                   "informado nas fichas do Módulo Contas. ");

} // namespace

bool PrevisaoInicialReceita_MSG(Execucao& e) {
    // The two items split the same RECDIS rows by origin, so a change to the filters belongs in
    // receitaPrevista, where it reaches both. The deduction item sets its own difference form next
    // to the negated sum; the sign and the form have to be changed together. Fields left out, such
    // as the form in the first item, take their default, and the named ones must follow the order
    // in which the struct declares them.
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
                .dica = kDicaPrevisaoReceita,
            },
            {
                .orcamento = receitaPrevista(true),
                .conta = "52112",
                .periodo = PeriodoRazao::Janeiro,
                .forma = FormaDiferenca::CreditosDebitos,
                .abertura = QStringLiteral("REGRA 5150: A soma da Dedução de Previsão Inicial de "
                                           "Receita Bruta \r com o valor "),
                .rotulo = QStringLiteral("5.2.1.1.2 (PREVISÃO INICIAL DA RECEITA - DEDUÇÕES)"),
                .dica = kDicaPrevisaoReceita,
            },
        });
}

bool ConsolidacaoLOA_MSG(Execucao& e) {
    // Takes RECORC rather than RECDIS, with no EXTRA or application code filter, and sums gross
    // revenue and deductions together. That matches the account, since 5211 is the common stem of
    // the 52111 and 52112 checked above. No column of RECTAB is used: its join only drops rows
    // whose revenue code is not in that table.
    return conciliarRazao(
        e, QStringLiteral("Consolidação LOA."), "ConsolidacaoLOA",
        {{
            .orcamento = "SELECT SUM(A.TOTOR) FROM RECORC A"
                         " INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA"
                         " INNER JOIN RECTAB C ON C.CODRE = A.CODRE"
                         " WHERE B.CODAUDESP = :ENTIDADE",
            .conta = "5211",
            .periodo = PeriodoRazao::Janeiro,
            .abertura = QStringLiteral("REGRA 5144: A soma informada a Título da Previsão "
                                       "Inicial de Receita Orçamentária \r com o valor "),
            .rotulo = QStringLiteral("5.2.1.1 (PREVISÃO INICIAL DA RECEITA)"),
            .dica = kDicaPrevisaoReceita,
        }});
}

namespace {

// For "P" the result begins "SUM(COALESCE(P.VJANEIRO, 0) + COALESCE(P.VFEVEREIRO, 0)". The
// argument must be the alias that the caller's FROM clause gives the table.
std::string somaDosMeses(const char* tabela) {
    std::string soma;
    // Without the COALESCE one null month would make the row's whole addition null, and SUM would
    // skip it: 100 in January and null in February must give 100.
    for (const char* mes : {"VJANEIRO", "VFEVEREIRO", "VMARCO", "VABRIL", "VMAIO", "VJUNHO",
                            "VJULHO", "VAGOSTO", "VSETEMBRO", "VOUTUBRO", "VNOVEMBRO", "VDEZEMBRO"})
        soma += std::string(soma.empty() ? "" : " + ") + "COALESCE(" + tabela + "." + mes + ", 0)";
    return "SUM(" + soma + ")";
}

} // namespace

// The forecast of a revenue code is the entity's when one of the entity's allocations has that
// code; tested by existence, so that a code allocated to several sources counts its forecast
// once.
bool ProgramacaoFinanceira_MSG(Execucao& e) {
    // Both sums take all twelve months whatever the month of the run, although the ledger side is
    // read for the run's month. The forecast reaches the entity through the allocations in RECDIS:
    // a code forecast at 1200 and allocated to two sources counts 1200, where a join would give
    // 2400. The schedule in CRODES has its own EMPRESA and is joined directly.
    return conciliarRazao(
        e, QStringLiteral("Programação Financeira."), "ProgramacaoFinanceira",
        {
            {
                .orcamento = "SELECT " + somaDosMeses("P") +
                             " FROM PREREC P WHERE EXISTS (SELECT 1 FROM RECDIS A"
                             " INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA"
                             " INNER JOIN VINCODIGO V ON V.VINGRUPO = A.VINGRUPO"
                             " AND V.VINCODIGO = A.VINCODIGO"
                             " WHERE A.CODRE = P.CODRE AND B.CODAUDESP = :ENTIDADE)",
                .conta = "7221101",
                .periodo = PeriodoRazao::MesRemessa,
                .forma = FormaDiferenca::DebitosCreditosConta,
                .abertura = QStringLiteral("REGRA 5163: O total acumulado do Cronograma de "
                                           "Previsão de Arregadação do Módulo Orçamento \r com "
                                           "o valor "),
                .rotulo = QStringLiteral("7.2.2.1.1.01 (COTAS DECORRENTE DO ORÇAMENTO - INICIAL)"),
                .dica = QStringLiteral("Verifique os valores apresentados no formulário de "
                                       "Previsão de Arrecadação no Módulo Orçamento. "),
            },
            {
                .orcamento = "SELECT " + somaDosMeses("C") +
                             " FROM CRODES C INNER JOIN TABEMPRESA B ON B.EMPRESA = C.EMPRESA"
                             " WHERE B.CODAUDESP = :ENTIDADE",
                .conta = "7231101",
                .periodo = PeriodoRazao::MesRemessa,
                .forma = FormaDiferenca::DebitosCreditosConta,
                .abertura = QStringLiteral("REGRA 5166: O total acumulado do Cronograma de "
                                           "Desembolso do Módulo Orçamento \r com o valor "),
                .rotulo = QStringLiteral("7.2.3.1.1.01 (CRONOGRAMA DE DESEMBOLSO PREVISÃO INICIAL "
                                         "DA FIXAÇÃO DA DESPESA)"),
                .dica = QStringLiteral("Verifique os valores apresentados no formulário de "
                                       "Cronograma de Desembolso do Módulo Orçamento. "),
            },
        });
}

} // namespace kavro::planejamento
