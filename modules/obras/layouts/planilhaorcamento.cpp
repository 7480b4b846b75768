// "PlanilhaOrcamento": the budget sheet of each work of the month, once per inspector.

#include "engine/layout.h"
#include "modules/obras/obras_comum.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The regime's two-digit code as a number ("01 - DIRETA" gives "1"); empty without one.
std::string codigoRegime(const Registro& r) {
    const std::string codigo = codigoInicial(r.aparado("REG_EXEC"));
    return codigo.empty() ? codigo : std::to_string(std::stoi(codigo));
}

const bool registrado = registrarLayout({
    .nome = "PlanilhaOrcamento",
    .legenda = QStringLiteral("Planilha Orçamento"),
    .consulta = std::string("SELECT ") + kColunasObra +
                ", F.NUMFISCAL, C.CPF, O.CODLEI_DIVERSAS, O.VALOR, O.DATA, O.REG_EXEC" +
                kObrasDaEntidade +
                " INNER JOIN CADOBRAFISCAL F ON F.NUMOBRA = O.SEQUENCIAL"
                " LEFT JOIN CADFISCAL C ON C.CODIGO = F.NUMFISCAL WHERE" +
                kObrasDoMes + " ORDER BY O.SEQ_ORDCRO, O.SEQUENCIAL, F.NUMFISCAL",
    .campos = {identificacaoObra(), S("tpDocumento", 2, fixo("2")), S("nrDocumento", 15, cpfFiscal),
               S("cdAto", 7,
                 [](const Registro& r) {
                     return codigoAto(r, "CODLEI_DIVERSAS", "CAD_LEISDIVERSAS");
                 }),
               V("vlOrcamento", 16, "VALOR"), DTRACO("dtBase", 10, "DATA"),
               S("tpRegimeExecucao", 2, codigoRegime)},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
