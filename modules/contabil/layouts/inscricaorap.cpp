// "InscricaoRAP": the payables carried over into the exercise, sent with its opening.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The suite computes the payables as they stood on 1 January of the working year.
const bool registrado = registrarLayout({
    .nome = "InscricaoRAP",
    .legenda = QStringLiteral("Inscrição RAP"),
    .quando = [](Execucao& e) { return e.contexto().abertura(); },
    .consulta = std::string("SELECT P.NEMPG, P.ANO_RESTO, SUM(A.PROCESSADO) AS PROC,"
                            " SUM(A.NPROCESSADO) AS NPROC"
                            " FROM CALCULA_APAGAR('01.01.' || CAST(:EXERCICIO AS VARCHAR(4))) A"
                            " INNER JOIN DESPES P ON P.PKEMP = A.PKEMP"
                            " INNER JOIN DESDIS D ON D.FICHA = P.FICHA"
                            " INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                            " WHERE E.CODAUDESP = :ENTIDADE AND") +
                kRestoAPagar + " GROUP BY 1, 2 ORDER BY 1, 2",
    .campos = {codigoEntidade(), N("nrEmpenho", 9, "NEMPG"), N("nrAnoEmpenho", 4, "ANO_RESTO"),
               codigoEntidade("idPessoaEmitente"), N("nrAnoInscricao", 4, exercicio),
               V("vlProcessado", 16, "PROC"), V("vlNaoProcessado", 16, "NPROC")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
