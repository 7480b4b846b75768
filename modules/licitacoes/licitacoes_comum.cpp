/*
 * Builds the SQL fragments, fields and message texts shared by the tender layouts. The columns
 * from colunasLicitacao feed both identificacao and licitacaoDaLinha, so a query must supply them
 * under the same names. Aliases are pasted in as given, and parameters such as :ENTIDADE stay in
 * the text to be bound later.
 */
#include "modules/licitacoes/licitacoes_comum.h"

#include "engine/consulta.h"
#include "engine/modalidade.h"
#include "shell/util_texto.h"

namespace kavro::licitacoes {

using namespace engine;

// Layouts sort by position, so these five columns must keep their number and order.
std::string colunasLicitacao(std::string_view a, bool maiusculas) {
    const std::string x(a);
    return x + ".NUMPRO, " + x + ".ANO, " + x + ".PROCLIC, " + x + ".LICIT, " +
           sqlModalidade(maiusculas ? "UPPER(" + x + ".LICIT)" : x + ".LICIT") + " AS MODALI";
}

std::string sqlQuantidade(std::string_view coluna) {
    const std::string c(coluna);
    return "CASE WHEN COALESCE(" + c + ", 0) = 0 THEN '1' ELSE CAST(" + c + " AS VARCHAR(24)) END";
}

std::string editalNoMes(std::string_view a) {
    return "(" + std::string(a) + ".DATAE BETWEEN :INICIO_MES AND :FIM_MES)";
}

// The outer parentheses keep the OR from escaping the caller's AND. A resend takes the marked
// tenders alone.
std::string licitacoesDoMes(const ContextoRemessa& contexto, std::string_view a) {
    const std::string marcadas = std::string(a) + ".NUMLIC IN " + kLicitacoesDoMes;
    if (contexto.reenvio()) return "(" + marcadas + ")";
    return "(" + std::string(a) + ".DATAE BETWEEN :INICIO_MES AND :FIM_MES OR " + marcadas + ")";
}

std::string daEntidade(std::string_view a) {
    return "EXISTS (SELECT 1 FROM TABEMPRESA TE WHERE TE.EMPRESA = " + std::string(a) +
           ".EMPRESA AND TE.CODAUDESP = :ENTIDADE)";
}

// Without sessions MAX is null and no row passes.
std::string ultimaSessao(std::string_view p, std::string_view a) {
    return std::string(p) + ".SESSAO IN (SELECT MAX(SE.SESSAO) FROM CADLIC_SESSAO SE" +
           " WHERE SE.NUMLIC = " + std::string(a) + ".NUMLIC)";
}

std::vector<Campo> identificacao() {
    return {codigoEntidade(), S("nrProcesso", 9, "NUMPRO"), N("nrAnoProcesso", 4, "ANO"),
            S("tpModalidade", 2, "MODALI")};
}

FonteCampo tipoDocumento(std::string coluna) {
    return [coluna](const Registro& r) -> std::string {
        // The suite writes the kind with or without its leading zero.
        std::string tipo = r.aparado(coluna);
        // "02" becomes "2"; for "00" or empty text the search finds nothing, and the minimum
        // limits the erase to the text's size.
        tipo.erase(0, std::min(tipo.find_first_not_of('0'), tipo.size()));
        if (tipo == "1") return "3";
        if (tipo == "2") return "2";
        return {};
    };
}

FonteCampo documento(std::string coluna) {
    return [coluna](const Registro& r) { return util::Documento_Sem_Pontuacao(r.texto(coluna)); };
}

QString licitacaoDaLinha(const Registro& r) {
    return QStringLiteral("(LICITAÇÃO Nº ") + r.mensagem("PROCLIC") +
           QStringLiteral(" MODALIDADE ") + r.mensagem("LICIT") + QStringLiteral(")");
}

QString localCadastroLicitacao(const Registro& r) {
    return QStringLiteral("MÓDULO COMPRAS - CADASTRO DE LICITAÇÃO \r ") + licitacaoDaLinha(r);
}

} // namespace kavro::licitacoes
