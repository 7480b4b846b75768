// Every routine the updater offers, on the demo municipality: a month continues from the
// register of the month before, a re-run gives the same rows, a locked month is refused
// leaving them, and a failure at the routine's second write (its first, when the month has
// one row) leaves its table and the register exactly as they were.

#include "db/demo/demo.h"
#include "sequencing/atualiza.h"
#include "sequencing/registro.h"
#include "tests/sequencing/gravador.h"
#include "tests/sequencing/municipio.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace kavro;
using namespace kavro::seq;

namespace {

// Stands in for the updater's window. An item counts as ticked only if it is in the set, so a
// run's selection is whatever rodar last put there.
class TelaDemo : public TelaAtualizacao {
public:
    std::set<Item> marcados;
    bool marcado(Item i) const override { return marcados.count(i) > 0; }
};

// One routine to be checked, with what the shared loop needs to know about it. A null tag skips
// the seeding of the register and the checks on numbers, and leaves the row comparisons.
struct CasoRotina {
    Item item;
    const char* tabela; // the table the routine writes
    // The register's tag, when the routine continues from it.
    const char* etiqueta;
    // Counted from 1. All months before it are run first, so a case with month 1 has no earlier
    // runs and no seeded register.
    int mes;                   // a demo month with at least two rows
    // These are ticked together with the item in every run. The loop doesn't look up the
    // requisites of a requisite, so each entry has to name them all.
    std::set<Item> requisitos; // items whose numbers the routine copies
};

// Every row of a table as text, in a fixed order.
std::vector<std::string> retrato(db::Connection& c, const std::string& tabela) {
    // Every column goes into the text, so a change in any of them shows up when two snapshots are
    // compared. NULL gets its own mark to differ from an empty string: a row of 1, NULL and ''
    // becomes "1|<nulo>||".
    std::vector<std::string> r;
    for (auto q = c.query("SELECT * FROM " + tabela); q.next();) {
        std::string l;
        for (int i = 0; i < q.columnCount(); ++i)
            l += (q.isNull(i) ? std::string("<nulo>") : q.text(i)) + "|";
        r.push_back(std::move(l));
    }
    // The query has no ORDER BY, so the database may return the same rows in another order.
    // Sorting makes two snapshots equal whenever their rows are.
    std::sort(r.begin(), r.end());
    return r;
}

// Indexed by month minus one. confirmarMes reads the month number from the first two characters,
// so each text must start with two digits; the uneven spaces are passed on as they stand.
const char* const kMeses[] = {"01 - Janeiro ", "02 - Fevereiro", "03 - Março ",
                              "04 - Abril",    "05 - Maio ",     "06 - Junho",
                              "07 - Julho ",   "08 -  Agosto",   "09 - Setembro ",
                              "10 - Outubro ", "11 - Novembro ", "12 - Dezembro"};

// The demo database is filled once for the suite and shared through a static pointer, while the
// connection, messages and updater belong to each test object. Whatever a run writes stays there
// for the cases after it.
class RotinasNoDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        base = new test::TestDatabase();
        auto c = base->connection();
        demo::DemoOptions o;
        const demo::DemoContexto ctx{*c, o, o.ano};
        demo::preencherExercicio(ctx);
        demo::preencherOrcamento(ctx);
        demo::preencherLeiAto(ctx);
        demo::preencherPessoas(ctx);
        demo::preencherSequencias(ctx);
        demo::preencherSelecoes(ctx);
        demo::preencherDivida(ctx);
        demo::preencherPpa(ctx);
        demo::preencherContabil(ctx);
        demo::preencherEmpenhos(ctx);
        demo::preencherSelecoesLiquidacao(ctx);
        demo::preencherTesourariaSelecoes(ctx);
        demo::preencherConvenios(ctx);
    }
    // The test object, with its connection and updater, is already destroyed when this runs, so
    // nothing of the fixture still uses the database.
    static void TearDownTestSuite() {
        delete base;
        base = nullptr;
    }

    // Takes the set by value, so the caller can pass the same one again for the next run. Month 3
    // picks kMeses[2], "03 - Março ". The messages are cleared at the start of each run, so msgs
    // holds those of the latest one.
    FimExecucao rodar(int mes, std::set<Item> itens) {
        tela.marcados = std::move(itens);
        return test::confirmarMes(dm, tela, msgs, kMeses[mes - 1], "001 - PREFEITURA");
    }

    static test::TestDatabase* base;
    // Initialised while the test object is built, which works because SetUpTestSuite has set the
    // static pointer before that.
    std::shared_ptr<db::Connection> c = base->connection();
    test::GravadorMensagens msgs;
    SilentProgress progresso;
    TelaDemo tela;
    // Must stay below the connection, progress and messages: members are initialised in order of
    // declaration and this one is given all three.
    TDmAtualiza dm{c, "2024", progresso, msgs};
};
test::TestDatabase* RotinasNoDemo::base = nullptr;

