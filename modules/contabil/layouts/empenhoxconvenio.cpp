// "EmpenhoXConvenio": the federal agreement (court source detail '02') behind each commitment of
// the month, by its own number.

#include "engine/layout.h"
#include "modules/contabil/empenhoxconvenio_comum.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool federais = registrarLayout({
    .nome = "EmpenhoXConvenio",
    .legenda = QStringLiteral("Empenho X Convênio"),
    .consulta =
        conveniosDosEmpenhos("A.DETALHAMENTO = '02' AND COALESCE(TRIM(C.PR_CODSIT), '') = ''"),
    .campos = {codigoEntidade(), N("nrEmpenho", 15, "NEMPG"), N("nrAnoEmpenho", 4, "ANOEMP"),
               codigoEntidade("idPessoaEmitente"), S("nrConvenio", 10, "CONVENIO"),
               N("nrAnoConvenio", 4, "ANO_CONVENIO")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
