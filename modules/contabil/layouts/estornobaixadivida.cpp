// "EstornoBaixaDivida": the month's reversals of debt write-offs.

#include "engine/layout.h"
#include "modules/contabil/divida_movimentos.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "EstornoBaixaDivida",
    .legenda = QStringLiteral("Estorno Baixa Dívida"),
    .consulta =
        movimentosDivida("PR_ESTORNOBAIXADIVIDA", "CODBAIXA, ANOBAIXA, DTLAN, VALOR, MOTIVO"),
    .campos = {codigoEntidade(),
               camposEstornoDivida("CODBAIXA", "ANOBAIXA", "Baixa de Dívida Fundada (Estorno)")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
