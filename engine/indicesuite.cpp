/*
 * Compares the indexes the program needs with those the database has and returns the ones that are
 * lacking. The needs are a fixed list of tables and leading columns; the database's side is read
 * from Firebird's system tables, once per table, and kept while the list is walked. A need is met
 * when one index starts with its columns in the same order, whatever the index is called and
 * whatever columns follow.
 */
#include "engine/indicesuite.h"

#include <map>
#include <string>

namespace kavro::engine {

const std::vector<IndiceNecessario>& indicesNecessarios() {
    static const std::vector<IndiceNecessario> indices = {
        {"DESPES", {"DATAE"}, "empenhos do mês"},
        {"DESPES", {"FICHA"}, "empenhos de uma dotação"},
        {"DESPES", {"PKEMP"}, "empenho de uma liquidação"},
        {"DESPES", {"PK_DESPES"}, "empenho que um dado complementar completa"},
        {"DESPES", {"FK_EP_EMENDA"}, "empenhos de uma emenda parlamentar"},
        {"DESDIS", {"FICHA"}, "dotação de um empenho"},
        {"DESDIS", {"PK_DESDIS"}, "dotação de um empenho pela sua chave"},
        {"VIEWLIQ", {"DATAE"}, "liquidações do mês"},
        {"VIEWLIQ", {"PKEMP", "NUMSUB"}, "liquidações de um empenho"},
        {"VIEWLIQ", {"IDSOLIC"}, "liquidação de uma solicitação de adiantamento"},
        {"VIEWLIQ_DOCFISCAL", {"PKEMP", "NUMSUB"}, "documentos fiscais de uma liquidação"},
        {"NOTA", {"PKEMP", "NUMSUB"}, "notas de uma liquidação"},
        {"PR_PAGAMENTOS", {"PKEMP", "NUMSUB"}, "pagamentos de uma liquidação"},
        {"RATEIO_PAGAMENTO", {"PKEMP", "NUMSUB"}, "pagamentos de uma parcela"},
        {"CADLIC", {"NUMLIC"}, "licitação pelo seu número"},
        {"ORDCAI", {"DTLAN"}, "movimentos de tesouraria do mês"},
        {"RECEIT", {"DTLAN"}, "arrecadações do mês"},
        {"CONDIA_TCE", {"DATAE"}, "lançamentos contábeis do mês"},
        {"PR_DIARIOCONTABILIDADE", {"IDPESSOA", "ANO", "MES"}, "numeração do diário do mês"},
        {"PR_MOVIMENTODIARIOBANCO", {"IDPESSOA", "ANO", "MES"}, "movimentos bancários do mês"},
        {"PR_MOVIMENTODIARIOBANCO", {"ORDCAIREG"}, "movimento bancário de um lançamento"},
        {"PR_MOVIMENTODIARIOBANCOEST", {"ORDCAIREG"}, "estorno bancário de um lançamento"},
        {"PR_MOVIMENTODIARIOBANCO", {"PKEMP", "NUMSUB"}, "movimento bancário de uma parcela"},
        {"PR_MOVIMENTODIARIOCAIXA", {"IDPESSOA", "ANO", "MES"}, "movimentos de caixa do mês"},
        {"PR_MOVIMENTODIARIOCAIXA", {"PKEMP", "NUMSUB"}, "movimento de caixa de uma parcela"},
        {"PR_VIEWLIQ_QUANT", {"PKEMP", "NUMSUB"}, "quantidades de uma liquidação"},
    };
    return indices;
}

namespace {

std::string semEspacos(std::string s) {
    // System-table names can come back padded with blanks to a fixed width, and a padded "DATAE"
    // would not compare equal to the needed one.
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace

std::vector<IndiceNecessario> indicesAusentes(db::Transaction& transacao) {
    // A null in the inactive or type flag counts as 0, which means active and ascending. Sorting
    // by segment position lets the loop below build an index's columns in their true order just by
    // appending.
    db::Statement consulta =
        transacao.prepare("SELECT I.RDB$INDEX_NAME, S.RDB$FIELD_NAME FROM RDB$INDICES I"
                          " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME"
                          " WHERE I.RDB$RELATION_NAME = ? AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0"
                          " AND COALESCE(I.RDB$INDEX_TYPE, 0) = 0"
                          " ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION");
    std::map<std::string, std::map<std::string, std::vector<std::string>>> porTabela;
    std::vector<IndiceNecessario> ausentes;
    for (const IndiceNecessario& n : indicesNecessarios()) {
        const std::string tabela(n.tabela);
        // The map entry is made even when the table has no index, so that table is not queried
        // again. DESPES, for instance, has five needs in the list and is read once.
        if (!porTabela.count(tabela)) {
            auto& indices = porTabela[tabela];
            auto c = consulta.open({tabela});
            while (c.next())
                indices[semEspacos(c.text(0))].push_back(semEspacos(c.text(1)));
        }
        bool tem = false;
        for (const auto& [nome, colunas] : porTabela[tabela]) {
            // An index shorter than the need can't meet it, and skipping it keeps colunas[i] in
            // range. An index on PKEMP, NUMSUB meets the need for PKEMP alone, but not the
            // reverse.
            if (colunas.size() < n.colunas.size()) continue;
            bool igual = true;
            for (std::size_t i = 0; i < n.colunas.size(); ++i)
                igual = igual && colunas[i] == n.colunas[i];
            tem = tem || igual;
        }
        if (!tem) ausentes.push_back(n);
    }
    return ausentes;
}

} // namespace kavro::engine
