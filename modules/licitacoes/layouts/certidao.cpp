// "Certidao": the suppliers' certificates issued in the month.

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The quando condition is false in a re-send, as these rows depend on the issue date and not on
// marked tenders. Both ends of the month are included, and a certificate with a null or blank
// TIPOCERT_TCE is left out. The join to DESFOR supplies the supplier's INSMF and drops
// certificates without a supplier record.
const bool registrado = registrarLayout({
    .nome = "Certidao",
    .legenda = QStringLiteral("Certidão"),
    .quando = [](Execucao& e) { return !e.contexto().reenvio(); },
    .consulta = "SELECT A.CODIF, A.TIPOCERT_TCE, A.DOCNUMCRC, A.DATAEMICRC, A.DATAFIM, B.INSMF"
                " FROM DESFORCRC A INNER JOIN DESFOR B ON B.CODIF = A.CODIF"
                " WHERE COALESCE(TRIM(A.TIPOCERT_TCE), '') <> ''"
                " AND A.DATAEMICRC BETWEEN :INICIO_MES AND :FIM_MES"
                " ORDER BY A.DATAEMICRC, A.CODIF, A.DOCNUMCRC",
    .campos = {codigoEntidade(), S("tpCertidao", 2, "TIPOCERT_TCE"), S("tpDocumento", 2, fixo("3")),
               S("nrDocumento", 15, documento()), S("nrCertidao", 30, "DOCNUMCRC"),
               DTRACO("dtEmissao", 10, "DATAEMICRC"), DTRACO("dtValidade", 10, "DATAFIM")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
