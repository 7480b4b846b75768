/*
 * Derives the classification from account prefixes, the origin letter and the detailing code,
 * without touching the database.
 */
#include "modules/patrimonio/classificacao_bem.h"

#include "modules/patrimonio/tabelas_tce.h"
#include "shell/util_categoria_bem.h"

namespace kavro::patrimonio {

ClassificacaoBem classificarBem(std::string_view origem, std::string_view conta,
                                std::string_view detalhamento) {
    // Only the view is narrowed; the prefix tests below would fail on a leading blank.
    while (!conta.empty() && conta.front() == ' ')
        conta.remove_prefix(1);
    while (!conta.empty() && conta.back() == ' ')
        conta.remove_suffix(1);
    ClassificacaoBem c;
    c.propriedade = (origem == "O" || origem == "E") ? "2" : "1";
    if (conta.starts_with("124"))
        c.natureza = "3";
    else if (conta.starts_with("1231"))
        c.natureza = "1";
    else if (conta.starts_with("1232"))
        c.natureza = "2";
    // Longer prefixes refine 1232: "1232104..." has nature "2" and use "2", while "1231..." has
    // nature "1" and falls to use "1".
    if (conta.starts_with("1232101"))
        c.utilizacao = "3";
    else if (conta.starts_with("1232105") || conta.starts_with("1232104"))
        c.utilizacao = "2";
    else
        c.utilizacao = "1";
    c.detalhamento = std::string(detalhamento);
    // Without a usable detailing code the category is looked up with 0.
    c.categoria = util::Categoria_Bem(conta, codigoTabela(detalhamento).value_or(0));
    return c;
}

} // namespace kavro::patrimonio
