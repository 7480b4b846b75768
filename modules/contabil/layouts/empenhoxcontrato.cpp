// "EmpenhoXContrato": the contract or price-registration record behind each commitment.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"
#include "shell/util_texto.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The detailed number is the court's since 2013; older contracts are written as they are.
void EmpenhoXContrato_MSG(const Registro& r, Achados& achados) {
    // The year tested is the contract's, not the commitment's: a 2012 contract skips both checks
    // even when the commitment is recent, and a 2013 one goes through them.
    if (r.inteiro("ANO_CONTRATO") <= 2012) return;
    const std::string numero = r.aparado("CONTRATONUM");
    const QString resolver =
        QStringLiteral("MÓDULO CONTAS - CADASTRO DE CONTRATOS\r (EMPENHO Nº ") +
        r.mensagem("NEMPG") + QStringLiteral("\r  CONTRATO Nº ") + r.mensagem("CONTRATO") + ")";
    const QString contrato = QStringLiteral("Contrato");
    // A number with a slash is not empty, so a line gets at most one of the two findings.
    if (numero.find('/') != std::string::npos)
        achados.registrarComo(
            contrato, QStringLiteral("O Número Detalhado do Contrato possui caracter inválido."),
            resolver);
    if (numero.empty())
        achados.registrarComo(contrato,
                              QStringLiteral("O Número Detalhado do Contrato não pode ser vazio."),
                              resolver);
}

// The CGC comes from the company that holds the contract (F joined on C.EMPRESA), which may differ
// from the commitment's own; its punctuation is removed before the field is written.
std::string documentoContratante(const Registro& r) {
    return util::Documento_Sem_Pontuacao(r.aparado("CGC"));
}

// Commitments without a registered contract fall out at the inner join, and DISTINCT folds the
// rows of one commitment that share a contract. A null ATAREGPRECO fails the test for 'S', so it
// gives type '1' like any other value. DESFOR is joined as FO because F is already the contract's
// company here.
const bool registrado = registrarLayout({
    .nome = "EmpenhoXContrato",
    .legenda = QStringLiteral("Empenho X Contrato"),
    .consulta = std::string("SELECT DISTINCT P.NEMPG, EXTRACT(YEAR FROM P.DATAE) AS ANOEMP,"
                            " P.CONTRATO, IIF(C.ATAREGPRECO = 'S', '2', '1') AS TIPOATO,"
                            " C.CONTRATONUM, C.ANO AS ANO_CONTRATO, F.CGC") +
                kEmpenhoFichaEntidade +
                " INNER JOIN DESFOR FO ON FO.CODIF = P.CODIF"
                " INNER JOIN CONTRATOS C ON C.CODIGO = P.CONTRATO"
                " INNER JOIN TABEMPRESA F ON F.EMPRESA = C.EMPRESA WHERE" +
                kOrcamentarioOuResto + " AND P.VADEM > 0 AND" + kEmpenhoDoMes + " ORDER BY 2, 1, 3",
    .campos = {codigoEntidade(), N("nrEmpenho", 9, "NEMPG"), N("nrAnoEmpenho", 4, "ANOEMP"),
               codigoEntidade("idPessoaEmitente"), N("tpAto", 1, "TIPOATO"),
               N("tpOrigem", 1, fixo("1")), S("nrContrato", 9, "CONTRATONUM"),
               N("nrAnoContrato", 4, "ANO_CONTRATO"),
               S("nrDocumentoContratante", 15, documentoContratante)},
    .validarLinha = EmpenhoXContrato_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
