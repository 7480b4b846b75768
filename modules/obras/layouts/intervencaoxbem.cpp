// "IntervencaoXBem": the asset of each work of the month.

#include "engine/layout.h"
#include "modules/obras/obras_comum.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "IntervencaoXBem",
    .legenda = QStringLiteral("Intervenção X Bem"),
    .consulta = std::string("SELECT ") + kColunasObra + ", O.CODBEM" + kObrasDaEntidade + " WHERE" +
                kObrasDoMes + " ORDER BY O.SEQ_ORDCRO, O.SEQUENCIAL",
    .campos = {identificacaoObra(), N("cdBem", 10, "CODBEM")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
