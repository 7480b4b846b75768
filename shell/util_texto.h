#pragma once
// Small text operations that generators and validations call on every row. Text here is
// Windows-1252 bytes, as read from the suite's database, so nothing is converted per row.
// None of them changes its argument.

#include <string>
#include <string_view>
#include <utility>

namespace kavro::util {

// 'seVerdade' when the condition holds, else 'seFalso' (std::string and QString alike).
template <typename Texto> Texto Escolhe_Texto(bool condicao, Texto seVerdade, Texto seFalso) {
    return condicao ? std::move(seVerdade) : std::move(seFalso);
}

// Drops leading and trailing characters up to the blank (control characters included),
// the way the suite trims its texts.
std::string_view Apara(std::string_view texto);
// The same, as a text of its own.
inline std::string Aparado(std::string_view texto) {
    return std::string(Apara(texto));
}

// Two names (columns, parameters) alike without regard to the case of ASCII letters.
bool Mesmo_Nome(std::string_view a, std::string_view b);

// A CPF or CNPJ as the court takes it: without ".", "-" and "/".
std::string Documento_Sem_Pontuacao(std::string_view documento);

// Only the characters "0" to "9", in order.
std::string Somente_Digitos(std::string_view texto);

// True when the text is empty or holds blanks (character 32) only.
bool Texto_Em_Branco(std::string_view texto);

// Without any CR or LF.
std::string Remove_Quebras(std::string_view texto);

// Every blank replaced by "_".
std::string Brancos_Por_Sublinhado(std::string_view texto);

// Accented vowels, "ç", "ñ", "ý" and "ÿ" (both cases) become their plain letter.
std::string Remove_Acentos(std::string_view texto);

// Without quotes, backslash, slash, CR and hyphen; pairs of blanks halved in one pass;
// accents removed, upper case, trimmed.
std::string Normaliza_Texto(std::string_view texto);

// The court's substitution of special characters: symbols become blanks, "&" becomes "E",
// the usual Portuguese accented letters and the ordinal signs become plain letters.
std::string Troca_Especiais(std::string_view texto);

// True when, after Troca_Especiais, the text holds a blank or a letter "A" to "Z" (any case).
bool Contem_Letra(std::string_view texto);

} // namespace kavro::util
