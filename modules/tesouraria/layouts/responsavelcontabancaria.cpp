// "ResponsavelContaBancaria": the entity's treasurer as the responsible of each of its bank
// accounts.

#include "engine/layout.h"
#include "modules/tesouraria/responsavel_conta.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "ResponsavelContaBancaria",
    .legenda = QStringLiteral("Responsável Conta Bancária"),
    .consulta = sqlResponsaveisConta(""),
    .campos =
        {
            codigoEntidade(),
            S("nrContaBancaria", 10, "IDCONTA"),
            S("nrCPFResponsavel", 15, "CPF"),
            inicioMandato(),
        },
    .validarLinha = [](const Registro& r,
                       Achados& a) { ResponsavelContaBancaria_MSG(r, a, false); },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
