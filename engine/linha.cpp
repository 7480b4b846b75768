/*
 * Builds a record by appending to one buffer: add() formats the value first, addRaw() copies it as
 * it is, and the caller must clear() before the next record.
 */
#include "engine/linha.h"

namespace kavro::engine {

Linha& Linha::add(std::string_view tipo, std::string_view valor, int tamanho) {
    return add(tipoCampo(tipo), valor, tamanho);
}

Linha& Linha::add(TipoCampo tipo, std::string_view valor, int tamanho) {
    appendRet(texto_, tipo, valor, tamanho);
    texto_.push_back(kSeparador);
    return *this;
}

Linha& Linha::addRaw(std::string_view texto) {
    texto_.append(texto);
    texto_.push_back(kSeparador);
    return *this;
}

Linha& Linha::end() {
    texto_.append("\r\n");
    return *this;
}

} // namespace kavro::engine
