// "Medicao": the measurements recorded in the month, with the percentage measured.

#include "engine/layout.h"
#include "modules/obras/obras_comum.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "Medicao",
    .legenda = QStringLiteral("Medição"),
    .consulta = std::string("SELECT ") + kColunasObra +
                ", M.MEDICAO, M.SEQMEDOBRA, M.DTMED, COALESCE(M.PERCMED, 0) AS PERCMED" +
                kMedicoesDaEntidade + " WHERE" + kMedicoesDoMes +
                " ORDER BY M.DTMED, M.SEQMEDOBRA, M.MEDICAO",
    .campos = {identificacaoObra(), Bruto("tpOrigem", fixo("1")),
               S("nrAcompanhamento", 4, "SEQMEDOBRA"), Bruto("tpMedicao", fixo("3")),
               V("pcMedicao", 6, "PERCMED")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
