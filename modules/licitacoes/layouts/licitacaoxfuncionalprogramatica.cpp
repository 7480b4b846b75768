// "LicitacaoXFuncionalProgramatica": the budget allocations of the month's tenders' items.

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Relies on COM_FICHA, which the query sets to 'N' when the item's FICHA is null. The location
// text reads PROCLIC and LICIT, so the query must keep selecting them.
void LicitacaoXFuncionalProgramatica_MSG(const Registro& r, Achados& achados) {
    // Such rows have null allocation columns, so DISTINCT folds a tender's items without FICHA
    // into one row and one finding.
    if (r.aparado("COM_FICHA") == "N")
        achados.registrar(QStringLiteral("Licitação sem ficha vinculada."),
                          localCadastroLicitacao(r));
}

// The left join to DESDIS lets an item without an allocation keep its row and reach the
// validation; an inner join would drop it unseen. Matching EMPRESA as well as FICHA keeps out
// another entity's allocation with the same number. CADLIC is L here, so the helpers must be given
// that alias. The sort goes by position: year, modality, process number, COM_FICHA.
const bool registrado = registrarLayout({
    .nome = "LicitacaoXFuncionalProgramatica",
    .legenda = QStringLiteral("Licitação X Funcional Programática"),
    .consulta = Consulta([](const ContextoRemessa& contexto) {
        // Items of the same allocation data are one line: the allocation's number is not
        // written, only whether there is one.
        return "SELECT DISTINCT " + colunasLicitacao("L") +
               ", IIF(I.FICHA IS NULL, 'N', 'S') AS COM_FICHA, C.ORGAO, C.UNIDADE, C.FUNCAO, "
               "C.SUBFUNCAO, C.PROGRAMA, C.PROJATIV,"
               " C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO"
               " FROM CADPROLIC I INNER JOIN CADLIC L ON L.NUMLIC = I.NUMLIC"
               " LEFT JOIN DESDIS C ON C.FICHA = I.FICHA AND C.EMPRESA = L.EMPRESA WHERE " +
               daEntidade("L") + " AND " + kItensComFicha + " AND " +
               licitacoesDoMes(contexto, "L") + " ORDER BY 2, 5, 1, 6";
    }),
    .campos = {identificacao(), N("cdOrgao", 2, "ORGAO"), N("cdUnidade", 3, "UNIDADE"),
               S("cdFuncao", 2, "FUNCAO"), S("cdSubFuncao", 3, "SUBFUNCAO"),
               S("cdPrograma", 4, "PROGRAMA"), S("cdProjetoAtividade", 4, "PROJATIV"),
               N("nrAnoAplicacao", 4, exercicio), S("cdCategoriaEconomica", 1, "CATEGORIA"),
               S("cdGrupoNatureza", 1, "GRUPO"), S("cdModalidade", 2, "MODALIDADE"),
               S("cdElemento", 2, "ELEMENTO"), S("cdSubElemento", 2, fixo("00")),
               S("cdDesdobramento", 2, fixo("00")), N("nrAnoOrcamento", 4, exercicio)},
    .validarLinha = LicitacaoXFuncionalProgramatica_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
