// "EstornoDepositoRestituivelPassivo": the month's reversals of deposits, each with the
// deposit it reverses.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "EstornoDepositoRestituivelPassivo",
    .legenda = QStringLiteral("Estorno Deposito Restituível Passivo"),
    .consulta = "SELECT CODIGO, CODDEP, DTLAN, VALOR, MOTIVO FROM PR_DEPOSRESTITU_EST"
                " WHERE IDPESSOA = :ENTIDADE AND DTLAN BETWEEN :INICIO_MES AND :FIM_MES"
                " ORDER BY CODIGO",
    .campos =
        {
            codigoEntidade(),
            N("nrEstorno", 9, "CODIGO"), // NUMERADO: updater item "CkDepRestituEst"
            Bruto("nrAnoEstorno", exercicio),
            N("nrDeposito", 9, "CODDEP"), // NUMERADO: updater item "CkDepRestitu"
            Bruto("nrAnoDeposito", exercicio),
            DTRACO("dtEstorno", 10, "DTLAN"),
            V("vlEstorno", 16, "VALOR"),
            S("dsMotivo", 250, "MOTIVO"),
        },
});

} // namespace
} // namespace kavro::contabil
