#include "sequencing/atualiza.h"
#include "sequencing/registro.h"
#include "sequencing/selecoes.h"
#include "sequencing/trava.h"
#include "tests/sequencing/gravador.h"
#include "tests/sequencing/municipio.h"
#include "tests/support/espera.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

using namespace kavro;
using namespace kavro::seq;
using kavro::test::GravadorMensagens;
using kavro::test::TestDatabase;

namespace kavro::seq {
void PrintTo(const LinhaSeq& l, std::ostream* os) {
    *os << l.idpessoa << "/" << l.ano << "/" << l.mes << "/" << l.tabela << "=" << l.ultseq;
}
} // namespace kavro::seq
void PrintTo(const QString& s, std::ostream* os) {
    *os << s.toStdString();
}

namespace {

class TelaTeste : public TelaAtualizacao {
public:
    std::set<Item> marcados;
    QString rotulo;
    QStringList memo;
    bool marcado(Item i) const override { return marcados.count(i) > 0; }
    void rotuloTrava(const QString& t) override { rotulo = t; }
    void limparMemo() override { memo.clear(); }
    void adicionarMemo(const QString& l) override { memo << l; }
};

// A small municipality: the city hall (court code 0009101), the chamber (0009102) and a
// fund without court code. Allocations: 1 budget, 2 carried-over processed as not
// processed (RPROC N), 3 carried-over processed (RPROC S), 4 of the chamber.
class Atualizacao : public ::testing::Test {
protected:
    void SetUp() override {
        c = db.connection();
        kavro::test::inserirEntidades(*c);
        c->execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES "
                   "(1, 1, 'N', NULL, 'N')");
        c->execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES "
                   "(2, 1, 'S', '32110101', 'N')");
        c->execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES "
                   "(3, 1, 'S', '32110101', 'S')");
        c->execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES "
                   "(4, 2, 'N', NULL, 'N')");
        c->execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES "
                   "(5, 1, 'S', '21880101', 'N')");
    }

    void empenho(int pkemp, int ficha, int nempg, db::Date data, long long valor = 1000,
                 const char* tpem = "OR") {
        c->execute("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM) VALUES "
                   "(?, ?, ?, ?, ?, ?)",
                   {db::param(pkemp), db::param(ficha), db::param(nempg), data,
                    db::Decimal(valor, 0), std::string(tpem)});
    }
    void liquidacao(int pkemp, int numsub, db::Date data, long long valor,
                    std::optional<int> seq = std::nullopt) {
        c->execute("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, LIQSEQ_ORDCRONOL) VALUES "
                   "(?, ?, ?, ?, ?)",
                   {db::param(pkemp), db::param(numsub), data, db::Decimal(valor, 0),
                    seq ? db::Param(db::param(*seq)) : db::Param(db::Null{})});
    }
    // (pkemp, numsub) -> number, 0 for none.
    std::vector<std::array<long long, 3>> numerosLiq() {
        std::vector<std::array<long long, 3>> r;
        auto cur = c->query("SELECT PKEMP, NUMSUB, LIQSEQ_ORDCRONOL FROM VIEWLIQ ORDER BY 1, 2");
        while (cur.next())
            r.push_back({cur.integer(0), cur.integer(1), cur.integer(2)});
        return r;
    }

    FimExecucao rodar(const char* mes, std::set<Item> itens,
                      const char* entidade = "001 - PREFEITURA") {
        tela.marcados = std::move(itens);
        return kavro::test::confirmarMes(dm, tela, msgs, mes, entidade);
    }
    QStringList textos() const { return kavro::test::textos(msgs); }

    TestDatabase db;
    std::shared_ptr<db::Connection> c;
    GravadorMensagens msgs;
    SilentProgress progresso;
    TelaTeste tela;
    TDmAtualiza dm{db.connection(), "2024", progresso, msgs};
};

db::Date d(int m, int dia) {
    return db::Date{2024, m, dia};
}

