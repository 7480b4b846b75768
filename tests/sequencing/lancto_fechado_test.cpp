// Closing-entry groups of the accounting journal.

#include "sequencing/atualiza_itens.h"
#include "sequencing/atualiza_lancto_fechado.h"
#include "tests/sequencing/municipio.h"
#include "tests/support/espera.h"
#include "tests/support/testdatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

using namespace kavro;
using namespace kavro::seq;
using kavro::test::TestDatabase;

namespace {

class ProgressoGravado : public ProgressSink {
public:
    QStringList passos;
    void criar(const QString& m, const QString& t) override { passos << "CRIAR " + m + " " + t; }
    void total(long long n) override { passos << "TOTAL " + QString::number(n); }
    void inc() override { ++incs; }
    void zerar() override { passos << "ZERAR"; }
    void destruir() override { passos << "DESTRUIR"; }
    int incs = 0;
};

class LanctoFechado : public ::testing::Test {
protected:
    void SetUp() override {
        c = db.connection();
        kavro::test::inserirEntidades(*c);
        for (const char* conta : {"1111101", "5110101", "2110101", "6111101"})
            c->execute("INSERT INTO CONPLA_TCE (BALCO) VALUES (?)", {std::string(conta)});
    }

    void lancamento(int seq, int ug, int ie, const char* conta, const char* evento, int mes,
                    int dia, std::optional<int> sagres = std::nullopt) {
        c->execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, EVENTO, SEQ_SAGRES) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {db::param(seq), db::param(ug), db::param(ie), std::string(conta),
                    db::Date{2024, mes, dia}, std::string(evento),
                    sagres ? db::Param(db::param(*sagres)) : db::Param(db::Null{})});
    }
    // SEQUENCIA -> SEQ_SAGRES (0 for none).
    std::map<long long, long long> grupos() {
        std::map<long long, long long> r;
        for (auto cur = c->query("SELECT SEQUENCIA, COALESCE(SEQ_SAGRES, 0) FROM CONDIA_TCE");
             cur.next();)
            r[cur.integer(0)] = cur.integer(1);
        return r;
    }
    ResultadoFechamento agrupar(const char* idpessoa, const char* mes, ProgressSink& p) {
        return ATUALIZA_LANCTO_FECHADO({*c, idpessoa, "2024", mes, p});
    }

    // March of the city hall. The chamber's budget-control entry (511) joins the city
    // hall's groups; its other entries and other months are left alone.
    void marco() {
        lancamento(1, 1, 5, "1111101", "1.D.001", 3, 2);
        lancamento(2, 1, 5, "1111101", "1.D.001", 3, 2, 12); // old number: renumbered
        lancamento(3, 1, 5, "1111101", "1.D.002", 3, 2);
        lancamento(4, 1, 5, "1111101", "1.D.001", 3, 3);
        lancamento(5, 1, 0, "1111101", "0.A.001", 3, 1, 7);   // opening kind: cleared only
        lancamento(6, 1, 31, "1111101", "9.E.001", 3, 31);    // closing kind: not grouped
        lancamento(7, 2, 5, "5110101", "1.D.001", 3, 2);      // other entity, 511
        lancamento(8, 2, 5, "2110101", "1.D.001", 3, 2, 50);  // other entity: untouched
        lancamento(9, 1, 5, "9999999", "1.D.001", 3, 2, 8);   // account not in the chart
        lancamento(10, 1, 5, "1111101", "1.D.001", 2, 2, 40); // February: untouched
        lancamento(11, 1, 29, "1111101", "2.R.001", 3, 4, 90);
        lancamento(12, 3, 5, "6111101", "1.D.001", 3, 3); // 61111 of any entity
        lancamento(13, 1, 1, "1111101", "0.A.001", 3, 1); // opening kind: not grouped
    }

    TestDatabase db;
    std::shared_ptr<db::Connection> c;
};

