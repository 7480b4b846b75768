/*
 * Selects the items won in the run's tenders and checks that the lot of each is made of digits.
 * The check compiles and runs the same query text that consultaVencedores returns, so its row
 * numbers follow that query's order. Rows whose lot passes are counted and skipped; the others
 * become findings.
 */
#include "modules/licitacoes/vencedorlicitacao_incon.h"

#include "engine/consulta.h"
#include "modules/licitacoes/licitacoes_comum.h"
#include "shell/cp1252.h"

namespace kavro::licitacoes {

// A null lot is read as '1' and so passes the check, while an empty text does not. The ORDER BY
// goes by column position, counting those of colunasLicitacao(), so adding or moving a column
// changes the sort.
std::string consultaVencedores(const engine::ContextoRemessa& contexto) {
    // The lot stays text: a lot that is not a number is the check's finding, never a failed
    // conversion that stops the run.
    return "SELECT " + colunasLicitacao() +
           ", A.NUMLIC, COALESCE(D.LOTELIC, '1') AS LOTELIC, D.ITEM, C.CODTIP, C.INSMF, " +
           sqlQuantidade("L.QUAN1") +
           " AS QTD, COALESCE(L.VAUN1, 0) AS VAUN1, L.SUBEM, A.DTHOM"
           " FROM CADLIC A INNER JOIN PROLICS B ON B.NUMLIC = A.NUMLIC"
           " INNER JOIN DESFOR C ON C.CODIF = B.CODIF"
           " INNER JOIN CADPRO L ON L.NUMLIC = A.NUMLIC AND L.CODIF = B.CODIF AND L.SUBEM >= 1"
           " INNER JOIN CADPROLIC D ON D.NUMLIC = A.NUMLIC AND D.ITEM = L.ITEMORCPED"
           " LEFT JOIN CADEST P ON P.CADPRO = D.CADPRO WHERE " +
           daEntidade() + " AND " + ultimaSessao("B") + " AND " + licitacoesDoMes(contexto) +
           " ORDER BY 1, 2, 5, 6, 8, 12";
}

// Nothing is trimmed or converted, so "007" passes, while "", "-1" and "1.5" fail.
bool loteNumerico(std::string_view lote) {
    if (lote.empty()) return false;
    for (char c : lote)
        if (c < '0' || c > '9') return false;
    return true;
}

bool VencedorLicitacao_INCON(db::Transaction& leitura, const engine::ContextoRemessa& contexto,
                             engine::AchadosArquivo& achados) {
    const auto sql = engine::compilarSql(consultaVencedores(contexto));
    auto c = leitura.query(sql.texto, sql.valores(contexto));
    const int lote = c.index("LOTELIC"), processo = c.index("PROCLIC"), licit = c.index("LICIT");
    long long linha = 0;
    bool algum = false;
    while (c.next()) {
        // Counted before the test so that accepted rows take a number too: with lots 1, 2A and 3,
        // the finding is recorded on row 2. The loop goes on after a finding, so one run reports
        // them all.
        ++linha;
        if (loteNumerico(c.text(lote))) continue;
        algum = true;
        achados.registrar(
            linha, QStringLiteral("CAMPO \"NÚMERO DO LOTE\" NÃO PODE SER DIFERENTE DE NÚMERO"),
            QStringLiteral("MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES \r(LICITAÇÃO Nº ") +
                fromCp1252(c.text(processo)).trimmed() + QStringLiteral("\r") +
                QStringLiteral(" MODALIDADE ") + fromCp1252(c.text(licit)).trimmed() +
                QStringLiteral(")"));
    }
    return algum;
}

} // namespace kavro::licitacoes
