// "ExpansaoDespesaContinuada": the margin of expansion of continuing compulsory expenses of the
// budget guidelines law, a single line.

#include "engine/layout.h"
#include "modules/planejamento/atos_planejamento.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The item's value, NULL when the suite has no row of that code: an empty field, so that the
// items after it keep their places.
std::string margem(const char* codigo) {
    return std::string("(SELECT FIRST 1 COALESCE(M.VANO1, 0) FROM LDO_MARGEM M"
                       " WHERE M.ANO = :EXERCICIO AND TRIM(M.COD) = '") +
           codigo + "') AS M" + codigo;
}

const bool registrado = registrarLayout({
    .nome = "ExpansaoDespesaContinuada",
    .legenda = QStringLiteral("Margem de Expansão das Despesas Obrigatórias."),
    .consulta = "SELECT " + std::string(planejamento::kAtoLdo) + " AS ATO, " + margem("3") + ", " +
                margem("5") + ", " + margem("8") + ", " + margem("1") + ", " + margem("2") +
                " FROM RDB$DATABASE",
    .campos =
        {
            codigoEntidade(),
            S("nrLeiAto", 7, "ATO"),
            V("vlItem3", 16, vazioSeNulo("M3")),
            V("vlItem5", 16, vazioSeNulo("M5")),
            V("vlItem8", 16, vazioSeNulo("M8")),
            Bruto("vlVazio", fixo("")),
            V("vlItem1", 16, vazioSeNulo("M1")),
            V("vlItem2", 16, vazioSeNulo("M2")),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
