// "FonteReceita" marks what it writes by the code's whole key: group and code.

#include "engine/tdmgerar.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;
using kavro::test::TempDir;
using kavro::test::TestDatabase;

namespace {

// Each row becomes "group-code=mark", ordered by group and code so that whole lists can be
// compared. COALESCE is needed because a null operand makes an SQL concatenation null: without it,
// an unmarked code would lose its group and code too.
std::vector<std::string> fontesEnviadas(db::Connection& c) {
    std::vector<std::string> r;
    auto q = c.query("SELECT VINGRUPO || '-' || VINCODIGO || '=' || COALESCE(ENVIADO_TCE, '')"
                     " FROM VINCODIGO ORDER BY VINGRUPO, VINCODIGO");
    while (q.next())
        r.push_back(q.text(0));
    return r;
}

} // namespace

TEST(FonteReceitaArquivo, MarksOnlyTheCodesItWroteByGroupAndCode) {
    TestDatabase database;
    auto c = database.connection();
    c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'TESTE', '2024')");
    c->execute("INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (1, '0001234', 1)");
    c->execute(
        "INSERT INTO PR_FONTEPADRAO (FONTE, NOME_FONTE, PERM_DESDOBR) VALUES ('000', 'L', 'S')");
    // Both codes below carry '1' in VINCODIGO_TCE2, the CODIGO of this row, so the same source
    // values are expected whichever group is written.
    c->execute("INSERT INTO PR_ASSOCIAFONTES (CODIGO, FONTE, ORIGEM, APLICACAO, DESDOBRAMENTO,"
               " DETALHAMENTO, FONTE_STN) VALUES (1, '000', '01', '07', '00', '00', '500')");
    // The same code number in two groups; the second group's code was created this year, so
    // the opening remittance leaves it for the months.
    c->execute(
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE2) VALUES ('001', '00001', '1')");
    c->execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE2, TIPOREENVIO)"
               " VALUES ('002', '00001', '1', '2024')");
    TempDir out;
    SilentProgress progress;
    test::RecordingSink mensagens;
    engine::Sessao s;
    s.conexao = c;
    s.exercicio = "2024";
    s.pastaDados = QString::fromStdString(out.file("dados"));
    engine::TDmGerar g(s, progress, mensagens);
    g.definirPasta(QString::fromStdString(out.file("saida")));

    g.definirContexto("0001234", 1, 1, catalogo::TipoRemessa::Abertura, 1);
    g.selecionar({"FonteReceita"});
    ASSERT_TRUE(g.executar());
    EXPECT_EQ(test::bytesOf(g.pasta() + "FonteReceita.txt"),
              "0001234|00001|000|01|07|00|00|500|L|\r\n");
    // Both groups have a code 00001. A mark made by code number alone would already show
    // "002-00001=S" here, and the monthly remittance would then find nothing left to write.
    EXPECT_EQ(fontesEnviadas(*c), (std::vector<std::string>{"001-00001=S", "002-00001="}));

    // The monthly remittance then writes the other group's code, once.
    g.definirContexto("0001234", 1, 2, catalogo::TipoRemessa::Mensal, 1);
    g.selecionar({"FonteReceita"});
    ASSERT_TRUE(g.executar());
    // The text equals the opening's because the line has no group in it. A single line shows that
    // the code of group 001, already marked, is not sent again; which group was written can be
    // told only from the marks below.
    EXPECT_EQ(test::bytesOf(g.pasta() + "FonteReceita.txt"),
              "0001234|00001|000|01|07|00|00|500|L|\r\n");
    EXPECT_EQ(fontesEnviadas(*c), (std::vector<std::string>{"001-00001=S", "002-00001=S"}));
}
