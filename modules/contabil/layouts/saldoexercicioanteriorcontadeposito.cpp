// "SaldoExercicioAnteriorContaDeposito": the opening balances of the deposit accounts (class 2188),
// whose source is always "094".

#include "modules/contabil/saldoexercicioanterior_comum.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace saldo_anterior;

const bool deposito = registrarLayout({
    .nome = "SaldoExercicioAnteriorContaDeposito",
    .legenda = QStringLiteral("Saldo Exercício Anterior Conta Depósito"),
    .quando = naAbertura,
    .consulta = consulta("D.BALCO LIKE '2188%'"),
    .campos = campos(fixo("094")),
    .validarLinha = SaldoExercicioAnterior_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
