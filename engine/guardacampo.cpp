/*
 * Repairs the part of a row from 'inicio' to its end and returns the defects found, combined as
 * flags. Bytes before 'inicio' are not touched.
 */
#include "engine/guardacampo.h"

#include <array>

namespace kavro::engine {
namespace {

// Bytes that need a second look: the separator, CR, the undefined bytes.
constexpr std::array<bool, 256> kSuspeitos = [] {
    std::array<bool, 256> t{};
    t['|'] = true;
    t['\r'] = true;
    for (unsigned char c : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        t[c] = true;
    return t;
}();

bool indefinido(unsigned char c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

} // namespace

DefeitoCampo guardarCampo(std::string& linha, std::size_t inicio, bool numerico) {
    DefeitoCampo d = DefeitoCampo::Nenhum;
    for (std::size_t i = inicio; i < linha.size(); ++i) {
        const auto c = static_cast<unsigned char>(linha[i]);
        if (!kSuspeitos[c]) continue;
        if (c == '|') {
            linha[i] = ' ';
            d = d | DefeitoCampo::Separador;
        } else if (c == '\r') {
            if (i + 1 < linha.size() && linha[i + 1] == '\n') {
                linha.erase(i, 2);
                // Steps back so that the byte moved into this place is examined next; at i = 0 the
                // unsigned wrap is undone by the loop's ++i.
                --i;
                d = d | DefeitoCampo::QuebraDeLinha;
            }
        } else if (indefinido(c)) {
            linha[i] = '?';
            d = d | DefeitoCampo::ByteIndefinido;
        }
    }
    if (numerico) {
        // Surrounding blanks are skipped for the test but not removed, and a field with nothing
        // else passes. A replaced separator still counts inside a number: "1|2" has become "1 2",
        // so it gets both Separador and NaoNumerico.
        std::size_t a = inicio, b = linha.size();
        while (a < b && static_cast<unsigned char>(linha[a]) <= ' ')
            ++a;
        while (b > a && static_cast<unsigned char>(linha[b - 1]) <= ' ')
            --b;
        for (std::size_t i = a; i < b; ++i)
            if (linha[i] < '0' || linha[i] > '9') {
                d = d | DefeitoCampo::NaoNumerico;
                break;
            }
    }
    return d;
}

} // namespace kavro::engine
