// "PlanoRecOrcamentaria" sends each chart code once: the code written and every code reported
// under it are marked, so that a code standing for its origin does not bring the origin back
// in every later month.

#include "engine/tdmgerar.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;
using kavro::test::TempDir;
using kavro::test::TestDatabase;

namespace {

std::vector<std::string> receitasEnviadas(db::Connection& c) {
    std::vector<std::string> r;
    auto q = c.query("SELECT CODRE || '=' || COALESCE(ENVIADO_TCE, '') FROM RECTAB ORDER BY CODRE");
    while (q.next())
        r.push_back(q.text(0));
    return r;
}

} // namespace

TEST(PlanoRecOrcamentariaArquivo, SendsEachCodeOnceWithTheCodesReportedUnderIt) {
    TestDatabase database;
    auto c = database.connection();
    c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'TESTE', '2024')");
    c->execute("INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (1, '0001234', 1)");
    for (const char* sql : {
             // Sent already; two codes of the chart are reported under it.
             "INSERT INTO RECTAB (CODRE, NOMRE, TIPO, VALIDO, ENVIADO_TCE)"
             " VALUES ('1713.00.0.0.00.00.00.00', 'FPM', 'A', 'S', 'S')",
             "INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, NOMRE, TIPO, VALIDO)"
             " VALUES ('1713.01.0.1.00.00.00.00', '1713.00.0.0.00.00.00.00', 'A', 'A', 'S')",
             "INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, NOMRE, TIPO, VALIDO)"
             " VALUES ('1713.01.0.2.00.00.00.00', '1713.00.0.0.00.00.00.00', 'B', 'A', 'S')",
             // Reported as itself: its origin is reported unchanged.
             "INSERT INTO RECTAB (CODRE, NOMRE, TIPO, VALIDO)"
             " VALUES ('1112.50.0.0.00.00.00.00', 'IPTU', 'S', 'S')",
             "INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, NOMRE, TIPO, VALIDO)"
             " VALUES ('1112.50.0.1.00.00.00.00', '1112.50.0.0.00.00.00.00', 'IPTU P', 'A', 'S')",
             // Not valid: stays out, and unmarked, until it is.
             "INSERT INTO RECTAB (CODRE, NOMRE, TIPO, VALIDO)"
             " VALUES ('1999.00.0.0.00.00.00.00', 'X', 'A', 'N')",
         })
        c->execute(sql);
    TempDir out;
    SilentProgress progress;
    test::RecordingSink mensagens;
    engine::Sessao s;
    s.conexao = c;
    s.exercicio = "2024";
    s.pastaDados = QString::fromStdString(out.file("dados"));
    engine::TDmGerar g(s, progress, mensagens);
    g.definirPasta(QString::fromStdString(out.file("saida")));

    g.definirContexto("0001234", 1, 2, catalogo::TipoRemessa::Mensal, 1);
    g.selecionar({"PlanoRecOrcamentaria"});
    ASSERT_TRUE(g.executar());
    EXPECT_EQ(test::bytesOf(g.pasta() + "PlanoRecOrcamentaria.txt"),
              "0001234|1|1|1|2|50|0|0|00|00|00|00|00|2024|IPTU|S|\r\n"
              "0001234|1|1|1|2|50|0|1|00|00|00|00|00|2024|IPTU P|A|\r\n"
              "0001234|1|7|1|3|00|0|0|00|00|00|00|00|2024|FPM|A|\r\n");
    EXPECT_EQ(receitasEnviadas(*c),
              (std::vector<std::string>{"1112.50.0.0.00.00.00.00=S", "1112.50.0.1.00.00.00.00=S",
                                        "1713.00.0.0.00.00.00.00=S", "1713.01.0.1.00.00.00.00=S",
                                        "1713.01.0.2.00.00.00.00=S", "1999.00.0.0.00.00.00.00="}));

    // The next month has nothing left to send.
    g.definirContexto("0001234", 1, 3, catalogo::TipoRemessa::Mensal, 1);
    g.selecionar({"PlanoRecOrcamentaria"});
    ASSERT_TRUE(g.executar());
    EXPECT_EQ(test::bytesOf(g.pasta() + "PlanoRecOrcamentaria.txt"), "");
}
