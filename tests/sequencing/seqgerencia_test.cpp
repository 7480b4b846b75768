/*
 * Checks the register of last sequence numbers (PR_SEQGERENCIA) against a test database: the start
 * number for a month, the recording of a last number, the creation and seeding of rows on opening,
 * corrections and searches. The tests call the free functions or a TDmSeqGerencia, whose messages
 * go to a recording sink, and then read the register back through meses and contar. The order of
 * steps matters: rows and locks written before abrir take part in its seeding, while a payment
 * added later is picked up only by an explicit AtualizarDados.
 */
#include "sequencing/seqgerencia.h"
#include "sequencing/trava.h"
#include "tests/sequencing/gravador.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <map>

using namespace kavro;
using namespace kavro::seq;
using kavro::test::GravadorMensagens;
using kavro::test::TestDatabase;

namespace {

// The connection is taken from database, so database must stay declared before it: members are
// built in this order and destroyed in the reverse one.
struct Registro : ::testing::Test {
    TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();
    GravadorMensagens sink;

    void SetUp() override {
        // Two context rows: the exercise must not come from a sub-select of CADCLI.
        c->execute("INSERT INTO CADCLI (DB, MEXER, CGC) VALUES (0, '2024', '76.000.000/0001-00')");
        c->execute("INSERT INTO CADCLI (DB, MEXER, CGC) VALUES (5, '2024', '76.000.000/0001-00')");
        // This entity shares its CGC with the CADCLI rows, and abrir finds it by that CGC. Locks
        // are set by EMPRESA (1), while the register is keyed by CODAUDESP (1234).
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO, CGC) VALUES "
                   "(1, 'PREFEITURA', '1234', 1, '76.000.000/0001-00')");
        // A second entity with another CGC, so that tests can show that opening the first one
        // creates no rows for it.
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO, CGC) VALUES "
                   "(2, 'CAMARA', '5678', 2, '11.111.111/0001-11')");
    }
    // An empty d is written as SQL NULL, which means no lock.
    void trava(int empresa, std::optional<db::Date> d) {
        c->execute("UPDATE TABEMPRESA SET TRAVADIARIO = ? WHERE EMPRESA = ?",
                   {d ? db::Param(*d) : db::Param(db::Null{}), db::param(empresa)});
    }
    // Adds one source row for seeding. A month is seeded with the largest CODIGO found, so
    // payments 10 and 12 in January give 12.
    void pagamento(const char* id, const char* ano, const char* mes, int codigo) {
        c->execute("INSERT INTO PR_PAGAMENTOS (IDPESSOA, ANO, MES, CODIGO) VALUES (?, ?, ?, ?)",
                   {std::string(id), std::string(ano), std::string(mes), db::param(codigo)});
    }
    // ULTSEQ by month of one tag of the client's entity.
    std::map<std::string, std::int64_t> meses(const char* tabela, const char* id = "1234") {
        // Indexing the result by a month without a row yields 0, just like a row holding 0.
        // Whether the rows exist is therefore checked through size() or by comparing whole maps.
        std::map<std::string, std::int64_t> r;
        for (const auto& l : lerRegistro(*c, id, tabela, "2024"))
            r[l.mes] = l.ultseq;
        return r;
    }
    std::int64_t contar(const char* sql) {
        auto cur = c->query(sql);
        // -1 cannot be a COUNT result, so a query without any row is not mistaken for zero.
        return cur.next() ? cur.integer(0) : -1;
    }
};

} // namespace

