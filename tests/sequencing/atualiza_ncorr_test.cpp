// "Ação Não Correlacionada": the plan's new actions in January, included actions and
// alterations in the month their alteration law starts, one series per entity.

#include "sequencing/atualiza.h"
#include "sequencing/registro.h"
#include "tests/sequencing/gravador.h"
#include "tests/sequencing/municipio.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <map>

using namespace kavro;
using namespace kavro::seq;
using kavro::test::GravadorMensagens;
using kavro::test::TestDatabase;

namespace {

class TelaNcorr : public TelaAtualizacao {
public:
    bool marcado(Item i) const override { return i == Item::CkAcao_NCorr; }
};

db::Date d(int ano, int m, int dia) {
    return db::Date{ano, m, dia};
}

// Two programmes of the plan, one not correlated with the guidelines (1) and one
// correlated (2); the plan law and the guidelines law sent before the exercise, and three
// alteration laws starting in March (two) and May.
class AcaoNaoCorrelacionada : public ::testing::Test {
protected:
    void SetUp() override {
        c = db.connection();
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                   "(1, 'PREFEITURA', '0009101', 1)");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                   "(2, 'CAMARA', '0009102', 2)");
        c->execute("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA, LDO) VALUES "
                   "(1, '0010', 'S', 'N')");
        c->execute("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA, LDO) VALUES "
                   "(2, '0020', 'S', 'S')");
        lei(1, "PPA", "NV", d(2023, 8, 30), std::nullopt);
        lei(2, "LDO", "NV", d(2023, 4, 15), std::nullopt);
        lei(3, "PPA", "AL", d(2024, 2, 20), d(2024, 3, 10));
        lei(4, "PPA", "AL", d(2024, 2, 20), d(2024, 3, 5));
        lei(5, "PPA", "AL", d(2024, 4, 20), d(2024, 5, 2));
        lei(6, "LOA", "NV", d(2023, 8, 30), std::nullopt);

        acao(10, 1, 1, "NV", 1);
        acao(11, 1, 2, "NV", 1);
        acao(12, 2, 1, "NV", 1);    // correlated programme
        acao(13, 1, 1, "NV", 1, 7); // belongs to a miscellaneous law
        acao(14, 1, 1, "NV", 2);    // the chamber: its own series
        acao(15, 1, 3, "IN", 1);
        acao(16, 1, 4, "IN", 1);
        acao(17, 1, 6, "NV", 1); // budget law: not a plan law
        alteracao(100, 10, 4);
        alteracao(101, 12, 3); // correlated programme
        alteracao(102, 10, 5);
    }

    void lei(int codlei, const char* modulo, const char* tipo, db::Date envio,
             std::optional<db::Date> inicioAlteracao) {
        c->execute("INSERT INTO PPA_CADASTRO (CODLEI, LEI, MODULO, TIPO_LANC, DTENVIO, DTINIALT) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {db::param(codlei), std::to_string(1000 + codlei), std::string(modulo),
                    std::string(tipo), envio,
                    inicioAlteracao ? db::Param(*inicioAlteracao) : db::Param(db::Null{})});
    }
    void acao(int codacao, int codprog, int codlei, const char* tipo, int empresa,
              int leiDiversas = 0) {
        c->execute("INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, TIPO_LANC, "
                   "CODLEI_DIVERSAS) VALUES (?, ?, ?, ?, ?, ?)",
                   {db::param(codacao), db::param(codprog), db::param(codlei), db::param(empresa),
                    std::string(tipo),
                    leiDiversas ? db::Param(db::param(leiDiversas)) : db::Param(db::Null{})});
    }
    void alteracao(int codalt, int codacao, int codlei) {
        c->execute("INSERT INTO PPA_ACAOALT (CODALT, CODACAO, CODLEI) VALUES (?, ?, ?)",
                   {db::param(codalt), db::param(codacao), db::param(codlei)});
    }

    // "A10" / "L100" -> number (0 when none).
    std::map<std::string, long long> numeros() {
        std::map<std::string, long long> r;
        for (auto cur = c->query("SELECT CODACAO, COALESCE(SEQ_ORDCRO_NCORR, 0) FROM PPA_ACOES");
             cur.next();)
            r["A" + std::to_string(cur.integer(0))] = cur.integer(1);
        for (auto cur = c->query("SELECT CODALT, COALESCE(SEQ_ORDCRO_NCORR, 0) FROM PPA_ACAOALT");
             cur.next();)
            r["L" + std::to_string(cur.integer(0))] = cur.integer(1);
        return r;
    }

    FimExecucao rodar(const char* mes, const char* entidade = "001 - PREFEITURA") {
        return kavro::test::confirmarMes(dm, tela, msgs, mes, entidade);
    }
    QStringList textos() const { return kavro::test::textos(msgs); }

    TestDatabase db;
    std::shared_ptr<db::Connection> c;
    GravadorMensagens msgs;
    SilentProgress progresso;
    TelaNcorr tela;
    TDmAtualiza dm{db.connection(), "2024", progresso, msgs};
};

