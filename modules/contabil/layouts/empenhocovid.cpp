// "EmpenhoCOVID": the month's commitments financed by a pandemic source, asked for by the
// court only up to August 2020.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Decides from the year and month of the run whether the layout applies, and supplies a query that
// gives each commitment tied to a pandemic source once, without an amount.
bool dentroDoPeriodoCovid(Execucao& e) {
    const ContextoRemessa& c = e.contexto();
    // The month counts only within 2020: December 2019 passes by its year and August 2020 by its
    // month, while September 2020 and January 2021 fail.
    return c.exercicio < 2020 || (c.exercicio == 2020 && c.mes <= 8);
}

// The inner join on V drops commitments of other sources, and the grouping folds a commitment's
// several rows into one.
const bool registrado = registrarLayout({
    .nome = "EmpenhoCOVID",
    .legenda = QStringLiteral("EmpenhoCOVID"),
    .quando = dentroDoPeriodoCovid,
    .consulta = std::string("SELECT EXTRACT(YEAR FROM P.DATAE) AS ANOEMP, P.NEMPG") +
                kEmpenhoFichaEntidade +
                " INNER JOIN DESFOR F ON F.CODIF = P.CODIF"
                " INNER JOIN (SELECT DISTINCT VINGRUPO, VINCODIGO FROM VINCODIGO"
                "  WHERE FILTROPADRAO LIKE '%COVID19%') V"
                "  ON V.VINGRUPO = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO WHERE" +
                kOrcamentario + " AND P.VADEM > 0 AND" + kEmpenhoDoMes +
                " GROUP BY 1, 2 ORDER BY 1, 2",
    .campos = {codigoEntidade(), N("nrEmpenho", 9, "NEMPG"), N("nrAnoEmpenho", 4, "ANOEMP"),
               codigoEntidade("idPessoaEmitente")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