TEST_F(Registro, StartNumberAndRecordingAsTheUpdaterUsesThem) {
    EXPECT_EQ(BUSCA_ULTSEQ(*c, "1234", "2024", "03", "PAGAMENTO"), 0);
    GRAVA_ULTSEQ(*c, "1234", "2024", 0, "01", "PAGAMENTO");
    EXPECT_EQ(BUSCA_ULTSEQ(*c, "1234", "2024", "03", "PAGAMENTO"), 0); // only zeros
    GRAVA_ULTSEQ(*c, "1234", "2024", 40, "01", "PAGAMENTO");
    GRAVA_ULTSEQ(*c, "1234", "2024", 75, "02", "PAGAMENTO");
    GRAVA_ULTSEQ(*c, "1234", "2024", 90, "03", "PAGAMENTO");
    // The start is one past the number stored for the months before: March continues after
    // February's 75, giving 76, and its own 90 is ignored. February likewise continues after 40,
    // and January has nothing before it, so it gets 0.
    EXPECT_EQ(BUSCA_ULTSEQ(*c, "1234", "2024", "03", "PAGAMENTO"), 76);
    EXPECT_EQ(BUSCA_ULTSEQ(*c, "1234", "2024", "02", "PAGAMENTO"), 41);
    EXPECT_EQ(BUSCA_ULTSEQ(*c, "1234", "2024", "01", "PAGAMENTO"), 0);
    // Year, entity and tag are all part of the key: changing any one of them in these three calls
    // finds no earlier number.
    EXPECT_EQ(BUSCA_ULTSEQ(*c, "1234", "2023", "03", "PAGAMENTO"), 0);
    EXPECT_EQ(BUSCA_ULTSEQ(*c, "5678", "2024", "03", "PAGAMENTO"), 0);
    EXPECT_EQ(BUSCA_ULTSEQ(*c, "1234", "2024", "03", "ESTORNOPAGAMENTO"), 0);

    // Recording again updates the one row; the closing month "13" is a month like any other.
    GRAVA_ULTSEQ(*c, "1234", "2024", 50, "01", "PAGAMENTO");
    GRAVA_ULTSEQ(*c, "1234", "2024", 9, "13", "DIARIOCONTABILIDADE");
    // Comparing the whole map also proves that January went from 40 to 50 without a second row,
    // and that month 13 of the other tag did not leak in.
    EXPECT_EQ(meses("PAGAMENTO"),
              (std::map<std::string, std::int64_t>{{"01", 50}, {"02", 75}, {"03", 90}}));
    // The 9 stored for month 13 itself does not count, and no earlier month of this tag has a
    // number.
    EXPECT_EQ(BUSCA_ULTSEQ(*c, "1234", "2024", "13", "DIARIOCONTABILIDADE"), 0);
}

