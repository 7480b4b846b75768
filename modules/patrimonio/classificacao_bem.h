#pragma once
// The court's classification of an asset, worked out from what the suite keeps: the account
// gives the nature, the use and (with the detailing) the category; the origin the ownership.

#include <string>
#include <string_view>

namespace kavro::patrimonio {

struct ClassificacaoBem {
    std::string propriedade;  // "1" own, "2" third parties' (origin 'O' or 'E')
    std::string natureza;     // "1" movable, "2" real estate, "3" intangible, "" otherwise
    std::string categoria;    // the court's category of the account, "" when not in its table
    std::string detalhamento; // the court's detailing code of the asset's type, "" without one
    std::string utilizacao;   // "1", "2" or "3"
};

// 'conta': the asset's 19-digit court chart account; 'detalhamento': the detailing code of its
// type ("" when the asset has no type or the type has no code).
ClassificacaoBem classificarBem(std::string_view origem, std::string_view conta,
                                std::string_view detalhamento);

} // namespace kavro::patrimonio
