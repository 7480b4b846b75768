/*
 * Builds SQL fragments that derive the codes of a budget alteration or look its acts up in the
 * registry, and checks the resulting types row by row. The fragments are plain text for a larger
 * query, which has to supply the aliases B and C and, for the act lookups, bind EXERCICIO. The
 * check works on the finished row, so that query must name its columns TIPORECURSO, TIPOCREDITO
 * and DECRETO.
 */
#include "modules/planejamento/alteracoes_orcamento.h"

#include <optional>

namespace kavro::planejamento {

// An IE of 7 gives 1 and an IE of 4 stays 4. A NULL fails the comparison and comes out as NULL,
// which verificarTiposCredito reports as a missing type.
std::string tipoRecurso() {
    return "CASE WHEN B.IE > 5 THEN 1 ELSE B.IE END";
}

// The first matching branch wins, so the resource is tested before the kind of credit. With "> 0"
// as the condition, IE 6 and VALOR 100 give 3 even when DOTAC is 0 and CREDITO is 'ES'. The
// argument is pasted in as an operator with its operand.
std::string tipoCredito(const char* condicaoValor) {
    return std::string("CASE WHEN B.IE > 5 AND COALESCE(B.VALOR, 0) ") + condicaoValor +
           " THEN 3 WHEN C.DOTAC = 0 AND C.CREDITO = 'ES' THEN 2"
           " WHEN C.DOTAC = 0 AND C.CREDITO = 'EX' THEN 6 ELSE 1 END";
}

// A reopened credit whose IE is NULL meets neither comparison and gets 1.
std::string tipoOperacao() {
    return "CASE WHEN C.REABERTURA = 'S' AND B.IE <= 5 THEN 3"
           " WHEN C.REABERTURA = 'S' AND B.IE > 5 THEN 2 ELSE 1 END";
}

namespace {

// The registry's rows as the run's lookups see them: not excluded, of the exercise; the
// lowest code first when several match.
std::string doRegistro(const char* coluna, const std::string& condicoes) {
    // FIRST 1 keeps this a scalar sub-select, which would fail if it returned several rows. The
    // conditions are joined to the rest by AND, so an OR among them needs its own brackets. A NULL
    // exclusion mark counts as not excluded.
    return std::string("(SELECT FIRST 1 L.") + coluna + " FROM PR_LEIATO L WHERE " + condicoes +
           " AND COALESCE(L.EXCLUIDO_SIMAM, 'N') = 'N'"
           " AND L.ANOINICIAL = CAST(:EXERCICIO AS VARCHAR(4)) ORDER BY L.CODIGO)";
}

} // namespace

std::string atoLeiOrcamento() {
    return doRegistro("CODIGO", "L.TB = 'PARAMORC'");
}

// Uses the same conditions and order as atoLeiOrcamento, so both take their value from the same
// registry row.
std::string numeroLeiOrcamento() {
    return doRegistro("KOLV_LEIATO", "L.TB = 'PARAMORC'");
}

// The registry keeps a decree's own act as a decree (type 3) or, for a decree issued as an
// ordinance, as an ordinance (type 6); either is the decree's act.
std::string atoDecreto(const char* decreto) {
    return doRegistro("CODIGO", std::string("L.TB = 'CADDECRETO' AND L.KOLV_CODIGO = ") + decreto +
                                    " AND L.TIPO_COD IN (3, 6)");
}

// Numbers are compared as text: blanks around the registry's value do not matter, but a stored
// "0123" does not match 123.
std::string atoLeiPorNumero(const char* lei) {
    return doRegistro("CODIGO", std::string("L.TB = 'CADDECRETO' AND TRIM(L.KOLV_LEIATO) = "
                                            "CAST(") +
                                    lei +
                                    " AS VARCHAR(20)) AND L.TIPO_COD = 1 AND L.ESCOPO_COD = 21");
}

std::string atoLeiDoDecreto(const char* decreto) {
    return doRegistro("CODIGO", std::string("L.TB = 'CADDECRETO' AND L.KOLV_CODIGO = ") + decreto +
                                    " AND L.TIPO_COD = 1");
}

void verificarTiposCredito(const engine::Registro& r, engine::Achados& achados,
                           const ErrosCredito& erros) {
    // Keeps NULL apart from 0, so the checks below can tell an absent type from a wrong one.
    auto valor = [&](const char* coluna) -> std::optional<std::int64_t> {
        if (r.nulo(coluna)) return std::nullopt;
        return r.inteiro(coluna);
    };
    const auto recurso = valor("TIPORECURSO");
    const auto credito = valor("TIPOCREDITO");
    const QString tabela = QStringLiteral("\rTabela padrão TCE TipoRecursoCreditoAdicional");
    const QString resolver =
        QStringLiteral("MÓDULO CONTAS - CADASTRO DE SUPLEMENTAÇÃO (DECRETO Nº ") +
        r.mensagem("DECRETO") + ")";
    if (!recurso || !((*recurso >= 1 && *recurso <= 5) || *recurso == 9))
        achados.registrar(QString::fromUtf8(erros.recursoInexistente) +
                              QStringLiteral("Tipo do Recurso de Crédito Adicional não existe.") +
                              tabela,
                          resolver);
    // An absent resource also differs from 1: credit 3 with a NULL resource yields this finding
    // and the previous one, while credit 4 with resource 2 yields only this one.
    if (credito && *credito >= 3 && *credito <= 5 && recurso != 1)
        achados.registrar(QString::fromUtf8(erros.recursoDoCredito) +
                              QStringLiteral("O Tipo de Crédito Adicional é 3,4 ou 5, portanto, o "
                                             "Tipo do Recurso do Crédito Adicional não pode ser "
                                             "<> 1") +
                              tabela,
                          resolver);
    // Cannot occur together with the previous finding, whose range of 3 to 5 lies inside 1 to 6,
    // so a row gets at most two findings.
    if (!credito || *credito < 1 || *credito > 6)
        achados.registrar(QString::fromUtf8(erros.creditoInexistente) +
                              QStringLiteral("Tipo de Crédito Adicional não existe na tabela "
                                             "padrão do TCE") +
                              tabela,
                          resolver);
}

} // namespace kavro::planejamento
