#pragma once
// The court's asset category of an asset, given its accounting account.

#include <string>
#include <string_view>

namespace kavro::util {

// 'conta' is the 19-digit court chart account of the asset, 'tipoBem' the court detailing
// code of its asset type. Answers the category code ("1" to "50") or empty when the
// account has none.
std::string Categoria_Bem(std::string_view conta, int tipoBem);

} // namespace kavro::util
