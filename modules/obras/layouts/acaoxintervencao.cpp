// "AcaoXIntervencao": the plan actions each work of the month carries out.

#include "engine/layout.h"
#include "modules/obras/obras_comum.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The action is matched on both CODACAO and CODLEI, as the same action code may exist under
// another law. ENTIDADE_ACAO comes from the company that holds the action in PPA_ACOES, not from
// the work's own. ORDER BY 2, 3, 5, 6 means work number, year, action and law, so new columns
// belong at the end of the list.
const bool registrado = registrarLayout({
    .nome = "AcaoXIntervencao",
    .legenda = QStringLiteral("Ação X Intervenção"),
    .consulta = std::string("SELECT DISTINCT EP.CODAUDESP AS ENTIDADE_ACAO, O.SEQ_ORDCRO, O.ANO,"
                            " EXTRACT(MONTH FROM O.DATA) AS MES_OBRA, X.CODACAO, X.CODLEI") +
                kObrasDaEntidade +
                " INNER JOIN CADOBRA_ACOES X ON X.CODOBRA = O.SEQUENCIAL"
                " INNER JOIN PPA_ACOES P ON P.CODACAO = X.CODACAO AND P.CODLEI = X.CODLEI"
                " INNER JOIN TABEMPRESA EP ON EP.EMPRESA = P.EMPRESA WHERE" +
                kObrasDoMes + " ORDER BY 2, 3, 5, 6",
    .campos = {S("idPessoaAcao", 7, "ENTIDADE_ACAO"), N("cdAcao", 4, "CODACAO"),
               S("cdAtoPPA", 7,
                 [](const Registro& r) { return codigoAto(r, "CODLEI", "PPA_CADASTRO"); }),
               identificacaoObra(false)[0], S("nrAnoIntervencao", 4, "ANO")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
