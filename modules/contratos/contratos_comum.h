#pragma once
// What the contract files share: the month's contracts and additives, the contract's and the
// additive's identification that open every line, the contractor's fields, the additive's kind
// and the place where a contract is corrected.

#include "engine/achados.h"
#include "engine/campo.h"
#include "engine/registro.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace kavro::contratos {

// The text before the first "/" of a contract code or a term ("12/2024" gives "12"); the
// whole text when it has none, as the suite lets a code be typed without its year.
std::string antesDaBarra(std::string_view texto);

// The columns of the contract A and its entity E that the identification and the messages
// read: CODIGO, TIPOATO, CONTRATONUM, ANO, CGC.
inline constexpr const char* kColunasContrato =
    "A.CODIGO, IIF(A.ATAREGPRECO = 'S', '2', '1') AS TIPOATO, A.CONTRATONUM, A.ANO, E.CGC";
// The entity's contracts A with their entity E.
inline constexpr const char* kContratosDaEntidade =
    " FROM CONTRATOS A INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA"
    " AND E.CODAUDESP = :ENTIDADE";
// The month's contracts: signed in the run month, of the run year (the contract's year, so a
// contract numbered for the year and signed in its month goes out with it). Every contract
// file, the budget resources included, reads this one selection.
inline constexpr const char* kContratosDoMes =
    " EXTRACT(MONTH FROM A.DTASSI) = :NUMERO_MES AND A.ANO = :EXERCICIO";

// The month's additive terms of the entity's contracts, as a derived table to select from:
// the contract's columns (kColunasContrato and VALCON), the contractor's CODTIP and INSMF, and
// the additive's TERMO, DTLAN, ANO_ADITIVO, TIPOHIST, CODIGO_ADITIVO (its kind code, never
// NULL), VALOR, DATAENCERRAMENTO, DESCRICAO, ORGAO_ADITIVO and DTPUBLICACAO.
std::string aditivosDoMes();

// Entity code S 7 (when asked) | act type N 1 | origin N 1 | detailed number S 9 | contract
// year N 4 | the contracting entity's CNPJ S 15.
std::vector<engine::Campo> identificacaoContrato(bool comEntidade = true);
// Entity code S 7 | term number S 9 | additive year N 4.
std::vector<engine::Campo> identificacaoAditivo();
// The contractor as a party of the contract: '1' S 2 | document type S 2 | document S 15.
std::vector<engine::Campo> contratado();

// The kind of an additive for the court, from its code and the text of its kind.
std::string tipoAditivo(std::string_view codigo);
std::string tipoDoAditivo(std::string_view codigo, const QString& historico);

// "MÓDULO CONTAS - CADASTRO DE CONTRATOS\r (CONTRATO Nº <number before the slash>)".
QString localContrato(const engine::Registro& r);

// The additive's contractor must have a document; recorded under "AditivoContrato" by every
// additive file that runs it.
void AditivoContrato_MSG(const engine::Registro& r, engine::Achados& achados);

} // namespace kavro::contratos
