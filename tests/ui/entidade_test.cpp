// The entity configuration window: a save reaching the database, the CPF checks, a rejected
// save given up, and its buttons on the main window.

#include "engine/ui/frmentidade.h"
#include "engine/ui/janelaentidade.h"
#include "shell/cp1252.h"
#include "shell/ui/aceleradores.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/ui/sessaoteste.h"

#include <QColor>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

using namespace kavro;
using kavro::engine::ui::TFrmEntidade;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

const char* kCpfValido = "123.456.789-09";

// Two entities; the database refuses "RECUSADO" as a district, standing in for any change the
// server rejects.
void entidadesComDocumentos(db::Connection& c) {
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, CGC) VALUES"
              " (1, 'PREFEITURA MUNICIPAL', '1234', '11.222.333/0001-81')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, CPF_CONT) VALUES"
              " (2, 'CAMARA MUNICIPAL', '5678', '123.456.789-09')");
    c.execute("ALTER TABLE TABEMPRESA ADD CONSTRAINT CK_BAIRRO_TESTE CHECK"
              " (BAIRRO IS NULL OR BAIRRO <> 'RECUSADO')");
}

struct JanelaEntidade : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{entidadesComDocumentos};
    TFrmEntidade w{sessao.dm()};

    db::Connection& banco() { return *sessao.dm().Conexao(); }
    std::string valor(const char* coluna, int empresa) {
        auto q =
            banco().query(std::string("SELECT ") + coluna + " FROM TABEMPRESA WHERE EMPRESA = ?",
                          {db::param(empresa)});
        EXPECT_TRUE(q.next());
        return q.isNull(0) ? "<null>" : cp1252ToUtf8(q.text(0));
    }
    QLineEdit* campo(const char* coluna) { return w.campo(QString::fromLatin1(coluna)); }
};

TEST_F(JanelaEntidade, AbreNaConsultaSobreAPrimeiraEntidade) {
    EXPECT_FALSE(w.editando());
    EXPECT_EQ(w.atual(), 0);
    EXPECT_EQ(campo("NOME")->text(), QStringLiteral("PREFEITURA MUNICIPAL"));
    EXPECT_EQ(campo("CODAUDESP")->text(), QStringLiteral("1234"));
    EXPECT_EQ(w.paginas()->count(), 6);
    EXPECT_TRUE(w.botaoAlterar()->isEnabled());
    EXPECT_FALSE(w.botaoConfirmar()->isEnabled());
    EXPECT_EQ(w.botaoCancelar()->text(), QStringLiteral("Fechar"));
    EXPECT_FALSE(campo("CGC")->isEnabled());

    // Odd record numbers on pale green, even ones white.
    const auto* grade = w.grade()->model();
    EXPECT_EQ(grade->data(grade->index(0, 1), Qt::BackgroundRole).value<QColor>(),
              QColor(0xEA, 0xF4, 0xEA));
    EXPECT_EQ(grade->data(grade->index(1, 1), Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::white));

    w.selecionar(1);
    EXPECT_EQ(campo("NOME")->text(), QStringLiteral("CAMARA MUNICIPAL"));
    EXPECT_EQ(campo("CPF_CONT")->text(), QString::fromLatin1(kCpfValido));
}

