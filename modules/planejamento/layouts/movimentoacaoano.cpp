// "MovimentoAcaoAno": the yearly values of the plan's actions that moved in the month.

#include "modules/planejamento/atos_ppa.h"
#include "modules/planejamento/verificacoes_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// Writes one line for each yearly value row of a plan action that belongs to the run entity and is
// dated within the month. The query supplies the rows and the field list maps their columns to the
// line, with a null amount already turned into 0. kLei feeds both the law field and the altering
// act field, so CODLEI and TABELA must stay in the select list.
const Ato kLei{.lei = "CODLEI", .colunaTag = "TABELA"};

// Only the run entity's movements: the table holds every entity's.
const bool registrado = registrarLayout({
    .nome = "MovimentoAcaoAno",
    .legenda = QStringLiteral("Movimento das Ações Anuais."),
    .verificacao =
        [](Execucao& e, AchadosArquivo& achados) {
            // Outside an opening run this check adds nothing, which leaves MovimentoAcaoAno_MSG on
            // each row.
            if (e.contexto().abertura()) MovimentoAcaoAno_INCONS(e, achados);
        },
    .consulta =
        "SELECT M.IDPESSOA, M.CODACAO, M.CODLEI, M.TABELA, M.ANO, M.SEQ_ORDCRO, M.DTMOV,"
        " M.TIPOMOV, COALESCE(M.METAFISICA, 0) AS METAFISICA, COALESCE(M.RECURSO, 0) AS RECURSO,"
        " M.NOTA FROM PR_MOVIMENTOACAOANO M"
        " WHERE M.IDPESSOA = :ENTIDADE AND M.DTMOV BETWEEN :INICIO_MES AND :FIM_MES"
        " ORDER BY M.IDPESSOA, M.CODACAO, M.CODLEI, M.ANO, M.SEQ_ORDCRO",
    .campos = {codigoEntidade(), N("cdAcao", 4, "CODACAO"), S("nrLeiAto", 7, ato(kLei)),
               N("nrAnoAcao", 4, "ANO"), N("nrSequencia", 2, "SEQ_ORDCRO"),
               DTRACO("dtMovimento", 10, "DTMOV"), N("tpMovimento", 1, "TIPOMOV"),
               V("vlMetaFisica", 14, "METAFISICA"), V("vlRecurso", 16, "RECURSO"),
               S("nrLeiAtoAlteracao", 7, atoAlteracao(kLei)), S("dsNota", 250, "NOTA")},
    .validarLinha = MovimentoAcaoAno_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
