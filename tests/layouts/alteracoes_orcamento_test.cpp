// The budget alterations as the checker sees them: the additions of the month's decrees and
// the year's revenue re-estimates against the journal's control accounts, and the court's
// resource and credit types that the act files check.

#include "engine/execucao.h"
#include "engine/registro.h"
#include "modules/planejamento/alteracoes_orcamento.h"
#include "modules/planejamento/conciliacoes_alteracoes.h"
#include "tests/support/achadoslog.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace kavro;
using namespace kavro::engine;

namespace {

// An Execucao needs a progress sink; this one ignores every call because these tests look only at
// results and the log.
struct ProgressoMudo : ProgressSink {
    void criar(const QString&, const QString&) override {}
    void total(long long) override {}
    void inc() override {}
    void zerar() override {}
    void destruir() override {}
};

// Holds what a checking routine needs to run outside the generator: a database, a session, a log
// and a stop flag. A test inserts its rows, adds journal entries with diario(), calls the routine
// through rodar() and compares achados() with the expected lines.
struct AlteracoesOrcamento : ::testing::Test {
    test::TestDatabase database;
    // Initialized from the database above, so the two must keep this order.
    std::shared_ptr<db::Connection> c = database.connection();
    LogErros log;
    ProgressoMudo progresso;
    std::atomic<int> parar{0};
    Sessao sessao;
    int sequencia = 0;

    // Entity 1 is the one rodar() runs for; entity 2 exists so that tests can add rows which must
    // not count. Code 00001 is registered in two groups on purpose: a join on the code alone would
    // read an amount of 1000 as 2000.
    void SetUp() override {
        for (const char* sql : {
                 "INSERT INTO CADCLI (DB, MEXER) VALUES (0, '2024')",
                 "INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (1, '0001234', 1)",
                 "INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (2, '0005678', 2)",
                 "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO) VALUES ('01', '00001')",
                 "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO) VALUES ('02', '00001')",
             })
            c->execute(sql);
    }

    void executar(std::initializer_list<const char*> comandos) {
        for (const char* sql : comandos)
            c->execute(sql);
    }

    // Amounts travel as text and are cast to NUMERIC(18,2) by the database, so the cents stay
    // exact and equality with the other side does not hang on floating-point rounding. The counter
    // gives each entry of a test its own SEQUENCIA.
    void diario(int ug, const char* conta, const char* data, const char* debito,
                const char* credito) {
        c->execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, DEBIT, CREDI)"
                   " VALUES (?, ?, 2, ?, CAST(? AS DATE), CAST(? AS NUMERIC(18,2)),"
                   " CAST(? AS NUMERIC(18,2)))",
                   {db::param(++sequencia), db::param(ug), std::string(conta), std::string(data),
                    std::string(debito), std::string(credito)});
    }

    // Runs a routine for entity 1 in 2024, in March unless told otherwise, and returns what it
    // returns. The log is emptied first, so achados() shows the findings of the latest call only,
    // while database rows pile up from one call to the next.
    template <typename F> auto rodar(F rotina, int mes = 3) {
        sessao.conexao = c;
        log = LogErros();
        const ContextoRemessa contexto{"0001234", 1, mes, catalogo::TipoRemessa::Mensal, 1, 2024};
        Execucao execucao(sessao, contexto, log, progresso, parar);
        return rotina(execucao);
    }
    std::vector<std::string> achados() const { return test::linhasDoLog(log); }
};

// The hint that follows each credit finding, cut in two around the account's digits. The leading
// bar separates it from the description, and "\\r" is a backslash and an r, as the log lines show
// a carriage return.
const std::string kResolverCreditos =
    "| 1 - Verifique os valores informados de Débito e Crédito para a conta iniciada com ";
const std::string kFimCreditos =
    " \\r do módulo Diário Razão.\\r 2 - Verifique os valores de Suplementação no Módulo Contas. ";

} // namespace