TEST_F(JanelaEntidade, ConfirmarGravaAsAlteracoesDaEntidade) {
    w.selecionar(1);
    w.alterar();
    ASSERT_TRUE(w.editando());
    EXPECT_EQ(w.botaoCancelar()->text(), QStringLiteral("Cancelar"));
    EXPECT_TRUE(w.botaoConfirmar()->isEnabled());
    EXPECT_TRUE(campo("CGC")->isEnabled());
    EXPECT_TRUE(campo("NOME")->isReadOnly());

    campo("BAIRRO")->setText(QStringLiteral("CENTRO"));
    campo("NOME_AUTORID")->setText(QStringLiteral("JOSÉ DA SILVA"));
    campo("CPF_AUTORID")->setText(QString::fromLatin1(kCpfValido));
    campo("CPF_CONT")->clear();
    campo("CODAUDESP")->clear();
    ASSERT_TRUE(w.confirmar());

    EXPECT_FALSE(w.editando());
    EXPECT_EQ(w.botaoCancelar()->text(), QStringLiteral("Fechar"));
    EXPECT_FALSE(w.botaoConfirmar()->isEnabled());
    EXPECT_EQ(valor("BAIRRO", 2), "CENTRO");
    EXPECT_EQ(valor("NOME_AUTORID", 2), "JOSÉ DA SILVA");
    EXPECT_EQ(valor("CPF_AUTORID", 2), kCpfValido);
    EXPECT_EQ(valor("CPF_CONT", 2), "<null>"); // an emptied mask is no value
    EXPECT_EQ(valor("CODAUDESP", 2), "<null>");
    EXPECT_EQ(valor("BAIRRO", 1), "<null>"); // the other entity untouched
    EXPECT_TRUE(mensagens.vistas.empty());

    // Nothing changed: an empty save, back to browsing.
    w.alterar();
    EXPECT_TRUE(w.confirmar());
    EXPECT_FALSE(w.editando());
}

TEST_F(JanelaEntidade, UmCpfInvalidoEAvisadoMasNaoPrendeNemGrava) {
    struct Caso {
        const char* coluna;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"CPF_AUTORID", "Campo CPF DA AUTORIDADE Inválido!"},
        {"CPF_CONT", "Campo CPF DO CONTADOR Inválido!"},
        {"CPF_TESOU", "Campo CPF DO TESOUREIRO Inválido!"},
        {"CPF_ORDENA", "Campo CPF DO AUTORIZADOR DE DESPESA Inválido!"},
        {"CPF_FINAN", "Campo CPF DO SECRETÁRIO DE FINANÇAS Inválido!"},
    };
    w.alterar();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        mensagens.vistas.clear();
        QLineEdit* e = campo(c.coluna);
        e->clear();
        w.sairCampo(e); // empty: nothing said
        EXPECT_TRUE(mensagens.vistas.empty());
        e->setText(QString::fromLatin1(kCpfValido));
        w.sairCampo(e);
        EXPECT_TRUE(mensagens.vistas.empty());
        e->setText(QStringLiteral("123.456.789-00"));
        w.sairCampo(e);
        ASSERT_EQ(mensagens.vistas.size(), 1u);
        EXPECT_EQ(mensagens.vistas[0].texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Atenção"));
        EXPECT_EQ(mensagens.vistas[0].tipo, MessageKind::Warning);
        EXPECT_EQ(e->text(), QStringLiteral("123.456.789-00")); // kept as typed
    }
    // Reported, not saved: the database holds what it held until "Confirmar".
    EXPECT_EQ(valor("CPF_AUTORID", 1), "<null>");
    w.cancelar();
    EXPECT_FALSE(w.editando());
    EXPECT_EQ(valor("CPF_AUTORID", 1), "<null>");
    EXPECT_EQ(campo("CPF_AUTORID")->text(), QStringLiteral("..-"));
}

