/*
 * Provides the field lists that budget layouts share for an appropriation's nature and its place
 * in the budget. Fields are listed in sequence, and the column names must exist in the layout's
 * query.
 */
#include "modules/planejamento/campos_dotacao.h"

namespace kavro::layouts {

using namespace engine;

std::vector<Campo> camposNaturezaDespesa() {
    return {
        N("cdCategoriaEconomica", 1, "CATEGORIA"), N("cdGrupoNatureza", 1, "GRUPO"),
        N("cdModalidade", 2, "MODALIDADE"),        N("cdElemento", 2, "ELEMENTO"),
        N("cdSubElemento", 2, fixo("00")),         N("cdDetalhamento", 2, fixo("00")),
    };
}

std::vector<Campo> camposFuncional() {
    return {
        N("cdOrgao", 2, "ORGAO"),       N("cdUnidade", 3, "UNIDADE"),
        N("cdFuncao", 2, "FUNCAO"),     N("cdSubFuncao", 3, "SUBFUNCAO"),
        N("cdPrograma", 4, "PROGRAMA"), N("cdProjetoAtividade", 4, "PROJATIV"),
    };
}

std::vector<Campo> camposFuncionalDotacao() {
    // Builds on camposFuncional, so a field added or moved there also changes this longer list;
    // the complement, kind and source follow the shared six.
    auto campos = camposFuncional();
    campos.push_back(N("cdComplementoFonte", 4, "COMPFR_STN"));
    campos.push_back(Bruto("tpDotacao", fixo("1")));
    campos.push_back(S("cdFonte", 5, "VINCODIGO"));
    return campos;
}

} // namespace kavro::layouts
