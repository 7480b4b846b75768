#pragma once
// What the layout tests that run the generator start from: a fresh suite database with the
// client parameters of 2024, the city hall (0001234, entity 1) and the chamber (0005678,
// entity 2), a session over it, an output folder and the run's progress and message sinks.

#include "engine/execucao.h"
#include "tests/support/arquivos.h"
#include "tests/support/cancelamento.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kavro::test {

// The client parameters of 2024, the city hall and the chamber, and a session of 2024 over 'c'
// whose data folder is in 'out'.
inline void prepararMunicipio(const std::shared_ptr<db::Connection>& c, engine::Sessao& sessao,
                              const TempDir& out) {
    c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'TESTE', '2024')");
    c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
               "(1, 'PREFEITURA', '0001234', 1)");
    c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
               "(2, 'CÂMARA', '0005678', 2)");
    sessao.conexao = c;
    sessao.exercicio = "2024";
    sessao.pastaDados = QString::fromStdString(out.file("dados"));
}

struct MunicipioTeste : ::testing::Test {
    TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();
    TempDir out;
    CancelaApos progress;
    RecordingSink mensagens;
    engine::Sessao sessao;

    void SetUp() override { prepararMunicipio(c, sessao, out); }

    // The first column of every row of 'sql', each followed by a blank ("-" for NULL).
    std::string coluna(const char* sql) {
        std::string r;
        for (auto q = c->query(sql); q.next();)
            r += (q.isNull(0) ? std::string("-") : q.text(0)) + " ";
        return r;
    }
};

} // namespace kavro::test
