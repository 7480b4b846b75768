// "LiquidacaoQuantitativaEmpenho": the quantities settled per item, as the chronological
// updater selected and numbered them.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"
#include "modules/contabil/numeracao_liquidacao.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The court's table "TipoCategoriaXObjetoDespesa", category/object.
constexpr std::array<std::string_view, 27> kCategoriaObjeto = {
    "1/1",  "1/2",  "1/3",  "1/4",  "1/5",  "1/6",  "1/7",  "1/24", "1/26",
    "2/8",  "2/9",  "3/10", "3/11", "3/12", "3/13", "3/14", "4/15", "4/16",
    "4/17", "4/18", "4/19", "4/20", "4/21", "4/22", "4/23", "4/25", "999/99999"};
// The court's units of measure.
constexpr std::array<std::string_view, 14> kUnidades = {"1", "2", "3",  "4",  "5",  "6",  "7",
                                                        "8", "9", "10", "11", "12", "13", "999"};

// The comparison is of exact text, with no conversion to numbers: "1" is found among the units,
// "01" is not. The table's size is deduced, so one function serves both lists.
template <std::size_t N>
bool consta(const std::array<std::string_view, N>& tabela, std::string_view valor) {
    return std::find(tabela.begin(), tabela.end(), valor) != tabela.end();
}

// The three checks are independent and none returns early, so a single row can record up to three
// findings, all sharing the same text on where to correct them.
void LiquidacaoQuantitativaEmpenho_MSG(const Registro& r, Achados& achados) {
    // The settlement is named by NUMSUB, which together with the commitment's key identifies it in
    // the query's join, and not by the chronological number sent to the court. NEMPG and NUMSUB
    // must therefore stay in the query even though no field writes them.
    const QString resolver =
        QStringLiteral("MÓDULO CONTAS - CADASTRO DE ITEM DE LIQUIDAÇÃO\r (EMPENHO Nº ") +
        r.mensagem("NEMPG") + QStringLiteral(" LIQUIDAÇÃO Nº ") + r.mensagem("NUMSUB") + ")";
    const std::string categoria = r.aparado("CATEG_DESP");
    const std::string objeto = r.aparado("OBJETO_DESP");
    // A missing part also fails the next check. With an empty category and object "10" the key
    // becomes "/10", which is not in the table, so the row records both findings.
    if (categoria.empty() || objeto.empty())
        achados.registrar(QStringLiteral("Relacionamento de Categoria da Despesa do TCE e Objeto "
                                         "da Despesa TCE não informada no item da liquidação."),
                          resolver);
    // The pair is what counts, not each code alone. Category "3" with object "10" gives "3/10" and
    // passes; "1/8" is refused although both codes occur in the table, because object 8 is listed
    // only under category 2.
    if (!consta(kCategoriaObjeto, categoria + "/" + objeto))
        achados.registrar(
            QStringLiteral("Relacionamento de Categoria da Despesa do TCE e Objeto da Despesa TCE "
                           "não existe na tabela padrão TipoCategoriaXObjetoDespesa do TCE."),
            resolver);
    // The list has no empty entry, so a blank unit fails the same search as an unknown one; that
    // is why one message covers both cases.
    if (!consta(kUnidades, r.aparado("UNIDMED")))
        achados.registrar(QStringLiteral("Tipo de unidade de medida não informado ou não existe na "
                                         "tabela padrão do TCE."),
                          resolver);
}

// The settlement's number and amount are read from VIEWLIQ when the file is generated, not from
// the updater's table, so they follow the settlement as it stands now. The joins are inner: a
// quantity whose settlement or commitment is not found gives no row. NA_JANELA and MES_LIQ are
// written to no field; origemLiquidacao needs them to say where a missing settlement number comes
// from.
const bool registrado = registrarLayout({
    .nome = "LiquidacaoQuantitativaEmpenho",
    .legenda = QStringLiteral("Liquidação Quantitativa Empenho"),
    .consulta = std::string("SELECT X.SEQ, X.ANO, L.LIQSEQ_ORDCRONOL AS SEQLIQ, X.CATEG_DESP,"
                            " X.OBJETO_DESP, X.IDPESSOA_LIC, X.NUMPRO_LIC, X.ANO_LIC,"
                            " X.MODALI_LIC, X.LOTE_LIC, X.ITEM_LIC, X.TIPODOC_VENCEDOR,"
                            " X.DOC_VENCEDOR, X.UNIDMED, X.QTDE, L.VADEM AS VALOR, X.HISTO_ITEM,"
                            " X.SEQ_ENTRADA, P.NEMPG, X.NUMSUB,"
                            " EXTRACT(MONTH FROM L.DATAE) AS MES_LIQ,") +
                numeradaNaJanela("L") + " AS NA_JANELA" +
                std::string(" FROM PR_VIEWLIQ_QUANT X"
                            " INNER JOIN VIEWLIQ L ON L.PKEMP = X.PKEMP AND L.NUMSUB = X.NUMSUB"
                            " INNER JOIN DESPES P ON P.PKEMP = X.PKEMP"
                            " INNER JOIN DESDIS D ON D.FICHA = P.FICHA WHERE") +
                kTabelaDoMes + " ORDER BY X.SEQ",
    .campos = {codigoEntidade(),
               numerado(Bruto("nrSequencial", "SEQ"),
                        atualizacao("Liquidação Quantitativa de Empenho")),
               N("nrAnoSequencial", 4, "ANO"),
               numerado(N("nrLiquidacao", 9, "SEQLIQ"), origemLiquidacao("NA_JANELA", "MES_LIQ")),
               N("nrAnoLiquidacao", 4, "ANO"),
               codigoEntidade("idPessoaLiquidacao"),
               S("cdCategoriaDespesa", 3, "CATEG_DESP"),
               S("cdObjetoDespesa", 9, "OBJETO_DESP"),
               Bruto("idPessoaLicitacao", "IDPESSOA_LIC"),
               Bruto("nrProcessoLicitatorio", "NUMPRO_LIC"),
               Bruto("nrAnoProcessoLicitatorio", "ANO_LIC"),
               Bruto("tpModalidadeLicitacao", "MODALI_LIC"),
               Bruto("nrLote", "LOTE_LIC"),
               Bruto("nrItem", "ITEM_LIC"),
               Bruto("tpDocumentoVencedor", "TIPODOC_VENCEDOR"),
               Bruto("nrDocumentoVencedor", "DOC_VENCEDOR"),
               Bruto("cdUnidadeMedida", "UNIDMED"),
               Q("qtItem", 14, "QTDE"),
               V("vlItem", 16, "VALOR"),
               V("vlDesconto", 16, fixo("0")),
               S("dsHistoricoItem", 1000, "HISTO_ITEM"),
               Bruto("nrEntrada", "SEQ_ENTRADA"),
               N("nrAnoEntrada", 4, exercicio),
               Q("qtEntrada", 14, fixo("0"))},
    .validarLinha = LiquidacaoQuantitativaEmpenho_MSG,
    .identificarLinha = identificacaoLiquidacao,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
