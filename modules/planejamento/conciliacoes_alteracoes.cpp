/*
 * Compares sums from the budget tables with ledger accounts, one function for additional credits
 * and one for changes to the revenue forecast. Each builds a list of comparisons, pairing a query
 * with an account and the pieces of its message, and hands it to conciliarRazao, whose result it
 * returns unchanged. The queries name the entity and the period as parameters of the run, so they
 * hold no values of their own.
 */
#include "modules/planejamento/conciliacoes_alteracoes.h"

#include "engine/conciliacao.h"

namespace kavro::planejamento {

using namespace engine;

namespace {

// The additions of the entity's alterations whose decree is dated in the month. The
// application code filters by existence rather than by a join: a code that several groups
// share would otherwise count the same alteration once per group.
std::string creditosAdicionais(const char* credito) {
    // The date tested is the decree's, not the alteration's, so a row without a matching decree is
    // not counted. VALOR > 0 leaves reductions out. The extra condition is appended to the WHERE
    // clause and must therefore be empty or begin with " AND". With no matching rows the sum is
    // NULL, not 0.
    return std::string("SELECT SUM(B.VALOR) FROM DESALD B INNER JOIN DESDIS C ON C.FICHA = B.FICHA"
                       " INNER JOIN CADDECRETO D ON D.DECRETO = B.DECRETO"
                       " INNER JOIN TABPROJATIV P ON P.PROJATIV = C.PROJATIV"
                       " INNER JOIN TABEMPRESA T ON T.EMPRESA = C.EMPRESA"
                       " WHERE T.CODAUDESP = :ENTIDADE"
                       " AND EXTRACT(MONTH FROM D.DTLAN) = :NUMERO_MES"
                       " AND EXTRACT(YEAR FROM D.DTLAN) = :EXERCICIO AND B.VALOR > 0"
                       " AND EXISTS (SELECT 1 FROM VINCODIGO V WHERE V.VINCODIGO = C.VINCODIGO)") +
           credito;
}

const QString kDicaCreditos =
    QStringLiteral("Verifique os valores de Suplementação no Módulo Contas. ");

} // namespace

bool AlteracaoOrcamentaria_MSG(Execucao& e) {
    const QString mes =
        QStringLiteral("\r Mês: ") + QString::fromStdString(e.contexto().mesTexto());
    // The queries cover one month, so each comparison sets MesRemessa as its ledger period;
    // changing one without the other would compare different spans. The designated fields must
    // stay in the order in which the struct declares them.
    return conciliarRazao(
        e, QStringLiteral("Alteração Orçamentária."), "AlteracaoOrcamentaria",
        {
            {
                .orcamento = creditosAdicionais(""),
                .conta = "5221201",
                .periodo = PeriodoRazao::MesRemessa,
                .abertura = QStringLiteral("REGRA 5160: O total acumulado dos Créditos Adicionais "
                                           "\r com o valor "),
                .rotulo = QStringLiteral("5.2.2.1.2.01 (CRÉDITO ADICIONAL SUPLEMENTAR)"),
                .dica = kDicaCreditos,
                .fim = mes,
            },
            {
                .orcamento = creditosAdicionais(" AND C.DOTAC = 0 AND C.CREDITO = 'ES'"),
                .conta = "5221202",
                .periodo = PeriodoRazao::MesRemessa,
                .abertura = QStringLiteral("REGRA 5161: O total acumulado dos Créditos Adicionais "
                                           "Especiais\r com o valor "),
                .rotulo = QStringLiteral("5.2.2.1.2.02 (CRÉDITO ADICIONAL ESPECIAL)"),
                .dica = kDicaCreditos,
                .fim = mes,
            },
            {
                .orcamento = creditosAdicionais(" AND C.DOTAC = 0 AND C.CREDITO = 'EX'"),
                .conta = "5221203",
                .periodo = PeriodoRazao::MesRemessa,
                .abertura = QStringLiteral("REGRA 5162: O total acumulado dos Créditos Adicionais "
                                           "ExtraOrdinários\r com o valor "),
                .rotulo = QStringLiteral("5.2.2.1.2.03 (CRÉDITO ADICIONAL EXTRAORDINÁRIO)"),
                .dica = kDicaCreditos,
                .fim = mes,
            },
        });
}

namespace {

// The entity's revenue forecast alterations of the year, of deduction codes (origin starting
// "9", as a positive amount) or of the others.
std::string alteracoesReceita(bool deducoes) {
    // ABS is applied to the finished sum, so deductions of -30 and 10 give 20, not 40; the other
    // revenues keep their sign. The two variants share the remaining conditions and differ in the
    // origin test, so no row falls into both, and one with a NULL origin falls into neither.
    // VINCODIGO is joined by group and code together, so a code shared by several groups does not
    // multiply the amounts.
    return std::string("SELECT ") + (deducoes ? "ABS(SUM(Z.VALOR))" : "SUM(Z.VALOR)") +
           " FROM RECALP Z INNER JOIN RECDIS A ON A.FICHA = Z.FICHA"
           " INNER JOIN RECTAB C ON C.CODRE = A.CODRE"
           " INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA"
           " INNER JOIN VINCODIGO V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO"
           " WHERE T.CODAUDESP = :ENTIDADE AND EXTRACT(YEAR FROM Z.DTLAN) = :EXERCICIO"
           " AND Z.VALOR <> 0 AND A.EXTRA = 'N' AND " +
           (deducoes ? "" : "NOT ") + "(C.CODRE_ORIGEM STARTING WITH '9')";
}

const QString kDicaAlteracaoReceita =
    QStringLiteral("Verifique os valores da Alteração de Previsão de "
                   "Receita no Módulo Contas. ");

} // namespace

bool PrevisaoAtualizadaReceita_MSG(Execucao& e) {
    // These queries filter by year without a month, and the comparisons leave the ledger period at
    // its default, unlike those of the credits. The first takes the ordinary revenues and the
    // second the deductions, each against its own account.
    return conciliarRazao(
        e, QStringLiteral("Previsão Atualizada de Receita."), "PrevisaoAtualizadaReceita",
        {
            {
                .orcamento = alteracoesReceita(false),
                .conta = "5212101",
                .abertura = QStringLiteral("REGRA 5152: O total acumulado da Reestimativa de "
                                           "Receita (Alteração de Previsão de Receita do KOLV), "
                                           "\r para receitas iniciadas diferente de 9, com o "
                                           "valor "),
                .rotulo = QStringLiteral("5.2.1.2.1.01 (REESTIMATIVA DA RECEITA)"),
                .dica = kDicaAlteracaoReceita,
            },
            {
                .orcamento = alteracoesReceita(true),
                .conta = "5212102",
                .abertura = QStringLiteral("REGRA 5153: O total acumulado da Correção "
                                           "Inflacionária de Reestimativa de Receita \r "
                                           "(Alteração de Previsão de Receita do KOLV), \r para "
                                           "receitas iniciadas com 9, com o valor "),
                .rotulo = QStringLiteral("5.2.1.2.1.02 (CORREÇÃO INFLACIONÁRIA DA RECEITA)"),
                .dica = kDicaAlteracaoReceita,
            },
        });
}

} // namespace kavro::planejamento
