// "MovimentoAcao": what happened to the plan's actions in the month, and the movements the
// user marked to be sent again in it.

#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// The movements of actions of a miscellaneous law first (their law is the action's), then
// those of the plan laws.
constexpr const char* kSql =
    "SELECT X.* FROM ("
    " SELECT 1 AS ORDEM, A.CODLEI_DIVERSAS AS LEI, M.* FROM PR_MOVIMENTOACAO M"
    "  LEFT JOIN PPA_ACOES A ON A.CODACAO = M.CODACAO WHERE M.TABELA = 'CAD_LEISDIVERSAS'"
    " UNION ALL"
    " SELECT 2, M.CODLEI, M.* FROM PR_MOVIMENTOACAO M WHERE M.TABELA = 'PPA_CADASTRO'"
    ") X WHERE X.IDPESSOA = :ENTIDADE"
    " AND (X.DTMOV BETWEEN :INICIO_MES AND :FIM_MES OR X.ENVIOTCE = :MES)"
    " ORDER BY X.ORDEM, X.CODACAO, X.DTMOV, X.SEQ_ORDCRO";

const Ato kLei{.lei = "LEI", .colunaTag = "TABELA"};

const bool registrado = registrarLayout({
    .nome = "MovimentoAcao",
    .legenda = QStringLiteral("Movimento das Ações."),
    .consulta = kSql,
    .campos =
        {
            codigoEntidade(),
            N("cdAcao", 4, "CODACAO"),
            S("nrLeiAto", 7, ato(kLei)),
            N("tpRegistro", 2, fixo("1")),
            DTRACO("dtMovimento", 10, "DTMOV"),
            N("tpMovimento", 1, "TIPOMOV"),
            codigoEntidade("idPessoaAcao"),
            N("cdFuncao", 2, "FUNCAO"),
            N("cdSubFuncao", 3, "SUBFUNCAO"),
            N("nrAnoAplicacao", 4, exercicio),
            N("cdNaturezaAcao", 2, "NATUREZA"),
            N("tpExecucaoAcao", 2, "TIPOEXECUCAO"),
            N("tpAcao", 1, "TIPOACAO"),
            N("stAcaoContinua", 1, "ACAOCONTINUA"),
            S("dsAcao", 250, "DESCRICAO"),
            S("cdProduto", 3, "CODPRODUTO"),
            S("cdUnidadeMedida", 3, "MEDIDA"),
            DTRACO("dtInicio", 10, "DTINICIO"),
            DTRACO("dtFim", 10, "DTFIM"),
            S("nrLeiAtoAlteracao", 7, atoAlteracao(kLei)),
            S("dsNota", 250, "NOTA"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
