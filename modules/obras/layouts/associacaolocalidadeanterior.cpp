// "AssociacaoLocalidadeAnterior": at the opening, the locality and asset of the works of
// earlier years.

#include "engine/layout.h"
#include "modules/obras/obras_comum.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "AssociacaoLocalidadeAnterior",
    .legenda = QStringLiteral("Associação Localidade Anterior"),
    .quando = [](Execucao& e) { return e.contexto().abertura(); },
    .consulta = std::string("SELECT DISTINCT O.COD_TCE, O.CODBEM") + kObrasDaEntidade +
                " WHERE O.ANO < :EXERCICIO ORDER BY 1, 2",
    .campos = {codigoEntidade(), S("cdLocalidade", 7, "COD_TCE"), N("cdBem", 10, "CODBEM")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
