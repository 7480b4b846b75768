#pragma once
// One record line of a court file: every field followed by "|", the line ended by CR LF.
// The buffer is kept between lines, so a generator assembles all its lines without allocating.

#include "engine/ret.h"

#include <string>
#include <string_view>

namespace kavro::engine {

class Linha {
public:
    static constexpr char kSeparador = '|';

    // A field formatted by Ret.
    Linha& add(std::string_view tipo, std::string_view valor, int tamanho);
    Linha& add(TipoCampo tipo, std::string_view valor, int tamanho);
    // A field written as stored (already in its final form); "|" inside it is not escaped.
    Linha& addRaw(std::string_view texto);
    // Ends the line with CR LF.
    Linha& end();

    // The line in Windows-1252, complete after end().
    const std::string& text() const { return texto_; }
    void clear() { texto_.clear(); }

private:
    std::string texto_;
};

} // namespace kavro::engine