TEST_F(RotinasNoDemo, EveryRoutineContinuesRepeatsRefusesLockedMonthsAndRollsBack) {
    using I = Item;
    // CkPagamentosAN shows how requisites add up: it lists CkPagamentos and also the two items
    // CkPagamentos itself asks for.
    const CasoRotina casos[] = {
        {I::CkViewliqQuant, "PR_VIEWLIQ_QUANT", "LIQUIDACAOQUANTITATIVAEMPENHO", 3, {}},
        {I::CkViewliqQuantEst,
         "PR_VIEWLIQ_QUANTEST",
         "ESTORNOLIQUIDACAOQUANTITATIVAEMPENHO",
         3,
         {I::CkViewliqQuant}},
        {I::CkEmpenhosAN, "DESPES", "ESTORNOEMPENHO", 5, {}},
        {I::CkLiquidacao, "VIEWLIQ", "LIQUIDACAO", 3, {}},
        {I::CkLiquidacaoAN, "VIEWLIQ", "ESTORNOLIQUIDACAO", 3, {}},
        {I::CkDocFiscalEst,
         "PR_ESTORNODOCUMENTOFISCALLIQUID",
         "ESTORNODOCUMENTOFISCALLIQUIDACAO",
         3,
         {I::CkLiquidacao}},
        {I::CkAcao, "PR_MOVIMENTOACAO", nullptr, 1, {}},
        {I::CkIndicador, "PR_MOVIMENTOINDICADOR", nullptr, 1, {}},
        {I::CkDiario, "PR_DIARIOCONTABILIDADE", "DIARIOCONTABILIDADE", 3, {}},
        {I::CkDiario_Banco, "PR_MOVIMENTODIARIOBANCO", "MOVIMENTODIARIOCONTABANCARIA", 3, {}},
        {I::CkDiario_BancoEst,
         "PR_MOVIMENTODIARIOBANCOEST",
         "ESTORNOMOVIMENTODIARIOCONTABANCARIA",
         3,
         {I::CkDiario_Banco}},
        {I::CkAcao_NCorr, "PPA_ACOES", nullptr, 1, {}},
        {I::CkConvenio, "CADCONV", nullptr, 4, {}},
        {I::CkAditConv, "CADCONVADITAMENTO", "ADITIVOCONVENIO", 6, {}},
        {I::CkIntervencao, "CADOBRA", "INTERVENCAO", 3, {}},
        {I::CkAutoriz, "TABAUTORIZADOR", "CADASTROSECRETARIO", 1, {}},
        {I::CkIngAtuDivida,
         "PR_INGRESSOATUALIZACAODIVIDA",
         "INGRESSOATUALIZACAODIVIDA",
         3,
         {I::CkDiario_Banco}},
        {I::CkEstIngAtuDivida,
         "PR_INGRESSODIVIDA_ESTORNO",
         "ESTORNOINGRESSOATUALIZACAODIVIDA",
         6,
         {I::CkDiario_Banco, I::CkIngAtuDivida}},
        {I::CkBaixaDivida, "PR_BAIXADIVIDA", "BAIXADIVIDA", 3, {I::CkDiario_Banco}},
        {I::CkBaixaDividaEst,
         "PR_ESTORNOBAIXADIVIDA",
         "ESTORNOBAIXADIVIDA",
         6,
         {I::CkDiario_Banco, I::CkBaixaDivida}},
        {I::CkMovimentoProgr, "PR_MOVIMENTOPROGRAMA", nullptr, 1, {}},
        {I::CkConsComb, "PR_CONSUMOCOMBUSTIVEL", "CONSUMOCOMBUSTIVEL", 3, {}},
        {I::CkDiarioArrec, "PR_DIARIOARRECADACAO", "DIARIOARRECADACAO", 3, {}},
        {I::CkDiarioArrecEst,
         "PR_ESTORNODIARIOARRECADACAO",
         "ESTORNODIARIOARRECADACAO",
         3,
         {I::CkDiarioArrec}},
        {I::CkMovBem, "PT_MOVBEM", nullptr, 4, {}},
        {I::CkDiario_Caixa, "PR_MOVIMENTODIARIOCAIXA", "MOVIMENTODIARIOCAIXA", 3, {}},
        {I::CkDiario_CaixaEst,
         "PR_MOVIMENTODIARIOCAIXAEST",
         "ESTORNOMOVIMENTODIARIOCAIXA",
         3,
         {I::CkDiario_Caixa}},
        {I::CkPagamentos, "PR_PAGAMENTOS", "PAGAMENTO", 3, {I::CkDiario_Banco, I::CkDiario_Caixa}},
        {I::CkPagamentosAN,
         "PR_PAGAMENTOS_EST",
         "ESTORNOPAGAMENTO",
         3,
         {I::CkDiario_Banco, I::CkDiario_Caixa, I::CkPagamentos}},
        {I::CkMovReal,
         "PR_MOVIMENTOREALIZAVEL",
         "MOVIMENTOREALIZAVEL",
         3,
         {I::CkDiario_Banco, I::CkDiario_Caixa}},
        {I::CkDepRestitu,
         "PR_DEPOSRESTITU",
         "DEPOSITORESTITUIVELPASSIVO",
         3,
         {I::CkDiario_Banco, I::CkDiario_Caixa}},
        {I::CkDepRestituEst,
         "PR_DEPOSRESTITU_EST",
         "ESTORNODEPOSITORESTITUIVELPASSIVO",
         3,
         {I::CkDiario_Banco, I::CkDiario_Caixa, I::CkDepRestitu}},
        {I::CkTransfRepasse,
         "PR_TRANSFERENCIAFINANCEIRA",
         "TRANSFERENCIAFINANCEIRA",
         3,
         {I::CkDiario_Banco, I::CkDiario_Caixa}},
        {I::CkConciliacao, "KAVRO_CONCILIACAO", "CONCILIACAO", 3, {}},
    };
    // Every item offered is in the table.
    for (const auto& d : itensAtualizacao()) {
        if (d.implementado) {
            // Makes a newly offered item fail here, by name, until it gets a case above.
            EXPECT_TRUE(std::any_of(std::begin(casos), std::end(casos), [&](const CasoRotina& k) {
                return k.item == d.item;
            })) << d.nome;
        }
    }

    // Created once for all cases. Only the trigger that uses them is made and dropped inside the
    // loop.
    db::runScript(*c, "CREATE EXCEPTION FALHA_ROTINA 'falha no meio da rotina';\n"
                      "CREATE SEQUENCE FALHA_ESCRITAS;\n");
    for (const auto& k : casos) {
        const std::string nome(descricao(k.item).nome);
        SCOPED_TRACE(nome);
        std::set<Item> itens = k.requisitos;
        itens.insert(k.item);
        // The months before, in order; the register then holds a number for the month before
        // (past the numbers given) and the month itself continues from it.
        for (int m = 1; m < k.mes; ++m)
            ASSERT_EQ(rodar(m, itens), FimExecucao::Sucesso)
                << m << ": " << test::textos(msgs).join(" | ").toStdString();
        const std::string mes = (k.mes < 10 ? "0" : "") + std::to_string(k.mes);
        // The limit is 10 here because the number written is one lower: month 10 gives "09" and
        // month 11 gives "10".
        const std::string anterior = (k.mes <= 10 ? "0" : "") + std::to_string(k.mes - 1);
        std::int64_t inicio = 1;
        if (k.etiqueta && k.mes > 1) {
            // The gap of 40 tells the register apart from the rows already stored. If the search
            // returns 8, the register is set to 47 and the run must start at 48; a routine that
            // ignored the register would start elsewhere.
            inicio = BUSCA_ULTSEQ(*c, "0009101", "2024", mes, k.etiqueta) + 40;
            GRAVA_ULTSEQ(*c, "0009101", "2024", inicio - 1, anterior, k.etiqueta);
        }
        ASSERT_EQ(rodar(k.mes, itens), FimExecucao::Sucesso)
            << test::textos(msgs).join(" | ").toStdString();
        // Kept as a copy because the runs below replace the updater's last result, and the row
        // count is needed again for the trigger.
        const ResultadoRotina feito = dm.ultimoResultado();
        ASSERT_GE(feito.linhas, 1);
        if (k.etiqueta) {
            EXPECT_EQ(feito.inicio, inicio);
            // Stays at -1 when the register has no line for the month, so a missing entry fails
            // the comparison.
            std::int64_t registrado = -1;
            for (const auto& l : lerRegistro(*c, "9101", k.etiqueta))
                if (l.mes == mes) registrado = l.ultseq;
            // The register holds the last number given, not the next one: 5 rows from 48 leave 52.
            EXPECT_EQ(registrado, feito.inicio + feito.linhas - 1);
        }
        // The state after the good run, against which the repeated, refused and failed runs are
        // compared.
        const auto depois = retrato(*c, k.tabela);
        const auto registroDepois = retrato(*c, "PR_SEQGERENCIA");

        // The same rows again.
        ASSERT_EQ(rodar(k.mes, itens), FimExecucao::Sucesso);
        EXPECT_EQ(retrato(*c, k.tabela), depois);

        // A locked month: refused, nothing touched.
        c->execute("UPDATE TABEMPRESA SET TRAVADIARIO = ? WHERE EMPRESA = 1",
                   {db::Date{2024, k.mes, 28}});
        EXPECT_EQ(rodar(k.mes, itens), FimExecucao::MesTravado);
        // The lock has to go before the next run, which must reach the trigger instead of being
        // refused.
        c->execute("UPDATE TABEMPRESA SET TRAVADIARIO = NULL WHERE EMPRESA = 1");
        EXPECT_EQ(retrato(*c, k.tabela), depois);

        // A failure at the second row written (the first when the month has one).
        db::runScript(*c, "ALTER SEQUENCE FALHA_ESCRITAS RESTART WITH 0;\n"
                          "SET TERM ^ ;\n"
                          "CREATE TRIGGER FALHA_NO_MEIO FOR " +
                              std::string(k.tabela) +
                              " BEFORE INSERT OR UPDATE AS BEGIN\n"
                              "  IF (GEN_ID(FALHA_ESCRITAS, 1) = " +
                              std::to_string(std::min<std::int64_t>(feito.linhas, 2)) +
                              ") THEN EXCEPTION FALHA_ROTINA;\nEND^\nSET TERM ; ^\n");
        // Sequences aren't undone by a rollback, hence the restart for each case before the
        // trigger counts this run's writes.
        EXPECT_EQ(rodar(k.mes, itens), FimExecucao::Erro);
        // Shows that the run stopped on the trigger's own exception and not on some other error.
        EXPECT_TRUE(test::textos(msgs).join(" ").contains(QStringLiteral("falha no meio")));
        // The next case creates a trigger of the same name, and some cases write the same table,
        // such as VIEWLIQ.
        db::runScript(*c, "DROP TRIGGER FALHA_NO_MEIO;\n");
        EXPECT_EQ(retrato(*c, k.tabela), depois);
        // The whole register is compared, so the numbers of the requisites run alongside must be
        // unchanged too.
        EXPECT_EQ(retrato(*c, "PR_SEQGERENCIA"), registroDepois);
    }
}

} // namespace
