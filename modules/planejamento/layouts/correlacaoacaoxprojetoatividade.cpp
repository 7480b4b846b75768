// "CorrelacaoAcaoXProjetoAtividade": each plan action with its place in the budget.

#include "modules/planejamento/acoes_ppa.h"
#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// The origin is the city hall, whichever entity sends the file.
const bool registrado = registrarLayout({
    .nome = "CorrelacaoAcaoXProjetoAtividade",
    .legenda = QStringLiteral("Correlação Ação X Projeto/Atividade."),
    .consulta = "SELECT DISTINCT X.ORDEM, X.CODACAO, X.LEI, X.TABELA, X.PROJATIV, X.ORGAO,"
                " X.UNIDADE, X.FUNCAO, X.SUBFUNCAO, X.PROGRAMA, (SELECT FIRST 1 O.CODAUDESP"
                "  FROM TABEMPRESA O WHERE O.TIPO = 1 ORDER BY O.EMPRESA) AS ORIGEM FROM " +
                acoesDoPlano(AcoesLdo | AcoesDiversas | AcoesPpa | AcoesAlteradas) +
                " X ORDER BY X.ORDEM, X.CODACAO, X.LEI",
    .campos = {codigoEntidade(), S("idPessoaOrigem", 7, "ORIGEM"), N("cdAcao", 4, "CODACAO"),
               S("nrLeiAto", 7, ato({.lei = "LEI", .colunaTag = "TABELA"})),
               N("nrAnoAcao", 4, [](const Registro& r) { return r.execucao().sessao().exercicio; }),
               N("cdProjetoAtividade", 4, "PROJATIV"), N("nrAnoAplicacao", 4, exercicio),
               N("cdOrgao", 2, "ORGAO"), N("cdUnidade", 3, "UNIDADE"), N("cdFuncao", 2, "FUNCAO"),
               N("cdSubFuncao", 3, "SUBFUNCAO"), N("cdPrograma", 4, "PROGRAMA")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
