/*
 * Cuts account and revenue codes into fixed-position parts and wraps those parts as layout fields.
 * Account parts are counted over digits only, revenue parts over raw characters with the
 * separators included, so the two position tables are not interchangeable. The field builders read
 * no data: each field keeps a lambda that cuts its own part when it is given a row. Two further
 * helpers classify a revenue code by its prefix and build the SQL that picks the code to report.
 */
#include "engine/codigos.h"

namespace kavro::engine {
namespace {

struct Parte {
    std::size_t inicio; // 0-based
    std::size_t tamanho;
};

// The parts are contiguous and cover 19 digits, so changing one length means moving every later
// start.
constexpr Parte kConta[12] = {{0, 1}, {1, 1}, {2, 1},  {3, 1},  {4, 1},  {5, 2},
                              {7, 2}, {9, 2}, {11, 2}, {13, 2}, {15, 2}, {17, 2}};
constexpr std::string_view kNomesConta[12] = {"CLASSE",    "GRUPO", "SUBGRUPO", "TITULO",
                                              "SUBTITULO", "ITEM",  "SUBITEM",  "N8",
                                              "N9",        "N10",   "N11",      "N12"};
// The skipped offsets 4, 7, 9, 11, 14, 17 and 20 hold the dots: in "1112.50.0.1.00.00.00.00" the
// part {5, 2} is "50".
constexpr Parte kReceita[11] = {{0, 1},  {1, 1},  {2, 1},  {3, 1},  {5, 2}, {8, 1},
                                {10, 1}, {12, 2}, {15, 2}, {18, 2}, {21, 2}};
constexpr std::string_view kNomesReceita[11] = {
    "cdCategoria",     "cdOrigem",        "cdEspecie",       "cdRubrica",
    "cdAlinea",        "cdSubAlinea",     "cdDetalhamento1", "cdDetalhamento2",
    "cdDetalhamento3", "cdDetalhamento4", "cdDetalhamento5"};

std::string pedaco(std::string_view s, Parte p) {
    // substr throws when the start lies beyond the end, so a short code gives an empty part here.
    // A code that ends inside a part gives the characters that are left.
    if (p.inicio >= s.size()) return {};
    return std::string(s.substr(p.inicio, p.tamanho));
}

std::string digitos(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c >= '0' && c <= '9') r.push_back(c);
    return r;
}

// One part of the account, without splitting the whole account: the journal files write
// twelve of them on every one of their lines.
std::string parteConta(std::string_view conta, Parte p) {
    std::string r;
    std::size_t digito = 0;
    for (char c : conta) {
        if (c < '0' || c > '9') continue;
        // For "1.2.3.4.5.06" and the part {5, 2}, the first five digits are skipped, then "0" and
        // "6" are kept; an eighth digit would end the loop.
        if (digito >= p.inicio + p.tamanho) break;
        if (digito++ >= p.inicio) r.push_back(c);
    }
    return r;
}

} // namespace

std::array<std::string, 12> partesConta(std::string_view conta) {
    const std::string d = digitos(conta);
    std::array<std::string, 12> r;
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = pedaco(d, kConta[i]);
    return r;
}

std::array<std::string, 11> partesReceita(std::string_view codigo) {
    std::array<std::string, 11> r;
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = pedaco(codigo, kReceita[i]);
    return r;
}

std::vector<Campo> camposConta(std::string coluna) {
    std::vector<Campo> r;
    // Each lambda holds its own copy of the column name and index, because the fields outlive this
    // call.
    for (std::size_t i = 0; i < 12; ++i)
        r.push_back(N(
            kNomesConta[i], static_cast<int>(kConta[i].tamanho),
            [coluna, i](const Registro& reg) { return parteConta(reg.texto(coluna), kConta[i]); }));
    return r;
}

std::vector<Campo> camposContaTexto(std::string coluna) {
    std::vector<Campo> r;
    for (std::size_t i = 0; i < 12; ++i)
        r.push_back(S(
            kNomesConta[i], static_cast<int>(kConta[i].tamanho),
            [coluna, i](const Registro& reg) { return parteConta(reg.texto(coluna), kConta[i]); }));
    return r;
}

std::vector<Campo> camposReceita(std::string coluna) {
    std::vector<Campo> r;
    for (std::size_t i = 0; i < 11; ++i)
        r.push_back(
            N(kNomesReceita[i], static_cast<int>(kReceita[i].tamanho),
              [coluna, i](const Registro& reg) { return partesReceita(reg.texto(coluna))[i]; }));
    return r;
}

std::vector<Campo> camposClassificacaoReceita(std::string coluna) {
    std::vector<Campo> r = camposReceita(std::move(coluna));
    r.push_back(Bruto("cdDetalhamentoReceita", fixo("00")));
    r.push_back(N("nrAnoAplicacao", 4, exercicio));
    r.push_back(Bruto("cdContaReceita", fixo("99")));
    return r;
}

std::string tipoDeducaoReceita(std::string_view codigo) {
    // An empty or one-character code is accepted and matches no prefix, so it ends as "1".
    const std::string_view inicio = codigo.substr(0, 2);
    if (inicio == "91") return "2";
    if (inicio == "92") return "3";
    if (inicio == "93") return "4";
    if (inicio == "95" || inicio == "97") return "5";
    if (inicio == "94" || inicio == "96" || inicio == "98") return "99";
    return "1";
}

std::string sqlCodigoReceitaInformado(std::string_view codigo, std::string_view origem) {
    const std::string o(origem);
    // Both arguments are pasted in as SQL expressions, not bound as values. The subquery uses the
    // alias O, so an origin expression qualified with O would refer to the inner table instead of
    // the caller's row.
    return "(CASE WHEN " + o + " IS NULL OR EXISTS (SELECT 1 FROM RECTAB O WHERE O.CODRE = " + o +
           " AND O.TIPO = 'S') THEN " + std::string(codigo) + " ELSE " + o + " END)";
}

} // namespace kavro::engine
