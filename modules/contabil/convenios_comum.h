// What the agreement files share: the entity's agreements as the suite registers them, and
// which of them the court takes through its own agreement files (federal agreements of the
// kinds 4, 5 and 6 that the transfer system has not captured).
#pragma once

namespace kavro::contabil::convenios {

// The agreements, as "C", with their entity as "E".
inline constexpr const char* kConvenios =
    " FROM CADCONV C INNER JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA";
// Those of the run's entity.
inline constexpr const char* kDaEntidade = " WHERE E.CODAUDESP = :ENTIDADE";

// Agreements without a transfer-system number: the court knows them by their own number.
inline constexpr const char* kSemNumeroSit = " AND COALESCE(TRIM(C.PR_CODSIT), '') = ''";
// Agreements with one: the court knows them by it.
inline constexpr const char* kComNumeroSit = " AND COALESCE(TRIM(C.PR_CODSIT), '') <> ''";

// The agreement kinds the court takes in its agreement files.
inline constexpr const char* kTiposReportados = " AND TRIM(C.TIPO) IN ('4', '5', '6')";

// The agreement's application code and its court attributes, as "V" and "A".
inline constexpr const char* kFonte =
    " LEFT JOIN VINCODIGO V ON V.VINGRUPO = C.VINGRUPO AND V.VINCODIGO = C.VINCODIGO"
    " LEFT JOIN PR_ASSOCIAFONTES A ON A.CODIGO = V.VINCODIGO_TCE2";

// Agreements signed in the run month of the working year.
inline constexpr const char* kDoMes = " AND C.DATA BETWEEN :INICIO_MES AND :FIM_MES";

} // namespace kavro::contabil::convenios
