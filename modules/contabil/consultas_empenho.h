#pragma once
// The pieces of SQL that every commitment and settlement file of the month repeats: the
// commitment with its allocation and entity, the classification of the allocation and the
// run's entity and month.

namespace kavro::contabil {

// `P` the commitment row, `D` its allocation, `E` the allocation's entity. Read with
// kEmpenhoDoMes: the month's date range drives the join. "P.FICHA + 0" keeps the server from
// reading the commitments allocation by allocation, which would combine the month's date index
// with the allocation's for every allocation of the municipality.
inline constexpr const char* kEmpenhoFichaEntidade =
    " FROM DESPES P INNER JOIN DESDIS D ON D.FICHA = P.FICHA + 0"
    " INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA";

// A budget commitment.
inline constexpr const char* kOrcamentario = " D.EXTRA = 'N'";
// A carried-over commitment: an extra-budgetary allocation that holds payables.
inline constexpr const char* kRestoAPagar = " (D.EXTRA = 'S' AND D.BALCO STARTING WITH '3211')";
// Either of the two.
inline constexpr const char* kOrcamentarioOuResto =
    " (D.EXTRA = 'N' OR (D.EXTRA = 'S' AND D.BALCO STARTING WITH '3211'))";

// The commitment rows of the run's entity dated in the run's month.
inline constexpr const char* kEmpenhoDoMes =
    " E.CODAUDESP = :ENTIDADE AND P.DATAE BETWEEN :INICIO_MES AND :FIM_MES";

// `L` a settlement (or its reversal) with its commitment, allocation and entity. Read with
// kLiquidacaoDoMes: the month's settlements drive the join; "+ 0" on the outer keys keeps the
// server from reaching them commitment by commitment (the month's date index combined with the
// commitment's key for every commitment of the year).
inline constexpr const char* kLiquidacaoEmpenho =
    " FROM VIEWLIQ L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP + 0"
    " INNER JOIN DESDIS D ON D.FICHA = P.FICHA + 0"
    " INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA";

// The settlements of the run's entity dated in the run's month, budget or carried over.
inline constexpr const char* kLiquidacaoDoMes =
    " E.CODAUDESP = :ENTIDADE AND L.DATAE BETWEEN :INICIO_MES AND :FIM_MES"
    " AND (D.EXTRA = 'N' OR (D.EXTRA = 'S' AND D.BALCO STARTING WITH '3211'))";

// The rows of an updater's table for the run's entity, month and year (`X`).
inline constexpr const char* kTabelaDoMes =
    " X.IDPESSOA = CAST(:ENTIDADE AS INTEGER) AND X.MES = :MES"
    " AND X.ANO = CAST(:EXERCICIO AS VARCHAR(4))";

} // namespace kavro::contabil
