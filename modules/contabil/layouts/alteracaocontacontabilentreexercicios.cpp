// "AlteracaoContaContabilEntreExercicios": each account of the previous exercise and the
// account that replaces it.

#include "engine/codigos.h"
#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "AlteracaoContaContabilEntreExercicios",
    .legenda = QStringLiteral("AlteracaoContaContabilEntreExercicios"),
    .consulta = "SELECT BALCOANTERIOR, BALCOATUAL FROM CONDIA_TCE_CORRELACAO"
                " ORDER BY BALCOANTERIOR",
    .campos =
        {
            codigoEntidade(),
            camposConta("BALCOANTERIOR"),
            N("nrAnoAplicacaoAnterior", 4, exercicio),
            camposConta("BALCOATUAL"),
            N("nrAnoAplicacao", 4, exercicio),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
