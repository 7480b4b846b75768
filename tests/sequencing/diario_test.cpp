// The accounting journal materialised by the updater, and through it the engine that every
// materialising routine shares: the numbers, their order, the continuation from the
// register, a re-run, a failure half-way, a locked month.

#include "sequencing/atualiza.h"
#include "sequencing/registro.h"
#include "shell/cp1252.h"
#include "tests/sequencing/municipio.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace kavro;
using namespace kavro::seq;
using kavro::test::GravadorMensagens;
using kavro::test::TestDatabase;

namespace {

class TelaDiario : public TelaAtualizacao {
public:
    bool marcado(Item i) const override { return i == Item::CkDiario; }
};

class Diario : public ::testing::Test {
protected:
    void SetUp() override {
        c = db.connection();
        kavro::test::inserirEntidades(*c);
        c->execute("INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN, D_C) VALUES "
                   "('1111101', 'F', 'D')");
        c->execute("INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN, D_C) VALUES "
                   "('1231101', 'P', 'D')");
        c->execute("INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN, D_C) VALUES "
                   "('2121101', 'P', 'C')");
        c->execute("INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN, D_C) VALUES "
                   "('5110101', 'F', 'D')");
        c->execute("INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN, D_C) VALUES "
                   "('7211101', 'F', 'D')");
        c->execute("INSERT INTO CADDIVIDA_FUNDADA (BALCO_TCE) VALUES ('2121101')");
    }

    void lancamento(int seq, int ug, int ie, const char* conta, int mes, int dia, long long debito,
                    long long credito, const char* discri = "HISTORICO",
                    std::optional<int> sagres = std::nullopt, const char* cdcatec = nullptr) {
        c->execute(
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, EVENTO, DEBIT, "
            "CREDI, DISCRI, SEQ_SAGRES, CDCATEC) VALUES (?, ?, ?, ?, ?, 'E1', ?, ?, ?, ?, ?)",
            {db::param(seq), db::param(ug), db::param(ie), std::string(conta),
             db::Date{2024, mes, dia}, db::Decimal(debito, 2), db::Decimal(credito, 2),
             std::string(discri), sagres ? db::Param(db::param(*sagres)) : db::Param(db::Null{}),
             cdcatec ? db::Param(std::string(cdcatec)) : db::Param(db::Null{})});
    }

    // SEQCONDIA_TCE -> (CODIGO, MES) of the city hall's journal.
    std::map<long long, std::pair<long long, std::string>> numeros() {
        std::map<long long, std::pair<long long, std::string>> r;
        for (auto q = c->query("SELECT SEQCONDIA_TCE, CODIGO, MES FROM PR_DIARIOCONTABILIDADE "
                               "WHERE IDPESSOA = 9101");
             q.next();)
            r[q.integer(0)] = {q.integer(1), q.text(2)};
        return r;
    }

    FimExecucao rodar(const char* mes, bool abertura = false, bool encerramento = false) {
        dm.Tela = &tela;
        msgs.mensagens.clear();
        return dm.Confirmar(QString::fromUtf8(mes), QStringLiteral("001 - PREFEITURA"),
                            encerramento, abertura, 0);
    }
    std::int64_t registrado(const char* mes) {
        auto q = c->query("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE IDPESSOA = 9101 AND MES = ? "
                          "AND TABELA = 'DIARIOCONTABILIDADE'",
                          {std::string(mes)});
        return q.next() ? q.integer(0) : -1;
    }

