// "SaldoExercicioAnteriorContrapExecAntecipada": the counterpart and early execution of the
// entity's agreements carried into the exercise (their movements of 1 January), per source
// of the movement, source of the agreement and kind. Sent only with the opening.

#include "engine/layout.h"
#include "modules/contabil/saldoexercicioanterior_comum.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "SaldoExercicioAnteriorContrapExecAntecipada",
    .legenda = QStringLiteral("Saldo Exercício Anterior ContrapExecAntecipada"),
    .quando = saldo_anterior::naAbertura,
    .consulta = "SELECT M.VINCODIGO AS FONTEORIG, C.VINCODIGO AS FONTEDEST, M.TIPOEXECANTEC,"
                " CAST(SUM(M.VALOR) AS NUMERIC(18,2)) AS VALOR"
                " FROM CADCONVMOV M INNER JOIN CADCONV C ON C.CONVENIO = M.CONVENIO"
                " INNER JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA"
                " WHERE E.CODAUDESP = :ENTIDADE AND EXTRACT(MONTH FROM M.DTLAN) = 1"
                " AND EXTRACT(DAY FROM M.DTLAN) = 1"
                " AND EXTRACT(YEAR FROM M.DTLAN) = (SELECT MEXER FROM CADCLI)"
                " GROUP BY M.VINCODIGO, C.VINCODIGO, M.TIPOEXECANTEC ORDER BY 1, 2, 3",
    .campos = {codigoEntidade(), N("nrAnoAplicacao", 4, exercicio),
               S("tpExecucaoAntecipada", 2, "TIPOEXECANTEC"), Bruto("tpSaldo", fixo("1")),
               S("cdFonteOrigem", 5, "FONTEORIG"), S("cdFonteDestino", 5, "FONTEDEST"),
               V("vlSaldo", 16, "VALOR")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
