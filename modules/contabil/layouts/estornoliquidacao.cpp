// "EstornoLiquidacao": the month's settlement reversals, each with the settlement it reverses.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"

namespace kavro::contabil {
namespace {

using namespace engine;

// A reversed settlement that the updater has not numbered yet is written with origin 0 and
// reported, so that the clerk renumbers before sending.
void EstornoLiquidacao_MSG(const Registro& r, Achados& achados) {
    if (r.inteiro("SEQ_ORIG") != 0) return;
    achados.registrar(
        QStringLiteral("Atualização de código sequencial para o arquivo de estorno não foi "
                       "realizado ou \rcódigo sequencial do TCE da Liquidação de RAP de Origem "
                       "não informado."),
        QStringLiteral("Execute o procedimento de atualização de sequência de códigos ou informe "
                       "a Sequencia para a Liquidação de RAP.\r (EMPENHO Nº ") +
            r.mensagem("NEMPG") + QStringLiteral(" LIQUIDAÇÃO: ") + r.mensagem("NUMSUB") +
            QStringLiteral(" )"));
}

const bool registrado = registrarLayout({
    .nome = "EstornoLiquidacao",
    .legenda = QStringLiteral("Estorno Liquidação"),
    .consulta = std::string("SELECT L.LIQSEQ_ORDCRONOL AS SEQ, EXTRACT(YEAR FROM L.DATAE) AS ANO,"
                            " COALESCE(R.LIQSEQ_ORDCRONOL, 0) AS SEQ_ORIG,"
                            " EXTRACT(YEAR FROM R.DATAE) AS ANO_ORIG, L.DATAE,"
                            " -L.VADEM AS VALIQ, P.NEMPG, L.NUMSUB") +
                kLiquidacaoEmpenho +
                " INNER JOIN VIEWLIQ R ON R.PKEMP = L.PKEMP AND R.NUMSUB = L.NUMSUBA WHERE" +
                kLiquidacaoDoMes + " AND L.VADEM < 0 ORDER BY 1, L.PKEMP, L.NUMSUB",
    .campos = {codigoEntidade(), N("nrEstorno", 9, "SEQ"), N("nrAnoEstorno", 4, "ANO"),
               N("nrLiquidacao", 9, "SEQ_ORIG"), N("nrAnoLiquidacao", 4, "ANO_ORIG"),
               codigoEntidade("idPessoaLiquidacao"), DTRACO("dtEstorno", 10, "DATAE"),
               V("vlEstorno", 16, "VALIQ")},
    .validarLinha = EstornoLiquidacao_MSG,
});

} // namespace
} // namespace kavro::contabil