    TestDatabase db;
    std::shared_ptr<db::Connection> c;
    GravadorMensagens msgs;
    SilentProgress progresso;
    TelaDiario tela;
    TDmAtualiza dm{db.connection(), "2024", progresso, msgs};
};

// The month's entries are numbered by date, ties by their journal sequence; February
// continues after January through the register; a re-run of January gives the same
// numbers and removes February's, which must then be run again.
TEST_F(Diario, NumbersByDateContinuesAndReRunsTheSame) {
    lancamento(7, 1, 5, "1111101", 1, 10, 100, 0);
    lancamento(3, 1, 5, "1231101", 1, 10, 0, 100);
    lancamento(5, 1, 5, "1111101", 1, 2, 100, 0);
    lancamento(8, 2, 5, "1111101", 1, 2, 100, 0); // the chamber
    lancamento(9, 1, 5, "1111101", 2, 1, 100, 0);
    lancamento(1, 1, 0, "1111101", 1, 1, 100, 0); // opening entry: not in a monthly run

    ASSERT_EQ(rodar("01 - Janeiro "), FimExecucao::Sucesso) << msgs.mensagens.size();
    using P = std::pair<long long, std::string>;
    std::map<long long, P> janeiro{{5, P{1, "01"}}, {3, P{2, "01"}}, {7, P{3, "01"}}};
    EXPECT_EQ(numeros(), janeiro);
    EXPECT_EQ(registrado("01"), 3);

    ASSERT_EQ(rodar("02 - Fevereiro"), FimExecucao::Sucesso);
    auto comFevereiro = janeiro;
    comFevereiro[9] = P{4, "02"};
    EXPECT_EQ(numeros(), comFevereiro);
    EXPECT_EQ(registrado("02"), 4);

    ASSERT_EQ(rodar("01 - Janeiro "), FimExecucao::Sucesso);
    EXPECT_EQ(numeros(), janeiro);
    ASSERT_EQ(rodar("02 - Fevereiro"), FimExecucao::Sucesso);
    EXPECT_EQ(numeros(), comFevereiro);
}

// The register wins over the stored rows; without a register the stored rows of the
// earlier months give the start.
TEST_F(Diario, StartsFromTheRegisterElseFromTheStoredRows) {
    lancamento(1, 1, 5, "1111101", 3, 1, 100, 0);
    GRAVA_ULTSEQ(*c, "9101", "2024", 40, "02", "DIARIOCONTABILIDADE");
    ASSERT_EQ(rodar("03 - Março "), FimExecucao::Sucesso);
    EXPECT_EQ(numeros().at(1).first, 41);

    c->execute("DELETE FROM PR_SEQGERENCIA");
    c->execute("INSERT INTO PR_DIARIOCONTABILIDADE (IDPESSOA, ANO, MES, CODIGO) VALUES "
               "(9101, '2024', '01', 17)");
    ASSERT_EQ(rodar("03 - Março "), FimExecucao::Sucesso);
    EXPECT_EQ(numeros().at(1).first, 18);
}

// A failure half-way through the insert leaves the table and the register as they were,
// the later months' rows included.
TEST_F(Diario, AFailureLeavesEverythingAsBefore) {
    for (int i = 1; i <= 5; ++i)
        lancamento(i, 1, 5, "1111101", 1, i, 100, 0);
    lancamento(6, 1, 5, "1111101", 2, 1, 100, 0);
    ASSERT_EQ(rodar("01 - Janeiro "), FimExecucao::Sucesso);
    ASSERT_EQ(rodar("02 - Fevereiro"), FimExecucao::Sucesso);
    const auto antes = numeros();
    c->execute("UPDATE CONDIA_TCE SET DISCRI = 'FALHA' WHERE SEQUENCIA = 4");
    db::runScript(*c, "SET TERM ^ ;\n"
                      "CREATE TRIGGER FALHA_DIARIO FOR PR_DIARIOCONTABILIDADE BEFORE INSERT AS\n"
                      "BEGIN IF (NEW.HISTO = 'FALHA') THEN NEW.CODIGO = 1 / 0; END^\n"
                      "SET TERM ; ^\n");

    EXPECT_EQ(rodar("01 - Janeiro "), FimExecucao::Erro);
    EXPECT_EQ(numeros(), antes);
    EXPECT_EQ(registrado("01"), 5);
    EXPECT_EQ(registrado("02"), 6);
}

// The derived columns, one entry per rule.
TEST_F(Diario, ClassifiesEachEntry) {
    lancamento(1, 1, 5, "1111101", 4, 1, 100, 0, "O 'CREDOR' - PAGO");     // F, debit
    lancamento(2, 1, 5, "2121101", 4, 1, 0, 100);                          // funded debt
    lancamento(3, 1, 5, "5110101", 4, 1, 0, 0);                            // class 5
    lancamento(4, 1, 5, "1231101", 4, 1, 100, 0, "X", 77, "3.3.90.52.00"); // variation 1
    lancamento(5, 1, 2, "7211101", 4, 1, 100, 0);                          // opening's
    lancamento(6, 1, 2, "1111101", 4, 1, 0, 100);                          // kind 2
    ASSERT_EQ(rodar("04 - Abril"), FimExecucao::Sucesso);
    std::map<long long, std::tuple<std::string, std::string, std::string, std::string, std::string>>
        linhas;
    for (auto q = c->query("SELECT SEQCONDIA_TCE, TIPOMOV, ISF, TIPONATUR, TIPOVARIA, HISTO "
                           "FROM PR_DIARIOCONTABILIDADE");
         q.next();)
        linhas[q.integer(0)] = {q.text(1), q.text(2), q.text(3), q.text(4), q.text(5)};
    using L = decltype(linhas)::mapped_type;
    EXPECT_EQ(linhas.size(), 5u); // the opening's budget-control entry is not monthly
    EXPECT_EQ(linhas[1], (L{"2", "1", "D", "99", "O CREDOR PAGO"}));
    EXPECT_EQ(linhas[2], (L{"2", "3", "C", "99", "HISTORICO"}));
    EXPECT_EQ(linhas[3], (L{"2", "9", "D", "99", "HISTORICO"}));
    EXPECT_EQ(linhas[4], (L{"2", "2", "D", "1", "X"}));
    EXPECT_EQ(linhas[6], (L{"2", "1", "C", "99", "HISTORICO"}));
    // A monthly journal carries the closing-entry group each entry got just before.
    auto q = c->query("SELECT COUNT(*) FROM PR_DIARIOCONTABILIDADE P INNER JOIN CONDIA_TCE A "
                      "ON A.SEQUENCIA = P.SEQCONDIA_TCE WHERE P.LANC_FECHADO = A.SEQ_SAGRES");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(0), 5);
}

