// "DocumentoPessoaAM": the other document of the works inspectors, their CREA registration
// (other-document type 5), next to their CPF.

#include "engine/layout.h"

namespace kavro::cadastros {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "DocumentoPessoaAM",
    .legenda = QStringLiteral("Cad. Outros Doc. Pessoas do SIM-AM."),
    .consulta = "SELECT DISTINCT REPLACE(REPLACE(REPLACE(CPF, '.', ''), '-', ''), '/', '') AS CPF,"
                " REPLACE(REPLACE(REPLACE(CREA, '.', ''), '-', ''), '/', '') AS CREA"
                " FROM CADFISCAL ORDER BY 1, 2",
    .campos = {S("tpDocumento", 2, fixo("2")), S("nrDocumento", 15, "CPF"),
               S("tpOutroDocumento", 2, fixo("5")), S("nrOutroDocumento", 15, "CREA")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::cadastros
