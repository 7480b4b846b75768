// "Paralisacao": the month's follow-ups that stopped a work, with the kind of stoppage.

#include "engine/layout.h"
#include "modules/obras/obras_comum.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "Paralisacao",
    .legenda = QStringLiteral("Paralisação"),
    .consulta = std::string("SELECT ") + kColunasObra +
                ", M.MEDICAO, M.SEQMEDOBRA, M.DTMED, M.TIPOPARALISACAO" + kMedicoesDaEntidade +
                " WHERE" + kMedicoesDoMes + " AND M.TIPOMED = 'P'" +
                " ORDER BY M.DTMED, M.SEQMEDOBRA, M.MEDICAO",
    .campos = {identificacaoObra(), Bruto("tpOrigem", fixo("1")),
               S("nrAcompanhamento", 4, "SEQMEDOBRA"), Bruto("tpParalisacao", "TIPOPARALISACAO")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
