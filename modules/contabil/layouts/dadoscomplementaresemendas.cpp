// "DadosComplementaresEmendas": the parliamentary amendments of the month and the commitment
// that uses each.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The commitment of an amendment is its first commitment row among the run entity's: an
// amendment that no commitment of the entity uses belongs to another entity's file.
const bool registrado = registrarLayout({
    .nome = "DadosComplementaresEmendas",
    .legenda = QStringLiteral("Dados Complementares Emendas"),
    .consulta = "SELECT M.NUMERO_EMENDA, M.ANO,"
                " CASE M.ESFERA_ORIGEM WHEN 'FEDERAL' THEN '4' WHEN 'MUNICIPAL' THEN '2'"
                "  WHEN 'ESTADUAL' THEN '1' END AS ESFERA,"
                " IIF(M.ESFERA_ORIGEM = 'MUNICIPAL', '2', '1') AS TIPOEMENDA,"
                " P.NEMPG, EXTRACT(YEAR FROM P.DATAE) AS ANOEMP, E.CODAUDESP AS IDPESSOA_ORIG"
                " FROM EP_EMENDA M"
                " INNER JOIN DESPES P ON P.PKEMP = (SELECT FIRST 1 X.PKEMP FROM DESPES X"
                "  INNER JOIN DESDIS XD ON XD.PK_DESDIS = X.FK_DESDIS"
                "  INNER JOIN TABEMPRESA XE ON XE.EMPRESA = XD.EMPRESA"
                "  WHERE X.FK_EP_EMENDA = M.PK_EP_EMENDA AND XE.CODAUDESP = :ENTIDADE"
                "  ORDER BY X.PKEMP)"
                " INNER JOIN DESDIS D ON D.PK_DESDIS = P.FK_DESDIS"
                " INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                " WHERE M.DATA BETWEEN :INICIO_MES AND :FIM_MES"
                " ORDER BY M.DATA, M.PK_EP_EMENDA",
    .campos = {codigoEntidade(), N("tpEsferaGoverno", 1, "ESFERA"), N("tpEmenda", 2, "TIPOEMENDA"),
               N("tpOperacaoEmenda", 3, "TIPOEMENDA"), N("nrEmenda", 20, "NUMERO_EMENDA"),
               N("nrAnoEmenda", 4, "ANO"), Bruto("dsObjeto", fixo(" ")),
               Bruto("dsFinalidade", fixo(" ")), N("nrEmpenho", 9, "NEMPG"),
               N("nrAnoEmpenho", 4, "ANOEMP"), N("idPessoaEmitente", 7, "IDPESSOA_ORIG"),
               Bruto("dsObservacao", fixo(" "))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
