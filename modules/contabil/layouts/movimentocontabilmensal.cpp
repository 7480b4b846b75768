// "MovimentoContabilMensal": the journal's debits and credits of the month summed per account,
// movement, financial and variation type.

#include "engine/codigos.h"
#include "engine/layout.h"
#include "modules/contabil/mesdiario.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The month is spliced in from mesDoDiario and not bound as :MES, so the text must be built for
// each run. The field nrMes takes P.MES from the row, and so shows the journal month actually
// read.
std::string consulta(const ContextoRemessa& contexto) {
    // IDPESSOA, ANO and MES are fixed by the WHERE, so grouping by them splits nothing. Two debits
    // of 100.00 and 50.00 with the same account and types become one row of 150.00; a different
    // ISF would make two.
    return "SELECT P.BALCO, P.MES, P.TIPOMOV, P.ISF, P.TIPOVARIA,"
           " CAST(SUM(P.DEBIT) AS NUMERIC(18,2)) AS DEBIT,"
           " CAST(SUM(P.CREDI) AS NUMERIC(18,2)) AS CREDI"
           " FROM PR_DIARIOCONTABILIDADE P"
           " WHERE P.IDPESSOA = :ENTIDADE AND P.ANO = :EXERCICIO AND P.MES = " +
           mesDoDiario(contexto) +
           " GROUP BY P.IDPESSOA, P.BALCO, P.ANO, P.MES, P.TIPOMOV, P.ISF, P.TIPOVARIA"
           " ORDER BY P.BALCO, P.TIPOMOV, P.ISF, P.TIPOVARIA";
}

const bool registrado = registrarLayout({
    .nome = "MovimentoContabilMensal",
    .legenda = QStringLiteral("MovimentoContabilMensal"),
    .consulta = Consulta(consulta),
    .campos =
        {
            codigoEntidade(),
            camposConta("BALCO"),
            N("nrAnoAplicacao", 4, exercicio),
            N("nrMes", 2, "MES"),
            Bruto("tpMovimento", "TIPOMOV"),
            Bruto("tpSuperavitFinanceiro", "ISF"),
            Bruto("tpVariacao", "TIPOVARIA"),
            V("vlDebito", 16, "DEBIT"),
            V("vlCredito", 16, "CREDI"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
