// "DocumentoAcompanhamento": the act of each numbered follow-up of the month.

#include "engine/layout.h"
#include "modules/obras/obras_comum.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Follow-ups with a null SEQMEDOBRA are left out here, though the Acompanhamento and Medicao
// queries do not filter them. MEDICAO has no field of its own but must stay selected, because
// codigoAto reads it to find the act.
const bool registrado = registrarLayout({
    .nome = "DocumentoAcompanhamento",
    .legenda = QStringLiteral("Documento Acompanhamento"),
    .consulta = std::string("SELECT ") + kColunasObra + ", M.MEDICAO, M.SEQMEDOBRA, M.DTMED" +
                kMedicoesDaEntidade + " WHERE" + kMedicoesDoMes +
                " AND M.SEQMEDOBRA IS NOT NULL ORDER BY M.DTMED, M.SEQMEDOBRA, M.MEDICAO",
    .campos = {identificacaoObra(), Bruto("tpOrigem", fixo("1")),
               S("nrAcompanhamento", 4, "SEQMEDOBRA"),
               S("cdAto", 7,
                 [](const Registro& r) { return codigoAto(r, "MEDICAO", "CADOBRAMEDICAO"); })},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
