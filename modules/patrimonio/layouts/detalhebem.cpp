// "DetalheBem": the quantity of each asset the entity acquired in the month of the exercise.

#include "engine/layout.h"

namespace kavro::patrimonio {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "DetalheBem",
    .legenda = QStringLiteral("Detalhes do Bem"),
    .consulta = "SELECT P.CODIGO_PAT, EXTRACT(YEAR FROM P.DATAE_PAT) AS ANOAQUISICAO,"
                " CAST(COALESCE(P.QUAN_PAT, 0) AS NUMERIC(18,2)) AS QUANTIDADE"
                " FROM PT_CADPAT P WHERE P.EMPRESA_PAT = :EMPRESA"
                " AND P.DATAE_PAT BETWEEN :INICIO_MES AND :FIM_MES ORDER BY P.CODIGO_PAT",
    .campos =
        {
            codigoEntidade(),
            S("nrDetalheBem", 9, "CODIGO_PAT"),
            S("nrAnoDetalheBem", 4, "ANOAQUISICAO"),
            S("cdBem", 10, "CODIGO_PAT"),
            V("qtBem", 16, "QUANTIDADE"),
            S("tpDetalhe", 1, fixo("999")),
            S("stEmUso", 1, fixo("N")),
            S("stTerceiros", 1, fixo("N")),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::patrimonio
