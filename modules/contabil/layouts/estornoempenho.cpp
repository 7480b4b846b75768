// "EstornoEmpenho": reversals of the month's commitments and cancellations of carried-over
// payables, numbered by the chronological updater.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// What remains of a budget commitment after the reversal, in exact decimals; a cancelled
// payable leaves nothing.
std::string saldoRemanescente(const Registro& r) {
    if (r.aparado("ORCAMENTARIO") != "S") return "0";
    return (r.decimal("SALDO_ANT") - r.decimal("VADEM")).toText();
}

const bool registrado = registrarLayout({
    .nome = "EstornoEmpenho",
    .legenda = QStringLiteral("Estorno Empenho"),
    .consulta =
        std::string(
            "SELECT P.ESTORNOSEQ_ORDCRONOL AS SEQ, EXTRACT(YEAR FROM P.DATAE) AS ANOESTORNO,"
            " O.NEMPG, EXTRACT(YEAR FROM O.DATAE) AS ANOEMPENHO, P.DATAE,"
            " IIF(D.EXTRA = 'N', 'S', 'N') AS ORCAMENTARIO,"
            " CASE WHEN D.EXTRA = 'N' THEN '99'"
            "  WHEN D.RPROC = 'S' OR P.NPROCLIQUID = 'S' THEN '5' ELSE '6' END AS TIPO_ESTORNO,"
            " IIF(D.EXTRA = 'N', SUBSTRING(P.PRODU FROM 1 FOR 250), '') AS PRODU,"
            " -SUM(P.VADEM) AS VADEM, SUM(P.SATUA) AS SALDO_ANT") +
        kEmpenhoFichaEntidade + " INNER JOIN DESPES O ON O.PKEMP = P.PKEMPA WHERE" +
        kOrcamentarioOuResto + " AND P.VADEM < 0 AND" + kEmpenhoDoMes +
        " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 3",
    .campos = {codigoEntidade(),
               numerado(N("nrEstorno", 9, "SEQ"), atualizacao("Empenhos (Estorno)")),
               N("nrAnoEstorno", 4, "ANOESTORNO"), N("nrEmpenho", 9, "NEMPG"),
               N("nrAnoEmpenho", 4, "ANOEMPENHO"), codigoEntidade("idPessoaEmitente"),
               S("tpEstorno", 2, "TIPO_ESTORNO"), DTRACO("dtEstorno", 10, "DATAE"),
               V("vlEstorno", 16, "VADEM"), S("dsMotivo", 250, "PRODU"),
               V("vlSaldoRemanescente", 16, saldoRemanescente)},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