// Settlements of January and February: budget and not-processed carried-over rows are
// numbered by date, commitment number and settlement number; processed carried-over
// rows, other entities and reversals are not; reversals form their own series.
TEST_F(Atualizacao, SettlementsNumberedAndContinuedFromTheRegister) {
    empenho(10, 1, 7, d(1, 2));
    empenho(11, 2, 3, d(1, 2));
    empenho(12, 3, 1, d(1, 2)); // processed carried-over: not in the settlements' series
    empenho(13, 4, 2, d(1, 2)); // the chamber
    empenho(14, 5, 9, d(1, 2)); // other extra-budget account: not numbered
    liquidacao(10, 2, d(1, 10), 100);
    liquidacao(10, 1, d(1, 10), 100);
    liquidacao(11, 1, d(1, 10), 100); // same day, commitment 3 before 7
    liquidacao(11, 2, d(1, 5), 100);
    liquidacao(12, 1, d(1, 3), 100);
    liquidacao(13, 1, d(1, 3), 100);
    liquidacao(14, 1, d(1, 3), 100);
    liquidacao(10, 3, d(1, 20), -50); // reversal
    liquidacao(12, 2, d(1, 21), -50); // reversal of a processed carried-over: still a reversal
    liquidacao(10, 4, d(2, 1), 100);
    liquidacao(11, 3, d(2, 1), 100);

    ASSERT_EQ(rodar("01 - Janeiro ", {Item::CkLiquidacao, Item::CkLiquidacaoAN}),
              FimExecucao::Sucesso);
    EXPECT_EQ(textos(), QStringList{kMsgSucesso});
    ASSERT_EQ(rodar("02 - Fevereiro", {Item::CkLiquidacao, Item::CkLiquidacaoAN}),
              FimExecucao::Sucesso);

    const std::vector<std::array<long long, 3>> esperado{
        {10, 1, 3}, {10, 2, 4}, {10, 3, 1}, {10, 4, 6}, {11, 1, 2}, {11, 2, 1},
        {11, 3, 5}, {12, 1, 0}, {12, 2, 2}, {13, 1, 0}, {14, 1, 0}};
    EXPECT_EQ(numerosLiq(), esperado);
    const std::vector<LinhaSeq> registro{{"9101", "2024", "01", "LIQUIDACAO", 4},
                                         {"9101", "2024", "02", "LIQUIDACAO", 6},
                                         {"9101", "2024", "01", "ESTORNOLIQUIDACAO", 2}};
    EXPECT_EQ(lerRegistro(*c, "9101"), registro);

    // Running a month again gives the same numbers.
    ASSERT_EQ(rodar("01 - Janeiro ", {Item::CkLiquidacao}), FimExecucao::Sucesso);
    EXPECT_EQ(numerosLiq(), esperado);
}

// The start: the register's number for earlier months (the opening month "00" counts for
// January), else the family's own largest stored number of earlier months, else 1.
TEST_F(Atualizacao, StartFromOpeningMonthRegisterOrStoredNumbers) {
    empenho(10, 1, 1, d(1, 2));
    liquidacao(10, 1, d(1, 5), 100);
    liquidacao(10, 2, d(3, 5), 100, 40); // already numbered in March
    liquidacao(10, 3, d(4, 5), 100);
    GRAVA_ULTSEQ(*c, "0009101", "2024", 5, "00", "LIQUIDACAO");

    ASSERT_EQ(rodar("01 - Janeiro ", {Item::CkLiquidacao}), FimExecucao::Sucesso);
    EXPECT_EQ(numerosLiq()[0][2], 6);

    // No register for March: February has no rows and no register either, so April starts
    // from the largest number stored in earlier months.
    c->execute("DELETE FROM PR_SEQGERENCIA");
    ASSERT_EQ(rodar("04 - Abril", {Item::CkLiquidacao}), FimExecucao::Sucesso);
    EXPECT_EQ(numerosLiq()[2][2], 41);
}

