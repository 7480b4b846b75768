/*
 * Checks the routine that brings the sequence register, PR_SEQGERENCIA, up to date when the
 * program opens. Each test seeds a session, runs the routine on a data module, then reads the
 * register or the recorded messages. It must work without asking anything, report a database
 * failure without throwing, and do nothing without a connection.
 */
#include "sequencing/registro.h"
#include "sequencing/registroabertura.h"
#include "tests/ui/sessaoteste.h"

#include <gtest/gtest.h>

using namespace kavro;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

void entidadeDoCliente(db::Connection& c) {
    c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER, CGC) VALUES "
              "(0, 'MUNIC\xCDPIO TESTE', '2024', '76.000.000/0001-00')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO, CGC) VALUES "
              "(1, 'PREFEITURA', '1234', 1, '76.000.000/0001-00')");
}

TEST(RegistroNaAbertura, PoeORegistroEmDiaSemPerguntarNada) {
    MensagensGravadas mensagens;
    SessaoTeste sessao{[](db::Connection& c) {
        entidadeDoCliente(c);
        c.execute("INSERT INTO PR_PAGAMENTOS (IDPESSOA, ANO, MES, CODIGO) VALUES "
                  "(1234, '2024', '04', 41)");
        c.execute("INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, MES, TABELA, ULTSEQ) VALUES "
                  "(1234, '2023', '12', 'PAGAMENTO', 300)");
    }};
    seq::atualizarRegistroNaAbertura(sessao.dm());
    auto& c = *sessao.dm().Conexao();
    // The seeded 2023 row, with its 300, must be gone and must not feed the 2024 numbers.
    EXPECT_TRUE(seq::lerRegistro(c, {}, {}, "2023").empty());
    EXPECT_EQ(seq::lerRegistro(c, "1234", {}, "2024").size(), 26u * 13u);
    // The payment seeded in month 04 has code 41, so the number found for month 05 is 42.
    EXPECT_EQ(seq::BUSCA_ULTSEQ(c, "1234", "2024", "05", "PAGAMENTO"), 42);
    EXPECT_TRUE(mensagens.vistas.empty());
    EXPECT_TRUE(mensagens.perguntas.empty());

    // A second start finds the register set up and changes nothing.
    seq::GRAVA_ULTSEQ(c, "1234", "2024", 0, "04", "PAGAMENTO");
    // The 0 just written for month 04 acts as a marker: had the second run worked the register out
    // again, month 05 would answer 42 and not 0.
    seq::atualizarRegistroNaAbertura(sessao.dm());
    EXPECT_EQ(seq::BUSCA_ULTSEQ(c, "1234", "2024", "05", "PAGAMENTO"), 0);
}

TEST(RegistroNaAbertura, FalhaSoAvisaENaoInterrompe) {
    struct Caso {
        const char* nome;
        const char* estraga;
    };
    // Each case drops one table after the seeding, so the failure comes from the database while
    // the routine runs.
    for (const Caso& caso : {Caso{"sem registro", "DROP TABLE PR_SEQGERENCIA"},
                             Caso{"sem entidades", "DROP TABLE TABEMPRESA"}}) {
        SCOPED_TRACE(caso.nome);
        MensagensGravadas mensagens;
        SessaoTeste sessao{[&](db::Connection& c) {
            entidadeDoCliente(c);
            c.execute(caso.estraga);
        }};
        EXPECT_NO_THROW(seq::atualizarRegistroNaAbertura(sessao.dm()));
        ASSERT_FALSE(mensagens.vistas.empty());
    }
}

TEST(RegistroNaAbertura, SessaoSemConexaoNadaFaz) {
    MensagensGravadas mensagens;
    SessaoTeste sessao{entidadeDoCliente};
    // The session only lends its ini here; the routine receives this second data module, which has
    // no connection.
    TDM semConexao(sessao.ini(), false);
    EXPECT_NO_THROW(seq::atualizarRegistroNaAbertura(semConexao));
    EXPECT_TRUE(mensagens.vistas.empty());
}

} // namespace
