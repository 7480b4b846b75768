// "SaldoExercicioAnteriorRealizavel": the opening balances of the realizable accounts of class 1
// but for 111 and 114, each with its own source.

#include "modules/contabil/saldoexercicioanterior_comum.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace saldo_anterior;

const bool realizavel = registrarLayout({
    .nome = "SaldoExercicioAnteriorRealizavel",
    .legenda = QStringLiteral("Saldo Exercício Anterior Realizável"),
    .quando = naAbertura,
    .consulta = consulta("D.BALCO LIKE '1%' AND D.BALCO NOT LIKE '111%'"
                         " AND D.BALCO NOT LIKE '114%'"),
    .campos = campos("VINCODIGO"),
    .validarLinha = SaldoExercicioAnterior_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
