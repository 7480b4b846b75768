// The treasury files' behaviour that a golden case cannot show: the bank accounts' and the
// supplier accounts' sent marks across runs and cancels, the supplier accounts' numbering as a
// step of their file, and the bank-account registry check run outside a generation.

#include "engine/tdmgerar.h"
#include "modules/tesouraria/contabancaria_msg.h"
#include "modules/tesouraria/contabancariacredor_numeracao.h"
#include "tests/layouts/municipioteste.h"
#include "tests/support/arquivos.h"
#include "tests/support/cancelamento.h"

#include <gtest/gtest.h>

using namespace kavro;
using kavro::test::bytesOf;
using kavro::test::TempDir;
using kavro::test::TestDatabase;

namespace {

// The connection, session, output folder and coluna come from MunicipioTeste. Since gerar makes a
// new generator on each call, whatever one run passes to the next, such as a sent mark, can only
// travel through the database.
struct Tesouraria : test::MunicipioTeste {
    // The files of one month of the city hall; answers the bytes of the first one.
    std::string gerar(int mes, std::vector<std::string_view> arquivos) {
        engine::TDmGerar g(sessao, progress, mensagens);
        // A folder per month keeps the files of different months apart, while a second run of the
        // same month uses the same folder.
        g.definirPasta(QString::fromStdString(out.file("saida" + std::to_string(mes))));
        g.definirContexto("0001234", 1, mes, catalogo::TipoRemessa::Mensal, 1);
        g.selecionar(arquivos);
        g.executar();
        // Only the first name's file is read, so the list must not be empty: front() on an empty
        // vector is undefined.
        return bytesOf(g.pasta() + QString::fromUtf8(arquivos.front()) + ".txt");
    }
};

} // namespace

TEST_F(Tesouraria, ABankAccountIsReportedOnceAndItsChangesWhateverItsMark) {
    c->execute("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, DTLAN,"
               " NOME_COMPLETO) VALUES (10, 1, '001', '1234-5', '12345-6', '31120101',"
               " '2024-03-05', 'BB')");
    // The branch '1234-5' goes out as 1234 without its check digit, whereas the account number
    // keeps its own.
    const std::string linha = "0001234|10|001|1234|12345-6|00000||BB|99|2024-03-05|\r\n";
    EXPECT_EQ(gerar(3, {"ContaBancariaBACEN"}), linha);
    // coluna writes each value followed by a space, and a null as "-", hence the trailing blank in
    // the expected text.
    EXPECT_EQ(coluna("SELECT ENVIADO_TCE FROM DESCON"), "S ");
    EXPECT_EQ(gerar(4, {"ContaBancariaBACEN"}), "");
    // DT_ALTERAR is still null, so the account has no change to report.
    EXPECT_EQ(gerar(4, {"AlteraDadosContaBancariaBACEN"}), "");

    // A change in April to the account the court already has is sent in April only.
    c->execute("UPDATE DESCON SET DT_ALTERAR = '2024-04-20', CONTAC = '99999-9'");
    // The mark 'S' from March does not hold the change back; the month of DT_ALTERAR decides, and
    // so May is empty again.
    EXPECT_EQ(gerar(4, {"AlteraDadosContaBancariaBACEN"}),
              "0001234|10|001|1234|99999-9|00000||BB|99|2024-03-05|\r\n");
    EXPECT_EQ(gerar(5, {"AlteraDadosContaBancariaBACEN"}), "");
}