TEST_F(Registro, OpeningCreatesThirteenRowsPerTagAndSeedsUpToTheLock) {
    // A lock on 31 March makes month 3 the last one to be seeded.
    trava(1, db::Date{2024, 3, 31});
    pagamento("1234", "2024", "01", 10);
    pagamento("1234", "2024", "01", 12);
    pagamento("1234", "2024", "03", 30);
    pagamento("1234", "2024", "04", 44); // after the lock month: not seeded
    pagamento("1234", "2023", "02", 99); // another exercise
    pagamento("5678", "2024", "02", 77); // another entity
    // No MES is given here, so the month has to come from DTLAN: 10 February puts the 5 in "02".
    c->execute(
        "INSERT INTO PR_DEPOSRESTITU (IDPESSOA, ANO, DTLAN, CODIGO) VALUES (1234, '2024', ?, 5)",
        {db::Date{2024, 2, 10}});
    c->execute(
        "INSERT INTO KAVRO_CONCILIACAO (IDPESSOA, EXERC, MES, SEQ) VALUES (1234, '2024', '01', 0)");
    c->execute("INSERT INTO PR_TRANSFERENCIAFINANCEIRA (IDPESSOA, ANO, MES, DTLAN, CODIGO) VALUES "
               "(1234, '2024', '02', ?, 3)",
               {db::Date{2024, 2, 5}});
    c->execute("INSERT INTO PR_PAGAMENTOS_EST (IDPESSOA, ANO, MES, CODIGO) VALUES ('1234', '2024', "
               "'03', 2)");

    TDmSeqGerencia dm(c, "2024", sink);
    // The CGC is passed as bare digits although TABEMPRESA holds it with punctuation.
    ASSERT_TRUE(dm.abrir("76000000000100"));
    EXPECT_EQ(dm.IDPESSOA, "1234");
    EXPECT_EQ(dm.CRIANDOFORM, 0);
    EXPECT_TRUE(sink.mensagens.empty());

    // 13 months for each of 26 tags, 338 rows, including tags that have no source data.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PR_SEQGERENCIA WHERE IDPESSOA = 1234"), 13 * 26);
    // The payment of 5678 inserted above must not bring rows for that entity.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PR_SEQGERENCIA WHERE IDPESSOA <> 1234"), 0);
    auto pag = meses("PAGAMENTO");
    EXPECT_EQ(pag.size(), 13u);
    EXPECT_EQ(pag["01"], 12);
    // February has payments 99 and 77, but one belongs to 2023 and the other to entity 5678, so
    // the row is created with 0.
    EXPECT_EQ(pag["02"], 0);
    EXPECT_EQ(pag["03"], 30);
    // The row exists, yet payment 44 lies past lock month 3 and is left out.
    EXPECT_EQ(pag["04"], 0);
    EXPECT_EQ(meses("DEPOSITORESTITUIVELPASSIVO")["02"], 5);
    EXPECT_EQ(meses("TRANSFERENCIAFINANCEIRA")["02"], 3);
    EXPECT_EQ(meses("ESTORNOPAGAMENTO")["03"], 2);
    EXPECT_EQ(meses("CONCILIACAO")["01"], 0); // a stored maximum of 0 stays 0
    EXPECT_EQ(meses("LIQUIDACAO").size(), 13u);
}

TEST_F(Registro, WithoutLockEveryStoredMonthIsSeeded) {
    pagamento("1234", "2024", "11", 110);
    TDmSeqGerencia dm(c, "2024", sink);
    // The punctuated form of the CGC is accepted as well.
    ASSERT_TRUE(dm.abrir("76.000.000/0001-00"));
    EXPECT_EQ(meses("PAGAMENTO")["11"], 110);
}

TEST_F(Registro, SeedingNeverReplacesANumberAndReopeningDoesNotReseed) {
    pagamento("1234", "2024", "01", 10);
    // Recorded before the opening and lower than payment 10, so a seeding that overwrote existing
    // numbers would show up as 10.
    GRAVA_ULTSEQ(*c, "1234", "2024", 7, "01", "PAGAMENTO");
    TDmSeqGerencia dm(c, "2024", sink);
    ASSERT_TRUE(dm.abrir("76000000000100"));
    EXPECT_EQ(meses("PAGAMENTO")["01"], 7);

    pagamento("1234", "2024", "02", 20);
    TDmSeqGerencia outra(c, "2024", sink);
    ASSERT_TRUE(outra.abrir("76000000000100")); // the tag already has its rows
    EXPECT_EQ(meses("PAGAMENTO")["02"], 0);

    ASSERT_TRUE(outra.AtualizarDados("PAGAMENTO")); // a chosen tag is reseeded
    EXPECT_EQ(meses("PAGAMENTO")["02"], 20);
    // Even the explicit reseed fills only rows at zero: February goes from 0 to 20, January keeps
    // its 7.
    EXPECT_EQ(meses("PAGAMENTO")["01"], 7);
}

