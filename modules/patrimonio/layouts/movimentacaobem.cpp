// "MovimentacaoBem": the month's movements of the assets sent to the court, numbered by the
// chronological updater.

#include "engine/layout.h"

namespace kavro::patrimonio {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// 'A' acquisition, 'T' incorporation (a negative value is the court's "61"), 'B' write-off
// by its reason's court code.
std::string tipoOperacao(const Registro& r) {
    const std::string tipo = r.aparado("TIPO_MOV");
    if (tipo == "A") return "1";
    // An incorporation counts only when INCORPORA_MOV is "S"; a 'T' without it falls through to
    // "0". A zero value is not negative, so it answers "3".
    if (tipo == "T" && r.aparado("INCORPORA_MOV") == "S")
        return r.decimal("VALOR_MOV").isNegative() ? "61" : "3";
    // The reason comes through a LEFT JOIN, so a write-off that names no reason has no court code
    // to give here.
    if (tipo == "B") return r.aparado("CODIGO_TCE_BAI");
    return "0";
}

// Drops the sign by subtracting a negative value from zero: -150.00 becomes 150.00. For an
// incorporation the direction survives in tipoOperacao, which answers "61" for that same row, so
// both must go on reading VALOR_MOV.
std::string valorAbsoluto(const Registro& r) {
    const db::Decimal v = r.decimal("VALOR_MOV");
    return (v.isNegative() ? db::Decimal(0, 2) - v : v).toText();
}

// The initializer registers the layout during static initialization, without a call from
// elsewhere. The fields find their columns by name, so an alias such as ANOMOV must match in both
// places. ENVIATCE_PAT IS NULL also keeps movements whose asset row the LEFT JOIN did not find.
const bool registrado = registrarLayout({
    .nome = "MovimentacaoBem",
    .legenda = QStringLiteral("Movimentação Bem"),
    .consulta = "SELECT M.CODIGO_MOV, M.SEQ_ORDCRO, M.DATA_MOV, M.TIPO_MOV, M.INCORPORA_MOV,"
                " M.VALOR_MOV, EXTRACT(YEAR FROM M.DATA_MOV) AS ANOMOV, P.SEQ_TCE, B.CODIGO_TCE_BAI"
                " FROM PT_MOVBEM M LEFT JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV"
                " LEFT JOIN PT_CADBAI B ON B.CODIGO_BAI = M.CODIGO_BAI_MOV"
                " WHERE M.EMPRESA_MOV = :EMPRESA AND M.DATA_MOV BETWEEN :INICIO_MES AND :FIM_MES"
                " AND (P.ENVIATCE_PAT = 'S' OR P.ENVIATCE_PAT IS NULL)"
                " ORDER BY M.SEQ_ORDCRO, M.DATA_MOV, M.CODIGO_MOV",
    .campos =
        {
            codigoEntidade(),
            numerado(S("nrMovimentacao", 15, "SEQ_ORDCRO"), atualizacao("Movimentação de Bens")),
            N("nrAnoMovimentacao", 4, "ANOMOV"),
            S("cdBem", 10, "SEQ_TCE"),
            S("tpOperacao", 2, tipoOperacao),
            DTRACO("dtMovimentacao", 10, "DATA_MOV"),
            V("vlMovimentacao", 16, valorAbsoluto),
            Bruto("stDepreciacao", fixo("N")),
            Bruto("nrLeiAto", fixo("      ")),
            Bruto("nrProcesso", fixo("       ")),
            Bruto("nrAnoProcesso", fixo("0000")),
            Bruto("nrEmpenho", fixo("000000")),
            Bruto("nrAnoEmpenho", exercicio),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::patrimonio
