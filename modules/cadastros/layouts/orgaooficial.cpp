// "OrgaoOficial": the entity's active official bodies, written in every run, with the
// publisher's document, the tender that contracted it and the law that instituted it.

#include "engine/layout.h"
#include "modules/cadastros/campos_cadastros.h"

namespace kavro::cadastros {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The body's own law in the act registry: the act the refresh made of this body and its law
// number, preferably the one of the run's exercise. An unofficial vehicle (type 4) has no law.
std::string atoDoOrgao(const Registro& r) {
    if (!r.nulo("TIPOORGAO") && r.inteiro("TIPOORGAO") == 4) return {};
    const std::string lei = r.aparado("LEI");
    if (lei.empty()) return {};
    const RegistroLeiAto& registro = registroLeiAto(r.execucao());
    const std::string codigo = std::to_string(r.inteiro("CODIGO"));
    auto ato =
        registro.localizar("KOLV_CODIGO;TB;KOLV_LEIATO;EXCLUIDO_SIMAM;ANOINICIAL",
                           {codigo, "PR_ORGAOOFICIAL", lei, "N", r.contexto().exercicioTexto()});
    if (!ato)
        ato = registro.localizar("KOLV_CODIGO;TB;KOLV_LEIATO;EXCLUIDO_SIMAM",
                                 {codigo, "PR_ORGAOOFICIAL", lei, "N"});
    return ato ? std::to_string(*ato) : std::string();
}

const bool registrado = registrarLayout({
    .nome = "OrgaoOficial",
    .legenda = QStringLiteral("Órgão Oficial de Publicações."),
    // The tender's modality from its text, first match wins.
    .consulta = "SELECT A.CODIGO, A.TIPOORGAO, A.LEI, CAST(A.DTINI AS DATE) AS DTINI, A.OBS,"
                " CASE WHEN A.NUMLIC IS NULL THEN 'N' ELSE 'S' END AS TEMLICIT,"
                " F.CODTIP, F.INSMF, E.CODAUDESP AS ENTIDADE_LICITACAO, L.NUMPRO, L.ANO,"
                " CASE WHEN L.LICIT LIKE '%CONVITE%' THEN '1'"
                "  WHEN L.LICIT LIKE '%TOMADA%' THEN '2'"
                "  WHEN L.LICIT LIKE '%CONCORR%' THEN '3'"
                "  WHEN L.LICIT LIKE '%CONCURSO%' THEN '4'"
                "  WHEN L.LICIT LIKE '%LEILÃO%' THEN '5'"
                "  WHEN L.LICIT LIKE '%PREGÃO%' THEN '6'"
                "  WHEN L.LICIT LIKE '%DISPEN%' THEN '7'"
                "  WHEN L.LICIT LIKE '%INEXIGIB%' THEN '8' END AS MODALIDADE"
                " FROM PR_ORGAOOFICIAL A"
                " LEFT JOIN CADLIC L ON L.NUMLIC = A.NUMLIC"
                " LEFT JOIN DESFOR F ON F.CODIF = A.CODIF"
                " LEFT JOIN TABEMPRESA E ON E.EMPRESA = L.EMPRESA"
                " WHERE A.IDPESSOA = :ENTIDADE AND A.DTBAIXA IS NULL ORDER BY A.CODIGO",
    .campos =
        {
            codigoEntidade(),
            N("cdOrgaoOficial", 7, "CODIGO"),
            S("tpDocumento", 2, tipoDocumentoFornecedor),
            S("nrDocumento", 15, documentoFornecedor),
            DTRACO("dtInicio", 10, "DTINI"),
            S("stLicitacao", 1, "TEMLICIT"),
            S("idPessoaLicitacao", 7, "ENTIDADE_LICITACAO"),
            S("nrLicitacao", 9, "NUMPRO"),
            S("nrAnoLicitacao", 4, "ANO"),
            S("cdModalidade", 2, "MODALIDADE"),
            S("tpOrgaoOficial", 2, "TIPOORGAO"),
            S("nrLeiAto", 7, atoDoOrgao),
            S("dsObservacao", 250, "OBS"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::cadastros
