/*
 * Formats an amount for a message by grouping the digits of its fixed two-decimal text.
 */
#include "engine/formatovalor.h"

namespace kavro::engine {

QString valorMensagem(db::Decimal valor) {
    const std::string fixo = valor.toFixed(2, ',');
    const bool negativo = !fixo.empty() && fixo.front() == '-';
    // Drops the sign and the last three characters: "-1234567,80" leaves "1234567".
    const std::string inteiros =
        fixo.substr(negativo ? 1 : 0, fixo.size() - 3 - (negativo ? 1 : 0));
    std::string agrupado;
    for (std::size_t i = 0; i < inteiros.size(); ++i) {
        // A dot goes in when the digits left are a multiple of three: in "1234567", at i = 1 and i
        // = 4.
        if (i > 0 && (inteiros.size() - i) % 3 == 0) agrupado += '.';
        agrupado += inteiros[i];
    }
    return QString::fromLatin1((negativo ? "-" : "") + agrupado + fixo.substr(fixo.size() - 3));
}

} // namespace kavro::engine
