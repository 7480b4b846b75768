/*
 * Works on dates held as text, rounds decimals and reports the program's version. Texts are
 * trimmed with Apara before they are compared or parsed.
 */
#include "shell/util_data.h"

#include "shell/db/datetime.h"
#include "shell/util_texto.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace kavro::util {
namespace {

// from_chars refuses a leading "+", so one is dropped first. The number must use up the whole
// trimmed text: " +12 " gives 12, while "12a", an empty text or a value too large for int throws.
int leInteiro(std::string_view texto) {
    const std::string_view numero = Apara(texto);
    std::string_view digitos = numero;
    if (!digitos.empty() && digitos.front() == '+') digitos.remove_prefix(1);
    int valor = 0;
    const auto [fim, erro] =
        std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor);
    if (digitos.empty() || erro != std::errc{} || fim != digitos.data() + digitos.size())
        throw std::invalid_argument("'" + std::string(texto) + "' não é um valor inteiro válido");
    return valor;
}

} // namespace

bool Data_Vazia(std::string_view texto) {
    static constexpr std::array<std::string_view, 12> kVazias = {
        "",           "/  /",     "//",       "30.12.1899", "12.30.1899", "30/12/1899",
        "12/30/1899", "30121899", "12301899", "00/00/0000", "00.00.0000", "00000000"};
    // Trimming lets an unfilled "  /  /    " match the "/  /" entry.
    const std::string_view aparado = Apara(texto);
    return std::find(kVazias.begin(), kVazias.end(), aparado) != kVazias.end();
}

std::string Ultimo_Dia(std::string_view mes, std::string_view ano) {
    // Both texts are parsed before the range check, so a bad year throws even when the month is
    // 13.
    const int numeroMes = leInteiro(mes);
    const int numeroAno = leInteiro(ano);
    if (numeroMes < 1 || numeroMes > 12) return {};
    return std::to_string(db::Date::daysInMonth(numeroAno, numeroMes));
}

db::Decimal Arredonda(db::Decimal valor, int casas) {
    casas = std::clamp(casas, 0, 18);
    // Fewer decimals than asked: the value is already exact (and widening could overflow).
    return valor.scale() <= casas ? valor : valor.rescaled(casas);
}

QString Versao_Programa() {
    return QStringLiteral(KAVRO_VERSION);
}

} // namespace kavro::util
