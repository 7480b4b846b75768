#pragma once
// The month the journal files read: the opening entries are kept under "00", the closing ones
// under "13", the others under the run month.

#include "engine/contexto.h"

#include <string>

namespace kavro::contabil {

// The month as a query term: a constant for the opening and the closing, the bound run month
// otherwise.
inline std::string mesDoDiario(const engine::ContextoRemessa& contexto) {
    if (contexto.abertura()) return "'00'";
    if (contexto.encerramento()) return "'13'";
    return ":MES";
}

} // namespace kavro::contabil
