#pragma once
// Act codes of the plan files: each line names the law of a programme, an indicator or an
// action by the court code the act registry gave it. The tag says which of the suite's tables
// the law comes from ("PPA_CADASTRO" or "CAD_LEISDIVERSAS").

#include "engine/campo.h"

#include <string>

namespace kavro::planejamento {

inline constexpr const char* kTagPpa = "PPA_CADASTRO";
inline constexpr const char* kTagDiversas = "CAD_LEISDIVERSAS";

// Where a lookup takes the tag and the application year from.
struct Ato {
    const char* lei;                 // the column holding the suite's law code
    const char* tag = kTagPpa;       // a fixed tag...
    const char* colunaTag = nullptr; // ...or the column holding it
    const char* colunaAno = nullptr; // application year: this column, else the exercise
    bool qualquerAno = false;        // the first act of the law whatever its year
};

// The act's court code; empty when the row has no law or the registry has no such act.
std::string codigoAto(const engine::Registro& r, const Ato& ato);

// The field source of the act code.
engine::FonteCampo ato(Ato a);
// The act code of a movement that alters the plan: written only when the movement type
// (`TIPOMOV`) is neither an inclusion ("1") nor "3"; empty otherwise.
engine::FonteCampo atoAlteracao(Ato a);

} // namespace kavro::planejamento
