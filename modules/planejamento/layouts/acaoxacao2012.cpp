// "AcaoXAcao2012": the plan's actions with the budget actions of before the 2012 plan, sent
// once, in the opening remittance of January.

#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"
#include "modules/cadastros/campos_cadastros.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

const Ato kLei{.lei = "LEI", .colunaTag = "TABELA"};

// The scope code of the row's act.
std::string escopo(const Registro& r) {
    const std::string codigo = codigoAto(r, kLei);
    if (codigo.empty()) return {};
    for (const auto& a : cadastros::registroLeiAto(r.execucao()).atos())
        if (std::to_string(a.CODIGO) == codigo && a.ESCOPO_COD)
            return std::to_string(*a.ESCOPO_COD);
    return {};
}

// Each action with its plan law and, when it belongs to a miscellaneous law, with that one too.
std::string consulta(const ContextoRemessa& c) {
    const char* quando = c.abertura() && c.mes == 1 ? "1 = 1" : "1 = 0";
    return std::string("SELECT X.* FROM (SELECT 1 AS ORDEM, A.CODACAO, A.CODLEI AS LEI,"
                       " CAST('PPA_CADASTRO' AS VARCHAR(20)) AS TABELA, A.VERSAO2012_PR,"
                       " A.PROGRAMA, A.ACAO2012_PR, E.CODAUDESP, A.FUNCAO, A.SUBFUNCAO"
                       " FROM PPA_ACOES A INNER JOIN TABACAO T ON T.PROJATIV = A.PROJATIV"
                       " INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA"
                       " UNION ALL SELECT 2, A.CODACAO, A.CODLEI_DIVERSAS, 'CAD_LEISDIVERSAS',"
                       " A.VERSAO2012_PR, A.PROGRAMA, A.ACAO2012_PR, E.CODAUDESP, A.FUNCAO,"
                       " A.SUBFUNCAO FROM PPA_ACOES A INNER JOIN TABACAO T"
                       " ON T.PROJATIV = A.PROJATIV INNER JOIN TABEMPRESA E"
                       " ON E.EMPRESA = A.EMPRESA WHERE A.CODLEI_DIVERSAS IS NOT NULL) X WHERE ") +
           quando + " ORDER BY X.CODACAO, X.ORDEM";
}

const bool registrado = registrarLayout({
    .nome = "AcaoXAcao2012",
    .legenda = QStringLiteral("Ação X Ação 2012."),
    .consulta = Consulta(consulta),
    .campos = {codigoEntidade(), N("cdAcao", 4, "CODACAO"), S("nrLeiAto", 7, ato(kLei)),
               S("cdEscopo", 10, escopo), N("nrAnoPlano", 4, fixo("2010")),
               N("nrVersao", 2, "VERSAO2012_PR"), N("cdPrograma", 4, "PROGRAMA"),
               N("cdAcao2012", 4, "ACAO2012_PR"), S("idPessoaAcao", 7, "CODAUDESP"),
               N("cdFuncao", 2, "FUNCAO"), N("cdSubFuncao", 3, "SUBFUNCAO")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
