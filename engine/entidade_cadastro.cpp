/*
 * Loads the entities into two copies, lets a caller edit one and writes back the differences.
 * lidas_ holds the values as last read or saved and linhas_ the edited ones; comparing them by row
 * index tells whether there are changes and which columns to update. Both lists must therefore
 * keep the same rows, order and column keys, so postar only changes existing values. abrir comes
 * first, as until then there are no rows to edit.
 */
#include "engine/entidade_cadastro.h"

#include "shell/cp1252.h"
#include "shell/db/dberror.h"

#include <string>

namespace kavro::engine {

// This list drives the SELECT, the reading by position and the keys that postar accepts, so a
// column added here takes part in all three. The names go straight into the SQL text and must be
// real columns of TABEMPRESA.
const std::vector<const char*>& colunasEntidade() {
    static const std::vector<const char*> colunas{"CGC",
                                                  "ENDERECO",
                                                  "BAIRRO",
                                                  "CEP",
                                                  "FONE",
                                                  "FAX",
                                                  "CODAUDESP",
                                                  "NOME_AUTORID",
                                                  "CPF_AUTORID",
                                                  "RG_AUTORID",
                                                  "END_AUTORID",
                                                  "FONE_AUTORID",
                                                  "EMAIL_AUTORID",
                                                  "UF_AUTORID",
                                                  "CEP_AUTORID",
                                                  "BAIRRO_AUTORID",
                                                  "CIDADE_AUTORID",
                                                  "NOME_CONT",
                                                  "CPF_CONT",
                                                  "RG_CONT",
                                                  "FONE_CONT",
                                                  "END_CONT",
                                                  "FILIACAO_CONT",
                                                  "INIMANDATO_CONT",
                                                  "FIMMANDATO_CONT",
                                                  "NOME_TESOU",
                                                  "CPF_TESOU",
                                                  "RG_TESOU",
                                                  "FONE_TESOU",
                                                  "END_TESOU",
                                                  "FILIACAO_TESOU",
                                                  "INIMANDATO_TESOU",
                                                  "FIMMANDATO_TESOU",
                                                  "NOME_ORDENA",
                                                  "CPF_ORDENA",
                                                  "RG_ORDENA",
                                                  "FONE_ORDENA",
                                                  "END_ORDENA",
                                                  "FILIACAO_ORDENA",
                                                  "NOME_FINAN",
                                                  "CPF_FINAN",
                                                  "RG_FINAN",
                                                  "FONE_FINAN",
                                                  "END_FINAN",
                                                  "FILIACAO_FINAN"};
    return colunas;
}

void CdsEntidade::abrir(db::Connection& conexao) {
    std::string sql = "SELECT EMPRESA, NOME";
    for (const char* c : colunasEntidade())
        sql += std::string(", ") + c;
    sql += " FROM TABEMPRESA ORDER BY EMPRESA ASC";
    // Rows are gathered in a local list, so an exception while reading leaves the current cache as
    // it was.
    std::vector<Entidade> lidas;
    auto q = conexao.query(sql);
    while (q.next()) {
        Entidade e;
        e.EMPRESA = static_cast<int>(q.integer(0));
        e.NOME = fromCp1252(q.text(1)).trimmed();
        // EMPRESA and NOME take positions 0 and 1, so the list starts at 2: CGC is 2, ENDERECO is
        // 3. This loop must follow the order used to build the SELECT.
        int i = 2;
        for (const char* c : colunasEntidade()) {
            e.campos[QString::fromLatin1(c)] = fromCp1252(q.text(i)).trimmed();
            ++i;
        }
        lidas.push_back(std::move(e));
    }
    lidas_ = lidas;
    linhas_ = std::move(lidas);
}

void CdsEntidade::postar(int linha, const std::map<QString, QString>& campos) {
    if (linha < 0 || linha >= static_cast<int>(linhas_.size())) return;
    auto& destino = linhas_[static_cast<size_t>(linha)].campos;
    // Uses find rather than operator[], which would add an unknown column to linhas_ alone and
    // make the at() lookup in gravar throw.
    for (const auto& [coluna, valor] : campos)
        if (auto it = destino.find(coluna); it != destino.end()) it->second = valor;
}

bool CdsEntidade::temAlteracoes() const {
    for (size_t i = 0; i < linhas_.size(); ++i)
        if (linhas_[i].campos != lidas_[i].campos) return true;
    return false;
}

bool CdsEntidade::gravar(db::Connection& conexao, QString* erro) {
    // Begun outside the try, so a failure to start the transaction reaches the caller as an
    // exception instead of a false result.
    db::Transaction tx = conexao.begin();
    try {
        for (size_t i = 0; i < linhas_.size(); ++i) {
            std::string sql;
            db::Params valores;
            // Only the changed columns: another module's edit of the others is kept.
            for (const auto& [coluna, valor] : linhas_[i].campos) {
                if (lidas_[i].campos.at(coluna) == valor) continue;
                // The first change opens the statement and later ones add a comma. With FAX and
                // FONE changed, the map's order gives "UPDATE TABEMPRESA SET FAX = ?, FONE = ?".
                sql +=
                    (sql.empty() ? "UPDATE TABEMPRESA SET " : ", ") + coluna.toStdString() + " = ?";
                const QString t = valor.trimmed();
                // Blank text is stored as NULL rather than as an empty string.
                valores.push_back(t.isEmpty() ? db::Param(db::Null{}) : db::Param(toCp1252(t)));
            }
            // A row without changes sends no statement.
            if (sql.empty()) continue;
            sql += " WHERE EMPRESA = ?";
            // Pushed last because the WHERE placeholder follows those of the SET list.
            valores.push_back(db::param(linhas_[i].EMPRESA));
            tx.execute(sql, valores);
        }
        tx.commit();
    } catch (const db::DbError& e) {
        if (tx.isActive()) tx.rollback();
        if (erro) *erro = QString::fromStdString(e.what());
        return false;
    }
    // Only after the commit do the edits become the new baseline; after a failure the old one
    // stays, so another attempt sends the same changes.
    lidas_ = linhas_;
    return true;
}

} // namespace kavro::engine