TEST_F(Atualizacao, UnnumberedEarlierMonthStopsTheRunWritingNothing) {
    empenho(10, 1, 1, d(1, 2));
    empenho(20, 1, 2, d(3, 2), -100, "AN");
    liquidacao(10, 1, d(2, 5), 100); // February never numbered
    liquidacao(10, 2, d(3, 5), 100);
    c->execute("INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, DATAINI) VALUES (1, 1, ?, ?)",
               {d(3, 1), d(3, 1)});

    // Items run in their fixed order: "Empenhos (Estorno)" first, then the settlements stop
    // the run, so "Intervenção" never runs.
    EXPECT_EQ(rodar("03 - Março ", {Item::CkEmpenhosAN, Item::CkLiquidacao, Item::CkIntervencao}),
              FimExecucao::Erro);
    EXPECT_EQ(textos(),
              (QStringList{QStringLiteral("Liquidação com código sequencial nulo para o mês 2"),
                           kMsgErro}));
    EXPECT_EQ(numerosLiq()[1][2], 0);
    auto obra = c->query("SELECT COALESCE(SEQ_ORDCRO, 0) FROM CADOBRA");
    ASSERT_TRUE(obra.next());
    EXPECT_EQ(obra.integer(0), 0);
    EXPECT_EQ(flagErroAtualizacao(), 1);
    // The reversals ran before the settlements stopped the run.
    EXPECT_EQ(lerRegistro(*c, "9101"),
              (std::vector<LinhaSeq>{{"9101", "2024", "03", "ESTORNOEMPENHO", 1}}));
}

TEST_F(Atualizacao, RunChecksRefuseBeforeAnyRoutine) {
    empenho(10, 1, 1, d(1, 2));
    liquidacao(10, 1, d(3, 5), 100);
    c->execute("UPDATE TABEMPRESA SET TRAVADIARIO = ? WHERE EMPRESA = 1", {d(3, 31)});
    struct Caso {
        const char* mes;
        const char* entidade;
        std::set<Item> itens;
        FimExecucao fim;
        QString mensagem;
    } casos[] = {
        {"03 - Março ",
         "001 - PREFEITURA",
         {Item::CkLiquidacao},
         FimExecucao::MesTravado,
         kMsgMesFechado},
        {"04 - Abril",
         "003 - FUNDO",
         {Item::CkLiquidacao},
         FimExecucao::SemCodigoTce,
         kMsgSemCodigoTce},
        {"04 - Abril",
         "009 - NENHUMA",
         {Item::CkLiquidacao},
         FimExecucao::SemCodigoTce,
         kMsgSemCodigoTce},
        {"04 - Abril", "001 - PREFEITURA", {}, FimExecucao::NadaMarcado, kMsgSelecioneOpcao},
    };
    std::vector<Caso> todos(std::begin(casos), std::end(casos));
    // An item not available yet refuses the whole run, even beside an available one.
    for (const auto& d : itensAtualizacao())
        if (!d.implementado) {
            todos.push_back({"04 - Abril",
                             "001 - PREFEITURA",
                             {Item::CkLiquidacao, d.item},
                             FimExecucao::NaoImplementado,
                             QStringLiteral("\"") + QString::fromUtf8(d.legenda) +
                                 QStringLiteral("\": não implementado")});
            break;
        }
    for (const auto& k : todos) {
        EXPECT_EQ(rodar(k.mes, k.itens, k.entidade), k.fim) << k.mes << k.entidade;
        EXPECT_EQ(textos(), QStringList{k.mensagem}) << k.mes << k.entidade;
    }
    EXPECT_EQ(numerosLiq()[0][2], 0);
}

