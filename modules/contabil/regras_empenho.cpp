/*
 * Checks the month's commitments against the journal by reading one sum from each and comparing
 * them exactly, with no tolerance. A finding goes to the run's log under "Empenho" with record 0,
 * since it concerns a total and not a single row.
 */
#include "modules/contabil/regras_empenho.h"

#include "engine/achados.h"
#include "engine/regra.h"
#include "modules/contabil/consultas_empenho.h"
#include "modules/contabil/diario_tce.h"

namespace kavro::contabil {

bool Regra5174_Empenho(engine::Execucao& execucao) {
    engine::ProgressoRegra progresso(execucao, QString());
    const db::Decimal empenhado = engine::somaDaConsulta(
        execucao, std::string("SELECT SUM(P.VADEM)") + kEmpenhoFichaEntidade + " WHERE" +
                      kOrcamentario + " AND" + kEmpenhoDoMes);
    // Only these two events enter the sum, so entries of the account under other events do not
    // affect the rule. Credits of 500 and debits of 120 give 380, which the commitments must
    // equal.
    const db::Decimal contabilizado = engine::somaDaConsulta(
        execucao, creditosMenosDebitos("C.BALCO STARTING WITH '6221301'"
                                       " AND C.EVENTO IN ('2.R.001', '2.R.002')"));
    // Comes before the early return so that progress advances in both outcomes.
    progresso.inc();
    if (empenhado == contabilizado) return false;
    engine::AchadosArquivo achados(execucao.log(), "Empenho", nullptr);
    achados.registrar(
        0,
        QStringLiteral("REGRA 5174: A soma do valor dos Empenhos com o valor ") +
            engine::formatoMoeda(empenhado) +
            QStringLiteral(" é diferente \r do total de (Créditos - Débitos) da conta 6.2.2.1.3.01 "
                           "(CRÉDITO EMPENHADO A LIQUIDAR) \r com o valor ") +
            engine::formatoMoeda(contabilizado) +
            QStringLiteral(" contabilizado no módulo Diário."),
        QStringLiteral(" 1 - Verifique os valores informados de Débito e Crédito para a conta "
                       "iniciada com 6.2.2.1.3.01 \r do módulo Diário Razão.\r 2 - Verifique os "
                       "valores Empenhados do Módulo Contas. "));
    return true;
}

} // namespace kavro::contabil
