#pragma once
// The movement tables of the plan as the clerk corrects them after the sequence updater:
// every row and column of the chosen table, typed in the column's own kind, and the changed
// rows written back in one transaction. The tables have no key: a row is found again by all
// the values it was read with, so a row someone else changed meanwhile is refused, not
// overwritten.

#include "shell/db/value.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace kavro::db {
class Connection;
}

namespace kavro::planejamento {

enum class TabelaMovimentoPpa { Programa, Indicador, Acao };

// "PR_MOVIMENTOPROGRAMA", "PR_MOVIMENTOINDICADOR", "PR_MOVIMENTOACAO".
const char* nomeTabela(TabelaMovimentoPpa tabela);

// The clerk's title of a column of the movement tables ("SEQ_ORDCRO" is "Mês da Atualização");
// a column the suite added later keeps its own name.
QString tituloColunaMovimento(std::string_view coluna);

class MovimentosPpa {
public:
    struct Coluna {
        std::string nome;
        unsigned tipo = 0; // SQL_* of the database layer
        int escala = 0;
        bool editavel = true;
    };

    // Reads "SELECT * FROM" the table. Of the programme movements only SEQ_ORDCRO changes.
    void carregar(db::Connection& conexao, TabelaMovimentoPpa tabela);
    // Forgets the rows (the list closed).
    void fechar();

    bool aberto() const { return aberto_; }
    TabelaMovimentoPpa tabela() const { return tabela_; }
    const std::vector<Coluna>& colunas() const { return colunas_; }
    int linhas() const { return static_cast<int>(atuais_.size()); }
    int coluna(std::string_view nome) const; // -1 when absent
    QString texto(int linha, int coluna) const;
    // Takes the typed text in the column's kind ("" for none; dates "DD/MM/AAAA", decimals
    // with ","); false, with nothing changed, when it is no such value or the column is
    // read-only.
    bool definir(int linha, int coluna, const QString& texto);
    bool alterado() const;

    // Writes every changed row in one transaction; throws, with nothing written, when the
    // database refuses a value or a row is no longer as it was read. The rows written are
    // then the rows as read.
    void gravar(db::Connection& conexao);

private:
    TabelaMovimentoPpa tabela_ = TabelaMovimentoPpa::Programa;
    bool aberto_ = false;
    std::vector<Coluna> colunas_;
    std::vector<std::vector<db::Param>> originais_, atuais_;
};

} // namespace kavro::planejamento