// Additions of the entity's decrees of the month count, once each even when two groups share
// the application code; reductions, other months, other entities and unregistered projects do
// not. Special and extraordinary credits are compared on accounts of their own, and the
// messages say which month was read.
TEST_F(AlteracoesOrcamento, AlteracaoOrcamentariaComparesTheMonthsAdditionsByCreditKind) {
    // For March, application 1 adds 1000, application 2 (ES) 300 and application 3 (EX) 200.50.
    // The others must stay out: the -400 is a reduction, project 2999 is not registered,
    // application 5 belongs to entity 2 and decree 2 is dated April.
    executar({
        "INSERT INTO TABPROJATIV (PROJATIV) VALUES ('2001')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, PROJATIV, VINCODIGO, DOTAC) VALUES (1, 1, '2001',"
        " '00001', 1000)",
        "INSERT INTO DESDIS (FICHA, EMPRESA, PROJATIV, VINCODIGO, DOTAC, CREDITO) VALUES (2, 1,"
        " '2001', '00001', 0, 'ES')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, PROJATIV, VINCODIGO, DOTAC, CREDITO) VALUES (3, 1,"
        " '2001', '00001', 0, 'EX')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, PROJATIV, VINCODIGO, DOTAC) VALUES (4, 1, '2999',"
        " '00001', 1000)",
        "INSERT INTO DESDIS (FICHA, EMPRESA, PROJATIV, VINCODIGO, DOTAC) VALUES (5, 2, '2001',"
        " '00001', 1000)",
        "INSERT INTO CADDECRETO (DECRETO, LEI, DTLAN) VALUES (1, 3001, '2024-03-10')",
        "INSERT INTO CADDECRETO (DECRETO, LEI, DTLAN) VALUES (2, 3001, '2024-04-10')",
        "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR) VALUES (1, 1, 1, 1000)",
        "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR) VALUES (1, 1, 1, -400)",
        "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR) VALUES (2, 1, 1, 300)",
        "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR) VALUES (3, 1, 1, 200.50)",
        "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR) VALUES (4, 1, 1, 999)",
        "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR) VALUES (5, 1, 1, 999)",
        "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR) VALUES (1, 2, 1, 999)",
    });
    // This amount is the sum of all three kinds, 1000 + 300 + 200.50 = 1500.50, while the two
    // entries below carry the special and the extraordinary part alone.
    diario(1, "522120100", "2024-03-10", "1500.50", "0");
    diario(1, "522120200", "2024-03-10", "300.00", "0");
    diario(1, "522120300", "2024-03-10", "200.50", "0");
    diario(1, "522120100", "2024-04-10", "999.00", "0"); // another month of the journal
    diario(2, "522120100", "2024-03-10", "999.00", "0"); // another entity
    // A routine returns false when both sides agree and true when it logged a finding.
    EXPECT_FALSE(rodar(planejamento::AlteracaoOrcamentaria_MSG));
    EXPECT_TRUE(achados().empty());

    // Brings account 5.2.2.1.2.03 to 200.50 - 0.50 = 200.00 against decrees of 200.50. The other
    // accounts are untouched, so exactly one finding is expected.
    diario(1, "522120300", "2024-03-11", "0", "0.50");
    EXPECT_TRUE(rodar(planejamento::AlteracaoOrcamentaria_MSG));
    EXPECT_EQ(achados(),
              (std::vector<std::string>{
                  "AlteracaoOrcamentaria|1|REGRA 5162: O total acumulado dos Créditos Adicionais "
                  "ExtraOrdinários\\r com o valor 200,50 é diferente \\r do total de (Débitos - "
                  "Créditos) da conta 5.2.2.1.2.03 (CRÉDITO ADICIONAL EXTRAORDINÁRIO) \\r com o "
                  "valor 200,00 contabilizado no módulo Diário.\\r Mês: 03" +
                  kResolverCreditos + "5221203" + kFimCreditos}));

    // April's decree and April's entry agree; March's are not read.
    EXPECT_FALSE(rodar(planejamento::AlteracaoOrcamentaria_MSG, 4));
    EXPECT_TRUE(achados().empty());
}

