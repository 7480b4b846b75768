/*
 * Checks the two trailing digits of a CPF or CNPJ. The public functions supply just the length and
 * two weight tables; confereDigitos reduces the text to digits, recomputes both check digits and
 * compares them with the last two.
 */
#include "shell/util_documento.h"

#include "shell/util_texto.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

namespace kavro::util {
namespace {

int digito(char c) {
    return c - '0';
}

int somaPonderada(const std::string& digitos, std::span<const int> pesos) {
    int soma = 0;
    // Runs over the weights, not the digits, so the check digits at the end stay out of the sum;
    // the text must hold at least as many digits as there are weights.
    for (std::size_t i = 0; i < pesos.size(); ++i)
        soma += digito(digitos[i]) * pesos[i];
    return soma;
}

// 11 minus the remainder, 0 when that gives 10 or 11 (a remainder of 0 or 1).
int digitoVerificador(int soma) {
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool umSoDigitoRepetido(const std::string& digitos) {
    return std::all_of(digitos.begin(), digitos.end(),
                       [&digitos](char c) { return c == digitos.front(); });
}

// Both documents append two check digits; the second is computed over the base digits and
// the first check digit.
bool confereDigitos(std::string_view texto, std::size_t tamanho, std::span<const int> pesos1,
                    std::span<const int> pesos2) {
    const std::string digitos = Somente_Digitos(Apara(texto));
    // The length is settled first because the sums below index the digits unchecked.
    if (digitos.size() != tamanho || umSoDigitoRepetido(digitos)) return false;
    const int primeiro = digitoVerificador(somaPonderada(digitos, pesos1));
    // The first check digit enters with weight 2. For 123.456.789-09 the first sum is 210,
    // remainder 1, digit 0; the second is 255 + 0, remainder 2, digit 9.
    const int segundo = digitoVerificador(somaPonderada(digitos, pesos2) + primeiro * 2);
    return primeiro == digito(digitos[tamanho - 2]) && segundo == digito(digitos[tamanho - 1]);
}

} // namespace

bool Valida_CPF(std::string_view texto) {
    static constexpr int kPesos1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int kPesos2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3};
    return confereDigitos(texto, 11, kPesos1, kPesos2);
}

bool Valida_CNPJ(std::string_view texto) {
    static constexpr int kPesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int kPesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};
    return confereDigitos(texto, 14, kPesos1, kPesos2);
}

} // namespace kavro::util
