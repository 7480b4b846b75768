// The module responsibles' window: the module list and its filters, saving, the refusals of
// "Confirmar" in their order, a code already in use and its button on the main window.

#include "modules/cadastros/ui/frmrespmodulo.h"
#include "modules/cadastros/ui/janelasorgaos.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/support/primeirovalor.h"
#include "tests/ui/sessaoteste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::cadastros;
using kavro::cadastros::ui::TFrmRespModulo;
using kavro::test::MensagensGravadas;
using kavro::test::primeiroValor;
using kavro::test::SessaoTeste;

namespace {

// Responsibles 1 and 2 belong to module 3, under entities 1234 and 5678, and responsible 3 to
// module 1. TIPOMODULO is the row in the module list plus one. The doubled quote in the SQL stores
// D'AVILA, a name the search test relies on.
void tresResponsaveis(db::Connection& c) {
    c.execute("INSERT INTO DESFOR (CODIF, NOME) VALUES (104, 'JOSE PEREIRA')");
    c.execute("INSERT INTO DESFOR (CODIF, NOME) VALUES (106, 'MARIA D''AVILA')");
    c.execute("INSERT INTO PR_RESPONSAVELMODULO (IDPESSOA, CODIGO, TIPOMODULO, CODIF, TIPORESP,"
              " DATAINI) VALUES (1234, 1, 3, 104, 1, '2024-01-02')");
    c.execute("INSERT INTO PR_RESPONSAVELMODULO (IDPESSOA, CODIGO, TIPOMODULO, CODIF, TIPORESP,"
              " DATAINI) VALUES (5678, 2, 3, 106, 3, '2024-01-02')");
    c.execute("INSERT INTO PR_RESPONSAVELMODULO (IDPESSOA, CODIGO, TIPOMODULO, CODIF, TIPORESP,"
              " DATAINI) VALUES (1234, 3, 1, 106, 1, '2024-01-02')");
}

// The order of the members matters: the window is built from the session's data module, so it
// comes after the session and is destroyed before it.
struct JanelaRespModulo : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{tresResponsaveis};
    TFrmRespModulo w{sessao.dm()};
    db::Connection& banco() { return *sessao.dm().Conexao(); }
    // Gives the codes in the order the window shows them, with 0 standing for a null code.
    std::vector<int> codigos() const {
        std::vector<int> r;
        for (const auto& d : w.mostrados())
            r.push_back(d.CODIGO.value_or(0));
        return r;
    }
};

TEST_F(JanelaRespModulo, OModuloEAsBuscasFiltramSemTocarNoBanco) {
    EXPECT_EQ(w.modulos()->count(), 11);
    EXPECT_EQ(w.modulos()->item(2)->text(), QStringLiteral("Contábil"));
    EXPECT_EQ(codigos(), std::vector<int>{3}); // "Tabelas Cadastrais"
    w.modulos()->setCurrentRow(2);
    EXPECT_EQ(codigos(), (std::vector<int>{1, 2}));
    // Lower case finds D'AVILA, and the quote must reach the search as plain text.
    w.buscaNome()->setText(QStringLiteral("d'av"));
    EXPECT_EQ(codigos(), std::vector<int>{2});
    // A percent sign is searched for literally. As a wildcard it would match both names and leave
    // codes 1 and 2.
    w.buscaNome()->setText(QStringLiteral("%"));
    EXPECT_TRUE(codigos().empty());
    w.buscaNome()->clear();
    // The entity search works within the chosen module: responsible 3 is also of entity 1234, but
    // belongs to module 1 and stays out.
    w.buscaEntidade()->setText(QStringLiteral("1234"));
    EXPECT_EQ(codigos(), std::vector<int>{1});
    w.modulos()->setCurrentRow(0); // a new module clears both searches
    EXPECT_TRUE(w.buscaEntidade()->text().isEmpty());
    EXPECT_EQ(codigos(), std::vector<int>{3});
}