// Sorted by event, date and kind, each run of equal entries shares one number drawn after
// the largest number left in the whole journal (the chamber's 50).
TEST_F(LanctoFechado, GroupsOfEqualEventDateAndKindShareOneNumber) {
    marco();
    ProgressoGravado p;
    const auto r = agrupar("0009101", "03", p);
    const std::map<long long, long long> esperado{{1, 51},  {2, 51},  {3, 53}, {4, 52}, {5, 0},
                                                  {6, 0},   {7, 51},  {8, 50}, {9, 0},  {10, 40},
                                                  {11, 54}, {12, 52}, {13, 0}};
    EXPECT_EQ(grupos(), esperado);
    EXPECT_EQ(r.limpas, 4);
    EXPECT_EQ(r.primeiro, 51);
    EXPECT_EQ(r.grupos, 4);
    EXPECT_EQ(r.linhas, 7);
    EXPECT_EQ(
        p.passos,
        (QStringList{"CRIAR " + kTituloLanctoFechado + " " + kAguardeLimpandoFechado, "ZERAR",
                     "DESTRUIR", "CRIAR " + kTituloLanctoFechado + " " + kAguardeNumerandoFechado,
                     "ZERAR", "TOTAL 7", "DESTRUIR"}));
    EXPECT_EQ(p.incs, 7);

    // Again: the month's own numbers are cleared first, so it gets the same numbers.
    agrupar("0009101", "03", p);
    EXPECT_EQ(grupos(), esperado);

    // A month without entries changes nothing.
    const auto abril = agrupar("0009101", "04", p);
    EXPECT_EQ(abril.grupos, 0);
    EXPECT_EQ(abril.primeiro, 0);
    EXPECT_EQ(grupos(), esperado);
}

// January: the first groups of an empty journal start at 1.
TEST_F(LanctoFechado, FirstGroupsStartAtOne) {
    lancamento(1, 1, 3, "1111101", "1.D.001", 1, 5);
    lancamento(2, 1, 3, "1111101", "1.D.001", 1, 5);
    lancamento(3, 1, 3, "1111101", "1.D.001", 1, 6);
    SilentProgress p;
    agrupar("0009101", "01", p);
    EXPECT_EQ(grupos(), (std::map<long long, long long>{{1, 1}, {2, 1}, {3, 2}}));
}

TEST_F(LanctoFechado, FailureHalfWayLeavesTheJournalAsBefore) {
    marco();
    db::runScript(*c, "CREATE EXCEPTION FALHA_TESTE 'falha de teste';\n"
                      "SET TERM ^ ;\n"
                      "CREATE TRIGGER CONDIA_FALHA FOR CONDIA_TCE BEFORE UPDATE AS BEGIN\n"
                      "  IF (NEW.SEQUENCIA = 3 AND NEW.SEQ_SAGRES IS NOT NULL) THEN\n"
                      "    EXCEPTION FALHA_TESTE;\n"
                      "END^\n"
                      "SET TERM ; ^\n");
    const auto antes = grupos();
    ProgressoGravado p;
    EXPECT_THROW(agrupar("0009101", "03", p), db::DbError);
    EXPECT_EQ(grupos(), antes);
    EXPECT_EQ(p.passos.back(), QStringLiteral("DESTRUIR"));
}

// The groups are numbered across the whole journal: a second entity's grouping waits for
// the first and then fails without writing.
TEST_F(LanctoFechado, ConcurrentGroupingOfAnotherEntityFailsCleanly) {
    lancamento(1, 2, 3, "1111101", "1.D.001", 1, 5);
    c->execute("INSERT INTO PR_ATUALIZA_EXECUCAO (IDPESSOA, ANO) VALUES (?, '2024')",
               {std::string(kExecucaoDiario)});
    auto outra = db::Connection::attach(db.params());
    auto txOutra = outra->begin();
    txOutra.execute("UPDATE PR_ATUALIZA_EXECUCAO SET ROTINA = 'OUTRA' WHERE IDPESSOA = ?",
                    {std::string(kExecucaoDiario)});

    bool concorrente = false;
    std::thread corrida([&] {
        SilentProgress p;
        try {
            agrupar("0009102", "01", p);
        } catch (const AtualizacaoConcorrente&) {
            concorrente = true;
        }
    });
    // The grouping must be blocked on the journal's row before the other one lets go of it.
    EXPECT_TRUE(kavro::test::esperarInstrucaoEmExecucao(*db::Connection::attach(db.params()),
                                                        "PR_ATUALIZA_EXECUCAO"));
    txOutra.commit();
    corrida.join();
    EXPECT_TRUE(concorrente);
    EXPECT_EQ(grupos()[1], 0);
}

// The grouping is the first step of the journal's numbering, which is offered with it.
TEST(ItemDiario, OfferedWithTheJournalSelection) {
    EXPECT_TRUE(descricao(Item::CkDiario).implementado);
    EXPECT_TRUE(descricao(Item::CkAcao_NCorr).implementado);
}

} // namespace
