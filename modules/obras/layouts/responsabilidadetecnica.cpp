// "ResponsabilidadeTecnica": each inspector of each work of the month, with the technical
// responsibility note; the construction works are checked for their inspectors first.

#include "engine/layout.h"
#include "modules/obras/obras_comum.h"
#include "modules/obras/responsabilidadetecnica_msg.h"
#include "shell/util_texto.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "ResponsabilidadeTecnica",
    .legenda = QStringLiteral("Responsabilidade Técnica"),
    .verificacao = [](Execucao& e,
                      AchadosArquivo& achados) { ResponsabilidadeTecnica_MSG(e, achados); },
    .consulta = std::string("SELECT ") + kColunasObra + ", F.NUMFISCAL, F.ART, C.CPF" +
                kObrasDaEntidade +
                " INNER JOIN CADOBRAFISCAL F ON F.NUMOBRA = O.SEQUENCIAL"
                " LEFT JOIN CADFISCAL C ON C.CODIGO = F.NUMFISCAL WHERE" +
                kObrasDoMes + " ORDER BY O.SEQ_ORDCRO, O.SEQUENCIAL, F.NUMFISCAL",
    .campos = {identificacaoObra(), S("tpDocumento", 2, fixo("2")), S("nrDocumento", 15, cpfFiscal),
               Bruto("tpResponsavel", fixo("1")),
               S("nrART", 20,
                 [](const Registro& r) { return util::Documento_Sem_Pontuacao(r.aparado("ART")); }),
               Bruto("tpConselho", fixo("5"))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
