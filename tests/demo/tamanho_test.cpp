// The demo municipality grows with its size: every family of rows has more of them at a larger
// size, and the families a large municipality is measured by reach its yearly counts at
// demo::kTamanhoGrande (extrapolated from two small sizes, since the rows grow linearly).

#include "db/demo/demo.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

using namespace kavro;

namespace {

struct Familia {
    const char* nome;
    const char* contagem;
    // Rows of a year of a large municipality; 0 when the family need only grow.
    std::int64_t grande;
};

const Familia kFamilias[] = {
    {"lançamentos do diário", "SELECT COUNT(*) FROM CONDIA_TCE", 1000000},
    {"empenhos", "SELECT COUNT(*) FROM DESPES WHERE VADEM > 0", 100000},
    {"liquidações", "SELECT COUNT(*) FROM VIEWLIQ WHERE VADEM > 0", 200000},
    {"pagamentos", "SELECT COUNT(*) FROM RATEIO_PAGAMENTO WHERE VALOR > 0", 200000},
    {"pagamentos da câmara e do fundo",
     "SELECT COUNT(*) FROM RATEIO_PAGAMENTO WHERE VALOR > 0 AND EMPRESA <> 1", 0},
    {"licitações", "SELECT COUNT(*) FROM CADLIC", 0},
    {"itens e participantes de licitações",
     "SELECT (SELECT COUNT(*) FROM CADPROLIC) + (SELECT COUNT(*) FROM PROLICS) FROM"
     " RDB$DATABASE",
     0},
    {"contratos", "SELECT COUNT(*) FROM CONTRATOS", 0},
    {"dotações de contratos", "SELECT COUNT(*) FROM CONTRATOS_DOTACAO", 0},
    {"obras", "SELECT COUNT(*) FROM CADOBRA", 0},
    {"acompanhamentos de obras", "SELECT COUNT(*) FROM CADOBRAMEDICAO", 0},
    {"convênios", "SELECT COUNT(*) FROM CADCONV", 0},
    {"movimentos de caixa", "SELECT COUNT(*) FROM ORDCAI WHERE CONTA = 1", 0},
    {"movimentos de banco", "SELECT COUNT(*) FROM ORDCAI WHERE CONTA <> 1", 0},
    {"transferências entre contas", "SELECT COUNT(*) FROM TRANSFERENCIA", 0},
    {"transferências entre entidades", "SELECT COUNT(*) FROM TRANSFENTIDADE", 0},
    {"arrecadações", "SELECT COUNT(*) FROM RECEIT", 0},
    {"bens", "SELECT COUNT(*) FROM PT_CADPAT", 0},
};

// Every family's rows in an exercise database of the demo at a size.
std::map<std::string, std::int64_t> contagens(int tamanho) {
    test::TestDatabase base;
    auto c = base.connection();
    demo::DemoOptions o;
    o.tamanho = tamanho;
    demo::preencherBaseDoExercicio({*c, o, o.ano});
    std::map<std::string, std::int64_t> r;
    for (const Familia& f : kFamilias)
        for (auto q = c->query(f.contagem); q.next();)
            r[f.nome] = q.integer(0);
    return r;
}

TEST(DemoPorTamanho, CadaFamiliaCresceComOTamanhoAteAsContagensDeUmMunicipioGrande) {
    const auto pequeno = contagens(1), maior = contagens(3);
    for (const Familia& f : kFamilias) {
        SCOPED_TRACE(f.nome);
        const std::int64_t um = pequeno.at(f.nome), tres = maior.at(f.nome);
        EXPECT_GT(tres, um) << "não cresce com o tamanho";
        if (f.grande == 0) continue;
        const std::int64_t grande = um + (tres - um) / 2 * (demo::kTamanhoGrande - 1);
        EXPECT_GE(grande, f.grande * 9 / 10) << "no tamanho grande: " << grande;
        EXPECT_LE(grande, f.grande * 11 / 10) << "no tamanho grande: " << grande;
    }
}

// Above the small demo nearly every settlement is paid: each payment parcel names the
// settlement it pays, so no settlement is paid twice and none is named that does not exist.
TEST(DemoPorTamanho, CadaParcelaPagaALiquidacaoQueNomeia) {
    test::TestDatabase base;
    auto c = base.connection();
    demo::DemoOptions o;
    o.tamanho = 3;
    demo::preencherBaseDoExercicio({*c, o, o.ano});
    const auto contar = [&](const char* sql) {
        std::int64_t n = -1;
        for (auto q = c->query(sql); q.next();)
            n = q.integer(0);
        return n;
    };
    EXPECT_GT(contar("SELECT COUNT(*) FROM DESSUB WHERE NUMSUBA IS NULL AND NUMLIQ > 1"), 0)
        << "nenhuma segunda liquidação paga";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM (SELECT PKEMP, NUMLIQ FROM DESSUB WHERE NUMSUBA IS "
                     "NULL AND NUMLIQ IS NOT NULL GROUP BY PKEMP, NUMLIQ HAVING COUNT(*) > 1)"),
              0)
        << "liquidações pagas duas vezes";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM DESSUB S WHERE S.NUMLIQ IS NOT NULL AND NOT EXISTS "
                     "(SELECT 1 FROM VIEWLIQ L WHERE L.PKEMP = S.PKEMP AND L.NUMSUB = S.NUMLIQ)"),
              0)
        << "parcelas de liquidações que não existem";
}

} // namespace
