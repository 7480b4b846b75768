// "PublicacaoContrato": where and when the extract of each contract of the month was
// published.

#include "engine/layout.h"
#include "modules/contratos/contratos_comum.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Reads the contract's own organ column; the additive's column of the same name is checked
// separately, under the alias ORGAO_ADITIVO.
void PublicacaoContrato_MSG(const Registro& r, Achados& achados) {
    if (!r.aparado("TCE_CODORGAOOFICIAL").empty()) return;
    achados.registrar(QStringLiteral("Contrato não possui o Órgão Oficial informado."),
                      localContrato(r));
}

// The query does not filter on the organ or the publication date, so a contract lacking either is
// still selected and PublicacaoContrato_MSG can report the missing organ.
const bool registrado = registrarLayout({
    .nome = "PublicacaoContrato",
    .legenda = QStringLiteral("Publicação Contrato"),
    .consulta = std::string("SELECT DISTINCT ") + kColunasContrato +
                ", A.TCE_CODORGAOOFICIAL, A.DTPUBL" + kContratosDaEntidade + " WHERE" +
                kContratosDoMes + " ORDER BY A.ANO, A.CODIGO",
    .campos = {identificacaoContrato(), S("cdOrgaoOficial", 7, "TCE_CODORGAOOFICIAL"),
               DTRACO("dtPublicacao", 10, "DTPUBL")},
    .validarLinha = PublicacaoContrato_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
