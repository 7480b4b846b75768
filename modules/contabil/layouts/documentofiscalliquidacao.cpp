// "DocumentoFiscalLiquidacao": the documents behind the month's settlements: invoices, other
// fiscal documents, and the settlement itself when it has neither.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"
#include "modules/contabil/documentofiscal_validacao.h"
#include "modules/contabil/numeracao_liquidacao.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Columns every source gives, after its label, document type, number, series type, series,
// date and value.
constexpr const char* kLiquidacao =
    " L.LIQSEQ_ORDCRONOL AS SEQ, EXTRACT(YEAR FROM L.DATAE) AS ANO_LIQ,"
    " IIF(P.FOLHA_CTRL_ID IS NULL, 'N', 'S') AS EMPENHO_FOLHA, P.NEMPG, L.NUMSUB,";
// Last in every source, so that the positions of the ordering stay.
const std::string kJanela = std::string(",") + numeradaNaJanela("L") + " AS NA_JANELA";

// Type 1 of the other documents is the invoice, reported from its own table.
constexpr const char* kOutroDocumento = " K.TIPODOC NOT IN ('1', '01')";

// A settlement without documents: the first rule that holds gives the document type (an
// advance, daily allowances, personnel, then the words of its description).
const std::string kSql =
    std::string("SELECT 'NOTAS DA LIQUIDAÇÃO' AS TABELA,") + kLiquidacao +
    " CAST('01' AS VARCHAR(2)) AS TIPODOCUMENTO,"
    " CAST(SUBSTRING(N.NOTA FROM 1 FOR 20) AS VARCHAR(20)) AS NUMDOC, N.TIPOSERIE,"
    " COALESCE(NULLIF(TRIM(N.SERIE), ''), 'NINF') AS SERIE, N.DTLAN, N.VALOR AS VALORNOTA" +
    kJanela + kLiquidacaoEmpenho +
    " INNER JOIN NOTA N ON N.PKEMP = L.PKEMP AND N.NUMSUB = L.NUMSUB WHERE" + kLiquidacaoDoMes +
    " AND N.VALOR > 0"
    " UNION SELECT 'DOCUMENTOS FISCAIS DA LIQUIDAÇÃO'," +
    kLiquidacao +
    " K.TIPODOC, SUBSTRING(K.NUMDOC FROM 1 FOR 15), K.TIPOSERIE,"
    " COALESCE(NULLIF(TRIM(K.SERIE), ''), 'NINF'), K.DATADOC, K.VALORDOC" +
    kJanela + kLiquidacaoEmpenho +
    " INNER JOIN VIEWLIQ_DOCFISCAL K ON K.PKEMP = L.PKEMP AND K.NUMSUB = L.NUMSUB WHERE" +
    kLiquidacaoDoMes + " AND K.VALORDOC > 0 AND" + kOutroDocumento +
    " UNION SELECT 'LIQUIDAÇÕES'," + kLiquidacao +
    " CASE WHEN P.TPEM = 'AD' THEN '16' WHEN P.ELEMENTO = '14' THEN '23'"
    "  WHEN P.CATEC STARTING WITH '3.1' THEN '09'"
    "  WHEN UPPER(L.DOC) CONTAINING 'RECIBO' THEN '25'"
    "  WHEN UPPER(L.DOC) CONTAINING 'DIÁRIA' THEN '23'"
    "  WHEN UPPER(L.DOC) CONTAINING 'CONTRATO' THEN '14'"
    "  WHEN UPPER(L.DOC) CONTAINING 'FOLHA DE PAGAM' THEN '9'"
    "  WHEN UPPER(L.DOC) CONTAINING 'BILHETE PASS' THEN '8' ELSE '25' END,"
    " CAST(P.NEMPG AS VARCHAR(20)), '99', 'NINF', L.DATAE, L.VADEM" +
    kJanela + kLiquidacaoEmpenho + " WHERE" + kLiquidacaoDoMes +
    " AND L.VADEM > 0"
    " AND NOT EXISTS (SELECT 1 FROM NOTA N WHERE N.PKEMP = L.PKEMP AND N.NUMSUB = L.NUMSUB)"
    " AND NOT EXISTS (SELECT 1 FROM VIEWLIQ_DOCFISCAL K WHERE K.PKEMP = L.PKEMP"
    "  AND K.NUMSUB = L.NUMSUB AND" +
    kOutroDocumento + ") ORDER BY 2, 3, 5, 6, 1, 8, 12";

const bool registrado = registrarLayout({
    .nome = "DocumentoFiscalLiquidacao",
    .legenda = QStringLiteral("Documento Fiscal Liquidação"),
    .consulta = kSql,
    .campos = {codigoEntidade(),
               numerado(N("nrLiquidacao", 9, "SEQ"), origemLiquidacao("NA_JANELA")),
               N("nrAnoLiquidacao", 4, "ANO_LIQ"), codigoEntidade("idPessoaLiquidacao"),
               S("tpDocumento", 2, "TIPODOCUMENTO"), S("nrDocumento", 50, "NUMDOC"),
               S("tpSerie", 2, "TIPOSERIE"), S("nrSerie", 50, "SERIE"),
               DTRACO("dtEmissao", 10, "DTLAN"), V("vlDocumento", 16, "VALORNOTA")},
    .validarLinha = DocumentoFiscalLiquidacao_MSG,
    .identificarLinha = identificacaoLiquidacao,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