// A rejected save keeps the cache for another attempt; "Cancelar" must give it up for good,
// or a later "Confirmar" of another change sends it again.
TEST_F(JanelaEntidade, CancelarDepoisDeUmaGravacaoRecusadaDescartaOCache) {
    w.alterar();
    campo("ENDERECO")->setText(QStringLiteral("RUA A"));
    campo("BAIRRO")->setText(QStringLiteral("RECUSADO"));
    EXPECT_FALSE(w.confirmar());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Erro ao Gravar o Registro!")));
    EXPECT_EQ(mensagens.vistas.back().titulo, QStringLiteral("Erro"));
    EXPECT_TRUE(w.editando());
    EXPECT_EQ(valor("ENDERECO", 1), "<null>"); // rolled back whole

    w.cancelar();
    EXPECT_FALSE(w.editando());
    EXPECT_FALSE(w.dados().temAlteracoes());
    EXPECT_EQ(campo("ENDERECO")->text(), QString());
    EXPECT_EQ(campo("BAIRRO")->text(), QString());

    // The refused district is gone: a later save of another entity goes through alone.
    w.selecionar(1);
    w.alterar();
    campo("FONE")->setText(QStringLiteral("4433221100"));
    ASSERT_TRUE(w.confirmar());
    EXPECT_EQ(valor("FONE", 2), "4433221100");
    EXPECT_EQ(valor("ENDERECO", 1), "<null>");
    EXPECT_EQ(valor("BAIRRO", 1), "<null>");
}

TEST_F(JanelaEntidade, OBotaoDeConfiguracoesAbreAJanelaInterna) {
    TFrmPrincipalKAVRO principal(sessao.dm());
    engine::ui::registrarJanelaEntidade(principal, sessao.dm());
    QToolButton* botao = nullptr;
    for (auto* b : principal.barraSimAm()->findChildren<QToolButton*>())
        if (kavro::ui::legendaDe(*b) == QStringLiteral("Entidades          ")) botao = b;
    ASSERT_TRUE(botao);
    const int grupo = principal.barraSimAm()->indexOf(botao->parentWidget());
    EXPECT_EQ(principal.barraSimAm()->itemText(grupo), QStringLiteral("Configurações"));
    principal.show();
    botao->click();
    auto* janela = qobject_cast<TFrmEntidade*>(principal.janelaInterna());
    ASSERT_TRUE(janela);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Configurações da Entidade"));
    janela->botaoCancelar()->click(); // "Fechar" while browsing
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal.janelaInterna(), nullptr);
}

// "Fechar" becomes "Cancelar" while an entity is edited, and "Fechar" again after: renamed in
// the open window, the button answers to a letter of its own each time.
TEST_F(JanelaEntidade, BotaoRenomeadoComAJanelaAbertaGanhaUmaLetraLivre) {
    TFrmPrincipalKAVRO principal(sessao.dm());
    principal.show();
    auto* janela = new TFrmEntidade(sessao.dm());
    principal.abrirJanelaInterna(janela);
    EXPECT_EQ(kavro::ui::faltasDeAceleradores(principal), QStringList());
    for (const bool editando : {true, false}) {
        if (editando)
            janela->alterar();
        else
            janela->cancelar();
        QCoreApplication::processEvents();
        const QString texto = janela->botaoCancelar()->text();
        EXPECT_EQ(QString(texto).remove('&'), editando ? "Cancelar" : "Fechar");
        EXPECT_TRUE(texto.contains('&')) << texto.toStdString();
        EXPECT_EQ(kavro::ui::faltasDeAceleradores(principal), QStringList());
    }
    principal.sair();
}

} // namespace

// The fields start at the same place on every page (one caption width for the window) and are
// as wide as what they hold: a code short, a name long.
TEST_F(JanelaEntidade, CamposAlinhadosEntreAsPaginasELargosComoOQueGuardam) {
    w.resize(1200, 700);
    w.show();
    std::set<int> inicios;
    for (int p = 0; p < w.paginas()->count(); ++p) {
        w.paginas()->setCurrentIndex(p);
        QCoreApplication::processEvents();
        for (auto* e : w.paginas()->widget(p)->findChildren<QLineEdit*>())
            inicios.insert(e->mapTo(&w, QPoint(0, 0)).x());
    }
    EXPECT_EQ(inicios.size(), 1u);
    EXPECT_LT(campo("CEP")->width(), campo("CGC")->width());
    EXPECT_LT(campo("CGC")->width(), campo("NOME")->width());
    EXPECT_LT(campo("UF_AUTORID")->width(), campo("CIDADE_AUTORID")->width());
}
