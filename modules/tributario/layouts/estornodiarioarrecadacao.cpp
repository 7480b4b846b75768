// "EstornoDiarioArrecadacao": the month's collection reversals, each with the collection it
// reverses. The collection is the one of the same entity and year with the reversal's origin
// number: the number alone repeats across entities and years.

#include "engine/layout.h"

namespace kavro::tributario {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// A reversal whose collection is not in the collection journal cannot be matched by the
// court; it is written without the origin's year and reported.
void EstornoDiarioArrecadacao_MSG(const Registro& r, Achados& achados) {
    if (!r.nulo("ANOORIG")) return;
    achados.registrar(QStringLiteral("Estorno de arrecadação sem a arrecadação de origem no "
                                     "Diário de Arrecadação."),
                      QStringLiteral("MÓDULO RECEITA - LANÇAMENTOS DE RECEITA\r (ESTORNO Nº ") +
                          r.mensagem("CODIGO") + QStringLiteral(", LANÇAMENTO Nº ") +
                          r.mensagem("RECEIT") + QStringLiteral(", ARRECADAÇÃO Nº ") +
                          r.mensagem("CODORIG") + ")");
}

std::optional<std::string> anoDaArrecadacao(const Registro& r) {
    if (r.nulo("ANOORIG")) return std::nullopt;
    return r.aparado("ANOORIG");
}

const bool registrado = registrarLayout({
    .nome = "EstornoDiarioArrecadacao",
    .legenda = QStringLiteral("Estorno Diário Arrecadação"),
    .consulta = "SELECT E.CODIGO, E.ANO, E.CODORIG, O.ANO AS ANOORIG, E.DTLAN, E.VALOR,"
                " E.MOTIVO, E.RECEIT FROM PR_ESTORNODIARIOARRECADACAO E"
                " LEFT JOIN PR_DIARIOARRECADACAO O ON O.IDPESSOA = E.IDPESSOA"
                "  AND O.ANO = E.ANO AND O.CODIGO = E.CODORIG"
                " WHERE E.IDPESSOA = :ENTIDADE AND E.MES = :MES AND E.ANO = :EXERCICIO"
                " ORDER BY E.IDPESSOA, E.CODIGO",
    .campos =
        {
            codigoEntidade(),
            numerado(N("nrEstorno", 9, "CODIGO"), atualizacao("Diário de Arrecadação (Estorno)")),
            N("nrAnoEstorno", 4, "ANO"),
            numerado(N("nrArrecadacao", 9, "CODORIG"),
                     atualizacao("Diário de Arrecadação (Estorno)")),
            N("nrAnoArrecadacao", 4, anoDaArrecadacao),
            DTRACO("dtEstorno", 10, "DTLAN"),
            V("vlEstorno", 16, "VALOR"),
            S("dsMotivo", 250, "MOTIVO"),
        },
    .validarLinha = EstornoDiarioArrecadacao_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tributario
