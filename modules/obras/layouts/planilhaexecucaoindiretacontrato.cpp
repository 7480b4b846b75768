// "PlanilhaExecucaoIndiretaContrato": the contracts that execute each work of the month, once
// per inspector of the work.

#include "engine/layout.h"
#include "modules/obras/obras_comum.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// DISTINCT folds rows that come out equal, as when the same contract is linked twice to a work.
// The inner joins leave out a work with no contract, while the left joins keep the line of a work
// with no inspector, its CPF NULL. A.ANO needs its alias because kColunasObra already brings the
// work's own ANO. ENTIDADE_CONTRATO comes from the contract's company, not the work's, and a NULL
// ATAREGPRECO falls to "1".
const bool registrado = registrarLayout({
    .nome = "PlanilhaExecucaoIndiretaContrato",
    .legenda = QStringLiteral("Planilha Execução Indireta Contrato"),
    .consulta = std::string("SELECT DISTINCT ") + kColunasObra +
                ", F.NUMFISCAL, C.CPF, O.CODLEI_DIVERSAS,"
                " IIF(A.ATAREGPRECO = 'S', '2', '1') AS TIPOATO, A.CONTRATONUM,"
                " A.ANO AS ANO_CONTRATO, EA.CODAUDESP AS ENTIDADE_CONTRATO" +
                kObrasDaEntidade +
                " INNER JOIN CONTRATOS_OBRA CO ON CO.CODOBRA = O.SEQUENCIAL"
                " INNER JOIN CONTRATOS A ON A.CODIGO = CO.CONTRATO"
                " INNER JOIN TABEMPRESA EA ON EA.EMPRESA = A.EMPRESA"
                " LEFT JOIN CADOBRAFISCAL F ON F.NUMOBRA = O.SEQUENCIAL"
                " LEFT JOIN CADFISCAL C ON C.CODIGO = F.NUMFISCAL WHERE" +
                kObrasDoMes +
                " ORDER BY O.SEQ_ORDCRO, O.SEQUENCIAL, A.ANO, A.CONTRATONUM,"
                " F.NUMFISCAL",
    .campos = {identificacaoObra(), S("tpDocumento", 2, fixo("2")), S("nrDocumento", 15, cpfFiscal),
               S("cdAto", 7,
                 [](const Registro& r) {
                     // Reads the column by name, so CODLEI_DIVERSAS has to stay in the SELECT; a
                     // NULL there gives an empty code.
                     return codigoAto(r, "CODLEI_DIVERSAS", "CAD_LEISDIVERSAS");
                 }),
               N("tpAto", 1, "TIPOATO"), N("tpOrigem", 1, fixo("1")),
               S("nrContrato", 9, "CONTRATONUM"), N("nrAnoContrato", 4, "ANO_CONTRATO"),
               S("idPessoaContrato", 7, "ENTIDADE_CONTRATO")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
