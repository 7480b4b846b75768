// "MovimentoIndicador": what happened to the programmes' indicators in the month.

#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// Turns the run entity's indicator movements of the month into lines, in order of indicator, date
// and sequence. kLei names the law column that both act fields start from, so the query must keep
// selecting CODLEI.
const Ato kLei{.lei = "CODLEI"};

// A movement with a null DTMOV fails the BETWEEN and is not written. MEDIDA goes out as the unit
// of measure and MEDIDAESPERADA as the amount, so the two must not be swapped; a null amount
// becomes 0.
const bool registrado = registrarLayout({
    .nome = "MovimentoIndicador",
    .legenda = QStringLiteral("Movimento dos Indicadores."),
    .consulta = "SELECT M.CODMETA, M.CODLEI, M.TIPOMOV, M.DTMOV, M.TIPOINDICADOR, M.TIPONATUREZA,"
                " M.DESCRICAO, M.PUBLICOALVO, M.DTBASE, M.MEDIDA,"
                " COALESCE(M.MEDIDAESPERADA, 0) AS MEDIDAESPERADA, M.NOTA"
                " FROM PR_MOVIMENTOINDICADOR M"
                " WHERE M.IDPESSOA = :ENTIDADE AND M.DTMOV BETWEEN :INICIO_MES AND :FIM_MES"
                " ORDER BY M.CODMETA, M.DTMOV, M.SEQ_ORDCRO",
    .campos = {codigoEntidade(), S("cdIndicador", 4, "CODMETA"), S("nrLeiAto", 7, ato(kLei)),
               S("tpRegistro", 2, fixo("1")), N("tpMovimento", 1, "TIPOMOV"),
               DTRACO("dtMovimento", 10, "DTMOV"), S("tpIndicador", 3, "TIPOINDICADOR"),
               S("tpNatureza", 1, "TIPONATUREZA"), S("dsIndicador", 250, "DESCRICAO"),
               S("tpPublicoAlvo", 3, "PUBLICOALVO"), DTRACO("dtBase", 10, "DTBASE"),
               S("cdUnidadeMedida", 3, "MEDIDA"), V("vlMedidaInicial", 14, "MEDIDAESPERADA"),
               S("nrLeiAtoAlteracao", 7, atoAlteracao(kLei)), S("dsNota", 250, "NOTA")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
