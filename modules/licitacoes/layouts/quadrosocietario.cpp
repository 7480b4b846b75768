// "QuadroSocietario": the partners of the firms taking part in the month's tenders.

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The partner's document fields name their columns, because CODTIP and INSMF belong to the firm in
// this query.
const bool registrado = registrarLayout({
    .nome = "QuadroSocietario",
    .legenda = QStringLiteral("Quadro Societário"),
    .consulta = Consulta([](const ContextoRemessa& contexto) {
        // DESFOR is joined twice, as C for the firm and as D for the partner. The test on INSMF
        // drops a firm listed as its own partner, and also pairs where either number is null.
        // NOME_SOCIO is not written: it is selected because the sort uses it, as column 15, right
        // after the year. The modality is derived from LICIT in capitals, so its case does not
        // matter here.
        return "SELECT DISTINCT " + colunasLicitacao("A", true) +
               ", A.NUMLIC, C.CODTIP, C.INSMF, D.CODTIP AS CODTIP_SOCIO,"
               " D.INSMF AS INSMF_SOCIO, S.CARGOSOCIO, S.TIPOREGISTRO, S.DT_JUNTACOMER,"
               " S.NUMREGISTRO, D.NOME AS NOME_SOCIO"
               " FROM CADLIC A INNER JOIN PROLICS B ON B.NUMLIC = A.NUMLIC"
               " INNER JOIN DESFOR C ON C.CODIF = B.CODIF"
               " INNER JOIN DESFOR_SOCIOS S ON S.CODIF = C.CODIF"
               " INNER JOIN DESFOR D ON D.CODIF = S.CODIF_SOCIO WHERE " +
               daEntidade() + " AND " + ultimaSessao("B") +
               " AND B.STATUS <> 'N' AND C.INSMF <> D.INSMF AND " + licitacoesDoMes(contexto) +
               " ORDER BY 2, 15, 1, 8";
    }),
    .campos = {identificacao(), S("tpDocumentoEmpresa", 2, tipoDocumento()),
               S("nrDocumentoEmpresa", 15, documento()),
               S("tpDocumentoSocio", 2, tipoDocumento("CODTIP_SOCIO")),
               S("nrDocumentoSocio", 15, documento("INSMF_SOCIO")),
               N("cdCargoSocio", 2, "CARGOSOCIO"), N("tpRegistro", 1, "TIPOREGISTRO"),
               DTRACO("dtRegistro", 10, "DT_JUNTACOMER"), N("nrRegistro", 15, "NUMREGISTRO")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
