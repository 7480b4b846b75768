// "Acompanhamento": the follow-ups recorded in the month, with their first inspector.

#include "engine/layout.h"
#include "modules/obras/obras_comum.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Tests the same cpfFiscal value that the nrDocumento field writes, so the finding appears exactly
// when that value is empty.
void Acompanhamento_MSG(const Registro& r, Achados& achados) {
    if (!cpfFiscal(r).empty()) return;
    achados.registrar(QStringLiteral("CPF do fiscal não informado."),
                      localObra(r, QStringLiteral("Informe o código do fiscal no campo Fiscal(1) "
                                                  "do Cadastro de Medição da Obras.\rMÓDULO "
                                                  "CONTAS - CADASTRO DE OBRAS / MEDIÇÃO")));
}

// Case matters: "M", "P" and "C" become 1, 2 and 3, and anything else, an empty type included,
// gives NINF. "P" is also the value that selects the rows of the Paralisacao layout.
std::string tipoAcompanhamento(const Registro& r) {
    const std::string tipo = r.aparado("TIPOMED");
    if (tipo == "M") return "1";
    if (tipo == "P") return "2";
    if (tipo == "C") return "3";
    return "NINF";
}

// The LEFT JOIN keeps follow-ups that have no registered inspector. With an inner join they would
// vanish from the file and Acompanhamento_MSG would never see them.
const bool registrado = registrarLayout({
    .nome = "Acompanhamento",
    .legenda = QStringLiteral("Acompanhamento"),
    .consulta = std::string("SELECT ") + kColunasObra +
                ", M.MEDICAO, M.SEQMEDOBRA, M.DTMED, M.TIPOMED, C.CPF,"
                " SUBSTRING(M.OBS FROM 1 FOR 250) AS OBS" +
                kMedicoesDaEntidade + " LEFT JOIN CADFISCAL C ON C.CODIGO = M.NUMFISCAL1 WHERE" +
                kMedicoesDoMes + " ORDER BY M.DTMED, M.SEQMEDOBRA, M.MEDICAO",
    .campos = {identificacaoObra(), Bruto("tpOrigem", fixo("1")),
               N("nrAcompanhamento", 4, "SEQMEDOBRA"), DTRACO("dtAcompanhamento", 10, "DTMED"),
               S("tpAcompanhamento", 1, tipoAcompanhamento), S("tpDocumento", 2, fixo("2")),
               S("nrDocumento", 15, cpfFiscal), S("dsObservacao", 800, "OBS")},
    .validarLinha = Acompanhamento_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
