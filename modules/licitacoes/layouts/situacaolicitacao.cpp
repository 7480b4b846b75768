// "SituacaoLicitacao": the status of each tender of the month; in the opening remittance, the
// open tenders of earlier exercises marked for it.

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"
#include "shell/util_texto.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Used for findings about the opinion, which is corrected in another register than the tender
// itself.
QString localParecer(const Registro& r) {
    return QStringLiteral("MÓDULO COMPRAS - CADASTRO DE PARECER DE LICITAÇÃO \r ") +
           licitacaoDaLinha(r);
}

// Each check stands alone, so one tender can give several findings.
void SituacaoLicitacao_MSG(const Registro& r, Achados& achados) {
    if (r.nulo("DTREAL"))
        achados.registrar(QStringLiteral("Data da realização não foi informado."),
                          localCadastroLicitacao(r));
    if (r.aparado("TIPODOC_PARECER").empty())
        achados.registrar(QStringLiteral("Responsável não informado ou o campo Tipo de Documento "
                                         "do Responsável (Parecer da Licitação) não foi "
                                         "informado."),
                          localParecer(r));
    // DOC_PARECER is null when the tender has no opinion, so this finding covers both a missing
    // opinion and one without a document.
    if (util::Documento_Sem_Pontuacao(r.texto("DOC_PARECER")).empty())
        achados.registrar(QStringLiteral("Campo Documento do Responsável (Parecer da Licitação) "
                                         "não foi informado."),
                          localParecer(r));
    // This is the code translated by the query, not the suite's COMP: COMP '7' arrives as '3' and
    // needs a reason, while COMP '3' arrives as '6' and does not.
    const std::string situacao = r.aparado("SITUACAO");
    if ((situacao == "2" || situacao == "3" || situacao == "4" || situacao == "5") &&
        r.aparado("MOTIVO").empty())
        achados.registrar(QStringLiteral("Situação da Licitação é 2,3,4 ou 5, portanto, o motivo "
                                         "não pode ser vazio."),
                          localCadastroLicitacao(r));
}

// The opening remittance ignores the month: for exercise 2024 it takes a 2023 tender with COMP '2'
// and ENVIOTCE '00'. COMP '0' to '3' can only become situation 1 or 6, so no reason is demanded
// there.
const bool registrado = registrarLayout({
    .nome = "SituacaoLicitacao",
    .legenda = QStringLiteral("Situação Licitação"),
    .consulta = Consulta([](const ContextoRemessa& contexto) {
        // The status code is text in the suite: compared as text, never as a number.
        const std::string selecao =
            contexto.abertura() ? "A.ENVIOTCE = '00' AND TRIM(A.COMP) IN ('0', '1', '2', '3')"
                                  " AND EXTRACT(YEAR FROM A.DATAE) < :EXERCICIO"
                                : licitacoesDoMes(contexto);
        // No DISTINCT is needed: CADLIC is the only table in the FROM, and the opinion comes from
        // a subselect limited to one row, the first by session and then by code. Joining
        // PARECERLIC instead would repeat the tender for each opinion.
        return "SELECT " + colunasLicitacao() +
               ", A.NUMLIC, A.DATAE, A.DTREAL, A.MOTIVO, '2' AS TIPODOC_PARECER,"
               " (SELECT FIRST 1 P.PARECERRESPDOC FROM PARECERLIC P WHERE P.NUMLIC = A.NUMLIC"
               "   ORDER BY P.NUMLIC, P.SESSAO, P.CODPARECER) AS DOC_PARECER,"
               " CASE TRIM(A.COMP) WHEN '4' THEN '2' WHEN '7' THEN '3' WHEN '5' THEN '4'"
               "  WHEN '6' THEN '5' WHEN '3' THEN '6' ELSE '1' END AS SITUACAO"
               " FROM CADLIC A WHERE " +
               daEntidade() + " AND " + selecao + " ORDER BY A.ANO, A.NUMPRO, A.NUMLIC";
    }),
    .campos = {identificacao(), N("idSituacao", 1, "SITUACAO"),
               S("tpDocumentoParecer", 2, "TIPODOC_PARECER"),
               S("nrDocumentoParecer", 15, documento("DOC_PARECER")),
               DTRACO("dtRealizacao", 10, "DTREAL"), S("dsMotivo", 250, "MOTIVO")},
    .validarLinha = SituacaoLicitacao_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
