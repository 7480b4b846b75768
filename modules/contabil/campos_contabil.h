#pragma once
// Field sources that several "Contábil" files share.

#include "engine/registro.h"

#include <string>

namespace kavro::contabil {

// `SEQ`: the record counter of the line being written.
inline std::string contadorRegistro(const engine::Registro& r) {
    return std::to_string(r.sequencia());
}

} // namespace kavro::contabil
