// "FonteXConvenioSIT": the source of each agreement of the month that the transfer system
// captured, when its court source is not the detail of federal agreements.

#include "engine/layout.h"
#include "modules/contabil/convenios_comum.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace convenios;

const bool registrado = registrarLayout({
    .nome = "FonteXConvenioSIT",
    .legenda = QStringLiteral("Fonte X Convênio SIT"),
    .consulta = std::string("SELECT DISTINCT C.VINCODIGO, C.PR_CODSIT") + kConvenios + kFonte +
                kDaEntidade + kComNumeroSit + " AND C.TIPOESFERA = 'F'" + kDoMes +
                " AND A.DETALHAMENTO <> '02' ORDER BY C.PR_CODSIT",
    .campos = {codigoEntidade(), S("cdFonte", 5, "VINCODIGO"), S("nrConvenioSIT", 9, "PR_CODSIT")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
