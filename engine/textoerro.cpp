/*
 * Tells UTF-8 from other text by its byte patterns and converts error messages that do not fit.
 */
#include "engine/textoerro.h"

#include "shell/cp1252.h"

namespace kavro::engine {

bool utf8Valido(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t seguintes;
        // The lead byte's high bits tell how many bytes follow: 0xC3 starts with 110, so one.
        if (c < 0x80)
            seguintes = 0;
        else if ((c >> 5) == 0x6)
            seguintes = 1;
        else if ((c >> 4) == 0xE)
            seguintes = 2;
        else if ((c >> 3) == 0x1E)
            seguintes = 3;
        else
            return false;
        // Refuses a sequence cut short before s[i + k] could read past the end.
        if (i + seguintes >= s.size() && seguintes > 0) return false;
        for (std::size_t k = 1; k <= seguintes; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += seguintes + 1;
    }
    return true;
}

std::string textoUtf8(const std::exception& e) {
    const std::string_view w = e.what();
    return utf8Valido(w) ? std::string(w) : cp1252ToUtf8(w);
}

} // namespace kavro::engine
