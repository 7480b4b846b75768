/*
 * Drives the sequence manager window through its own widgets over a throwaway database, comparing
 * what the grid lists with what the registry rows really hold. The fixture seeds two entities,
 * opens the window on request, picks a tag and types numbers into the grid's model. The cases then
 * follow a correction: the months are set up on opening or refresh, the lock lets a number in or
 * refuses it, and the number ends up saved, discarded or kept by a refresh. The last test builds
 * its own session because its extra entity stops the opening.
 */
#include "sequencing/registro.h"
#include "sequencing/seqgerencia.h"
#include "sequencing/trava.h"
#include "sequencing/ui/frmseqgerencia.h"
#include "sequencing/ui/modeloseqgerencia.h"
#include "tests/ui/sessaoteste.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <map>

using namespace kavro;
using kavro::seq::ui::ModeloSeqGerencia;
using kavro::seq::ui::TFrmSeqGerencia;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

using Meses = std::map<std::string, std::int64_t>;

// The client's entity is locked up to March and has payments numbered in three months.
void registroComTrava(db::Connection& c) {
    // \xCD is the single Latin-1 byte for Í. The escape ends there only because P is not a hex
    // digit; a letter from A to F would be read as part of it.
    c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER, CGC) VALUES "
              "(0, 'MUNIC\xCDPIO TESTE', '2024', '76.000.000/0001-00')");
    // Entity 1 carries the same CGC as the CADCLI row and entity 2 does not; the window is
    // expected to open on entity 1. CODAUDESP '0001234' turns up without its zeros as person id
    // 1234, the id used by the payments below and by the registry.
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO, CGC, TRAVADIARIO) VALUES "
              "(1, 'PREFEITURA', '0001234', 1, '76.000.000/0001-00', '2024-03-31')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO, CGC) VALUES "
              "(2, 'C\xC2MARA', '0005678', 2, '11.111.111/0001-11')");
    // Month 05 lies past the March lock, so its payment 50 must not show up in the seeded
    // registry. Naming std::pair once is enough: the list type is deduced from the first element
    // and the others convert to it.
    for (auto [mes, codigo] : {std::pair{"01", 10}, {"02", 20}, {"05", 50}})
        c.execute("INSERT INTO PR_PAGAMENTOS (IDPESSOA, ANO, MES, CODIGO) VALUES "
                  "(1234, '2024', ?, ?)",
                  {std::string(mes), db::param(codigo)});
}

// Member order matters. The message sink is installed before the session and the window exist, and
// destruction runs backwards: the window goes before its parent widget, which would otherwise
// delete it a second time, and the sink goes last.
struct JanelaSeqGerencia : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{registroComTrava};
    QWidget principal;
    std::unique_ptr<TFrmSeqGerencia> w;

    // Has to run before the helpers that use w; only gravados works without the window, since it
    // needs just the session.
    void abrir() {
        principal.show();
        w = std::make_unique<TFrmSeqGerencia>(sessao.dm(), &principal);
        w->show();
    }
    // findText gives -1 for an unknown tag, which clears the selection instead of failing here, so
    // the row count checks are what catch a misspelt tag.
    void escolherTabela(const char* tabela) {
        w->tabela()->setCurrentIndex(w->tabela()->findText(QString::fromLatin1(tabela)));
    }
    // What the grid lists, month by month.
    Meses naGrade() {
        // Keyed by month alone, so rows of different tags would overwrite each other. The result
        // is meaningful only once a single tag has been picked.
        Meses r;
        for (const auto& l : w->modelo().linhas())
            r[l.mes] = l.ultseq;
        return r;
    }
    // Reads the database and not the model, which is how the tests tell a typed number from a
    // stored one.
    Meses gravados(const char* tabela, const char* id = "1234") {
        Meses r;
        for (const auto& l : seq::lerRegistro(*sessao.dm().Conexao(), id, tabela, "2024"))
            r[l.mes] = l.ultseq;
        return r;
    }
    // Types a number over a month of the grid, as the user does.
    bool digitar(const char* mes, const QVariant& valor) {
        // Returns what the model's setData answers, so false means the number was refused. A month
        // that is not listed also returns false, but records a failure first, so an EXPECT_FALSE
        // on this call cannot pass by accident.
        auto& m = w->modelo();
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.linhas()[static_cast<size_t>(r)].mes == mes)
                return m.setData(m.index(r, ModeloSeqGerencia::UltSeq), valor, Qt::EditRole);
        ADD_FAILURE() << "month " << mes << " not listed";
        return false;
    }
};

