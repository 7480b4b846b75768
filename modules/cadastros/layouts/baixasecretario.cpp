// "BaixaSecretario": the secretaries whose office ended in the run month.

#include "engine/layout.h"
#include "modules/cadastros/campos_cadastros.h"

namespace kavro::cadastros {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The row is picked by DTFIM, and BETWEEN drops a null date, so a secretary still in office yields
// no row. MES_INI, however, is the month of DTINI: the number depends on when the term began and
// not on the month in which it ended.
const bool registrado = registrarLayout({
    .nome = "BaixaSecretario",
    .legenda = QStringLiteral("Baixa de Secretários."),
    .consulta = "SELECT A.SEQ, A.DTFIM, A.PORT, EXTRACT(MONTH FROM A.DTINI) AS MES_INI"
                " FROM TABAUTORIZADOR A"
                " WHERE A.DTFIM BETWEEN :INICIO_MES AND :FIM_MES ORDER BY A.SEQ, A.CODIGO",
    .campos =
        {
            codigoEntidade(),
            numerado(N("cdSecretario", 7, "SEQ"), atualizacao("Autorizador Despesa", "MES_INI")),
            DTRACO("dtBaixa", 10, "DTFIM"),
            N("nrLeiAto", 7, atoDoSecretario),
            S("dsMotivoBaixa", 250, fixo("BAIXA DE SECRETÁRIO")),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::cadastros