// The searches serve browsing and are locked while editing; the fields the reverse, their
// text readable while locked.
TEST_F(JanelaRespModulo, BuscasServemAConsultaECamposAEdicao) {
    EXPECT_TRUE(w.buscaNome()->isEnabled());
    EXPECT_TRUE(w.modulos()->isEnabled());
    EXPECT_FALSE(w.motivo()->isEnabled());
    // The disabled text colour must equal the active one, which is what keeps a locked field
    // readable.
    EXPECT_EQ(w.motivo()->palette().color(QPalette::Disabled, QPalette::Text),
              w.motivo()->palette().color(QPalette::Active, QPalette::Text));
    ASSERT_TRUE(w.alterar());
    EXPECT_FALSE(w.buscaNome()->isEnabled());
    EXPECT_FALSE(w.modulos()->isEnabled());
    EXPECT_TRUE(w.motivo()->isEnabled());
    EXPECT_TRUE(w.tipo()->isEnabled());
}

// The highest code seeded is 3, so the window proposes 4. Row 4 of the module list is stored as
// module 5, index 1 of the type list as type 2, and 05/02/2024 as 2024-02-05.
TEST_F(JanelaRespModulo, InserirGravaNoModuloEscolhidoComOProximoCodigo) {
    w.modulos()->setCurrentRow(4); // "Licitação"
    w.inserir();
    EXPECT_EQ(w.codigo()->text(), QStringLiteral("4"));
    w.entidade()->setText(QStringLiteral("1234"));
    w.responsavel()->setText(QStringLiteral("104"));
    // Called directly in place of leaving the field: this step looks up code 104 and fills in the
    // name.
    w.sairResponsavel();
    EXPECT_EQ(w.nomeResponsavel()->text(), QStringLiteral("JOSE PEREIRA"));
    w.tipo()->setCurrentIndex(1);
    w.dataInicio()->setText(QStringLiteral("05/02/2024"));
    ASSERT_TRUE(w.confirmar());
    EXPECT_FALSE(w.editando());
    EXPECT_EQ(primeiroValor(banco(),
                            "SELECT TIPOMODULO || '/' || CODIF || '/' || TIPORESP || '/' || DATAINI"
                            " FROM PR_RESPONSAVELMODULO WHERE IDPESSOA = 1234 AND CODIGO = 4"),
              "5/104/2/2024-02-05");
    EXPECT_EQ(codigos(), std::vector<int>{4});
}

// Each refusal in the window's order, with its title and the field it goes back to.
TEST_F(JanelaRespModulo, ConfirmarRecusaNaOrdemDaJanela) {
    // tipo is an index in the type list, with -1 for no choice. A null foco means the focus is not
    // checked for that case.
    struct Caso {
        const char *codigo, *entidade, *responsavel;
        int tipo;
        const char* data;
        QString mensagem, titulo;
        QLineEdit* foco;
    };
    const QString aviso = QStringLiteral("Aviso");
    // Each case spoils one field and fills the others with valid values, so the message can come
    // only from that field. The date of blanks and slashes is what an unfilled date looks like: it
    // is not an empty string, yet it must count as empty. Code 3 is already seeded, which causes
    // the clash in the last case.
    const Caso casos[] = {
        {"", "1234", "104", 0, "01/02/2024", QStringLiteral("Campo Código não pode ser vazio"),
         aviso, w.codigo()},
        {"9", "", "104", 0, "01/02/2024",
         QStringLiteral("Número da Entidade TCE não pode ser vazio."), aviso, w.entidade()},
        {"9", "1234", "", 0, "01/02/2024",
         QStringLiteral("Campo do Responsável não pode ser vazio"), QString(), w.responsavel()},
        {"9", "1234", "104", -1, "01/02/2024",
         QStringLiteral("Selecione o Tipo de Responsável pelo Módulo"), aviso, nullptr},
        {"9", "1234", "104", 0, "  /  /    ", QStringLiteral("Data de Início não pode ser vazia."),
         aviso, w.dataInicio()},
        {"3", "1234", "104", 0, "01/02/2024",
         QStringLiteral("Código já existente!\rO sistema vai atualizar o código para um valor "
                        "disponível."),
         aviso, w.codigo()},
    };
    for (const auto& c : casos) {
        // Cleared for each case because exactly one message is expected: the first refusal must
        // end the checks.
        mensagens.vistas.clear();
        w.inserir();
        // Replaces the code that inserir has just proposed.
        w.codigo()->setText(QString::fromUtf8(c.codigo));
        w.entidade()->setText(QString::fromUtf8(c.entidade));
        w.responsavel()->setText(QString::fromUtf8(c.responsavel));
        w.tipo()->setCurrentIndex(c.tipo);
        w.dataInicio()->setText(QString::fromUtf8(c.data));
        EXPECT_FALSE(w.confirmar()) << c.mensagem.toStdString();
        ASSERT_EQ(mensagens.vistas.size(), 1u);
        EXPECT_EQ(mensagens.vistas[0].texto, c.mensagem);
        EXPECT_EQ(mensagens.vistas[0].titulo, c.titulo);
        if (c.foco) {
            EXPECT_EQ(w.focusWidget(), c.foco);
        }
        // A refusal keeps the window in editing, so what was typed can be corrected. The cancel
        // that follows takes it back to browsing for the next case.
        EXPECT_TRUE(w.editando());
        w.cancelar();
    }
    // Still the three seeded rows, so no refused attempt wrote anything.
    EXPECT_EQ(primeiroValor(banco(), "SELECT COUNT(*) FROM PR_RESPONSAVELMODULO"), "3");

    // The clash gives the next free code, and the save then goes through.
    w.inserir();
    w.codigo()->setText(QStringLiteral("3"));
    w.entidade()->setText(QStringLiteral("1234"));
    w.responsavel()->setText(QStringLiteral("104"));
    w.tipo()->setCurrentIndex(0);
    w.dataInicio()->setText(QStringLiteral("01/02/2024"));
    // Leaving the field finds 3 taken, returns false and puts 4 in its place.
    EXPECT_FALSE(w.sairCodigo());
    EXPECT_EQ(w.codigo()->text(), QStringLiteral("4"));
    EXPECT_TRUE(w.confirmar());
    EXPECT_EQ(primeiroValor(banco(), "SELECT COUNT(*) FROM PR_RESPONSAVELMODULO WHERE CODIGO = 4"),
              "1");
}

