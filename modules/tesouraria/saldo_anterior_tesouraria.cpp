/*
 * Composes the select for opening entries, leaving columns and account condition to the caller,
 * and tells whether the run is an opening one. The year comes from MEXER in CADCLI, not from the
 * run.
 */
#include "modules/tesouraria/saldo_anterior_tesouraria.h"

#include "modules/tesouraria/contas_tesouraria.h"

namespace kavro::tesouraria {

// 'colunas' must not end with a comma, nor 'contas' begin with AND: both are added here.
std::string sqlLancamentosDeAbertura(const std::string& colunas, const char* contas) {
    return "SELECT " + colunas +
           ", CAST(D.DEBIT AS NUMERIC(18,2)) AS DEBIT, CAST(D.CREDI AS NUMERIC(18,2)) AS CREDI"
           " FROM CONDIA_TCE D INNER JOIN CONPLA_TCE C ON C.BALCO = D.BALCO"
           " INNER JOIN DESCON A ON A.CONTA = D.CONTA"
           " INNER JOIN TABEMPRESA Z ON Z.EMPRESA = D.UG WHERE" +
           std::string(kDaEntidade) +
           " AND D.IE IN (0, 1)"
           " AND EXTRACT(YEAR FROM D.DATAE) = (SELECT FIRST 1 CAST(MEXER AS INTEGER) FROM CADCLI)"
           " AND" +
           kNaoEncerrada + " AND " + contas;
}

bool naAbertura(engine::Execucao& execucao) {
    return execucao.contexto().abertura();
}

} // namespace kavro::tesouraria
