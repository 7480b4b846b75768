#pragma once
// The court's standard funding sources as the program carries them (the data file
// "dados/fontes_sim_am.txt"), and the update that rewrites the six tables that keep them in
// the suite's database.

#include "shell/db/connection.h"

#include <string>
#include <string_view>
#include <vector>

namespace kavro::planejamento {

struct TabelaFontes {
    std::string tabela;                           // as the file names it ("pr_origem")
    std::vector<std::string> colunas;             // the values of each row, in order
    std::vector<std::vector<std::string>> linhas; // UTF-8
};

// The six tables, in the order the update writes them (and deletes them in reverse).
const std::vector<std::string_view>& tabelasFontes();

// Reads the data file's text. Throws std::runtime_error naming the line for a table outside
// the six, a table out of order, a row before any table or with the wrong number of values.
std::vector<TabelaFontes> lerTabelasFontes(std::string_view texto);

// The table built into the program.
std::string_view textoFontesSimAm();
const std::vector<TabelaFontes>& fontesSimAm();

// Rewrites the six tables with 'tabelas' in one transaction on 'conexao', leaving them out of
// the suite's audit log. Only after the commit it says "Fim da atualização de fontes do SIM
// AM"; on any failure it rolls back (the tables keep their rows), says "O seguinte erro
// ocorreu:" with the error and answers false.
bool atualizarFontesPadrao(db::Connection& conexao,
                           const std::vector<TabelaFontes>& tabelas = fontesSimAm());

} // namespace kavro::planejamento
