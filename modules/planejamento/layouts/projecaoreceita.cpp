// "ProjecaoReceita": the plan's revenue projection for the four years up to the exercise, per
// revenue code of the entity's administration.

#include "engine/layout.h"
#include "modules/planejamento/atos_planejamento.h"

#include <array>

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The projection's code: the revenue's origin code when it has one, without its dots, cut to
// 12 characters. The court's split reads up to the 16th character; what the cut leaves out is
// written as zeros.
struct Parte {
    std::size_t inicio;
    std::size_t tamanho;
};
constexpr std::array<Parte, 11> kPartes = {
    {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 1}, {7, 1}, {8, 2}, {10, 2}, {12, 2}, {14, 2}}};
constexpr std::array<std::string_view, 11> kNomes = {
    "cdCategoria",     "cdOrigem",        "cdEspecie",       "cdRubrica",
    "cdAlinea",        "cdSubAlinea",     "cdDetalhamento1", "cdDetalhamento2",
    "cdDetalhamento3", "cdDetalhamento4", "cdDetalhamento5"};

std::vector<Campo> camposCodigo() {
    std::vector<Campo> r;
    for (std::size_t i = 0; i < kPartes.size(); ++i)
        r.push_back(N(kNomes[i], static_cast<int>(kPartes[i].tamanho), [i](const Registro& reg) {
            const std::string codigo = reg.aparado("CODIGO");
            const Parte p = kPartes[i];
            return p.inicio < codigo.size() ? codigo.substr(p.inicio, p.tamanho) : std::string();
        }));
    return r;
}

// One line per code and year: ano1 is the suite's year minus 3, ano4 the suite's year. Codes
// of deductions of transfers ("9510", "9710") are area 6, all others area 3.
std::string projecao() {
    std::string sql = "SELECT Y.CODIGO, Y.ANO, SUM(Y.VALOR) AS VALOR FROM (";
    for (int ano = 1; ano <= 4; ++ano) {
        if (ano > 1) sql += " UNION ALL ";
        sql += "SELECT SUBSTRING(REPLACE(COALESCE(NULLIF(TRIM(T.CODRE_ORIGEM), ''), C.CODRECEITA),"
               " '.', '') FROM 1 FOR 12) AS CODIGO,"
               " (SELECT FIRST 1 CAST(MEXER AS INTEGER) FROM CADCLI) - " +
               std::to_string(4 - ano) + " AS ANO, P.ANO" + std::to_string(ano) +
               " AS VALOR FROM PPA_RECEITA P INNER JOIN PPA_CADREC C ON C.CODIGO = P.CODIGO"
               " LEFT JOIN RECTAB T ON T.CODRE = C.CODRECEITA WHERE P.ADM = :EMPRESA";
    }
    return sql + ") Y GROUP BY Y.CODIGO, Y.ANO";
}

const bool registrado = registrarLayout({
    .nome = "ProjecaoReceita",
    .legenda = QStringLiteral("Projeção da Receita."),
    .consulta = std::string("SELECT Z.CODIGO, Z.ANO, Z.VALOR, ") + planejamento::kAtoPpa +
                " AS ATO FROM (" + projecao() + ") Z ORDER BY Z.CODIGO, Z.ANO",
    .campos =
        {
            codigoEntidade(),
            S("nrLeiAto", 7, "ATO"),
            camposCodigo(),
            Bruto("cdDetalhamentoReceita", fixo("00")),
            N("nrAnoAplicacao", 4, exercicio),
            Bruto("cdContaReceita", fixo("99")),
            // The executing entity belongs to the daily remittance; a monthly run has none.
            S("idPessoaExecutora", 7, fixo("")),
            S("cdArea", 2,
              [](const Registro& r) {
                  const std::string c = r.aparado("CODIGO");
                  return c.starts_with("9510") || c.starts_with("9710") ? "6" : "3";
              }),
            N("nrAnoProjecao", 4, "ANO"),
            V("vlProjecao", 16, "VALOR"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