TEST_F(Registro, NewExerciseClearsEarlierYearsOfEveryEntity) {
    GRAVA_ULTSEQ(*c, "1234", "2023", 5, "01", "PAGAMENTO");
    GRAVA_ULTSEQ(*c, "5678", "2022", 5, "01", "PAGAMENTO");
    GRAVA_ULTSEQ(*c, "5678", "2024", 8, "01", "PAGAMENTO");
    TDmSeqGerencia dm(c, "2024", sink);
    ASSERT_TRUE(dm.abrir("76000000000100"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PR_SEQGERENCIA WHERE ANO < '2024'"), 0);
    // The current year of the other entity survives the clearing, and the opening adds none of the
    // missing months to it.
    EXPECT_EQ(meses("PAGAMENTO", "5678"), (std::map<std::string, std::int64_t>{{"01", 8}}));
}

TEST_F(Registro, EntityWithoutCourtCodeStopsTheOpening) {
    // A code made of blanks counts as missing. FUNDO is not the entity being opened, yet it stops
    // the opening.
    c->execute(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (3, 'FUNDO', '  ', 3)");
    // This row of an earlier year is the witness: a normal opening would clear it, so finding
    // exactly one row at the end shows that neither the clearing nor the creation of rows ran.
    GRAVA_ULTSEQ(*c, "1234", "2023", 5, "01", "PAGAMENTO");
    TDmSeqGerencia dm(c, "2024", sink);
    EXPECT_FALSE(dm.abrir("76000000000100"));
    ASSERT_EQ(sink.mensagens.size(), 1u);
    EXPECT_EQ(sink.mensagens[0].text,
              QStringLiteral("A entidade FUNDO não possui código do TCE informado em seu "
                             "cadastro. \r Verifique em Parâmetros, Config. da Entidade!"));
    EXPECT_EQ(sink.mensagens[0].caption, QStringLiteral("Atenção"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PR_SEQGERENCIA"), 1); // nothing done
}

TEST_F(Registro, CorrectionIsRefusedOnLockedNumberedMonths) {
    TDmSeqGerencia dm(c, "2024", sink);
    ASSERT_TRUE(dm.abrir("76000000000100"));
    // Recorded after the opening, so that February holds a number by the time the lock is set.
    GRAVA_ULTSEQ(*c, "1234", "2024", 30, "02", "PAGAMENTO");
    trava(1, db::Date{2024, 2, 29});
    sink.mensagens.clear();

    LinhaSeq fechado{"1234", "2024", "02", "PAGAMENTO", 31};
    LinhaSeq vazioFechado{"1234", "2024", "01", "PAGAMENTO", 9}; // zero row: editable
    LinhaSeq aberto{"1234", "2024", "05", "PAGAMENTO", 50};
    // The acceptable row comes first, so a save that wrote row by row before checking them all
    // would leave 50 in May.
    EXPECT_FALSE(dm.salvar({aberto, fechado}));
    ASSERT_EQ(sink.mensagens.size(), 1u);
    EXPECT_EQ(sink.mensagens[0].text, kMsgMesFechado);
    EXPECT_EQ(meses("PAGAMENTO")["05"], 0); // nothing of the refused save was written
    EXPECT_EQ(meses("PAGAMENTO")["02"], 30);

    sink.mensagens.clear();
    // January lies under the lock too, but its stored number is still 0, so it may be filled in.
    EXPECT_TRUE(dm.salvar({aberto, vazioFechado}));
    ASSERT_EQ(sink.mensagens.size(), 1u);
    EXPECT_EQ(sink.mensagens[0].text, QStringLiteral("Salvo com sucesso!"));
    EXPECT_EQ(meses("PAGAMENTO")["05"], 50);
    EXPECT_EQ(meses("PAGAMENTO")["01"], 9);
}

TEST_F(Registro, FailedSaveLeavesTheRegisterAsItWas) {
    TDmSeqGerencia dm(c, "2024", sink);
    ASSERT_TRUE(dm.abrir("76000000000100"));
    sink.mensagens.clear();
    LinhaSeq bom{"1234", "2024", "05", "PAGAMENTO", 50};
    // The negative number makes the save fail after a good row has been given.
    LinhaSeq ruim{"1234", "2024", "06", "PAGAMENTO", -1};
    EXPECT_FALSE(dm.salvar({bom, ruim}));
    ASSERT_EQ(sink.mensagens.size(), 1u);
    EXPECT_EQ(sink.mensagens[0].text, kMsgErroGravar);
    EXPECT_EQ(sink.mensagens[0].caption, QStringLiteral("Erro"));
    // May was valid by itself; the save is all or nothing.
    EXPECT_EQ(meses("PAGAMENTO")["05"], 0);
}

TEST_F(Registro, FailedUpdateRollsBackTheClearingToo) {
    GRAVA_ULTSEQ(*c, "1234", "2023", 5, "01", "PAGAMENTO");
    // A court code that is not a number cannot key the register: the pass fails.
    c->execute("UPDATE TABEMPRESA SET CODAUDESP = 'X1' WHERE EMPRESA = 1");
    TDmSeqGerencia dm(c, "2024", sink);
    EXPECT_FALSE(dm.abrir("76000000000100"));
    ASSERT_FALSE(sink.mensagens.empty());
    EXPECT_EQ(sink.mensagens.back().text, kMsgErroGravar);
    // Unlike a blank code, X1 gets past the first check, so the failure comes later. The 2023 row
    // still being there shows that the clearing was undone with the rest.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PR_SEQGERENCIA"), 1);
}

TEST_F(Registro, SearchFiltersByEntityAndTag) {
    TDmSeqGerencia dm(c, "2024", sink);
    ASSERT_TRUE(dm.abrir("76000000000100"));
    // Written after the opening, which leaves 5678 with this single row and makes the expected
    // counts below 338 + 1, 338 and 13 + 1.
    GRAVA_ULTSEQ(*c, "5678", "2024", 3, "01", "PAGAMENTO");
    EXPECT_EQ(dm.pesquisar("", "").size(), 13u * 26 + 1);
    EXPECT_EQ(dm.pesquisar("1234", "").size(), 13u * 26);
    EXPECT_EQ(dm.pesquisar("", "PAGAMENTO").size(), 14u);
    const auto uma = dm.pesquisar("5678", "PAGAMENTO");
    ASSERT_EQ(uma.size(), 1u);
    EXPECT_EQ(uma[0], (LinhaSeq{"5678", "2024", "01", "PAGAMENTO", 3}));
    // Listed in the manager's tag order, months ascending.
    const auto todas = dm.pesquisar("1234", "");
    EXPECT_EQ(todas.front().tabela, "DIARIOCONTABILIDADE");
    EXPECT_EQ(todas.front().mes, "00");
    EXPECT_EQ(todas.back().tabela, "ESTORNODOCUMENTOFISCALLIQUIDACAO");
    EXPECT_EQ(todas.back().mes, "12");
}

TEST_F(Registro, CourtCodeWithLeadingZerosKeepsItsLock) {
    c->execute("UPDATE TABEMPRESA SET CODAUDESP = '0001234' WHERE EMPRESA = 1");
    trava(1, db::Date{2024, 2, 29});
    pagamento("1234", "2024", "02", 20);
    pagamento("1234", "2024", "03", 30);
    TDmSeqGerencia dm(c, "2024", sink);
    ASSERT_TRUE(dm.abrir("76000000000100"));
    // The object keeps the code as registered, zeros included, while the register rows are found
    // under 1234.
    EXPECT_EQ(dm.IDPESSOA, "0001234");
    auto pag = meses("PAGAMENTO");
    EXPECT_EQ(pag["02"], 20);
    EXPECT_EQ(pag["03"], 0); // after the lock

    // Rows read back carry the number without zeros; the lock still applies to them.
    const auto linhas = dm.pesquisar("0001234", "PAGAMENTO");
    ASSERT_EQ(linhas.size(), 13u);
    // Months start at "00", so index 2 is February.
    auto fevereiro = linhas[2];
    ASSERT_EQ(fevereiro.mes, "02");
    fevereiro.ultseq = 21;
    // February is locked and already holds 20, so 21 is refused. Comparing the codes as text would
    // miss the entity, since the row says 1234 and TABEMPRESA says 0001234, and the save would
    // pass.
    EXPECT_FALSE(dm.salvar({fevereiro}));
    EXPECT_EQ(meses("PAGAMENTO")["02"], 20);
}