TEST_F(Tesouraria, SupplierAccountsAreNumberedAndMarkedOnlyWithTheirCompleteFile) {
    c->execute("INSERT INTO DESFOR (CODIF, CODTIP, INSMF) VALUES (101, '1', '12345678000190')");
    // Account A is already numbered and sent. It fixes where new numbers begin, at 8, and must not
    // reappear in the file.
    c->execute("INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, UF, CODCIDADE,"
               " SEQ_ORDCRO, ENVIADO_TCE) VALUES (101, '001', '1', 'A', 'PR', '4128999', 7, 'S')");
    // Inserted out of order on purpose: the numbers later read 8, 9 and 10 for B, C and D, so
    // numbering follows the account and not the order of insertion.
    for (const char* conta : {"D", "B", "C"})
        c->execute("INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, UF, CODCIDADE)"
                   " VALUES (101, '001', '1', ?, 'PR', '4128999')",
                   {std::string(conta)});

    // Cancelled after the second line: neither the numbers nor the marks remain.
    engine::TDmGerar g(sessao, progress, mensagens);
    g.definirPasta(QString::fromStdString(out.file("saida")));
    g.definirContexto("0001234", 1, 3, catalogo::TipoRemessa::Mensal, 1);
    g.selecionar({"ContaBancariaCredor"});
    // Links the test's progress to the generator's own stop flag, so the cancel arrives in the
    // middle of writing the file.
    progress.parar = &g.pararProgresso();
    progress.apos = 2;
    EXPECT_FALSE(g.executar());
    EXPECT_EQ(g.CdsArquivos().at(0).STATUS, engine::kInterrompido);
    // A keeps its 7 and the rest are null again. Numbers left behind by a cancelled run would
    // belong to accounts the court never received.
    EXPECT_EQ(coluna("SELECT SEQ_ORDCRO FROM DESFOR_BANCO ORDER BY CONTA"), "7 - - - ");
    EXPECT_EQ(coluna("SELECT ENVIADO_TCE FROM DESFOR_BANCO ORDER BY CONTA"), "S - - - ");

    // The same generator runs again, so both the trigger and the flag raised by the cancel are put
    // back first.
    progress.apos = -1;
    g.pararProgresso() = 0;
    ASSERT_TRUE(g.executar());
    EXPECT_EQ(coluna("SELECT SEQ_ORDCRO FROM DESFOR_BANCO ORDER BY CONTA"), "7 8 9 10 ");
    EXPECT_EQ(coluna("SELECT ENVIADO_TCE FROM DESFOR_BANCO ORDER BY CONTA"), "S S S S ");
    // Three lines for four accounts, because A was sent before.
    EXPECT_EQ(g.CdsArquivos().at(0).LINHAS, 3);

    // Whichever entity is generated next, nothing is sent twice; a new account gets 11.
    c->execute("INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, UF, CODCIDADE)"
               " VALUES (101, '001', '1', 'E', 'PR', '4128999')");
    // The supplier accounts carry no entity, so their marks and numbers are shared. The run for
    // entity 2 sends only E, and its number continues after 10.
    g.definirContexto("0005678", 2, 4, catalogo::TipoRemessa::Mensal, 2);
    ASSERT_TRUE(g.executar());
    // Of the city code 4128999 only the last five digits, 28999, are written; the state has a
    // field of its own.
    EXPECT_EQ(bytesOf(g.pasta() + "ContaBancariaCredor.txt"),
              "0005678|11|001|1|E|3|12345678000190|28999|PR|\r\n");
}

TEST_F(Tesouraria, NumberingTwiceGivesNoNumberTwice) {
    c->execute("INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA) VALUES (1, '1', '1', 'A')");
    {
        auto tx = c->begin();
        EXPECT_EQ(tesouraria::numerarContasCredor(tx), 1);
        // The second call sees the number given by the first although nothing is committed yet,
        // finds no account without one and answers 0.
        EXPECT_EQ(tesouraria::numerarContasCredor(tx), 0);
        tx.commit();
    }
    EXPECT_EQ(coluna("SELECT SEQ_ORDCRO FROM DESFOR_BANCO"), "1 ");
}

