// "ExclusaoCreditoAdicional": the authorisations of the budget law excluded from the limits of
// the additional credits, sent in January.

#include "engine/layout.h"
#include "modules/planejamento/creditos_autorizados.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

const bool registrado = registrarLayout({
    .nome = "ExclusaoCreditoAdicional",
    .legenda = QStringLiteral("Exclusão de Crédito Adicional."),
    .consulta = "SELECT A.CODIGO, A.TIPOEXCLU, A.TIPOLEI, A.TIPOCREDITO, A.ARTIGO, A.AUTPERC, " +
                std::string(kJustificativaCredito) + ", " + atoDaAutorizacao("A.TIPOLEI") +
                " AS ATO FROM AUTORCAM A WHERE :MES = '01' AND A.TIPOEXCLU IS NOT NULL"
                " ORDER BY A.CODIGO",
    .campos =
        {
            codigoEntidade(),
            N("cdAutorizacao", 4, "CODIGO"),
            S("nrLeiAto", 7, "ATO"),
            codigoEntidade("idPessoaAutorizada"),
            S("tpCreditoAdicional", 2, "TIPOCREDITO"),
            S("nrArtigo", 20, "ARTIGO"),
            N("tpExclusao", 2, "TIPOEXCLU"),
            // As long as the text: the query already keeps its first 255 characters.
            S("dsJustificativa", 255, "JUSTIFICATIVA"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
