// "BaixaResponsavelModulo": the module responsibilities that ended in the run month.

#include "engine/layout.h"

namespace kavro::cadastros {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Registration happens while static objects are initialised, so nothing calls it by name. BETWEEN
// includes both ends of the month and does not match a null DTBAIXA, so responsibilities without
// an end date stay out with no condition of their own.
const bool registrado = registrarLayout({
    .nome = "BaixaResponsavelModulo",
    .legenda = QStringLiteral("Baixa dos Responsáveis Módulo Sistema SIM-AM."),
    .consulta = "SELECT R.CODIGO, R.DTBAIXA, R.MOTIVO FROM PR_RESPONSAVELMODULO R"
                " WHERE R.IDPESSOA = :ENTIDADE AND R.DTBAIXA BETWEEN :INICIO_MES AND :FIM_MES"
                " ORDER BY R.CODIGO",
    .campos =
        {
            codigoEntidade(),
            S("cdResponsavel", 7, "CODIGO"),
            DTRACO("dtBaixa", 10, "DTBAIXA"),
            S("dsMotivoBaixa", 250, "MOTIVO"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::cadastros