TEST_F(Atualizacao, OtherInPlaceFamilies) {
    // Commitment reversals of types AN and DA.
    empenho(1, 1, 5, d(1, 3), -10, "AN");
    empenho(2, 1, 4, d(1, 3), -10, "DA");
    empenho(3, 1, 1, d(1, 2), -10, "OR"); // not a reversal type
    empenho(4, 4, 1, d(1, 1), -10, "AN"); // the chamber
    // Works: dated by DATA, ordered by DATAINI.
    c->execute("INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, DATAINI) VALUES (1, 1, ?, ?)",
               {d(1, 9), d(1, 20)});
    c->execute("INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, DATAINI) VALUES (2, 1, ?, ?)",
               {d(1, 30), d(1, 10)});
    // Agreement additives: one number per agreement and date.
    c->execute("INSERT INTO CADCONV (CONVENIO, EMPRESA) VALUES (7, 1)");
    c->execute("INSERT INTO CADCONV (CONVENIO, EMPRESA) VALUES (8, 1)");
    for (auto [conv, adit, dia] : {std::tuple{7, 1, 15}, {7, 2, 15}, {8, 1, 10}, {7, 3, 20}})
        c->execute("INSERT INTO CADCONVADITAMENTO (CONVENIO, ADITAMENTO, DTLAN) VALUES (?, ?, ?)",
                   {db::param(conv), db::param(adit), d(1, dia)});
    // Expense authorisers: one number per power, organ and unit of the month.
    for (auto [cod, orgao, m] : {std::tuple{1, "02", 1}, {2, "01", 1}, {3, "02", 1}, {4, "02", 2}})
        c->execute("INSERT INTO TABAUTORIZADOR (CODIGO, PODER, ORGAO, UNIDADE, DTINI) VALUES "
                   "(?, '1', ?, '001', ?)",
                   {db::param(cod), std::string(orgao), d(m, 1)});
    // Asset movements: only assets sent to the court (or without asset), no register.
    c->execute("INSERT INTO PT_CADPAT (CODIGO_PAT, ENVIATCE_PAT) VALUES (1, 'S')");
    c->execute("INSERT INTO PT_CADPAT (CODIGO_PAT, ENVIATCE_PAT) VALUES (2, 'N')");
    for (auto [mov, pat, dia] : {std::tuple{1, 1, 5}, {2, 2, 4}, {3, 0, 3}})
        c->execute(
            "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, EMPRESA_MOV, DATA_MOV) "
            "VALUES (?, ?, 1, ?)",
            {db::param(mov), pat ? db::Param(db::param(pat)) : db::Param(db::Null{}), d(1, dia)});

    ASSERT_EQ(rodar("01 - Janeiro ", {Item::CkEmpenhosAN, Item::CkIntervencao, Item::CkAditConv,
                                      Item::CkAutoriz, Item::CkMovBem}),
              FimExecucao::Sucesso)
        << textos().join("|").toStdString();

    auto lista = [&](const char* sql) {
        std::vector<std::pair<long long, long long>> r;
        auto cur = c->query(sql);
        while (cur.next())
            r.push_back({cur.integer(0), cur.integer(1)});
        return r;
    };
    using V = std::vector<std::pair<long long, long long>>;
    EXPECT_EQ(lista("SELECT PKEMP, COALESCE(ESTORNOSEQ_ORDCRONOL, 0) FROM DESPES ORDER BY 1"),
              (V{{1, 2}, {2, 1}, {3, 0}, {4, 0}}));
    EXPECT_EQ(lista("SELECT SEQUENCIAL, SEQ_ORDCRO FROM CADOBRA ORDER BY 1"), (V{{1, 2}, {2, 1}}));
    EXPECT_EQ(lista("SELECT CONVENIO * 10 + ADITAMENTO, SEQ_ORDCRO FROM CADCONVADITAMENTO "
                    "ORDER BY 1"),
              (V{{71, 2}, {72, 2}, {73, 3}, {81, 1}}));
    EXPECT_EQ(lista("SELECT CODIGO, COALESCE(SEQ, 0) FROM TABAUTORIZADOR ORDER BY 1"),
              (V{{1, 2}, {2, 1}, {3, 2}, {4, 0}}));
    EXPECT_EQ(lista("SELECT CODIGO_MOV, COALESCE(SEQ_ORDCRO, 0) FROM PT_MOVBEM ORDER BY 1"),
              (V{{1, 2}, {2, 0}, {3, 1}}));

    const std::vector<LinhaSeq> registro{{"9101", "2024", "01", "ESTORNOEMPENHO", 2},
                                         {"9101", "2024", "01", "ADITIVOCONVENIO", 3},
                                         {"9101", "2024", "01", "INTERVENCAO", 2},
                                         {"9101", "2024", "01", "CADASTROSECRETARIO", 2}};
    EXPECT_EQ(lerRegistro(*c, "9101"), registro);

    // February continues: the authoriser from the register, the assets from their numbers.
    c->execute("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, EMPRESA_MOV, DATA_MOV) "
               "VALUES (4, 1, 1, ?)",
               {d(2, 2)});
    ASSERT_EQ(rodar("02 - Fevereiro", {Item::CkAutoriz, Item::CkMovBem}), FimExecucao::Sucesso);
    EXPECT_EQ(lista("SELECT CODIGO, COALESCE(SEQ, 0) FROM TABAUTORIZADOR ORDER BY 1"),
              (V{{1, 2}, {2, 1}, {3, 2}, {4, 3}}));
    EXPECT_EQ(lista("SELECT CODIGO_MOV, COALESCE(SEQ_ORDCRO, 0) FROM PT_MOVBEM ORDER BY 1"),
              (V{{1, 2}, {2, 0}, {3, 1}, {4, 3}}));
}