TEST_F(JanelaSeqGerencia, AbreNaEntidadeDoClienteComTravaERegistroDosMeses) {
    abrir();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("GERENCIADOR DE SEQUÊNCIAS DO SIM AM."));
    ASSERT_EQ(w->entidade()->count(), 3); // no choice, then the two entities
    EXPECT_EQ(w->entidade()->currentText(), QStringLiteral("001 - PREFEITURA"));
    EXPECT_EQ(w->entidade()->itemText(2), QStringLiteral("002 - CÂMARA"));
    EXPECT_EQ(w->rotuloTrava()->text(), QStringLiteral("Travado até: 03 - Março"));
    // One entry more than the 26 tags. Until a tag is picked, the grid lists the months of all of
    // them.
    EXPECT_EQ(w->tabela()->count(), 27);
    EXPECT_FALSE(w->botaoExcluir()->isEnabled());

    // Thirteen months of each of the 26 tags, all of the client's entity.
    EXPECT_EQ(w->modelo().rowCount(), 26 * 13);
    for (const auto& l : w->modelo().linhas())
        EXPECT_EQ(l.idpessoa, "1234");

    // Seeded from the stored payments up to the locked month only.
    escolherTabela("PAGAMENTO");
    ASSERT_EQ(w->modelo().rowCount(), 13);
    // The keys run from "00" to "12", padded to two digits, which makes the thirteen rows. Month
    // 05 is expected at 0 although payment 50 exists, because the lock ends in March.
    Meses esperado;
    for (int m = 0; m <= 12; ++m)
        esperado[QStringLiteral("%1").arg(m, 2, 10, QChar('0')).toStdString()] = 0;
    esperado["01"] = 10;
    esperado["02"] = 20;
    EXPECT_EQ(naGrade(), esperado);
    EXPECT_EQ(w->modelo().data(w->modelo().index(0, ModeloSeqGerencia::Tabela), Qt::DisplayRole),
              QStringLiteral("PAGAMENTO"));
    EXPECT_TRUE(mensagens.vistas.empty());
}

TEST_F(JanelaSeqGerencia, OutraEntidadeTrocaTravaEAtualizarDadosCriaOsMesesDaTabela) {
    abrir();
    escolherTabela("PAGAMENTO");
    // Index 0 is the empty choice, so index 2 is entity 002, whose registry id is 5678.
    w->entidade()->setCurrentIndex(2);
    EXPECT_EQ(w->rotuloTrava()->text(), QStringLiteral("Trava não Utilizada."));
    EXPECT_EQ(w->modelo().rowCount(), 0); // only the client's entity was set up

    w->botaoAtualizar()->click();
    EXPECT_EQ(w->modelo().rowCount(), 13);
    EXPECT_EQ(gravados("PAGAMENTO", "5678").size(), 13u);
    EXPECT_TRUE(gravados("ESTORNOPAGAMENTO", "5678").empty()); // the selected tag only
}

TEST_F(JanelaSeqGerencia, CorrecaoSalvaEmMesLivreOuAindaSemNumero) {
    abrir();
    escolherTabela("PAGAMENTO");
    EXPECT_TRUE(digitar("06", 65));
    // March is locked, but nothing is numbered there yet: the lock does not hold it.
    EXPECT_TRUE(digitar("03", QStringLiteral(" 25 ")));
    EXPECT_FALSE(digitar("07", QStringLiteral("abc")));
    EXPECT_FALSE(digitar("07", -4));
    // The two are 06 and 03, the latter trimmed from " 25 " to 25. The refused text and the
    // negative number leave no pending change, so month 07 is still 0 after the save.
    EXPECT_EQ(w->modelo().alteradas().size(), 2u);

    w->botaoSalvar()->click();
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Salvo com sucesso!")));
    const Meses g = gravados("PAGAMENTO");
    EXPECT_EQ(g.at("06"), 65);
    EXPECT_EQ(g.at("03"), 25);
    EXPECT_EQ(g.at("07"), 0);
    EXPECT_TRUE(w->modelo().alteradas().empty()); // reloaded from the database
    EXPECT_EQ(naGrade().at("06"), 65);
}

