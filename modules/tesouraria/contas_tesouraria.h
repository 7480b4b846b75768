#pragma once
// What the treasury files say alike about the entity's accounts: how the court identifies an
// account, which accounts are still alive in the suite's current year, which are bank
// accounts, and the rows of the entity's accounts that the bank-account files read.

#include "engine/contexto.h"

#include <string>

namespace kavro::tesouraria {

// The court's identifier of the account in the column 'conta': its key with every "-" and
// "." removed.
std::string sqlIdentificadorConta(const char* conta);

// Fragments over DESCON A joined with TABEMPRESA Z.
inline constexpr const char* kDaEntidade = " Z.CODAUDESP = :ENTIDADE";
// Not closed before 1 January of the suite's current year.
inline constexpr const char* kNaoEncerrada =
    " (A.DATA_ENCERRA IS NULL OR EXTRACT(YEAR FROM A.DATA_ENCERRA) >="
    " (SELECT FIRST 1 CAST(MEXER AS INTEGER) FROM CADCLI))";
// Not the suite's cash class.
inline constexpr const char* kContaBancaria = " COALESCE(A.BALCO, '') NOT LIKE '3111%'";
// Opened before the working year (an opening run), or in the working year from the run month
// on (any other run).
std::string sqlAbertaParaRemessa(const engine::ContextoRemessa& contexto, const char* data);

// The rows of "ContaBancariaBACEN" and "AlteraDadosContaBancariaBACEN": the entity's bank
// accounts that 'filtro' (a condition on DESCON A) selects, with their branch.
std::string sqlContasBacen(const std::string& filtro);

} // namespace kavro::tesouraria
