// "EmpenhoXConvenioSIT": the agreement captured by the transfer system behind each commitment of
// the month, by that system's number.

#include "engine/layout.h"
#include "modules/contabil/empenhoxconvenio_comum.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool sit = registrarLayout({
    .nome = "EmpenhoXConvenioSIT",
    .legenda = QStringLiteral("Empenho X Convênio SIT"),
    .consulta =
        conveniosDosEmpenhos("A.DETALHAMENTO <> '02' AND COALESCE(TRIM(C.PR_CODSIT), '') <> ''"),
    .campos = {codigoEntidade(), N("nrEmpenho", 15, "NEMPG"), N("nrAnoEmpenho", 4, "ANOEMP"),
               codigoEntidade("idPessoaEmitente"), S("cdIdentificadorSIT", 9, "PR_CODSIT")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
