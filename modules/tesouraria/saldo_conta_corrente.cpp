/*
 * Writes the run's entity, year and month into a ready-made query text and converts it to
 * Windows-1252. Debits of 100 and credits of 250 show a SALDO of 150 and SENTIDO 'C'; equal totals
 * show 'X'.
 */
#include "modules/tesouraria/saldo_conta_corrente.h"

#include "shell/cp1252.h"

namespace kavro::tesouraria {

std::string ajudaSaldoContaCorrente(const engine::ContextoRemessa& c) {
    // The entity's code is digits only (the court's organ code); the month and year are ours.
    std::string entidade;
    for (char ch : c.entidade)
        if (ch >= '0' && ch <= '9') entidade.push_back(ch);
    // Without any digit the condition would read "IDPESSOA = " and be invalid SQL, so 0 stands in.
    if (entidade.empty()) entidade = "0";
    return utf8ToCp1252(
        "***** SALDO ANTERIOR DE CONTA CORRENTE ***** \n"
        "SELECT X.CONTA, X.BALCO_TCE, X.DEBIT, X.CREDI, X.CREDI - X.DEBIT AS SALDO,\n"
        " CASE WHEN X.CREDI - X.DEBIT > 0 THEN 'C' WHEN X.CREDI - X.DEBIT = 0 THEN 'X'"
        " ELSE 'D' END AS SENTIDO\n"
        " FROM (SELECT M.CONTA, M.BALCO_TCE, SUM(M.DEBIT) AS DEBIT, SUM(M.CREDI) AS CREDI\n"
        " FROM PR_MOVIMENTODIARIOBANCO M WHERE M.IDPESSOA = " +
        entidade + " AND M.ANO = '" + c.exercicioTexto() + "' AND M.MES <= '" + c.mesTexto() +
        "'\n GROUP BY M.CONTA, M.BALCO_TCE) X ORDER BY X.CONTA, X.BALCO_TCE");
}

} // namespace kavro::tesouraria