TEST_F(JanelaRespModulo, AlterarMantemOCodigoEExcluirApagaSoOEscolhido) {
    w.modulos()->setCurrentRow(2);
    // Module 3 lists codes 1 and 2, so position 1 is code 2.
    w.selecionar(1); // 5678's responsible 2
    ASSERT_TRUE(w.alterar());
    EXPECT_TRUE(w.sairCodigo()); // its own code is no clash
    w.motivo()->setText(QStringLiteral("APOSENTADORIA"));
    w.dataBaixa()->setText(QStringLiteral("31/03/2024"));
    ASSERT_TRUE(w.confirmar());
    EXPECT_EQ(primeiroValor(banco(), "SELECT DTBAIXA || ' ' || MOTIVO FROM PR_RESPONSAVELMODULO"
                                     " WHERE CODIGO = 2"),
              "2024-03-31 APOSENTADORIA");

    w.selecionar(0);
    // The answer to the deletion question is queued beforehand, since excluir asks it before it
    // returns.
    mensagens.respostas = {true};
    ASSERT_TRUE(w.excluir());
    EXPECT_EQ(primeiroValor(banco(), "SELECT COUNT(*) FROM PR_RESPONSAVELMODULO WHERE CODIGO = 1"),
              "0");
    // The total is checked as well: of three rows two must remain, so the deletion took nothing
    // but code 1.
    EXPECT_EQ(primeiroValor(banco(), "SELECT COUNT(*) FROM PR_RESPONSAVELMODULO"), "2");
}

TEST_F(JanelaRespModulo, OBotaoFicaNoModuloCadastros) {
    TFrmPrincipalKAVRO principal(sessao.dm());
    kavro::cadastros::ui::registrarJanelasOrgaos(principal, sessao.dm());
    QToolButton* botao = nullptr;
    // The whole caption is compared, including its four trailing blanks.
    for (auto* b : principal.barraSimAm()->findChildren<QToolButton*>())
        if (kavro::ui::legendaDe(*b) == QStringLiteral("Resp. Módulos    ")) botao = b;
    ASSERT_TRUE(botao);
    // The button's parent is its page in the tool box, whose index gives the group's title.
    const int grupo = principal.barraSimAm()->indexOf(botao->parentWidget());
    EXPECT_EQ(principal.barraSimAm()->itemText(grupo), QStringLiteral("Módulo Cadastros"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("  RESPONSÁVEIS PELOS MÓDULOS"));
}

} // namespace
