// "PlanoRecOrcamentaria": the entity's revenue chart as the court knows it, each code sent once.

#include "engine/codigos.h"
#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The code a chart row is reported under, written over the table's own name so that the sent
// mark can ask it of every row of the chart.
const std::string kCodigoInformado =
    sqlCodigoReceitaInformado("RECTAB.CODRE", "RECTAB.CODRE_ORIGEM");

// Several codes of the chart may be reported under one origin code: it is written once, with
// the origin's own name and type.
const bool registrado = registrarLayout({
    .nome = "PlanoRecOrcamentaria",
    .legenda = QStringLiteral("Plano da Receita Orçamentária."),
    .consulta = std::string("SELECT X.CODRE, W.NOMRE, W.TIPO FROM (SELECT DISTINCT ") +
                kCodigoInformado +
                " AS CODRE FROM RECTAB"
                " WHERE COALESCE(RECTAB.VALIDO, 'N') = 'S'"
                " AND COALESCE(RECTAB.ENVIADO_TCE, '') <> 'S'"
                " AND NOT (RECTAB.CODRE STARTING WITH '9999')"
                " AND NOT (RECTAB.CODRE STARTING WITH '95')) X"
                " LEFT JOIN RECTAB W ON W.CODRE = X.CODRE ORDER BY X.CODRE",
    .campos =
        {
            codigoEntidade(),
            camposReceita("CODRE"),
            Bruto("cdDetalhamentoReceita", fixo("00")),
            N("nrAnoAplicacao", 4, exercicio),
            S("nmReceita", 250, "NOMRE"),
            S("tpNivelReceita", 1, "TIPO"),
        },
    // Every chart row reported under a code written is sent with it, so that a code standing
    // for its origin does not bring the origin back in every later month.
    .marca = {.tabela = "RECTAB", .chaves = {ChaveMarca(kCodigoInformado, "CODRE")}},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