// The opening starts at 1 under month "00" with closed-entry number 1; the closing goes on
// after December under "13", every row with one closed-entry number after the year's groups.
TEST_F(Diario, OpeningAndClosing) {
    lancamento(1, 1, 0, "1111101", 1, 1, 100, 0);
    lancamento(2, 1, 2, "7211101", 1, 1, 100, 0);
    lancamento(3, 1, 5, "1111101", 12, 5, 100, 0, "H", 30);
    lancamento(4, 1, 31, "1111101", 12, 31, 100, 0);
    lancamento(5, 1, 32, "1231101", 12, 31, 0, 100);
    GRAVA_ULTSEQ(*c, "9101", "2024", 90, "12", "DIARIOCONTABILIDADE");

    ASSERT_EQ(rodar("01 - Janeiro ", true), FimExecucao::Sucesso);
    EXPECT_EQ(registrado("00"), 2);
    ASSERT_EQ(rodar("12 - Dezembro", false, true), FimExecucao::Sucesso);
    EXPECT_EQ(registrado("13"), 92);

    std::map<long long, std::tuple<long long, std::string, long long>> r;
    for (auto q = c->query("SELECT SEQCONDIA_TCE, CODIGO, MES, LANC_FECHADO FROM "
                           "PR_DIARIOCONTABILIDADE");
         q.next();)
        r[q.integer(0)] = {q.integer(1), q.text(2), q.integer(3)};
    using L = decltype(r)::mapped_type;
    EXPECT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1], (L{1, "00", 1}));
    EXPECT_EQ(r[2], (L{2, "00", 1}));
    EXPECT_EQ(r[4], (L{91, "13", 31}));
    EXPECT_EQ(r[5], (L{92, "13", 31}));
}

// A locked month is refused before anything is touched.
TEST_F(Diario, LockedMonthRefused) {
    lancamento(1, 1, 5, "1111101", 3, 1, 100, 0);
    c->execute("UPDATE TABEMPRESA SET TRAVADIARIO = '2024-03-31' WHERE EMPRESA = 1");
    EXPECT_EQ(rodar("03 - Março "), FimExecucao::MesTravado);
    EXPECT_TRUE(numeros().empty());
}

// Every history the court's normalisation changes is stored changed, whatever makes it
// change; one it leaves alone is stored as typed.
TEST_F(Diario, HistoriesInTheCourtsForm) {
    const struct {
        const char* digitado; // UTF-8
        const char* gravado;
    } casos[] = {
        {"pagamento de diarias", "PAGAMENTO DE DIARIAS"},
        {"AÇÃO SOCIAL", "ACAO SOCIAL"},
        {"ÿ æ š", "Y Æ Š"},
        {" PAGO", "PAGO"},
        {"PAGO ", "PAGO"},
        {"PAGO  EM   DIA", "PAGO EM  DIA"},
        {"NF 12/2024 - \"A\"", "NF 122024 A"},
        {"PAGO\r", "PAGO"},
        {"PAGO\tEM DIA", "PAGO\tEM DIA"},
        {"Nº 12; 50% (R$ 3,00)", "Nº 12; 50% (R$ 3,00)"},
        {"JA NORMAL", "JA NORMAL"},
    };
    int seq = 0;
    for (const auto& k : casos)
        lancamento(++seq, 1, 5, "1111101", 4, 1, 100, 0, utf8ToCp1252(k.digitado).c_str());
    ASSERT_EQ(rodar("04 - Abril"), FimExecucao::Sucesso);
    seq = 0;
    for (const auto& k : casos) {
        auto q = c->query("SELECT HISTO FROM PR_DIARIOCONTABILIDADE WHERE SEQCONDIA_TCE = ?",
                          {db::param(++seq)});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text(0), utf8ToCp1252(k.gravado)) << k.digitado;
    }
}

} // namespace
