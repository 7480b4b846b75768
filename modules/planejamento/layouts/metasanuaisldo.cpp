// "MetasAnuaisLDO": the annual fiscal goals of the budget guidelines law, one line for each of
// the three years the law covers.

#include "engine/layout.h"
#include "modules/planejamento/atos_planejamento.h"

#include <map>

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The goal codes the court's layout lists, in its order; code "5" is not part of it.
constexpr const char* kCodigos[] = {"1", "2", "3", "4", "6", "7", "8"};
constexpr const char* kValores[] = {"VCRR", "VCST", "VPIB"};

TabelaLinhas metas(Execucao& execucao) {
    // A goal whose code the suite does not have is written as empty fields, so that the goals
    // after it keep their places.
    std::map<std::string, std::vector<std::string>> porCodigo; // code -> the nine values
    auto c = execucao.leitura().query(
        "SELECT TRIM(M.COD) AS COD, COALESCE(M.VCRRA, 0), COALESCE(M.VCSTA, 0),"
        " COALESCE(M.VPIBA, 0), COALESCE(M.VCRRB, 0), COALESCE(M.VCSTB, 0), COALESCE(M.VPIBB, 0),"
        " COALESCE(M.VCRRC, 0), COALESCE(M.VCSTC, 0), COALESCE(M.VPIBC, 0)"
        " FROM LDO_META M WHERE M.ANO = ?",
        {std::int64_t{execucao.contexto().exercicio}});
    while (c.next()) {
        std::vector<std::string> v;
        for (int i = 1; i <= 9; ++i)
            v.push_back(c.text(i));
        porCodigo[c.text(0)] = std::move(v);
    }
    std::vector<std::string> colunas{"ATO", "ANO"};
    for (const char* cod : kCodigos)
        for (const char* v : kValores)
            colunas.push_back(std::string(v) + cod);
    TabelaLinhas t(colunas);
    const std::string ato = planejamento::atoLdo(execucao);
    for (int j = 0; j < 3; ++j) {
        std::vector<std::optional<std::string>> linha{
            ato, std::to_string(execucao.contexto().exercicio + j)};
        for (const char* cod : kCodigos) {
            const auto it = porCodigo.find(cod);
            for (int v = 0; v < 3; ++v)
                linha.push_back(it == porCodigo.end()
                                    ? std::nullopt
                                    : std::optional<std::string>(it->second[j * 3 + v]));
        }
        t.linha(std::move(linha));
    }
    return t;
}

ListaCampos camposMetas() {
    std::vector<Campo> valores;
    for (const char* cod : kCodigos)
        for (const char* v : kValores)
            valores.push_back(V("vlMeta", 16, vazioSeNulo(std::string(v) + cod)));
    std::vector<Campo> zeros;
    for (int i = 0; i < 6; ++i)
        zeros.push_back(Bruto("vlMetaNaoInformada", fixo("0.000")));
    return {codigoEntidade(), S("nrLeiAto", 7, "ATO"), N("nrAnoReferencia", 4, "ANO"), valores,
            zeros};
}

const bool registrado = registrarLayout({
    .nome = "MetasAnuaisLDO",
    .legenda = QStringLiteral("Metas Anuais da LDO."),
    .linhas = metas,
    .campos = camposMetas(),
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
