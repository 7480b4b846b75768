// The plan's movements, stamped with the month: only the run entity's rows are touched.

#include "tests/sequencing/selecoes_fixture.h"

using namespace kavro;
using kavro::test::Selecoes;
using V = std::vector<std::string>;

namespace {

// Seeds one small plan and checks the movement rows that the planning routines write for it. SetUp
// stores approved law 1, alteration law 3, a programme, a goal and one action for each of two
// entities; each test then calls rodar with a routine and a month and compares the pipe-joined
// rows from linhas with literal text. Months run one after another on the same database, so later
// expectations also include rows left by earlier runs. Changing a seeded value therefore shifts
// expectations in several tests.
class Planejamento : public Selecoes {
protected:
    // The base set-up comes first because the inserts go through the fixture's connection c.
    // Action 10 belongs to EMPRESA 1, expected as IDPESSOA 0009101, and action 20 to EMPRESA 2.
    // ANO2 and ANO3 of action 10 are left null on purpose, as the yearly test reads them back as
    // 0.
    void SetUp() override {
        Selecoes::SetUp();
        for (const char* sql : {
                 "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, ANOINI, ANOFIM, DTENVIO, JUSTIFICA) "
                 "VALUES (1, 'PPA', '2022', '2025', '2021-08-31', 'O PLANO')",
                 "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, ANOINI, ANOFIM, DTINIALT, JUSTIFICA) "
                 "VALUES (3, 'PPA', '2022', '2025', '2024-04-01', 'A ALTERACAO')",
                 "INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, CODLEI, TIPO_LANC, JUSTIF) VALUES "
                 "(1, '0001', 1, 'NV', 'D''AGUA')",
                 "INSERT INTO TABPROGRAMA (PROGRAMA, NOME, CLASSIF, TCE_PUBLICO) VALUES ('0001', "
                 "'SANEAMENTO', 1, '3')",
                 "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, PROJATIV, TIPO_LANC, "
                 "META1, META2, META3, META4, ANO1, ANO4) VALUES (10, 1, 1, 1, '2001', 'NV', 1, 2, "
                 "3, 4, 100, 400)",
                 "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, PROJATIV, TIPO_LANC) "
                 "VALUES (20, 1, 1, 2, '2001', 'NV')",
                 "INSERT INTO PPA_ACAOALT (CODALT, CODACAO, CODPROG, CODLEI, SITUACAO) VALUES (1, "
                 "10, 1, 3, 'EX')",
                 "INSERT INTO TABPROJATIV (PROJATIV, TIPO, UNIDADE, PRODUTO_TCE) VALUES ('2001', "
                 "'2', 'UN', 8)",
                 "INSERT INTO CADUNIMEDIDA (SIGLA, TCEMT_COD) VALUES ('UN', 1)",
                 "INSERT INTO PPA_METAS (CODMETA, CODPROG, CODLEI, TIPO_LANC, INDICER, UNIDADE) "
                 "VALUES (1, 1, 1, 'NV', 85.5, 'UN')",
                 "INSERT INTO PPA_METAALT (CODALT, CODMETA, CODPROG, CODLEI, INDICER) VALUES (1, "
                 "1, 1, 3, 90)",
                 // The chamber's movement already sent: another entity's run leaves it.
                 "INSERT INTO PR_MOVIMENTOACAO (IDPESSOA, CODACAO, CODLEI, SEQ_ORDCRO) VALUES "
                 "('0009102', 20, 1, '01')",
             })
            c->execute(sql);
    }
};

// Action 20 exists in PPA_ACOES too, so a routine that forgot the entity filter would fill its
// blank columns or add a row. The stored text D'AGUA, written with a doubled quote in SQL, is
// expected back without its apostrophe.
TEST_F(Planejamento, ActionsOfTheRunEntityOnlyAndTheirYears) {
    rodar("ATUALIZA_ACAO_ORDCRON", "01");
    rodar("ATUALIZA_MOVIMENTOACAOANO", "01");
    EXPECT_EQ(linhas("SELECT IDPESSOA, CODACAO, CODLEI, SEQ_ORDCRO, TIPOMOV, DTMOV, TIPOACAO, "
                     "DESCRICAO, CODPRODUTO, MEDIDA, DTINICIO, DTFIM FROM PR_MOVIMENTOACAO "
                     "ORDER BY IDPESSOA"),
              (V{"0009101|10|1|01|1|01/01/2024|2|DAGUA|8|1|01/01/2022|31/12/2025",
                 "0009102|20|1|01||||||||"}));
    // One row per plan year: METAn and ANOn go to ANOINI + n - 1, so META4 = 4 and ANO4 = 400 land
    // in 2025. The null amounts of 2023 and 2024 come out as 0, not as blanks.
    EXPECT_EQ(linhas("SELECT ANO, METAFISICA, RECURSO FROM PR_MOVIMENTOACAOANO ORDER BY ANO"),
              (V{"2022|1|100", "2023|2|0", "2024|3|0", "2025|4|400"}));

    // April: the alteration law excludes the action; January's rows stay.
    rodar("ATUALIZA_ACAO_ORDCRON", "04");
    // Law 3 starts on 2024-04-01, so the April row has TIPOMOV 4 and its end date drops from
    // 31/12/2025 to 31/12/2024. The January row keeps the old end date.
    EXPECT_EQ(linhas("SELECT CODACAO, SEQ_ORDCRO, TIPOMOV, DTMOV, DTFIM FROM PR_MOVIMENTOACAO "
                     "WHERE IDPESSOA = '0009101' ORDER BY SEQ_ORDCRO"),
              (V{"10|01|1|01/01/2024|31/12/2025", "10|04|4|01/04/2024|31/12/2024"}));
}

// The approved plan's goals in January only; an alteration in the month its law starts.
TEST_F(Planejamento, GoalsAndProgrammes) {
    const std::string sql = "SELECT SEQ_ORDCRO, CODMETA, CODLEI, TIPOMOV, DTMOV, DTBASE, "
                            "MEDIDAESPERADA, PUBLICOALVO, MEDIDA FROM PR_MOVIMENTOINDICADOR "
                            "ORDER BY SEQ_ORDCRO";
    rodar("ATUALIZA_META_ORDCRON", "01");
    // February must add nothing: it is neither January nor the month in which law 3 starts, and
    // the two expected rows leave no room for a third.
    rodar("ATUALIZA_META_ORDCRON", "02");
    rodar("ATUALIZA_META_ORDCRON", "04");
    // January takes 85.5 from PPA_METAS, shown with a decimal comma, and its DTBASE from law 1's
    // DTENVIO. April takes 90 from PPA_METAALT and its DTBASE from law 3's DTINIALT.
    EXPECT_EQ(linhas(sql), (V{"01|1|1|1|01/01/2024|31/08/2021|85,5|3|1",
                              "04|1|3|2|01/04/2024|01/04/2024|90|3|1"}));
    // The programme of a plan that began before this year reaches January through its
    // guidelines law.
    c->execute("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, ANOINI) VALUES (2, 'LDO', '2024')");
    // No WHERE is needed, as only one programme is seeded. The link makes the expected CODLEI 2,
    // the guidelines law, instead of the plan's 1.
    c->execute("UPDATE PPA_PROGRAMA SET CODLEI_LDO = 2");
    rodar("ATUALIZA_MOVIMENTO_PROGRAMA", "01");
    EXPECT_EQ(linhas("SELECT PROGRAMA, CODLEI, TIPOMOV, DESCRICAO, FINALISTICO, TABELA FROM "
                     "PR_MOVIMENTOPROGRAMA"),
              (V{"0001|2|1|SANEAMENTO|S|PPA_CADASTRO"}));
}

// Every planning routine rewrites the run entity's months only: the chamber's movements of
// the same month stay.
TEST_F(Planejamento, OtherEntitiesMovementsAreLeft) {
    // A null linha means SetUp has already stored the chamber's row for that table; inserting
    // another would break the expected count of 1.
    const struct {
        const char* rotina;
        const char* tabela;
        const char* linha;
    } casos[] = {
        {"ATUALIZA_META_ORDCRON", "PR_MOVIMENTOINDICADOR",
         "INSERT INTO PR_MOVIMENTOINDICADOR (IDPESSOA, CODMETA, CODLEI, SEQ_ORDCRO) VALUES "
         "('0009102', 9, 1, '01')"},
        {"ATUALIZA_MOVIMENTO_PROGRAMA", "PR_MOVIMENTOPROGRAMA",
         "INSERT INTO PR_MOVIMENTOPROGRAMA (IDPESSOA, PROGRAMA, CODLEI, SEQ_ORDCRO) VALUES "
         "('0009102', '0009', 1, '01')"},
        {"ATUALIZA_ACAO_ORDCRON", "PR_MOVIMENTOACAO", nullptr},
        {"ATUALIZA_MOVIMENTOACAOANO", "PR_MOVIMENTOACAOANO",
         "INSERT INTO PR_MOVIMENTOACAOANO (IDPESSOA, CODACAO, CODLEI, ANO, SEQ_ORDCRO, DTMOV) "
         "VALUES ('0009102', 20, 1, '2024', '1', '2024-01-01')"},
    };
    for (const auto& k : casos) {
        if (k.linha) c->execute(k.linha);
        // Counting only the chamber's rows catches both errors: 0 if the run deleted the row, 2 or
        // more if it wrote movements for the wrong entity.
        const std::string sql =
            std::string("SELECT COUNT(*) FROM ") + k.tabela + " WHERE IDPESSOA = '0009102'";
        rodar(k.rotina, "01");
        EXPECT_EQ(linhas(sql), V{"1"}) << k.rotina;
    }
}

} // namespace
