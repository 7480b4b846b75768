// "AvaliacaoAcaoAno": in December, each action of the plan laws with the goal it reached in
// the exercise and the amount settled under its budget classification.

#include "modules/planejamento/acoes_ppa.h"
#include "modules/planejamento/atos_ppa.h"
#include "modules/planejamento/avaliacao_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// The December index of the actions in force on 31 December (the run's last day).
constexpr const char* kMetaPelaEvolucao =
    "COALESCE((SELECT FIRST 1 X.INDICEDEZ FROM PPA_LISTA_ACOES('A', :FIM_MES) L"
    " INNER JOIN PPA_EVOLUCAO_ACAO X ON X.CODACAO = L.CODACAO"
    " AND X.ANO = CAST(:EXERCICIO AS VARCHAR(4)) WHERE L.CODACAO = A.CODACAO), 0)";
// The goals typed in the realised-goals window.
constexpr const char* kMetaDigitada = "COALESCE((SELECT SUM(U.METAREALIZADA) FROM PPA_ACOES_APURA U"
                                      " WHERE U.CODACAO = A.CODACAO), 0)";

// Settlements of the exercise, reversals netted, of the entity's budget allocations and of
// its payables carried over, by the allocation the commitment came from when it names one.
constexpr const char* kValorLiquidado =
    "COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP"
    " INNER JOIN DESDIS D ON D.FICHA = P.FICHA"
    " LEFT JOIN DESDIS O ON O.PK_DESDIS = P.FK_DESDIS"
    " WHERE D.EMPRESA = A.EMPRESA AND EXTRACT(YEAR FROM L.DATAE) = :EXERCICIO"
    " AND (D.EXTRA = 'N' OR (D.EXTRA = 'S' AND D.BALCO STARTING WITH '3211'))"
    " AND COALESCE(O.ORGAO, D.ORGAO) = A.ORGAO AND COALESCE(O.UNIDADE, D.UNIDADE) = A.UNIDADE"
    " AND COALESCE(O.FUNCAO, D.FUNCAO) = A.FUNCAO"
    " AND COALESCE(O.SUBFUNCAO, D.SUBFUNCAO) = A.SUBFUNCAO"
    " AND COALESCE(O.PROGRAMA, D.PROGRAMA) = A.PROGRAMA"
    " AND COALESCE(O.PROJATIV, D.PROJATIV) = A.PROJATIV), 0)";

std::string consulta(const ContextoRemessa& c) {
    return std::string("SELECT A.CODACAO, A.CODLEI, ") +
           (avaliaPelaEvolucao(c) ? kMetaPelaEvolucao : kMetaDigitada) + " AS META, " +
           kValorLiquidado + " AS VALOR FROM PPA_ACOES A" + kAcaoDaEntidade +
           " INNER JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI"
           " WHERE :MES = '12' AND C.MODULO = 'PPA' ORDER BY A.CODACAO";
}

const bool registrado = registrarLayout({
    .nome = "AvaliacaoAcaoAno",
    .legenda = QStringLiteral("Avaliação Anual das Ações."),
    .consulta = Consulta(consulta),
    .campos = {codigoEntidade(), N("cdAcao", 4, "CODACAO"),
               S("nrLeiAto", 7, ato({.lei = "CODLEI", .qualquerAno = true})),
               N("nrAnoAplicacao", 4, exercicio), Q("qtMetaFisicaRealizada", 14, "META"),
               V("vlRecursoRealizado", 16, "VALOR")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
