// The updater's statements prepared on the stand-in schema, whose index statistics are those
// of empty tables (as a database's are until its indexes are rebuilt): no routine reads a large
// table again for every row of another. The month's updater of a large municipality stays in
// seconds only so.

#include "engine/consulta.h"
#include "engine/plano.h"
#include "sequencing/selecoes.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kavro;

namespace {

TEST(PlanosDoAtualizador, NenhumaRotinaReLeUmaTabelaGrandeParaCadaLinha) {
    test::TestDatabase base;
    auto c = base.connection();
    auto tx = c->begin();
    std::vector<const seq::RotinaMaterializada*> rotinas = seq::rotinasMaterializadas();
    for (seq::TipoDiario t : {seq::TipoDiario::Abertura, seq::TipoDiario::Encerramento})
        rotinas.push_back(&seq::diario(t));
    ASSERT_GT(rotinas.size(), 20u);
    std::string achados;
    for (const seq::RotinaMaterializada* r : rotinas) {
        db::Statement s = tx.prepare(engine::compilarSql(seq::insercao(*r)).texto);
        const std::string plano = s.plan();
        for (const std::string& a :
             engine::plano::problemas(plano, engine::plano::tabelasDosFluxos(s.plan(true)), true))
            achados += std::string(r->nome) + ": " + a + "\n  " + plano + "\n";
    }
    EXPECT_EQ(achados, "");
}

} // namespace