TEST_F(AcaoNaoCorrelacionada, NumberedMonthByMonthPerEntityWithoutRegister) {
    std::map<std::string, long long> esperado{{"A10", 0},  {"A11", 0},  {"A12", 0}, {"A13", 0},
                                              {"A14", 0},  {"A15", 0},  {"A16", 0}, {"A17", 0},
                                              {"L100", 0}, {"L101", 0}, {"L102", 0}};

    // January: the plan's new actions, by the sending date of their law.
    ASSERT_EQ(rodar("01 - Janeiro "), FimExecucao::Sucesso) << textos().join("|").toStdString();
    EXPECT_EQ(textos(), QStringList{kMsgSucesso});
    esperado["A11"] = 1;
    esperado["A10"] = 2;
    EXPECT_EQ(numeros(), esperado);

    // February has nothing; March continues after January's numbers: alterations and
    // included actions by date, then action code.
    ASSERT_EQ(rodar("02 - Fevereiro"), FimExecucao::Sucesso);
    EXPECT_EQ(numeros(), esperado);
    ASSERT_EQ(rodar("03 - Março "), FimExecucao::Sucesso);
    esperado["L100"] = 3;
    esperado["A16"] = 4;
    esperado["A15"] = 5;
    EXPECT_EQ(numeros(), esperado);
    ASSERT_EQ(rodar("05 - Maio "), FimExecucao::Sucesso);
    esperado["L102"] = 6;
    EXPECT_EQ(numeros(), esperado);

    // The chamber's series starts at 1.
    ASSERT_EQ(rodar("01 - Janeiro ", "002 - CAMARA"), FimExecucao::Sucesso);
    esperado["A14"] = 1;
    EXPECT_EQ(numeros(), esperado);

    // Running a month again gives the same numbers; January restarts at 1 whatever the
    // later months hold and whatever the register says (the family has none).
    GRAVA_ULTSEQ(*c, "0009101", "2024", 40, "00", "LIQUIDACAO");
    ASSERT_EQ(rodar("03 - Março "), FimExecucao::Sucesso);
    ASSERT_EQ(rodar("01 - Janeiro "), FimExecucao::Sucesso);
    EXPECT_EQ(numeros(), esperado);
    EXPECT_EQ(lerRegistro(*c, "9101").size(), 1u);
    EXPECT_TRUE(lerRegistro(*c, "9102").empty());
}

TEST_F(AcaoNaoCorrelacionada, UnnumberedJanuaryStopsALaterMonth) {
    EXPECT_EQ(rodar("03 - Março "), FimExecucao::Erro);
    EXPECT_EQ(
        textos(),
        (QStringList{QStringLiteral("Ações com código sequencial nulo para o mês 1"), kMsgErro}));
    for (const auto& [chave, n] : numeros())
        EXPECT_EQ(n, 0) << chave;
}

// A failure in the middle of a month leaves every number of the month as it was.
TEST_F(AcaoNaoCorrelacionada, FailureHalfWayLeavesTheMonthAsBefore) {
    ASSERT_EQ(rodar("01 - Janeiro "), FimExecucao::Sucesso);
    c->execute("UPDATE PPA_ACOES SET SEQ_ORDCRO_NCORR = 70 WHERE CODACAO IN (15, 16)");
    c->execute("UPDATE PPA_ACAOALT SET SEQ_ORDCRO_NCORR = 71 WHERE CODALT = 100");
    // Written last in March, after the alteration 100 and the action 16.
    db::runScript(*c, "CREATE EXCEPTION FALHA_TESTE 'falha de teste';\n"
                      "SET TERM ^ ;\n"
                      "CREATE TRIGGER PPA_ACOES_FALHA FOR PPA_ACOES BEFORE UPDATE AS BEGIN\n"
                      "  IF (NEW.CODACAO = 15) THEN EXCEPTION FALHA_TESTE;\n"
                      "END^\n"
                      "SET TERM ; ^\n");
    const auto antes = numeros();

    EXPECT_EQ(rodar("03 - Março "), FimExecucao::Erro);
    ASSERT_EQ(msgs.mensagens.size(), 2u);
    EXPECT_TRUE(msgs.mensagens[0].text.contains(QStringLiteral("falha de teste")));
    EXPECT_EQ(msgs.mensagens[1].text, kMsgErro);
    EXPECT_EQ(numeros(), antes);
}

} // namespace
