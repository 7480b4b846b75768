// The asset-type relation window: its filter, its save and its refusal.

#include "modules/patrimonio/ui/frmrelacionartipobens.h"
#include "tests/ui/sessaoteste.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace kavro;
using kavro::patrimonio::ui::TFrmRelacionarTipoBens;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

struct TiposBem : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{[](db::Connection& c) {
        c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'TESTE', '2024')");
        c.execute("INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES "
                  "(1, 'Locomotivas a vapor', NULL)");
        c.execute("INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES "
                  "(2, 'TRATORES', 605)");
        c.execute("INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES "
                  "(3, 'LOCOMOTIVAS EL\xC9TRICAS', 634)");
    }};

    std::string codigoNoBanco(int tipo) {
        auto c = sessao.dm().Conexao()->query(
            "SELECT CODIGO_TCE_TIP FROM PT_CADTIP WHERE CODIGO_TIP = ?", {std::int64_t{tipo}});
        return c.next() ? c.text(0) : "?";
    }
};

} // namespace

// The description filter compares both sides in upper case; the code range and the type code
// filter too. Without the court's detailing table the window says so and still works.
TEST_F(TiposBem, FiltraSemDiferencaDeMaiusculas) {
    TFrmRelacionarTipoBens janela(sessao.dm().Conexao(), QString::fromStdString(sessao.pasta()));
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral(
        "Arquivo XML não encontrado, faça o Download do Módulo:\r\rArquivos Auxiliares "
        "(Tabdef)\r\rInstale a Atualização ")));
    EXPECT_EQ(janela.grade()->rowCount(), 3);
    janela.filtroDescricao()->setText(QStringLiteral("locomotivas"));
    EXPECT_EQ(janela.grade()->rowCount(), 2);
    janela.filtroDescricao()->setText(QStringLiteral("Elétr"));
    ASSERT_EQ(janela.grade()->rowCount(), 1);
    EXPECT_EQ(janela.grade()->item(0, 1)->text(), QStringLiteral("3"));
    janela.filtroDescricao()->clear();
    janela.definirFaixa(600, 610);
    ASSERT_EQ(janela.grade()->rowCount(), 1);
    EXPECT_EQ(janela.grade()->item(0, 1)->text(), QStringLiteral("2"));
}

// "&Salvar" writes the changed codes together; a refusal of the database is shown, nothing
// is saved and the edits stay on the screen to be corrected.
TEST_F(TiposBem, SalvaOsCodigosOuExplicaARecusaEMantemAsEdicoes) {
    TFrmRelacionarTipoBens janela(sessao.dm().Conexao(), QString::fromStdString(sessao.pasta()));
    janela.definirCodigoTce(1, 634);
    janela.definirCodigoTce(2, std::nullopt);
    ASSERT_TRUE(janela.salvar());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Alteração Salva Com Sucesso!")));
    EXPECT_EQ(codigoNoBanco(1), "634");
    EXPECT_EQ(codigoNoBanco(2), "");
    EXPECT_FALSE(janela.alterado());

    sessao.dm().Conexao()->execute(
        "ALTER TABLE PT_CADTIP ADD CONSTRAINT CK_TCE_TIP CHECK (CODIGO_TCE_TIP < 100000)");
    mensagens.vistas.clear();
    janela.definirCodigoTce(1, 701);
    janela.definirCodigoTce(3, 999999);
    EXPECT_FALSE(janela.salvar());
    ASSERT_EQ(mensagens.vistas.size(), 1u);
    EXPECT_EQ(mensagens.vistas[0].tipo, MessageKind::Error);
    EXPECT_TRUE(mensagens.vistas[0].texto.startsWith(
        QStringLiteral("A relação de tipos de bem não foi salva")));
    EXPECT_EQ(codigoNoBanco(1), "634"); // the whole save rolled back
    EXPECT_EQ(codigoNoBanco(3), "634");
    EXPECT_TRUE(janela.alterado());
}
