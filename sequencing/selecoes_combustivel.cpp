// Fuel consumption (`PR_CONSUMOCOMBUSTIVEL`): the fuel issued in the month on the entity's
// requisitions, per vehicle asset and fuel.

#include "sequencing/selecoes.h"

namespace kavro::seq {

namespace {

// Only the run entity's requisitions, numbered by asset and fuel: the rows of one month
// always get the same numbers.
constexpr std::string_view kConsumo =
    "SELECT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, G.CDBEM, '1' AS CATEGDESP, "
    "G.OBJETODESP, CAST(:MES AS VARCHAR(2)) AS MES, CAST(:EXERCICIO AS VARCHAR(4)) AS ANO, "
    "G.QTDE FROM (SELECT P.CODIGO_PAT AS CDBEM, CASE E.TIPOCOMB WHEN 'G' THEN '1' WHEN 'A' "
    "THEN '2' ELSE '3' END AS OBJETODESP, SUM(I.QUAN2) AS QTDE "
    "FROM ICADREQ I INNER JOIN REQUI R ON R.REQUI = I.REQUI "
    "INNER JOIN CADEST E ON E.CADPRO = I.CADPRO INNER JOIN VEICULO V ON V.PLACA = I.PLACA "
    "INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = V.CODIGO_BEM_PAR "
    "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = R.EMPRESA "
    "WHERE Z.CODAUDESP = :ENTIDADE AND E.TIPOPRO = 'C' AND E.TIPOCOMB IN ('G', 'A', 'D') "
    "AND R.SAID = 'S' AND (R.COMP <> 'T' OR R.COMP IS NULL) "
    "AND EXTRACT(YEAR FROM R.DTPAG) = :EXERCICIO AND EXTRACT(MONTH FROM R.DTPAG) = :NUMERO_MES "
    "GROUP BY 1, 2) G";

} // namespace

const std::vector<RotinaMaterializada>& selecoesCombustivel() {
    static const std::vector<RotinaMaterializada> r{
        {"ATUALIZA_CONSUMOCOMBUSTIVEL", "CONSUMOCOMBUSTIVEL", "Consumo de Combustível.",
         "PR_CONSUMOCOMBUSTIVEL", "CODIGO", kDoMesEmDiante, kMesesAnteriores,
         "IDPESSOA, CDBEM, CATEGDESP, OBJETODESP, MES, ANO, QTDE", kConsumo,
         "S.CDBEM, S.OBJETODESP"},
    };
    return r;
}

} // namespace kavro::seq
