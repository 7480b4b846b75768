// "EstornoDocumentoFiscalLiquidacao": the documents of the month's settlement reversals, as
// the chronological updater selected and numbered them.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"
#include "modules/contabil/documentofiscal_validacao.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The entity is written as the run's court code (the table keeps it as a number, which
// would lose its leading zeros); the rows are the entity's by the query.
const bool registrado = registrarLayout({
    .nome = "EstornoDocumentoFiscalLiquidacao",
    .legenda = QStringLiteral("Estorno Documento Fiscal Liquidação"),
    .consulta = std::string("SELECT X.CODIGO, X.ANO, X.LIQSEQ, X.ANOLIQSEQ, X.TIPODOC,"
                            " X.NRDOCUMENTO AS NUMDOC, X.TIPOSERIE, X.DESCR_TIPOSERIE AS SERIE,"
                            " X.VLESTORNO, X.NUMSUB, P.NEMPG,"
                            " IIF(P.FOLHA_CTRL_ID IS NULL, 'N', 'S') AS EMPENHO_FOLHA,"
                            " CASE X.TABELA WHEN 'NOTA' THEN 'NOTAS DA LIQUIDAÇÃO'"
                            "  WHEN 'VIEWLIQ_DOCFISCAL' THEN 'DOCUMENTOS FISCAIS DA LIQUIDAÇÃO'"
                            "  ELSE 'LIQUIDAÇÕES' END AS TABELA"
                            " FROM PR_ESTORNODOCUMENTOFISCALLIQUID X"
                            " INNER JOIN DESPES P ON P.PKEMP = X.PKEMP WHERE") +
                kTabelaDoMes + " ORDER BY X.CODIGO",
    .campos = {codigoEntidade(),
               numerado(N("nrEstorno", 9, "CODIGO"),
                        atualizacao("Documento Fiscal de Liquidação (Estorno)")),
               N("nrAnoEstorno", 4, "ANO"),
               numerado(N("nrLiquidacao", 9, "LIQSEQ"),
                        atualizacao("Documento Fiscal de Liquidação (Estorno)")),
               N("nrAnoLiquidacao", 4, "ANOLIQSEQ"), codigoEntidade("idPessoaLiquidacao"),
               S("tpDocumento", 2, "TIPODOC"), S("nrDocumento", 50, "NUMDOC"),
               S("tpSerie", 2, "TIPOSERIE"), S("nrSerie", 50, "SERIE"),
               V("vlEstorno", 16, "VLESTORNO")},
    .validarLinha = DocumentoFiscalLiquidacao_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