TEST_F(JanelaSeqGerencia, CorrecaoRecusadaEmMesTravadoJaNumerado) {
    abrir();
    escolherTabela("PAGAMENTO");
    // Month 02 is both inside the lock and already numbered with 20. The refusal and its message
    // come while typing, before any save.
    EXPECT_FALSE(digitar("02", 99));
    EXPECT_TRUE(mensagens.mostrou(seq::kMsgMesFechado));
    EXPECT_EQ(naGrade().at("02"), 20);
    EXPECT_TRUE(w->modelo().alteradas().empty());

    mensagens.vistas.clear();
    w->botaoSalvar()->click();
    EXPECT_EQ(gravados("PAGAMENTO").at("02"), 20);

    // A lock set after the number was typed still refuses the save, which writes nothing.
    EXPECT_TRUE(digitar("04", 44));
    EXPECT_TRUE(digitar("05", 55));
    // Both numbers were accepted while 04 and 05 stood at 0 in the registry. Now the lock reaches
    // May and 50 is stored in 05 behind the window's back, so 55 hits a locked, numbered month.
    // Month 04 is still unnumbered and could be saved alone; finding it at 0 afterwards proves
    // that one refusal holds back the whole batch.
    sessao.dm().Conexao()->execute("UPDATE TABEMPRESA SET TRAVADIARIO = '2024-05-31' WHERE "
                                   "EMPRESA = 1");
    seq::GRAVA_ULTSEQ(*sessao.dm().Conexao(), "1234", "2024", 50, "05", "PAGAMENTO");
    mensagens.vistas.clear();
    w->botaoSalvar()->click();
    EXPECT_TRUE(mensagens.mostrou(seq::kMsgMesFechado));
    EXPECT_FALSE(mensagens.mostrou(QStringLiteral("Salvo com sucesso!")));
    EXPECT_EQ(gravados("PAGAMENTO").at("04"), 0);
    EXPECT_EQ(gravados("PAGAMENTO").at("05"), 50);
}

TEST_F(JanelaSeqGerencia, CancelarDescartaCorrecoesEAtualizarGravaAsPendentes) {
    abrir();
    escolherTabela("PAGAMENTO");
    EXPECT_TRUE(digitar("08", 80));
    w->botaoCancelar()->click();
    EXPECT_EQ(naGrade().at("08"), 0);
    EXPECT_EQ(gravados("PAGAMENTO").at("08"), 0);

    // "Atualizar Dados" reloads the grid: a correction typed before it is kept.
    EXPECT_TRUE(digitar("09", 90));
    // The pending 90 has to reach the database before the grid is read again, or the reload would
    // bring back the stored 0.
    w->botaoAtualizar()->click();
    EXPECT_EQ(gravados("PAGAMENTO").at("09"), 90);
    EXPECT_EQ(naGrade().at("09"), 90);
}

// The entity reported as having no code stops the opening for all of them: entities 1 and 2 have
// codes, yet no month is listed and the buttons stay disabled.
TEST(JanelaSeqGerenciaSemCodigo, EntidadeSemCodigoDoTceParaAAbertura) {
    MensagensGravadas mensagens;
    SessaoTeste sessao{[](db::Connection& c) {
        registroComTrava(c);
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                  "(3, 'FUNDO', '', 3)");
    }};
    TFrmSeqGerencia w(sessao.dm());
    w.show();
    ASSERT_EQ(mensagens.vistas.size(), 1u);
    EXPECT_EQ(mensagens.vistas[0].texto,
              QStringLiteral("A entidade FUNDO não possui código do TCE informado em seu "
                             "cadastro. \r Verifique em Parâmetros, Config. da Entidade!"));
    EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(w.entidade()->count(), 4); // the list stays as filled
    EXPECT_EQ(w.modelo().rowCount(), 0);
    EXPECT_FALSE(w.botaoAtualizar()->isEnabled());
    EXPECT_FALSE(w.botaoSalvar()->isEnabled());
    // Read without person, tag or year, so it shows that no registry row was created for any
    // entity.
    EXPECT_TRUE(seq::lerRegistro(*sessao.dm().Conexao()).empty());
}

} // namespace
