#include "engine/inconsistencias.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kavro;
using namespace kavro::engine;
using kavro::test::TempDir;
using M = ModuloInconsistencia;

namespace {

struct SemProgresso : ProgressSink {
    void criar(const QString&, const QString&) override {}
    void total(long long) override {}
    void inc() override {}
    void zerar() override {}
    void destruir() override {}
    void processEvents() override {}
};

struct Verificador : ::testing::Test {
    TempDir dir;
    SemProgresso progresso;
    RegistroInconsistencias rotinas;
    std::vector<std::string> chamadas;
    std::unique_ptr<TDmVerificar> v;

    // A routine that says it ran and finds an error when 'erro'.
    void rotina(M modulo, int ordem, std::string nome, bool erro) {
        rotinas.registrar(modulo, {"", ordem, [this, nome, erro](Execucao& e) {
                                       chamadas.push_back(nome);
                                       if (erro)
                                           e.log().Gravar_Erro(QString::fromStdString(nome),
                                                               "achado", 1, "resolver");
                                       return erro;
                                   }});
    }

    QString log(const char* nome) const {
        return QString::fromStdString(dir.file("dados")) + "/" + nome;
    }

    void criar() {
        Sessao s;
        s.exercicio = "2024";
        s.pastaDados = QString::fromStdString(dir.file("dados"));
        v = std::make_unique<TDmVerificar>(s, progresso, rotinas);
        ContextoRemessa c;
        c.entidade = "0001234";
        c.mes = 3;
        v->definirContexto(c);
    }
};

} // namespace

// The modules run in the checker's order whatever order they were registered in, each
// routine in its module's order; each checked module saves its log and says how it went; a
// module without routines says it is not checked rather than "no errors".
TEST_F(Verificador, RunsTheModulesInOrderAndSavesEachLog) {
    rotina(M::Tesouraria, 1, "TES1", false);
    rotina(M::Planejamento, 2, "PLA2", true);
    rotina(M::Planejamento, 1, "PLA1", false);
    rotina(M::Contabil, 1, "CON1", false);
    criar();
    EXPECT_EQ(v->contexto().exercicio, 2024);
    EXPECT_TRUE(v->verificar({M::Tesouraria, M::Planejamento, M::Contabil, M::Obras}));
    EXPECT_EQ(chamadas, (std::vector<std::string>{"PLA1", "PLA2", "CON1", "TES1"}));
    ASSERT_EQ(v->resultados().size(), 4u);
    EXPECT_EQ(v->resultados()[0].legenda, "Módulo Planejamento");
    EXPECT_EQ(v->resultados()[0].situacao, SituacaoModulo::ErrosEncontrados);
    EXPECT_EQ(v->resultados()[1].situacao, SituacaoModulo::SemErros);
    EXPECT_EQ(v->resultados()[2].legenda, "Módulo Obras");
    EXPECT_EQ(v->resultados()[2].situacao, SituacaoModulo::NaoImplementado);
    EXPECT_EQ(v->resultados()[3].situacao, SituacaoModulo::SemErros);

    LogErros pla;
    pla.carregar(log("ERROLOG_PLA.XML"));
    ASSERT_EQ(pla.linhas().size(), 1u);
    EXPECT_EQ(pla.linhas()[0].ARQUIVO, "PLA2");
    LogErros con;
    con.carregar(log("ERROLOG_CON.XML"));
    EXPECT_TRUE(con.vazio()); // the planning findings do not leak into the next module
    EXPECT_FALSE(QFile::exists(log("ERROLOG_OBR.XML")));
    EXPECT_FALSE(QFile::exists(log("ERROLOG_CAD.XML"))); // not checked
}

// A cancel inside a module: that module and the ones after it add no result and keep the log
// of their last check; the modules done before keep theirs.
TEST_F(Verificador, CancelledModuleKeepsItsPreviousLog) {
    rotina(M::Cadastros, 1, "CAD1", true);
    rotinas.registrar(M::Contabil, {"", 1, [this](Execucao&) {
                                        v->cancelar();
                                        return true;
                                    }});
    rotina(M::Contabil, 2, "CON2", true);
    rotina(M::Tesouraria, 1, "TES1", true);
    criar();
    QDir().mkpath(QString::fromStdString(dir.file("dados")));
    QFile antigo(log("ERROLOG_CON.XML"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("anterior");
    antigo.close();

    v->verificar({M::Cadastros, M::Contabil, M::Tesouraria});
    EXPECT_TRUE(v->cancelado());
    EXPECT_EQ(chamadas, std::vector<std::string>{"CAD1"});
    ASSERT_EQ(v->resultados().size(), 1u);
    EXPECT_EQ(v->resultados()[0].legenda, "Módulo Cadastro");
    EXPECT_TRUE(QFile::exists(log("ERROLOG_CAD.XML")));
    QFile f(log("ERROLOG_CON.XML"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "anterior");
    EXPECT_FALSE(QFile::exists(log("ERROLOG_TES.XML")));
}

// An opening checks month 01 of the opening remittance; a failing routine ends the check
// with its error, the modules before it keeping their logs.
TEST_F(Verificador, OpeningIsMonthOneAndAnErrorEndsTheCheck) {
    rotina(M::Planejamento, 1, "PLA1", false);
    rotinas.registrar(M::Licitacoes, {"", 1, [](Execucao&) -> bool {
                                          throw std::runtime_error("falha do banco");
                                      }});
    rotina(M::Tesouraria, 1, "TES1", false);
    criar();
    ContextoRemessa c;
    c.mes = 7;
    c.tipo = catalogo::TipoRemessa::Abertura;
    v->definirContexto(c);
    EXPECT_EQ(v->contexto().mes, 1);
    EXPECT_THROW(v->verificar({M::Planejamento, M::Licitacoes, M::Tesouraria}), std::runtime_error);
    EXPECT_TRUE(QFile::exists(log("ERROLOG_PLA.XML")));
    EXPECT_EQ(chamadas, std::vector<std::string>{"PLA1"});
}

// Every module of the checker has its code for the command line, any case.
TEST(ModulosInconsistencia, CodesOfTheCommandLine) {
    for (const char* s : {"PLA", "cad", "Lic", "PAT", "CON", "OBR", "TES"})
        EXPECT_TRUE(moduloInconsistenciaPorSigla(s)) << s;
    EXPECT_FALSE(moduloInconsistenciaPorSigla("TRB"));
    EXPECT_FALSE(moduloInconsistenciaPorSigla(""));
}
