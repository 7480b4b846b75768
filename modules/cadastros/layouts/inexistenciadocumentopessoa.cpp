// "InexistenciaDocumentoPessoa": the entity reports no foreigner nor taxpayer without a
// document, so the selected file is always created empty and recorded as having no records.

#include "engine/layout.h"

namespace kavro::cadastros {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "InexistenciaDocumentoPessoa",
    .legenda = QStringLiteral("Cad. de Estrangeiros. e Contribuintes sem Documento."),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::cadastros
