// "EstornoDepositoRestituivelPassivo": the month's reversals of deposits, each with the
// deposit it reverses.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Registration happens in the initializer of this constant, during static initialization, so no
// explicit call lists the layout. Both years are written from the exercise and not from the row,
// which is why the query selects no year. CODIGO and CODDEP each carry their own updater label,
// because the reversal's number and the reversed deposit's number come from different numberings.
const bool registrado = registrarLayout({
    .nome = "EstornoDepositoRestituivelPassivo",
    .legenda = QStringLiteral("Estorno Deposito Restituível Passivo"),
    .consulta = "SELECT CODIGO, CODDEP, DTLAN, VALOR, MOTIVO FROM PR_DEPOSRESTITU_EST"
                " WHERE IDPESSOA = :ENTIDADE AND DTLAN BETWEEN :INICIO_MES AND :FIM_MES"
                " ORDER BY CODIGO",
    .campos =
        {
            codigoEntidade(),
            numerado(N("nrEstorno", 9, "CODIGO"),
                     atualizacao("Depósitos e Valores Restituíveis do Passivo (Estorno)")),
            Bruto("nrAnoEstorno", exercicio),
            numerado(N("nrDeposito", 9, "CODDEP"),
                     atualizacao("Depósitos e Valores Restituíveis do Passivo")),
            Bruto("nrAnoDeposito", exercicio),
            DTRACO("dtEstorno", 10, "DTLAN"),
            V("vlEstorno", 16, "VALOR"),
            S("dsMotivo", 250, "MOTIVO"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
