// "DocumentoPessoaAM": the other document of the works inspectors, their CREA registration
// (other-document type 5), next to their CPF.

#include "engine/layout.h"
#include "engine/tdmgerar.h"

namespace kavro::cadastros {
namespace {

using namespace engine;

constexpr const char* kSql =
    "SELECT DISTINCT '2' AS TPDOC, REPLACE(REPLACE(REPLACE(CPF, '.', ''), '-', ''), '/', '') AS "
    "CPF,"
    " '5' AS TPOUTRO, REPLACE(REPLACE(REPLACE(CREA, '.', ''), '-', ''), '/', '') AS CREA"
    " FROM CADFISCAL ORDER BY 2, 4";

const bool registrado = registrarLayout({
    .nome = "DocumentoPessoaAM",
    .legenda = QStringLiteral("Cad. Outros Doc. Pessoas do SIM-AM."),
    .consulta = [](const TDmGerar&) -> Consulta {
        return {kSql, {}};
    },
    .campos =
        {
            campo("S", "tpDocumento", 2, "TPDOC"),
            campo("S", "nrDocumento", 15, "CPF"),
            campo("S", "tpOutroDocumento", 2, "TPOUTRO"),
            campo("S", "nrOutroDocumento", 15, "CREA"),
        },
});

} // namespace
} // namespace kavro::cadastros
