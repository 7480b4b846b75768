// "PlanoContabil": the entity's chart in the court's model, each account sent once. The
// accounts written are marked as sent only when the file is complete on disk.

#include "engine/codigos.h"
#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// An analytical account takes the court's attribute, or the suite's own when the court's is
// missing; a synthetic account has only the court's.
const bool registrado = registrarLayout({
    .nome = "PlanoContabil",
    .legenda = QStringLiteral("PlanoContábil"),
    .consulta = "SELECT C.BALCO, C.TITCO,"
                " CASE WHEN C.TIPO = 'A' THEN 'S' ELSE 'N' END AS ESCRITURACAO,"
                " CASE WHEN C.TIPO = 'A' THEN COALESCE(NULLIF(TRIM(C.D_C_T), ''), C.D_C)"
                "  ELSE C.D_C_T END AS D_C,"
                " CASE WHEN C.TIPO = 'A' THEN COALESCE(NULLIF(TRIM(C.GRUPO_T), ''), C.GRUPO)"
                "  ELSE C.GRUPO_T END AS NATUR_INFO,"
                " CASE WHEN C.TIPO = 'A' THEN"
                "  COALESCE(NULLIF(TRIM(C.ISF_T), ''), C.IDENTIFICADOR_SUP_FINAN)"
                "  ELSE C.ISF_T END AS SUPFINAN,"
                " CASE WHEN C.USUARIO = 'T' THEN 'P' ELSE C.TIPO_CONTROLE END AS TIPO_CONTROLE"
                " FROM CONPLA_TCE C WHERE COALESCE(C.ENVIADO_TCE, 'N') <> 'S' ORDER BY C.BALCO",
    .campos =
        {
            codigoEntidade(),
            camposConta("BALCO"),
            N("nrAnoAplicacao", 4, exercicio),
            S("nmConta", 100, "TITCO"),
            Bruto("tpNaturezaSaldo", "D_C"),
            S("tpEscrituracao", 1, "ESCRITURACAO"),
            Bruto("tpNaturezaInformacao", "NATUR_INFO"),
            Bruto("tpSuperavitFinanceiro", "SUPFINAN"),
            Bruto("tpControle", "TIPO_CONTROLE"),
        },
    .marca = {.tabela = "CONPLA_TCE", .chaves = {"BALCO"}},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