// The year's re-estimates of revenue codes other than deductions against 5.2.1.2.1.01; the
// deductions' (origin starting "9") as a positive amount against 5.2.1.2.1.02. Both findings of
// one call are logged under the file.
TEST_F(AlteracoesOrcamento, PrevisaoAtualizadaReceitaSeparatesDeductionsFromOtherCodes) {
    // Revenue 1 counts 1000 - 250.25 = 749.75 and the deduction counts -80, compared as 80. The
    // 999 of 2023 lies outside the year, and the other 999 belongs to a record marked EXTRA 'S';
    // either one, if read, would break the equality.
    executar({
        "INSERT INTO RECTAB (CODRE, CODRE_ORIGEM) VALUES ('1112.50.0.1.00.00.00.00',"
        " '1112.50.0.1.00.00.00.00')",
        "INSERT INTO RECTAB (CODRE, CODRE_ORIGEM) VALUES ('9512.50.0.1.00.00.00.00',"
        " '9512.50.0.1.00.00.00.00')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, VINGRUPO, VINCODIGO, EXTRA) VALUES (1, 1,"
        " '1112.50.0.1.00.00.00.00', '01', '00001', 'N')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, VINGRUPO, VINCODIGO, EXTRA) VALUES (2, 1,"
        " '9512.50.0.1.00.00.00.00', '01', '00001', 'N')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, VINGRUPO, VINCODIGO, EXTRA) VALUES (3, 1,"
        " '1112.50.0.1.00.00.00.00', '01', '00001', 'S')",
        "INSERT INTO RECALP (FICHA, TIPO_TCE, VALOR, DTLAN) VALUES (1, 1, 1000, '2024-03-02')",
        "INSERT INTO RECALP (FICHA, TIPO_TCE, VALOR, DTLAN) VALUES (1, 2, -250.25, '2024-08-02')",
        "INSERT INTO RECALP (FICHA, TIPO_TCE, VALOR, DTLAN) VALUES (2, 1, -80, '2024-05-02')",
        "INSERT INTO RECALP (FICHA, TIPO_TCE, VALOR, DTLAN) VALUES (1, 1, 999, '2023-03-02')",
        "INSERT INTO RECALP (FICHA, TIPO_TCE, VALOR, DTLAN) VALUES (3, 1, 999, '2024-03-02')",
    });
    diario(1, "521210100", "2024-03-02", "749.75", "0");
    diario(1, "521210200", "2024-05-02", "80.00", "0");
    // The run is for March, yet the alterations of May and August count: unlike the decrees, this
    // check takes the whole year.
    EXPECT_FALSE(rodar(planejamento::PrevisaoAtualizadaReceita_MSG));
    EXPECT_TRUE(achados().empty());

    // With this entry the first account reaches 749.75 + 0.25 = 750.00, and the next one brings
    // the second to 80 - 80 = 0, so both comparisons fail in one call.
    diario(1, "521210100", "2024-12-02", "0.25", "0");
    diario(1, "521210200", "2024-12-02", "0", "80.00");
    EXPECT_TRUE(rodar(planejamento::PrevisaoAtualizadaReceita_MSG));
    // The same opening as the hint for credits, but the second advice names the revenue forecast,
    // so the closing half is spelled out here.
    const std::string dica = "| 1 - Verifique os valores informados de Débito e Crédito para a "
                             "conta iniciada com ";
    const std::string fim = " \\r do módulo Diário Razão.\\r 2 - Verifique os valores da Alteração "
                            "de Previsão de Receita no Módulo Contas. ";
    // The comparison is by position: the finding for ordinary revenue comes before the one for
    // deductions, and both carry the number 1.
    EXPECT_EQ(achados(),
              (std::vector<std::string>{
                  "PrevisaoAtualizadaReceita|1|REGRA 5152: O total acumulado da Reestimativa de "
                  "Receita (Alteração de Previsão de Receita do KOLV), \\r para receitas "
                  "iniciadas diferente de 9, com o valor 749,75 é diferente \\r do total de "
                  "(Débitos - Créditos) da conta 5.2.1.2.1.01 (REESTIMATIVA DA RECEITA) \\r com o "
                  "valor 750,00 contabilizado no módulo Diário." +
                      dica + "5212101" + fim,
                  "PrevisaoAtualizadaReceita|1|REGRA 5153: O total acumulado da Correção "
                  "Inflacionária de Reestimativa de Receita \\r (Alteração de Previsão de Receita "
                  "do KOLV), \\r para receitas iniciadas com 9, com o valor 80,00 é diferente \\r "
                  "do total de (Débitos - Créditos) da conta 5.2.1.2.1.02 (CORREÇÃO "
                  "INFLACIONÁRIA DA RECEITA) \\r com o valor 0,00 contabilizado no módulo Diário." +
                      dica + "5212102" + fim}));
}

