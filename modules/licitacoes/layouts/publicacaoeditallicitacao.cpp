// "PublicacaoEditalLicitacao": where the notices of the month's tenders were published, other
// than the entity's own notice board.

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"
#include "shell/util_texto.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The hint stands between the place to correct and the tender, each part divided by a carriage
// return.
QString localPublicacao(const Registro& r, const QString& dica) {
    return QStringLiteral("MÓDULO COMPRAS - CADASTRO DE PUBLICAÇÃO DA LICITAÇÃO. \r") + dica +
           QStringLiteral("\r") + licitacaoDaLinha(r);
}

// The checks are independent: one publication can give three findings.
void PublicacaoEditalLicitacao_MSG(const Registro& r, Achados& achados) {
    // CODIF comes from the publication and CODTIP from the supplier it points to, so a code
    // without a supplier is caught by the second test.
    if (r.nulo("CODIF") || r.aparado("CODTIP").empty())
        achados.registrar(
            QStringLiteral("Fornecedor ou Tipo de Documento não foi informado."),
            localPublicacao(r, QStringLiteral("Informe o veículo de publicação e o tipo de "
                                              "documento no seu cadastro de fornecedor.")));
    // Tests the number as documento() would write it, not the raw column.
    if (util::Documento_Sem_Pontuacao(r.texto("INSMF")).empty())
        achados.registrar(QStringLiteral("CPF/CNPJ não informado."),
                          localPublicacao(r, QStringLiteral("Informe o CPF/CNPJ do veículo de "
                                                            "publicação.")));
    if (r.nulo("DTPUB"))
        achados.registrar(QStringLiteral("A data de publicação do edital não pode ser vazia."),
                          localPublicacao(r, QStringLiteral("Informe a data da publicação.")));
}

// The left joins keep publications without a supplier or official body, so that the validation can
// report the missing data.
const bool registrado = registrarLayout({
    .nome = "PublicacaoEditalLicitacao",
    .legenda = QStringLiteral("Publicação Edital Licitação"),
    .consulta = Consulta([](const ContextoRemessa& contexto) {
        // The tests on E belong in the ON clause: in the WHERE they would drop publications
        // without a current official body. The entity code loses its leading zeros before the
        // comparison, so '0012' meets IDPESSOA 12. TIPOORGAO 4 gives 'N'; another value, or no
        // body found, gives 'S'. The first six letters of TIPOPUBL, in capitals, divide the
        // notices between this layout and PublicacaoEditalLicitacaoMural, so both tests must
        // change together.
        return "SELECT DISTINCT " + colunasLicitacao() +
               ", B.NUMLIC, B.CODIF, C.CODTIP, C.INSMF, B.DTPUB,"
               " CASE WHEN E.TIPOORGAO = 4 THEN 'N' ELSE 'S' END AS TIPO_ORGAOOFICIAL,"
               " E.CODIGO AS CODOPER"
               " FROM PUBLICLIC B INNER JOIN CADLIC A ON A.NUMLIC = B.NUMLIC"
               " LEFT JOIN DESFOR C ON C.CODIF = B.CODIF"
               // The vehicle as the entity's own official body: another entity's registration
               // of the same vehicle is not this one's.
               " LEFT JOIN PR_ORGAOOFICIAL E ON E.CODIF = C.CODIF AND E.DTBAIXA IS NULL"
               "  AND CAST(E.IDPESSOA AS VARCHAR(12)) = TRIM(LEADING '0' FROM :ENTIDADE) WHERE " +
               daEntidade() + " AND SUBSTRING(UPPER(B.TIPOPUBL) FROM 1 FOR 6) <> 'QUADRO' AND " +
               licitacoesDoMes(contexto) + " ORDER BY 2, 1, 5, 10";
    }),
    .campos = {identificacao(), S("tpOrgaoOficial", 2, "TIPO_ORGAOOFICIAL"),
               S("cdOrgaoOficial", 7, "CODOPER"), S("tpDocumento", 2, tipoDocumento()),
               S("nrDocumento", 15, documento()), DTRACO("dtPublicacao", 10, "DTPUB")},
    .validarLinha = PublicacaoEditalLicitacao_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
