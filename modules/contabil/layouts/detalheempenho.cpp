// "DetalheEmpenho": the detail of each commitment of the month: creditor, source,
// classification, functional programme, authoriser, history and kind.

#include "engine/layout.h"
#include "modules/cadastros/campos_cadastros.h"
#include "modules/contabil/consultas_empenho.h"
#include "modules/contabil/detalheempenho_validacao.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// A source whose standard filter names the pandemic makes the commitment a COVID one; the
// distinct list keeps two such rows of one source from doubling the sums.
const bool registrado = registrarLayout({
    .nome = "DetalheEmpenho",
    .legenda = QStringLiteral("Detalhe Empenho"),
    .consulta =
        std::string(
            "SELECT D.FICHA, P.NEMPG, P.DATAE, EXTRACT(YEAR FROM P.DATAE) AS ANOEMP, F.CODTIP,"
            " F.INSMF, P.CODIF, P.VINCODIGO AS FONTE, D.COMPFR_STN, P.CATEGORIA, P.GRUPO,"
            " P.MODALIDADE, P.ELEMENTO, P.DESDOBRO, P.SUBDESDOBRO AS DETALHE, D.PODER,"
            " D.ORGAO, D.UNIDADE, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV,"
            " SUBSTRING(P.PRODU FROM 1 FOR 255) AS HISTORICO,"
            " CASE WHEN V.VINCODIGO IS NOT NULL AND P.TPEM = 'OR' THEN 4"
            "  WHEN V.VINCODIGO IS NOT NULL AND P.TPEM = 'GL' THEN 5"
            "  WHEN V.VINCODIGO IS NOT NULL AND P.TPEM = 'ES' THEN 6"
            "  WHEN P.TPEM = 'GL' THEN 2 WHEN P.TPEM = 'ES' THEN 3 ELSE 1 END AS TIPOEMPENHO,"
            " CASE WHEN P.ELEMENTO IN ('71', '91') THEN 'S' ELSE 'N' END AS AFETOU_PAT,"
            " EXTRACT(MONTH FROM P.DATAE) AS MESCOMPETENCIA,"
            " SUM(P.VADEM) AS VADEM, SUM(P.VADEM) + SUM(P.SATUA) AS SALDO_EMPENHADO_ANT") +
        kEmpenhoFichaEntidade +
        " INNER JOIN DESFOR F ON F.CODIF = P.CODIF"
        " LEFT JOIN (SELECT DISTINCT VINGRUPO, VINCODIGO FROM VINCODIGO"
        "  WHERE FILTROPADRAO LIKE '%COVID19%') V"
        "  ON V.VINGRUPO = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO WHERE" +
        kOrcamentario + " AND P.VADEM > 0 AND" + kEmpenhoDoMes +
        " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,"
        " 22, 23, 24, 25, 26 ORDER BY 3, 2",
    .campos =
        {
            codigoEntidade(),
            N("nrEmpenho", 9, "NEMPG"),
            N("nrAnoEmpenho", 4, "ANOEMP"),
            codigoEntidade("idPessoaEmitente"),
            DTRACO("dtEmpenho", 10, "DATAE"),
            S("tpDocumentoCredor", 2, cadastros::tipoDocumentoFornecedor),
            S("nrDocumentoCredor", 15, cadastros::documentoFornecedor),
            S("cdFonte", 5, "FONTE"),
            Bruto("tpFonte", fixo("1")),
            N("cdComplementoFonte", 4, "COMPFR_STN"),
            N("cdCategoriaEconomica", 1, "CATEGORIA"),
            N("cdGrupoNatureza", 1, "GRUPO"),
            N("cdModalidade", 2, "MODALIDADE"),
            N("cdElemento", 2, "ELEMENTO"),
            N("cdSubElemento", 2, "DESDOBRO"),
            N("cdDetalhamento", 2, "DETALHE"),
            N("nrAnoAplicacao", 4, exercicio),
            N("cdOrgao", 2, "ORGAO"),
            N("nrAnoAplicacaoUnidade", 4, exercicio),
            N("cdUnidade", 3, "UNIDADE"),
            N("cdFuncao", 2, "FUNCAO"),
            N("cdSubFuncao", 3, "SUBFUNCAO"),
            N("cdPrograma", 4, "PROGRAMA"),
            N("cdProjetoAtividade", 4, "PROJATIV"),
            Bruto("tpDocumentoAutorizador", fixo("2")),
            S("nrDocumentoAutorizador", 15, autorizadorDaFicha),
            S("dsHistorico", 1000, "HISTORICO"),
            S("tpEmpenho", 1, "TIPOEMPENHO"),
            Bruto("stAdiantamento", fixo("N")),
            S("stAfetaPatrimonio", 1, "AFETOU_PAT"),
            V("vlSaldoEmpenhadoAnterior", 16, "SALDO_EMPENHADO_ANT"),
            Bruto("stDespesaPessoal", fixo("N")),
            Bruto("stEmergencia", fixo("N")),
            N("nrMesCompetencia", 1, "MESCOMPETENCIA"),
            N("nrAnoCompetencia", 1, "ANOEMP"),
        },
    .validarLinha = DetalheEmpenho_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