// The court's resource types are 1 to 5 and 9, its credit types 1 to 6, and credit types 3 to 5
// need resource 1. Each file numbers the findings its own way.
TEST_F(AlteracoesOrcamento, CreditTypesAreCheckedAgainstTheCourtsTables) {
    // An empty optional stands for a NULL column. The numbers are listed in the order in which the
    // findings are logged, since the result is compared as a sequence.
    struct Caso {
        std::optional<std::string> recurso, credito;
        std::vector<const char*> erros; // the numbers of the act file's findings
    };
    // The cases walk the edges of both tables. Resource 7 with credit 3 fails twice, since 7 is
    // not a resource type and credit 3 needs resource 1; resource 1 with credit 3 passes. NULL
    // counts as a type that does not exist.
    const std::vector<Caso> casos = {
        {"1", "1", {}},
        {"9", "6", {}},
        {"5", "2", {}},
        {"1", "3", {}},
        {"0", "1", {"ERRO 249: "}},
        {"6", "1", {"ERRO 249: "}},
        {std::nullopt, "1", {"ERRO 249: "}},
        {"2", "4", {"ERRO 1469: "}},
        {"9", "5", {"ERRO 1469: "}},
        {"1", "7", {"ERRO 248: "}},
        {"1", std::nullopt, {"ERRO 248: "}},
        {"7", "3", {"ERRO 249: ", "ERRO 1469: "}},
        {"0", "0", {"ERRO 249: ", "ERRO 248: "}},
    };
    // Closes every expected description, that of the credit type included, although it names the
    // resource table.
    const std::string tabela = "\\rTabela padrão TCE TipoRecursoCreditoAdicional";
    // Keyed by the act file's numbers. The law file uses the same texts under other numbers, so
    // one map serves both.
    const std::map<std::string, std::string> textos = {
        {"ERRO 249: ", "Tipo do Recurso de Crédito Adicional não existe."},
        {"ERRO 1469: ", "O Tipo de Crédito Adicional é 3,4 ou 5, portanto, o Tipo do Recurso do "
                        "Crédito Adicional não pode ser <> 1"},
        {"ERRO 248: ", "Tipo de Crédito Adicional não existe na tabela padrão do TCE"},
    };
    for (const Caso& caso : casos) {
        // One row in memory replaces the query. The values below must follow the order of these
        // columns; the 15 comes back at the end of each finding as the decree's number.
        TabelaLinhas tabelaLinhas({"DECRETO", "TIPORECURSO", "TIPOCREDITO"});
        tabelaLinhas.linha({"15", caso.recurso, caso.credito});
        auto linhas = linhasDaTabela(std::move(tabelaLinhas));
        // Moves to the single row before it is read. Both passes of the loop below read this same
        // row, so it is not advanced again.
        ASSERT_TRUE(linhas->proxima());
        // The first pass uses the act's error numbers and the second the law's. The file name
        // stays the same in both, because it is given here by the test and not by the error set.
        for (const bool lei : {false, true}) {
            rodar([&](Execucao& e) {
                AchadosArquivo arquivo(e.log(), "AtoAlteracaoOrcamentaria", nullptr);
                Achados achadosLinha(arquivo, 1);
                planejamento::verificarTiposCredito(Registro(*linhas, 1, 1, e), achadosLinha,
                                                    lei ? planejamento::kErrosLeiCredito
                                                        : planejamento::kErrosAtoAlteracao);
                return 0;
            });
            std::vector<std::string> esperados;
            for (const char* erro : caso.erros) {
                std::string numero = erro;
                // Translates the act's numbers to the law's: 249 to 244, 1469 to 1468 and the
                // remaining one, 248, to 243. The last branch takes whatever is left, so a new
                // error number needs a branch of its own.
                if (lei)
                    numero = numero == "ERRO 249: "    ? "ERRO 244: "
                             : numero == "ERRO 1469: " ? "ERRO 1468: "
                                                       : "ERRO 243: ";
                // The text is looked up by the act's number even in the law's pass; at() throws if
                // a case lists a number missing from the map.
                esperados.push_back("AtoAlteracaoOrcamentaria|1|" + numero + textos.at(erro) +
                                    tabela +
                                    "|MÓDULO CONTAS - CADASTRO DE SUPLEMENTAÇÃO (DECRETO Nº 15)");
            }
            // Cases without errors expect an empty list, so an unwanted finding fails as well. The
            // message names the combination and the pass, which the loop would otherwise hide.
            EXPECT_EQ(achados(), esperados)
                << "recurso " << caso.recurso.value_or("NULL") << ", crédito "
                << caso.credito.value_or("NULL") << (lei ? ", lei" : ", ato");
        }
    }
}
