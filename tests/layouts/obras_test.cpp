// The works files' behaviour that a golden case cannot show: the opening's renumbering of the
// earlier works kept or undone with its file, and the inspectors' check run outside a
// generation, as the inconsistency checker runs it.

#include "engine/inconsistencias.h"
#include "engine/tdmgerar.h"
#include "modules/obras/responsabilidadetecnica_msg.h"
#include "tests/layouts/municipioteste.h"
#include "tests/support/arquivos.h"
#include "tests/support/cancelamento.h"

#include <gtest/gtest.h>

using namespace kavro;
using kavro::test::bytesOf;
using kavro::test::TempDir;
using kavro::test::TestDatabase;

namespace {

struct Obras : test::MunicipioTeste {
    // A work whose base and start dates are both 'ano-mes-dia'.
    void obra(int sequencial, int empresa, const char* numero, int ano, int mes, int dia,
              const char* categoria) {
        const db::Param data = db::Date{ano, mes, dia};
        c->execute("INSERT INTO CADOBRA (SEQUENCIAL, NUMERO, EMPRESA, ANO, DATA, DATAINI,"
                   " CATEGORIA, COD_TCE, INTERVENCAO_ANT) VALUES (?, ?, ?, ?, ?, ?, ?,"
                   " '4128001', '1')",
                   {db::param(sequencial), std::string(numero), db::param(empresa), db::param(ano),
                    data, data, std::string(categoria)});
    }
};

} // namespace

// Two works started in 2011 get 1 and 2, the one of 2012 starts again at 1; a cancelled file
// leaves every number as it was, since the numbers belong to the file that declares them.
TEST_F(Obras, TheOpeningRenumbersTheEarlierWorksOnlyWithItsCompleteFile) {
    obra(30, 1, "30/2011", 2011, 8, 1, "2");
    obra(10, 1, "10/2011", 2011, 2, 1, "2");
    obra(20, 1, "20/2012", 2012, 3, 1, "2");
    obra(40, 2, "40/2011", 2011, 1, 1, "2"); // the chamber's
    obra(50, 1, "50/2024", 2024, 1, 5, "2"); // of the run year
    c->execute("UPDATE CADOBRA SET SEQ_ORDCRO = 99");

    engine::TDmGerar g(sessao, progress, mensagens);
    g.definirPasta(QString::fromStdString(out.file("saida")));
    g.definirContexto("0001234", 1, 1, catalogo::TipoRemessa::Abertura, 1);
    g.selecionar({"AssociacaoIntervencaoAnterior"});
    progress.parar = &g.pararProgresso();
    progress.apos = 1;
    EXPECT_FALSE(g.executar());
    EXPECT_EQ(g.CdsArquivos().at(0).STATUS, engine::kInterrompido);
    EXPECT_EQ(coluna("SELECT SEQ_ORDCRO FROM CADOBRA ORDER BY SEQUENCIAL"), "99 99 99 99 99 ");

    progress.apos = -1;
    g.pararProgresso() = 0;
    ASSERT_TRUE(g.executar());
    EXPECT_EQ(coluna("SELECT SEQ_ORDCRO FROM CADOBRA ORDER BY SEQUENCIAL"), "1 1 2 99 99 ");
    EXPECT_EQ(bytesOf(g.pasta() + "AssociacaoIntervencaoAnterior.txt"),
              "0001234|4128001|1|1|2011|\r\n"
              "0001234|4128001|1|2|2011|\r\n"
              "0001234|4128001|1|1|2012|\r\n");
}

// The checker's works module runs the inspectors' check: only a construction (intervention
// type code exactly "2", whether typed "2 - ..." or "2-...") must have an inspector, and its
// first inspector a CPF and a CREA; a type "21" is another type, not a construction.
TEST_F(Obras, TheInspectorsCheckRunsOutsideARunForTheCheckersWorksModule) {
    obra(1, 1, "1/2024", 2024, 3, 4, "2 - CONSTRUÇÃO");
    obra(2, 1, "2/2024", 2024, 3, 5, "21 - OUTRA");
    obra(3, 1, "3/2024", 2024, 3, 6, "2-CONSTRUÇÃO");
    obra(4, 1, "4/2024", 2024, 4, 6, "2"); // of April
    obra(5, 2, "5/2024", 2024, 3, 6, "2"); // the chamber's
    c->execute("INSERT INTO CADFISCAL (CODIGO, CPF, CREA) VALUES (7, '123.456.789-09', NULL)");
    c->execute("INSERT INTO CADFISCAL (CODIGO, CPF, CREA) VALUES (8, NULL, 'PR-1')");
    c->execute("INSERT INTO CADOBRAFISCAL (NUMOBRA, NUMFISCAL) VALUES (3, 8)");
    c->execute("INSERT INTO CADOBRAFISCAL (NUMOBRA, NUMFISCAL) VALUES (3, 7)");

    const auto rotinas =
        engine::inconsistenciasDoPrograma().doModulo(engine::ModuloInconsistencia::Obras);
    ASSERT_EQ(rotinas.size(), 1u);
    EXPECT_EQ(rotinas[0]->nome, "ResponsabilidadeTecnica_MSG");

    auto verificar = [&](const char* entidade, int empresa, int mes) {
        engine::LogErros log;
        const engine::ContextoRemessa contexto{
            entidade, empresa, mes, catalogo::TipoRemessa::Mensal, 1, 2024};
        std::atomic<int> parar{0};
        engine::Execucao execucao(sessao, contexto, log, progress, parar);
        std::string r = rotinas[0]->rodar(execucao) ? "sim" : "não";
        for (const auto& e : log.linhas())
            r += "|" + e.ARQUIVO.toStdString() + ":" + std::to_string(e.LINHA) + ":" +
                 e.DESCRICAO.section(' ', 0, 1).toStdString() + ":" +
                 e.RESOLVER.section(QStringLiteral("Nº "), 1).toStdString();
        return r;
    };
    // The first inspector of work 3 is 7 (lowest code): a CPF, no CREA.
    EXPECT_EQ(verificar("0001234", 1, 3), "sim|ResponsabilidadeTecnica:1:REGRA 5388::1/2024)"
                                          "|ResponsabilidadeTecnica:3:CREA do:3/2024)");
    EXPECT_EQ(verificar("0005678", 2, 3), "sim|ResponsabilidadeTecnica:1:REGRA 5388::5/2024)");
    c->execute("INSERT INTO CADOBRAFISCAL (NUMOBRA, NUMFISCAL) VALUES (1, 7)");
    c->execute("UPDATE CADFISCAL SET CREA = 'PR-2' WHERE CODIGO = 7");
    EXPECT_EQ(verificar("0001234", 1, 3), "não");
}
