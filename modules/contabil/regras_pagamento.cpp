/*
 * Compares the month's summed payment shares with credits minus debits in the journal, once for
 * budget commitments and once for carried-over ones. Both rounds build a pair of queries plus the
 * message pieces and hand them to compararComDiario, whose answers merge into a single result. The
 * payment query has the same text each time, closed by the condition that tells the two kinds
 * apart. Cancellation is looked at only between the two comparisons.
 */
#include "modules/contabil/regras_pagamento.h"

#include "engine/regra.h"
#include "modules/contabil/diario_tce.h"
#include "modules/contabil/regras_diario.h"

namespace kavro::contabil {
namespace {

// The month's payment shares of the entity's commitments of one kind, each share with the
// account it was paid from and the settlement its parcel pays.
std::string somaPagamentos(const char* classificacao) {
    // The text ends in a bare AND, so the argument must be a complete condition starting with a
    // space. All joins are inner: a share without its account, commitment, allocation, entity,
    // parcel or settlement drops out of the sum. COALESCE turns a month with no shares into 0.
    return std::string(
               "SELECT CAST(COALESCE(SUM(R.VALOR), 0) AS NUMERIC(18,2)) FROM RATEIO_PAGAMENTO R"
               " INNER JOIN DESCON C ON C.CONTA = R.CONTA"
               " INNER JOIN DESPES P ON P.PKEMP = R.PKEMP"
               " INNER JOIN DESDIS D ON D.FICHA = P.FICHA"
               " INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
               " INNER JOIN DESSUB S ON S.PKEMP = R.PKEMP AND S.NUMSUB = R.NUMSUB"
               " INNER JOIN VIEWLIQ L ON L.PKEMP = R.PKEMP AND L.NUMSUB = S.NUMLIQ"
               " WHERE E.CODAUDESP = :ENTIDADE AND R.VALOR > 0"
               " AND EXTRACT(YEAR FROM R.DTLAN) = :EXERCICIO"
               " AND EXTRACT(MONTH FROM R.DTLAN) = :NUMERO_MES AND") +
           classificacao;
}

const QString kFimDescricao = QStringLiteral(" contabilizado no módulo Diário.");
const QString kFimResolver = QStringLiteral(" do módulo Diário Razão.\r 2 - Verifique a "
                                            "movimentação de pagamento para o mês de referência "
                                            "dentro do Módulo Contas. ");

} // namespace

bool Pagamento_MSG(engine::Execucao& execucao) {
    // The total of 2 matches the two inc() calls below; another comparison needs both changed.
    engine::ProgressoRegra progresso(execucao, QStringLiteral("Pagamento"), 2);
    bool achou = compararComDiario(
        execucao, "Pagamento",
        {somaPagamentos(" D.EXTRA = 'N'"), creditosMenosDebitos("C.BALCO STARTING WITH '6221304'"),
         QStringLiteral("REGRA 5197: A soma dos Pagamentos com o valor %1 é diferente \r do total "
                        "de (Créditos - Débitos) da conta 6.2.2.1.3.04 (CRÉDITO EMPENHADO PAGO) "
                        "\r com o valor "),
         kFimDescricao,
         QStringLiteral(" 1 - Verifique os valores informados de Débito e Crédito para a conta "
                        "iniciada com 6.2.2.1.3.04 \r") +
             kFimResolver});
    progresso.inc();
    // Cancelling here keeps the answer of rule 5197 and leaves 5198 unrun.
    if (execucao.cancelada()) return achou;
    // The |= evaluates its right side even when achou is already true, so 5198 is compared after a
    // finding of 5197; a short-circuiting || would skip it.
    achou |= compararComDiario(
        execucao, "Pagamento",
        {somaPagamentos(" D.EXTRA = 'S' AND D.BALCO STARTING WITH '3211'"),
         creditosMenosDebitos("(C.BALCO STARTING WITH '6314' OR C.BALCO STARTING WITH '6322')"),
         QStringLiteral("REGRA 5198: A soma dos Pagamentos de RAP com o valor %1 é diferente \r "
                        "do total de (Créditos - Débitos) das contas 6.3.1.4 (RAP NÃO PROCESSADO "
                        "PAGO) e 6.3.2.2 (RAP PROCESSADO PAGO) \r com o valor "),
         kFimDescricao,
         QStringLiteral(" 1 - Verifique os valores informados de Débito e Crédito para as contas "
                        "iniciadas com 6.3.1.4 e 6.3.2.2 \r") +
             kFimResolver});
    progresso.inc();
    return achou;
}

} // namespace kavro::contabil
