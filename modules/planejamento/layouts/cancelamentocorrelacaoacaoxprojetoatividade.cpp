// "CancelamentoCorrelacaoAcaoXProjetoAtividade": the actions an alteration law excludes, taken
// from their place in the budget in the month (and exercise) the alteration starts.

#include "modules/planejamento/acoes_ppa.h"
#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// Selects the alteration rows marked 'EX' and lets two fields resolve their act through this one
// descriptor, so the action's act and the cancelling act both come from T.CODLEI. It must stay
// above registrado, whose initialiser reads it.
const Ato kLei{.lei = "CODLEI"};

// The month and year tests work together: a law starting on 10 March 2024 gives lines only in the
// March run of exercise 2024, not in March of another year. A null DTINIALT matches neither test,
// so the row is left out.
const bool registrado = registrarLayout({
    .nome = "CancelamentoCorrelacaoAcaoXProjetoAtividade",
    .legenda = QStringLiteral("Cancelamento Correlação Ação X Projeto/Atividade."),
    .consulta = std::string("SELECT T.CODACAO, T.CODLEI, C.ANOINI, A.PROJATIV, C.DTINIALT, ") +
                kJustificativa +
                " AS NOTA FROM PPA_ACAOALT T INNER JOIN PPA_ACOES A ON A.CODACAO = "
                "T.CODACAO" +
                kAcaoDaEntidade +
                " INNER JOIN PPA_CADASTRO C ON C.CODLEI = T.CODLEI"
                " WHERE T.SITUACAO = 'EX' AND EXTRACT(MONTH FROM C.DTINIALT) = :NUMERO_MES"
                " AND EXTRACT(YEAR FROM C.DTINIALT) = :EXERCICIO ORDER BY T.CODACAO",
    .campos = {codigoEntidade(), N("cdAcao", 4, "CODACAO"), S("nrLeiAto", 7, ato(kLei)),
               N("nrAnoAcao", 4, "ANOINI"), N("cdProjetoAtividade", 4, "PROJATIV"),
               N("nrAnoAplicacao", 4, exercicio), DTRACO("dtCancelamento", 10, "DTINIALT"),
               S("dsNota", 250, "NOTA"), S("nrLeiAtoCancelamento", 7, ato(kLei))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
