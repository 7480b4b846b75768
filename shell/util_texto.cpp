/*
 * Trims, filters and translates Windows-1252 text one byte at a time. Accents, upper case and
 * symbol substitution go through 256-entry tables, each built on first use from the identity table
 * and then shared read-only by later calls. Normaliza_Texto chains two of these tables, and
 * Contem_Letra looks characters up in the one Troca_Especiais uses, so the two agree on what a
 * symbol becomes.
 */
#include "shell/util_texto.h"

#include <cctype>

#include "shell/cp1252.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace kavro::util {
namespace {

using Tabela = std::array<char, 256>;

// Starting from identity means a byte without an entry of its own passes through unchanged.
Tabela tabelaIdentidade() {
    Tabela t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<char>(i);
    return t;
}

// 'de' and 'para' are written in UTF-8 and hold the same number of characters.
void acrescenta(Tabela& t, std::string_view de, std::string_view para) {
    // Converting first makes every character one byte, so position i in one text pairs with
    // position i in the other; in UTF-8 an accented letter takes two bytes and the pairs would
    // slip.
    const std::string origem = utf8ToCp1252(de), destino = utf8ToCp1252(para);
    assert(origem.size() == destino.size() || destino.size() == 1);
    // A single target character serves the whole source list. The unsigned cast matters: where
    // char is signed, "á" (0xE1) would index at -31.
    for (std::size_t i = 0; i < origem.size(); ++i)
        t[static_cast<unsigned char>(origem[i])] = destino.size() == 1 ? destino[0] : destino[i];
}

std::string traduz(std::string_view texto, const Tabela& t) {
    std::string saida(texto.size(), '\0');
    std::transform(texto.begin(), texto.end(), saida.begin(),
                   [&t](char c) { return t[static_cast<unsigned char>(c)]; });
    return saida;
}

const Tabela& semAcentos() {
    static const Tabela t = [] {
        Tabela r = tabelaIdentidade();
        acrescenta(r, "áâãàäå", "a");
        acrescenta(r, "ÁÂÃÀÄÅ", "A");
        acrescenta(r, "éêèë", "e");
        acrescenta(r, "ÉÊÈË", "E");
        acrescenta(r, "íîìï", "i");
        acrescenta(r, "ÍÎÌÏ", "I");
        acrescenta(r, "óôõòö", "o");
        acrescenta(r, "ÓÔÕÒÖ", "O");
        acrescenta(r, "úûùü", "u");
        acrescenta(r, "ÚÛÙÜ", "U");
        acrescenta(r, "ç", "c");
        acrescenta(r, "Ç", "C");
        acrescenta(r, "ñ", "n");
        acrescenta(r, "Ñ", "N");
        acrescenta(r, "ýÿ", "y");
        acrescenta(r, "Ý", "Y");
        return r;
    }();
    return t;
}

const Tabela& especiais() {
    static const Tabela t = [] {
        Tabela r = tabelaIdentidade();
        acrescenta(r, "*?!@", " ");
        acrescenta(r, "&", "E");
        // Paired by position. Accented letters missing from this list, such as "ñ" and "è", stay
        // as they are here, although semAcentos folds them.
        acrescenta(r, "àâêôûãõáéíóúçü", "aaeouaoaeioucu");
        acrescenta(r, "ÀÂÊÔÛÃÕÁÉÍÓÚÇÜ", "AAEOUAOAEIOUCU");
        acrescenta(r, "º°ª", "ooa");
        acrescenta(r, "#$%´`¨^~\"'", " ");
        return r;
    }();
    return t;
}

// Upper case of Windows-1252: ASCII, the Latin-1 letters and the few letters of 0x80-0x9F.
const Tabela& maiusculas() {
    static const Tabela t = [] {
        Tabela r = tabelaIdentidade();
        for (int c = 'a'; c <= 'z'; ++c)
            r[c] = static_cast<char>(c - 32);
        // Small and capital letters lie 32 apart here: "ç" 0xE7 becomes "Ç" 0xC7. The range stops
        // before "ÿ" (0xFF), since 32 less is 0xDF, "ß"; the next entry gives it its real capital,
        // 0x9F.
        for (int c = 0xE0; c <= 0xFE; ++c)
            if (c != 0xF7) r[c] = static_cast<char>(c - 32); // 0xF7 is the division sign
        acrescenta(r, "šœžÿ", "ŠŒŽŸ");
        return r;
    }();
    return t;
}

bool ehLetraOuBranco(char c) {
    return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

std::string_view Apara(std::string_view texto) {
    // Compared as unsigned, or accented letters would be negative where char is signed and be
    // trimmed as blanks. The result is a view into the caller's text and must not outlive it.
    const auto ehBranco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!texto.empty() && ehBranco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && ehBranco(texto.back()))
        texto.remove_suffix(1);
    return texto;
}

std::string Somente_Digitos(std::string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (char c : texto)
        if (c >= '0' && c <= '9') saida.push_back(c);
    return saida;
}

bool Texto_Em_Branco(std::string_view texto) {
    // Tabs and line breaks do not count as blank here, though Apara trims them: a lone tab gives
    // false.
    return std::all_of(texto.begin(), texto.end(), [](char c) { return c == ' '; });
}

std::string Remove_Quebras(std::string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (char c : texto)
        if (c != '\r' && c != '\n') saida.push_back(c);
    return saida;
}

std::string Brancos_Por_Sublinhado(std::string_view texto) {
    std::string saida(texto);
    std::replace(saida.begin(), saida.end(), ' ', '_');
    return saida;
}

std::string Remove_Acentos(std::string_view texto) {
    return traduz(texto, semAcentos());
}

// Characters are dropped before blanks are halved because dropping can bring blanks together: "A -
// B" becomes "A  B", then "A B".
std::string Normaliza_Texto(std::string_view texto) {
    std::string limpo;
    limpo.reserve(texto.size());
    for (char c : texto)
        if (c != '\'' && c != '"' && c != '\\' && c != '/' && c != '\r' && c != '-')
            limpo.push_back(c);

    // One left-to-right pass: each pair of blanks becomes one, so three become two.
    std::string compacto;
    compacto.reserve(limpo.size());
    for (std::size_t i = 0; i < limpo.size(); ++i) {
        compacto.push_back(limpo[i]);
        // Skips the second blank of the pair; the loop's own step then moves on, so the blank just
        // written is not paired again.
        if (limpo[i] == ' ' && i + 1 < limpo.size() && limpo[i + 1] == ' ') ++i;
    }

    // Accents go first, so "ç" ends as "C". Letters that semAcentos leaves alone still get their
    // capital from the second table, as "ø" becomes "Ø".
    const std::string maiusculo = traduz(traduz(compacto, semAcentos()), maiusculas());
    return std::string(Apara(maiusculo));
}

std::string Troca_Especiais(std::string_view texto) {
    return traduz(texto, especiais());
}

bool Contem_Letra(std::string_view texto) {
    const Tabela& t = especiais();
    // Looks at the translated characters without building the text. Symbols that turn into blanks
    // count too: "12#" and "1º" give true, "12.5" gives false.
    return std::any_of(texto.begin(), texto.end(),
                       [&t](char c) { return ehLetraOuBranco(t[static_cast<unsigned char>(c)]); });
}

std::string Documento_Sem_Pontuacao(std::string_view documento) {
    std::string r;
    r.reserve(documento.size());
    // Other characters, blanks and letters included, are kept, unlike in Somente_Digitos.
    for (char c : documento)
        if (c != '.' && c != '-' && c != '/') r.push_back(c);
    return r;
}

bool Mesmo_Nome(std::string_view a, std::string_view b) {
    // Equal lengths let the loop index both texts by the same position.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace kavro::util
