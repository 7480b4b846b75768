// "InexistenciaDocumentoPessoa": the entity reports no foreigner nor taxpayer without a
// document, so the selected file is always created empty and recorded as having no records.

#include "engine/layout.h"
#include "engine/tdmgerar.h"

namespace kavro::cadastros {
namespace {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "InexistenciaDocumentoPessoa",
    .legenda = QStringLiteral("Cad. de Estrangeiros. e Contribuintes sem Documento."),
    .consulta = [](const TDmGerar&) -> Consulta {
        return {"SELECT 1 AS NADA FROM RDB$DATABASE WHERE 1 = 0", {}};
    },
});

} // namespace
} // namespace kavro::cadastros