// A database failure in the middle of a routine leaves the month exactly as before: the
// numbers written so far and the register row are rolled back with it.
TEST_F(Atualizacao, FailureHalfWayLeavesTheMonthAsBefore) {
    empenho(10, 1, 1, d(1, 2));
    for (int i = 1; i <= 5; ++i)
        liquidacao(10, i, d(1, i), 100, 90 + i);
    GRAVA_ULTSEQ(*c, "0009101", "2024", 95, "01", "LIQUIDACAO");
    db::runScript(*c, "CREATE EXCEPTION FALHA_TESTE 'falha de teste';\n"
                      "SET TERM ^ ;\n"
                      "CREATE TRIGGER VIEWLIQ_FALHA FOR VIEWLIQ BEFORE UPDATE AS BEGIN\n"
                      "  IF (NEW.NUMSUB = 3) THEN EXCEPTION FALHA_TESTE;\n"
                      "END^\n"
                      "SET TERM ; ^\n");
    const auto antes = numerosLiq();
    const auto registroAntes = lerRegistro(*c, "9101");

    EXPECT_EQ(rodar("01 - Janeiro ", {Item::CkLiquidacao, Item::CkIntervencao}), FimExecucao::Erro);
    ASSERT_EQ(msgs.mensagens.size(), 2u);
    EXPECT_TRUE(msgs.mensagens[0].text.contains(QStringLiteral("falha de teste")))
        << msgs.mensagens[0].text.toStdString();
    EXPECT_EQ(msgs.mensagens[1].text, kMsgErro);
    EXPECT_EQ(numerosLiq(), antes);
    EXPECT_EQ(lerRegistro(*c, "9101"), registroAntes);
}

// A second run on the same entity while one holds it waits, then fails without writing.
TEST_F(Atualizacao, ConcurrentRunOnTheSameEntityFailsCleanly) {
    empenho(10, 1, 1, d(1, 2));
    liquidacao(10, 1, d(1, 5), 100);
    c->execute("INSERT INTO PR_ATUALIZA_EXECUCAO (IDPESSOA, ANO) VALUES ('0009101', '2024')");

    auto outra = db::Connection::attach(db.params());
    auto txOutra = outra->begin();
    reservarEntidade(txOutra, "0009101", "2024", "ATUALIZA_VIEWLIQ_ORDCRON");
    txOutra.execute("UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = 1");

    FimExecucao fim{};
    std::thread corrida([&] { fim = rodar("01 - Janeiro ", {Item::CkLiquidacao}); });
    // The run must be blocked on the entity's row before the other one lets go of it.
    EXPECT_TRUE(kavro::test::esperarInstrucaoEmExecucao(*db::Connection::attach(db.params()),
                                                        "PR_ATUALIZA_EXECUCAO"));
    txOutra.commit();
    corrida.join();

    EXPECT_EQ(fim, FimExecucao::Erro);
    ASSERT_EQ(msgs.mensagens.size(), 2u);
    EXPECT_TRUE(msgs.mensagens[0].text.startsWith(QStringLiteral("Outra atualização")));
    EXPECT_EQ(numerosLiq()[0][2], 1);
    EXPECT_TRUE(lerRegistro(*c, "9101").empty());
}

