#pragma once
// What a formatted field may not carry into the court's file. The separator inside a field
// would give the record more fields; a CR LF pair would split it in two; a byte that
// Windows-1252 does not define is no character at all; a letter or a misplaced sign in a
// number field is no number. Each such value is repaired where it can be and reported.

#include <string>
#include <string_view>

namespace kavro::engine {

enum class DefeitoCampo : unsigned {
    Nenhum = 0,
    Separador = 1u << 0,      // "|" inside the field: written as a blank
    QuebraDeLinha = 1u << 1,  // a CR LF pair inside the field: removed
    ByteIndefinido = 1u << 2, // 0x81, 0x8D, 0x8F, 0x90, 0x9D: written as "?"
    NaoNumerico = 1u << 3,    // a number field with something besides digits: kept as is
};

inline DefeitoCampo operator|(DefeitoCampo a, DefeitoCampo b) {
    return static_cast<DefeitoCampo>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
inline bool tem(DefeitoCampo conjunto, DefeitoCampo d) {
    return (static_cast<unsigned>(conjunto) & static_cast<unsigned>(d)) != 0;
}

// Repairs the field that starts at 'inicio' in 'linha' and says what it found. 'numerico':
// the field is of a number kind, whose text must be digits (blanks around them are the
// formatter's and pass).
DefeitoCampo guardarCampo(std::string& linha, std::size_t inicio, bool numerico);

} // namespace kavro::engine
