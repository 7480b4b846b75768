// The checker's secretaries check: the units of the entity's budget and plan without an
// expense authoriser.

#include "engine/execucao.h"
#include "modules/cadastros/cadastrosecretario_unidades.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::engine;

namespace {

// Keeps the announced total and counts the steps. Starting at -1 tells "no total announced" apart
// from a total of zero. Neither number is reset by zerar, so a run that reuses the object adds to
// the same counter.
struct Contagem : ProgressSink {
    long long totalInformado = -1;
    long long incrementos = 0;
    void criar(const QString&, const QString&) override {}
    void total(long long n) override { totalInformado = n; }
    void inc() override { ++incrementos; }
    void zerar() override {}
    void destruir() override {}
};

TEST(CadastroSecretarioVerificacao, LogsEachUnitOfTheEntityWithoutAuthoriser) {
    test::TestDatabase database;
    auto c = database.connection();
    // CODLO is the power, organ and unit written together: '1', '02' and '001' give '102001'. An
    // authoriser is tied to its unit by that code alone, so a typing slip in either column here
    // would turn an authorised unit into a finding.
    for (const char* sql : {
             "INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO, PODER) VALUES (1, '0001234', 1, "
             "'1')",
             "INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO, PODER) VALUES (2, '0005678', 2, "
             "'2')",
             // Appropriations: 02/001 has its authoriser, 03/001 (twice) has none, power 99 is
             // no unit of the budget, the chamber's unit belongs to its own check.
             "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO)"
             " VALUES (1, 1, '1', '02', '001', '102001')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO)"
             " VALUES (2, 1, '1', '03', '001', '103001')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO)"
             " VALUES (3, 1, '1', '03', '001', '103001')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO)"
             " VALUES (4, 1, '99', '09', '001', '9909001')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO)"
             " VALUES (5, 2, '2', '01', '001', '201001')",
             "INSERT INTO TABAUTORIZADOR (CODIGO, CODLO) VALUES (1, '102001')",
             // Plan actions: 04/002 has no appropriation nor authoriser; 05/001 has its
             // authoriser; 03/001 has appropriations (reported once, by them).
             "INSERT INTO TABUNIDADE VALUES ('1', '04', '002', 'FUNDO')",
             "INSERT INTO TABUNIDADE VALUES ('1', '05', '001', 'OBRAS')",
             "INSERT INTO TABUNIDADE VALUES ('1', '03', '001', 'SAUDE')",
             "INSERT INTO PPA_ACOES (CODACAO, EMPRESA, ORGAO, UNIDADE) VALUES (1, 1, '04', '002')",
             "INSERT INTO PPA_ACOES (CODACAO, EMPRESA, ORGAO, UNIDADE) VALUES (2, 1, '05', '001')",
             "INSERT INTO PPA_ACOES (CODACAO, EMPRESA, ORGAO, UNIDADE) VALUES (3, 1, '03', '001')",
             "INSERT INTO TABAUTORIZADOR (CODIGO, CODLO) VALUES (2, '105001')",
         })
        c->execute(sql);

    Sessao sessao;
    sessao.conexao = c;
    // The code is the CODAUDESP of EMPRESA 1, so the chamber's appropriation under EMPRESA 2 must
    // leave no trace in the log.
    const ContextoRemessa contexto{"0001234", 1, 3, catalogo::TipoRemessa::Mensal, 1, 2024};
    LogErros log;
    Contagem progresso;
    std::atomic<int> parar{0};
    Execucao execucao(sessao, contexto, log, progresso, parar);

    // True means that something was logged. Of the four units that qualify, 02/001 and 05/001 have
    // authorisers; 03/001 and 04/002 remain.
    EXPECT_TRUE(cadastros::CadastroSecretario_MSG(execucao));
    // ASSERT stops the test here on a wrong count, because the lines below index entries 0 and 1.
    // Unit 03/001 comes from two appropriations and one plan action, so a check without
    // de-duplication would log more than two lines.
    ASSERT_EQ(log.linhas().size(), 2u);
    const QString resolver =
        QStringLiteral(" MÓDULO CONTAS - CADASTRO DE AUTORIZADOR DE DESPESA POR UNIDADE.");
    EXPECT_EQ(log.linhas()[0].ARQUIVO, QStringLiteral("CadastroSecretario"));
    EXPECT_EQ(log.linhas()[0].DESCRICAO, QStringLiteral("REGRA 5117: O Poder: 1 Órgão: 03 Unidade: "
                                                        "001 não possui Autorizador de Despesa "
                                                        "informado."));
    EXPECT_EQ(log.linhas()[0].RESOLVER, resolver);
    // This unit is known only from the plan, which shows that units without any appropriation are
    // checked too.
    EXPECT_EQ(log.linhas()[1].DESCRICAO, QStringLiteral("REGRA 5117: O Poder: 1 Órgão: 04 Unidade: "
                                                        "002 não possui Autorizador de Despesa "
                                                        "informado."));
    // Both numbers are 2 although four units qualify. They are read before the second run, which
    // shares this progress object.
    EXPECT_EQ(progresso.totalInformado, 2);
    EXPECT_EQ(progresso.incrementos, 2);

    // Every unit with its authoriser: nothing to say.
    c->execute("INSERT INTO TABAUTORIZADOR (CODIGO, CODLO) VALUES (3, '103001')");
    // Unit 04/002 has no DESDIS row to supply a CODLO, so the match depends on building '104002'
    // from its power, organ and unit.
    c->execute("INSERT INTO TABAUTORIZADOR (CODIGO, CODLO) VALUES (4, '104002')");
    // A new log is needed because the first still holds two lines, and an Execucao is tied to the
    // log given at construction. The session is shared, so the new authorisers are read through
    // the same connection.
    LogErros limpo;
    Execucao outra(sessao, contexto, limpo, progresso, parar);
    EXPECT_FALSE(cadastros::CadastroSecretario_MSG(outra));
    EXPECT_TRUE(limpo.vazio());
}

} // namespace