TEST_F(Tesouraria, TheRegistryCheckReadsOnlyTheRunEntitysAccountsAndBranches) {
    c->execute("UPDATE CADCLI SET EST = 'PR'");
    c->execute("INSERT INTO AGENCIA (AGENCIA, NOMEAGENCIA, CODCIDADE, UF) VALUES"
               " ('1', 'SEM UF', '4128999', NULL)"); // the state of the client parameters
    c->execute("INSERT INTO AGENCIA (AGENCIA, NOMEAGENCIA, CODCIDADE, UF) VALUES"
               " ('2', 'SEM IBGE', NULL, 'PR')");
    c->execute("INSERT INTO AGENCIA (AGENCIA, NOMEAGENCIA, CODCIDADE, UF) VALUES"
               " ('3', 'DA CÂMARA', NULL, NULL)");
    // An account leads to its branch through AGENCIA. Branches 1 and 2 are thus reached by entity
    // 1 and branch 3 by entity 2 only.
    c->execute("INSERT INTO DESCON (CONTA, EMPRESA, AGENCIA) VALUES (10, 1, '1')");
    c->execute("INSERT INTO DESCON (CONTA, EMPRESA, AGENCIA) VALUES (11, 1, '2')");
    c->execute("INSERT INTO DESCON (CONTA, EMPRESA, AGENCIA) VALUES (20, 2, '3')");

    // Packs the answer and the findings into one string, so a single comparison covers their
    // number, order, file, branch and text. Each call reads the tables anew and sees the updates
    // made between calls.
    auto verificar = [&](const char* entidade, int empresa) {
        engine::LogErros log;
        const engine::ContextoRemessa contexto{entidade, empresa, 3, catalogo::TipoRemessa::Mensal,
                                               1,        2024};
        std::atomic<int> parar{0};
        engine::Execucao execucao(sessao, contexto, log, progress, parar);
        const bool algum = tesouraria::ContaBancaria_MSG(execucao);
        std::string r = algum ? "sim" : "não";
        for (const auto& e : log.linhas()) {
            // The branch the finding names: "(AGÊNCIA Nº: 2  DESCRIÇÃO: ...)".
            const QString agencia =
                e.RESOLVER.section(QStringLiteral("Nº: "), 1).section(' ', 0, 0);
            // For "Nº: 2  DESCRIÇÃO", cutting after "Nº: " and then at the first blank leaves "2".
            r += "|" + e.ARQUIVO.toStdString() + ":" + agencia.toStdString() + ":" +
                 e.DESCRICAO.toStdString();
        }
        return r;
    };
    // Branch 1 has no state but is not reported, since 'PR' of the client parameters stands in for
    // it.
    EXPECT_EQ(verificar("0001234", 1),
              "sim|ContaBancaria:2:Código do IBGE não informado no cadastro de Agência.");
    EXPECT_EQ(verificar("0005678", 2),
              "sim|ContaBancaria:3:Código do IBGE não informado no cadastro de Agência.");
    // With the fallback gone, branch 3 now lacks both values and yields two findings, the IBGE
    // code first.
    c->execute("UPDATE CADCLI SET EST = NULL");
    EXPECT_EQ(verificar("0005678", 2),
              "sim|ContaBancaria:3:Código do IBGE não informado no cadastro de Agência."
              "|ContaBancaria:3:UF não informado no cadastro de Agência.");
    c->execute("UPDATE AGENCIA SET CODCIDADE = '4128999', UF = 'PR'");
    EXPECT_EQ(verificar("0001234", 1), "não");
}

TEST_F(Tesouraria, TheBankMovementFilesLeaveTheBalanceQueryInTheSqlLogWithoutRunningIt) {
    for (const char* arquivo : {"MovimentoDiarioContaBancaria", "MovimentoMensalContaBancaria"}) {
        engine::TDmGerar g(sessao, progress, mensagens);
        g.definirPasta(QString::fromStdString(out.file("saida")));
        g.definirContexto("0001234", 1, 3, catalogo::TipoRemessa::Mensal, 1);
        g.selecionar({arquivo});
        ASSERT_TRUE(g.executar());
        const QString sql = g.sqlRegistrado();
        const auto ajuda =
            sql.indexOf(QStringLiteral("***** SALDO ANTERIOR DE CONTA CORRENTE *****"));
        // Stops the test when the heading is absent: indexOf would answer -1, which is no valid
        // start for the next search.
        ASSERT_GE(ajuda, 0) << arquivo;
        // The search starts at the heading, so the same condition in an earlier query does not
        // count. It also pins the filter's form: the entity code unquoted, the month as two digits
        // in quotes.
        EXPECT_GT(
            sql.indexOf(QStringLiteral("M.IDPESSOA = 0001234 AND M.ANO = '2024' AND M.MES <= '03'"),
                        ajuda),
            ajuda)
            << arquivo;
    }
}
