/*
 * Supplies the parts the contract layouts are built from: the SQL for the month's additives,
 * groups of output fields, conversions of the additive's kind, and the check for the contractor's
 * document. A layout selects from aditivosDoMes() and its field groups then read the row by column
 * name, so the query must return the columns those groups use. The kind functions work on the code
 * that the SQL cuts out of TIPOHIST.
 */
#include "modules/contratos/contratos_comum.h"

#include "modules/cadastros/campos_cadastros.h"
#include "shell/util_texto.h"

namespace kavro::contratos {

using namespace engine;

std::string antesDaBarra(std::string_view texto) {
    return std::string(texto.substr(0, texto.find('/')));
}

// Column order matters: the AditivoContrato layout sorts by position, counting CODIGO as column 12
// and its own PARTE as column 20, so a column added or moved here changes that sort. The LEFT JOIN
// keeps an additive whose contractor is not found, so AditivoContrato_MSG still gets the row.
std::string aditivosDoMes() {
    // The kind code is the number at the start of TIPOHIST's first two characters ("5 - ...",
    // "11 ...", "1-..."); an additive without a kind keeps an empty code rather than NULL, so
    // that no file's condition on the code drops it unseen.
    return "(SELECT D.CONTRATO, D.TERMO, D.DTLAN, EXTRACT(YEAR FROM D.DTLAN) AS ANO_ADITIVO,"
           " D.TIPOHIST, COALESCE(CASE WHEN SUBSTRING(D.TIPOHIST FROM 2 FOR 1) BETWEEN '0' AND '9'"
           " THEN SUBSTRING(D.TIPOHIST FROM 1 FOR 2) ELSE TRIM(SUBSTRING(D.TIPOHIST FROM 1 FOR 1))"
           " END, '') AS CODIGO_ADITIVO,"
           " D.VALOR, D.DATAENCERRAMENTO, D.DESCRICAO, D.TCE_CODORGAOOFICIAL AS ORGAO_ADITIVO,"
           " D.DTPUBLICACAO, " +
           std::string(kColunasContrato) +
           ", A.VALCON, F.CODTIP, F.INSMF"
           " FROM CONTRATOSADITAMENTO D INNER JOIN CONTRATOS A ON A.CODIGO = D.CONTRATO"
           " INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA AND E.CODAUDESP = :ENTIDADE"
           " LEFT JOIN DESFOR F ON F.CODIF = A.CODIF"
           // "+ 0": the additives are read contract by contract through their key; the
           // month's date index combined with it would be rebuilt for every contract.
           " WHERE D.DTLAN + 0 BETWEEN :INICIO_MES AND :FIM_MES)";
}

// Pass false when identificacaoAditivo() already opens the line, because that group writes the
// entity code itself.
std::vector<Campo> identificacaoContrato(bool comEntidade) {
    std::vector<Campo> campos;
    if (comEntidade) campos.push_back(codigoEntidade());
    campos.push_back(N("tpAto", 1, "TIPOATO"));
    campos.push_back(N("tpOrigem", 1, fixo("1")));
    campos.push_back(S("nrContrato", 9, "CONTRATONUM"));
    campos.push_back(N("nrAnoContrato", 4, "ANO"));
    campos.push_back(S("nrDocumentoContratante", 15, [](const Registro& r) {
        return util::Documento_Sem_Pontuacao(r.aparado("CGC"));
    }));
    return campos;
}

std::vector<Campo> identificacaoAditivo() {
    return {codigoEntidade(),
            S("nrAditivo", 9, [](const Registro& r) { return antesDaBarra(r.aparado("TERMO")); }),
            N("nrAnoAditivo", 4, "ANO_ADITIVO")};
}

std::vector<Campo> contratado() {
    return {S("tpParte", 2, fixo("1")), S("tpDocumento", 2, cadastros::tipoDocumentoFornecedor),
            S("nrDocumento", 15, cadastros::documentoFornecedor)};
}

// Codes are compared as text, so "4", "01" and an empty code all give "99".
std::string tipoAditivo(std::string_view codigo) {
    if (codigo == "1" || codigo == "2" || codigo == "3" || codigo == "11") return "4";
    if (codigo == "5" || codigo == "6") return "1";
    if (codigo == "7") return "2";
    if (codigo == "8") return "3";
    if (codigo == "9" || codigo == "10") return "5";
    return "99";
}

std::string tipoDoAditivo(std::string_view codigo, const QString& historico) {
    const QString texto = historico.toUpper();
    const auto tem = [&texto](const char* utf8) { return texto.contains(QString::fromUtf8(utf8)); };
    // The text wins over the code and the first match decides: code "9" with "9 - Rescisão" gives
    // "10", while a text holding both PRORROGA and RESCIS gives "5".
    if (tem("PRORROGA") || tem("ACRÉSCIMO")) return "5";
    if (tem("DIMINUI")) return "6";
    if (tem("EQUIL")) return "1";
    if (tem("OUTROS")) return "99";
    if (tem("RESCIS")) return "10";
    // Reached when no keyword matched; a code outside this list, such as an empty one, becomes
    // "99".
    for (const char* proprio : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "99"})
        if (codigo == proprio) return std::string(codigo);
    return "99";
}

QString localContrato(const Registro& r) {
    return QStringLiteral("MÓDULO CONTAS - CADASTRO DE CONTRATOS\r (CONTRATO Nº ") +
           QString::fromStdString(antesDaBarra(r.mensagem("CODIGO").toStdString())) + ")";
}

void AditivoContrato_MSG(const Registro& r, Achados& achados) {
    // Calls the same function that fills nrDocumento in contratado(), so the check and the written
    // field agree.
    if (!cadastros::documentoFornecedor(r).empty()) return;
    achados.registrarComo(QStringLiteral("AditivoContrato"),
                          QStringLiteral("CPF do Assinante não informado."),
                          QStringLiteral("MÓDULO CONTAS - CADASTRO DE CONTRATOS\r (CONTRATO Nº ") +
                              r.mensagem("CODIGO") + ")");
}

} // namespace kavro::contratos
