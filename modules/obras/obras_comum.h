#pragma once
// What the public-works files share: the entity's works and the month's works and
// measurements, the work's identification that opens most lines, the codes read from the
// work's typed texts, its inspector's CPF, its act codes and the place where a work is
// corrected.

#include "engine/campo.h"
#include "engine/registro.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace kavro::obras {

// The columns of the work O that its identification and the messages read: SEQUENCIAL,
// NUMERO, SEQ_ORDCRO, ANO and MES_OBRA (the month of its base date, in which the updater
// numbers it).
inline constexpr const char* kColunasObra =
    "O.SEQUENCIAL, O.NUMERO, O.SEQ_ORDCRO, O.ANO, EXTRACT(MONTH FROM O.DATA) AS MES_OBRA";
// The entity's works O with their entity E.
inline constexpr const char* kObrasDaEntidade =
    " FROM CADOBRA O INNER JOIN TABEMPRESA E ON E.EMPRESA = O.EMPRESA"
    " AND E.CODAUDESP = :ENTIDADE";
// The month's works: base date in the run month.
inline constexpr const char* kObrasDoMes = " O.DATA BETWEEN :INICIO_MES AND :FIM_MES";
// The measurements M of the entity's works O.
inline constexpr const char* kMedicoesDaEntidade =
    " FROM CADOBRAMEDICAO M INNER JOIN CADOBRA O ON O.SEQUENCIAL = M.NUMOBRA"
    " INNER JOIN TABEMPRESA E ON E.EMPRESA = O.EMPRESA AND E.CODAUDESP = :ENTIDADE";
// The month's measurements: dated in the run month.
inline constexpr const char* kMedicoesDoMes = " M.DTMED BETWEEN :INICIO_MES AND :FIM_MES";

// The work's court number (the updater's item "Intervenção", in the month of its base date)
// N 4 | the work's year N 4; after the entity code S 7 when asked.
std::vector<engine::Campo> identificacaoObra(bool comEntidade = true);

// The code at the start of a typed text ("2 - CONSTRUÇÃO" gives "2", "11-..." gives "11"):
// the digits among its first two characters. Both the intervention type of the work's line
// and the construction rule of its inspectors read the type through this one reading.
std::string codigoInicial(std::string_view texto);
// The court's intervention type of the work's `CATEGORIA`.
std::string tipoIntervencao(std::string_view categoria);
// The work type and its class, from `TIPO` ("1| 03": type "1", class "03").
std::string tipoObra(std::string_view tipo);
std::string classeObra(std::string_view tipo);

// The inspector's CPF (column CPF) without ".", "-" and "/".
std::string cpfFiscal(const engine::Registro& r);
// The court code of the act whose source code is in 'coluna', under the tag 'tb', for the
// run's exercise; empty when the registry has none.
std::string codigoAto(const engine::Registro& r, const char* coluna, std::string_view tb);

// prefixo + "\r (OBRA Nº <NUMERO>)".
QString localObra(const engine::Registro& r, const QString& prefixo);
inline const QString kCadastroObras = QStringLiteral("MÓDULO CONTAS - CADASTRO DE OBRAS");

} // namespace kavro::obras