TEST_F(Atualizacao, SplitCheckHelpAndLockLabel) {
    c->execute("INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, DTLAN, CHEQN, FICHAREC) VALUES "
               "(1, 1, ?, 'DESCONTO', NULL)",
               {d(3, 4)});
    c->execute("INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, DTLAN, CHEQN, FICHAREC) VALUES "
               "(2, 1, ?, 'DESCONTO', 12)",
               {d(4, 4)});
    QString titulo;
    QStringList linhas;
    dm.imprimirRelatorio = [&](const QString& t, const QStringList& l) {
        titulo = t;
        linhas = l;
    };
    EXPECT_TRUE(dm.VERIFICA_RATEIO_PAGAMENTO_DESCONTO());
    EXPECT_EQ(titulo, kTituloRateio);
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(linhas[2], QStringLiteral("SOLUÇÃO: Acesse o módulo Contas"));
    EXPECT_EQ(linhas[6], QStringLiteral("Empresa: 1 e Mês: 3"));

    c->execute("DELETE FROM RATEIO_PAGAMENTO");
    titulo.clear();
    EXPECT_FALSE(dm.VERIFICA_RATEIO_PAGAMENTO_DESCONTO());
    EXPECT_TRUE(titulo.isEmpty());

    dm.Ajuda();
    EXPECT_EQ(titulo, kTituloAjuda);
    EXPECT_EQ(linhas, QStringList{kTextoAjuda});

    c->execute("UPDATE TABEMPRESA SET TRAVADIARIO = ? WHERE EMPRESA = 1", {d(3, 31)});
    dm.Tela = &tela;
    dm.PREENCHE_TRAVA(1);
    EXPECT_EQ(tela.rotulo, QStringLiteral("Travado até: 03 - Março"));
    EXPECT_EQ(dm.IDPESSOA_RETORNAR(" 2 "), "0009102");
    EXPECT_EQ(dm.IDPESSOA_RETORNAR("   "), "");
}

TEST(ItensDaAtualizacao, FixedOrderAndNames) {
    const auto& itens = itensAtualizacao();
    ASSERT_EQ(itens.size(), 34u);
    for (std::size_t i = 0; i < itens.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(itens[i].item), i);
    EXPECT_EQ(itemPorNome("ckliquidacao"), Item::CkLiquidacao);
    EXPECT_EQ(itemPorNome("CkNada"), std::nullopt);
    // Every item offered as available has its routines declared.
    for (const auto& d : itens) {
        if (!d.implementado) continue;
        for (auto r : d.rotinas)
            EXPECT_TRUE(rotinaNoLugar(r) || rotinaMaterializada(r)) << r;
    }
}

} // namespace

TEST_F(Atualizacao, AgreementsAreNumberedBySigningDateContinuingTheYear) {
    // The city hall's agreements the court knows by their own number; one captured by the
    // transfer system, the chamber's and last year's keep theirs.
    const char* convenio = "INSERT INTO CADCONV (CONVENIO, EMPRESA, DATA, PR_CODSIT, SEQ_ORDCRO) "
                           "VALUES (?, ?, ?, ?, ?)";
    auto inserir = [&](int conv, int empresa, db::Date data, const char* sit = nullptr,
                       std::optional<int> seq = std::nullopt) {
        c->execute(convenio, {db::param(conv), db::param(empresa), data,
                              sit ? db::Param(std::string(sit)) : db::Param(db::Null{}),
                              seq ? db::Param(db::param(*seq)) : db::Param(db::Null{})});
    };
    inserir(1, 1, d(1, 20));
    inserir(2, 1, d(1, 5));
    inserir(3, 1, d(1, 5), " ");
    inserir(4, 1, d(1, 2), "904512345");
    inserir(5, 2, d(1, 3));
    inserir(6, 1, db::Date{2023, 12, 1}, nullptr, 9);
    inserir(7, 1, d(2, 1));

    // February refuses while January has agreements without number.
    EXPECT_EQ(rodar("02 - Fevereiro", {Item::CkConvenio}), FimExecucao::Erro);
    EXPECT_TRUE(
        textos().contains(QStringLiteral("Convênio com código sequencial nulo para o mês 1")))
        << textos().join("|").toStdString();
    ASSERT_EQ(rodar("01 - Janeiro ", {Item::CkConvenio}), FimExecucao::Sucesso);
    ASSERT_EQ(rodar("02 - Fevereiro", {Item::CkConvenio}), FimExecucao::Sucesso);

    std::vector<std::pair<long long, long long>> numeros;
    for (auto q = c->query("SELECT CONVENIO, COALESCE(SEQ_ORDCRO, 0) FROM CADCONV ORDER BY 1");
         q.next();)
        numeros.push_back({q.integer(0), q.integer(1)});
    using V = std::vector<std::pair<long long, long long>>;
    EXPECT_EQ(numeros, (V{{1, 3}, {2, 1}, {3, 2}, {4, 0}, {5, 0}, {6, 9}, {7, 4}}));
    // No register tag: the agreements' own numbers give the start.
    EXPECT_TRUE(lerRegistro(*c, "9101").empty());
}
