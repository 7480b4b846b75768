#include "engine/logerros.h"
#include "engine/ui/frminconsistencia.h"
#include "tests/ui/sessaoteste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::engine;
using engine::ui::TFrmInconsistencia;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;
using M = ModuloInconsistencia;

namespace {

void prefeituraECamara(db::Connection& c) {
    c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'MUNIC\xCDPIO TESTE', '2024')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(1, 'Prefeitura', '0001234', 1)");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(2, 'C\xE2mara', '0005678', 2)");
}

struct Inconsistencias : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{prefeituraECamara};
    RegistroInconsistencias rotinas;
    std::vector<ContextoRemessa> vistos;

    // A routine that records the context it saw and finds an error when 'erro'.
    void rotina(M modulo, bool erro) {
        rotinas.registrar(modulo, {"", 1, [this, erro](Execucao& e) {
                                       vistos.push_back(e.contexto());
                                       if (erro) e.log().Gravar_Erro("X", "achado", 1, "r");
                                       return erro;
                                   }});
    }
    QStringList linhas(TFrmInconsistencia& w) {
        QStringList r;
        for (int i = 0; i < w.resultado()->rowCount(); ++i)
            r << w.resultado()->item(i, 0)->text();
        return r;
    }
};

} // namespace

// The window as it opens: the entities in upper case, the opening first among the months,
// every module checked.
TEST_F(Inconsistencias, AbreComEntidadesAberturaETodosOsModulos) {
    TFrmInconsistencia w(sessao.dm(), rotinas);
    EXPECT_EQ(w.windowTitle(), "  Verificar Inconsistências ");
    ASSERT_EQ(w.entidade()->count(), 2);
    EXPECT_EQ(w.entidade()->itemText(1), "002 - CÂMARA");
    EXPECT_EQ(w.mes()->itemText(0), "00 - Abertura de Exercício");
    EXPECT_EQ(w.mes()->count(), 13);
    for (const auto& m : modulosInconsistencia())
        EXPECT_TRUE(w.caixa(m.id)->isChecked()) << m.caixa.toStdString();
}

// A month with errors in one module: the list says which, the end message sends the clerk to
// the log, the log is saved; the month and entity reach the routines as the run's context.
TEST_F(Inconsistencias, VerificarMostraOsModulosESalvaOsLogs) {
    rotina(M::Planejamento, false);
    rotina(M::Contabil, true);
    TFrmInconsistencia w(sessao.dm(), rotinas);
    w.entidade()->setCurrentIndex(1);
    w.mes()->setCurrentIndex(3); // "03 - Março "
    w.caixa(M::Tesouraria)->setChecked(false);
    w.botaoVerificar()->click();
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(vistos[0].entidade, "0005678");
    EXPECT_EQ(vistos[0].mes, 3);
    EXPECT_EQ(vistos[0].tipoEntidade, 2);
    EXPECT_FALSE(vistos[0].abertura());
    const QStringList l = linhas(w);
    ASSERT_EQ(l.size(), 6); // Tesouraria not checked
    EXPECT_EQ(l[0], "● Módulo Planejamento — Sem Erros");
    EXPECT_EQ(l[4], "● Módulo Contábil — Erros Encontrados");
    EXPECT_EQ(l[1], "● Módulo Cadastro — Não verificado nesta versão");
    ASSERT_FALSE(mensagens.vistas.empty());
    EXPECT_EQ(mensagens.vistas.back().texto,
              "Inconsistências encontradas!\rVerifique o relatório de Log de erros.");
    EXPECT_EQ(mensagens.vistas.back().tipo, MessageKind::Error);
    LogErros log;
    log.carregar(sessao.dm().config().dataFolder() + "/ERROLOG_CON.XML");
    EXPECT_EQ(log.linhas().size(), 1u);

    // The opening checks as month 01 of the opening remittance, and finds nothing here.
    vistos.clear();
    w.caixa(M::Contabil)->setChecked(false);
    w.mes()->setCurrentIndex(0);
    w.botaoVerificar()->click();
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_TRUE(vistos[0].abertura());
    EXPECT_EQ(vistos[0].mes, 1);
    EXPECT_EQ(mensagens.vistas.back().texto, "Verificação concluída sem erros.");
}

// Cancelled: only the cancel message, never also "sem erros"; the module cut short keeps the
// log of its last check.
TEST_F(Inconsistencias, CanceladaDizSoQueFoiCancelada) {
    TFrmInconsistencia* janela = nullptr;
    rotina(M::Planejamento, false);
    rotinas.registrar(M::Contabil, {"", 1, [&](Execucao&) {
                                        janela->botaoCancelar()->click();
                                        return false;
                                    }});
    rotina(M::Contabil, true);
    TFrmInconsistencia w(sessao.dm(), rotinas);
    janela = &w;
    const QString log = sessao.dm().config().dataFolder() + "/ERROLOG_CON.XML";
    QDir().mkpath(sessao.dm().config().dataFolder());
    QFile antigo(log);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("anterior");
    antigo.close();
    w.botaoVerificar()->click();
    EXPECT_EQ(mensagens.vistas.back().texto, "Análise cancelada pelo usuário!");
    EXPECT_FALSE(mensagens.mostrou("Verificação concluída sem erros."));
    EXPECT_EQ(linhas(w).size(), 4); // the modules before the accounting one
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "anterior");
    EXPECT_TRUE(w.botaoVerificar()->isEnabled());
}

// Without a chosen entity nothing runs.
TEST_F(Inconsistencias, SemEntidadeRecusa) {
    rotina(M::Planejamento, false);
    TFrmInconsistencia w(sessao.dm(), rotinas);
    w.entidade()->setCurrentIndex(-1);
    w.botaoVerificar()->click();
    EXPECT_TRUE(mensagens.mostrou("Selecione uma Entidade."));
    EXPECT_TRUE(vistos.empty());
    EXPECT_EQ(w.resultado()->rowCount(), 0);
}
