#pragma once
// What the tests of the materialising routines share: the small municipality, one routine
// run by name for the city hall, and a table read back as text rows.

#include "sequencing/selecoes.h"
#include "tests/sequencing/municipio.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavro::test {

class Selecoes : public ::testing::Test {
protected:
    void SetUp() override {
        c = db.connection();
        inserirEntidades(*c);
    }

    seq::ResultadoMaterializa rodar(std::string_view rotina, const char* mes,
                                    const char* idpessoa = "0009101") {
        const seq::RotinaMaterializada* r = seq::rotinaMaterializada(rotina);
        if (!r) throw std::runtime_error("rotina desconhecida");
        seq::ContextoMaterializa ctx{{*c, idpessoa, "2024", mes, progresso}};
        return seq::materializar(*r, ctx);
    }

    // Every row of a query, its columns as text joined by "|" (a blank stored at the end of
    // a value shows: the court's fields must not carry one).
    std::vector<std::string> linhas(const std::string& sql) {
        std::vector<std::string> r;
        for (auto q = c->query(sql); q.next();) {
            std::string l;
            for (int i = 0; i < q.columnCount(); ++i) {
                l += (i ? "|" : "") + q.text(i);
            }
            r.push_back(l);
        }
        return r;
    }

    TestDatabase db;
    std::shared_ptr<db::Connection> c;
    SilentProgress progresso;
};

} // namespace kavro::test
