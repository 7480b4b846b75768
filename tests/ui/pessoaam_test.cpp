/*
 * Drives the window that registers persons and checks each action three ways: by its widgets, by
 * the boxes noted in `mensagens`, and by the PR_PESSOAAM rows read back over the session's
 * connection. One fixture seeds the database, opens a session on it and builds the window, so each
 * test starts from the same three persons. A test usually moves to a row by its key, type plus
 * document, and then edits, deletes, searches or imports. Answers to questions are queued in
 * `respostas` before the action that asks, and `vistas` is cleared between phases so that a count
 * concerns only the latest one.
 */
#include "modules/cadastros/pessoaam_registro.h"
#include "modules/cadastros/ui/frmlocpessoaam.h"
#include "modules/cadastros/ui/frmpessoaam.h"
#include "modules/cadastros/ui/janelaspessoas.h"
#include "modules/cadastros/ui/modelocandidatos.h"
#include "modules/cadastros/ui/modelopessoas.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/ui/sessaoteste.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBox>
#include <QToolButton>
#include <QValidator>

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::cadastros;
using kavro::cadastros::ui::ModeloCandidatos;
using kavro::cadastros::ui::TFrmLocPessoaAM;
using kavro::cadastros::ui::TFrmPessoaAM;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

// Compared whole with the recorded text, the bare \r between the two sentences included, so a
// change of line break in the window's message fails the two deletion tests.
const QString kJaEnviado = QStringLiteral(
    "Registro não pode ser excluído!\rRegistro já foi gravado em arquivo gerado para validação.");

// Three persons, one of them already sent; two municipalities of the client's state.
void registroPadrao(db::Connection& c) {
    // Accented letters are written as single Windows-1252 bytes, \xCD for Í and \xC7 for Ç. The
    // literal is split after \xC7 because a hex escape swallows every hex digit that follows:
    // "\xC7A" would be read as the one number 0xC7A, which does not fit a char. EST 'PR' is the
    // state that a new person's municipality list starts from.
    c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER, EST, ENDERE, CEP, CIDADE_IBGE) VALUES "
              "(0, 'MUNIC\xCDPIO', '2024', 'PR', 'PRA\xC7"
              "A CENTRAL', '85800000', '4128999')");
    // Two municipalities lie in PR and one in SC. The list sizes of 2 and 1 expected below rest on
    // this split, so another PR row here would change them.
    c.execute("INSERT INTO TABMUNICIPIO VALUES ('4128999', 'VILA ESPERAN\xC7"
              "A', 'PR')");
    c.execute("INSERT INTO TABMUNICIPIO VALUES ('4106902', 'CURITIBA', 'PR')");
    c.execute("INSERT INTO TABMUNICIPIO VALUES ('4205407', 'FLORIAN\xD3POLIS', 'SC')");
    // The doubled quote is SQL's way to write one apostrophe: the stored name is MARIA D'ÁVILA,
    // which the search test looks for with its quote.
    c.execute("INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP, ENVIADO, "
              "FOLHA_INCORP) VALUES (2, '52998224725', 'MARIA D''\xC1VILA', 'RUA A, 1', 4128999, "
              "'PR', '85800000', 'N', 'N')");
    // The one row with ENVIADO 'S', a send date and FOLHA_INCORP 'S'. It ticks both boxes in the
    // window and is the person whose deletion is refused.
    c.execute("INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP, ENVIADO, "
              "DTENVIO, FOLHA_INCORP) VALUES (2, '11144477735', 'JOS\xC9 ENVIADO', 'RUA B', "
              "4106902, 'PR', '85801000', 'S', '2024-03-10 00:00:00', 'S')");
    // The only type 3 document and the only person outside PR, so moving to this row must also
    // change the municipality list.
    c.execute("INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP, ENVIADO, "
              "FOLHA_INCORP) VALUES (3, '11222333000181', 'EMPRESA BOA LTDA', 'AV. C', 4205407, "
              "'SC', '88000000', 'N', 'N')");
}

// Members are built in the order written: the message recorder first, then the seeded session,
// then the window, which takes the session's data module. Moving `w` above `sessao` would hand it
// a session that does not exist yet.
struct JanelaPessoas : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{registroPadrao};
    TFrmPessoaAM w{sessao.dm()};

    db::Connection& banco() { return *sessao.dm().Conexao(); }

    // Loads the persons again on each call, through the connection and not the window's model, so
    // a test can tell what was saved from what is merely shown.
    std::vector<PessoaAM> registro() { return carregarPessoas(banco()); }

    // Keeps the order in which the boxes appeared and drops titles and kinds. Comparing the whole
    // vector also proves that no other box was shown.
    std::vector<QString> textos() const {
        std::vector<QString> r;
        for (const auto& m : mensagens.vistas)
            r.push_back(m.texto);
        return r;
    }

    // The document is stored as given, punctuated or bare. The CEP is fixed with its hyphen,
    // '85802-000', and the import test expects the person made from it to hold 85802000.
    void fornecedor(int codif, const char* tip, const char* doc, const char* nome) {
        banco().execute(
            "INSERT INTO DESFOR (CODIF, CODTIP, INSMF, NOME, ENDER, CEP, UF, "
            "CODCIDADE) VALUES (?, ?, ?, ?, 'RUA DO FORNECEDOR', '85802-000', 'PR', "
            "'4128999')",
            {std::int64_t{codif}, std::string(tip), std::string(doc), std::string(nome)});
    }

    // Positions the grid on a key and answers the shown row's name.
    QString ir(int tipo, const char* doc) {
        // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in
        // void functions. When the key is missing the failure is noted and the name shown at that
        // moment is still returned.
        EXPECT_TRUE(w.posicionar({tipo, doc}));
        return w.nome()->text();
    }
};

// First checks the state on opening, where Confirm and the fields are off and Insert is on. Then
// it visits the three rows, since each shows something the others lack: a quoted name, the marks
// of a sent person, a list from another state.
TEST_F(JanelaPessoas, AbreNoCadastroEmConsultaMostrandoALinhaEOMunicipio) {
    EXPECT_EQ(w.abas()->currentIndex(), 0);
    EXPECT_EQ(w.abas()->tabText(0), QStringLiteral("Cadastro de Pessoas"));
    EXPECT_EQ(w.abas()->tabText(1), QStringLiteral("Opções de Importação"));
    EXPECT_EQ(w.grade()->model()->rowCount(), 3);
    EXPECT_FALSE(w.editando());
    EXPECT_FALSE(w.botaoConfirmar()->isEnabled());
    EXPECT_FALSE(w.documento()->isEnabled());
    EXPECT_TRUE(w.botaoInserir()->isEnabled());

    EXPECT_EQ(ir(2, "52998224725"), QStringLiteral("MARIA D'ÁVILA"));
    EXPECT_EQ(w.tipoDocumento()->currentData().toInt(), 2);
    // The municipalities of the row's state, by name; the row's own selected.
    ASSERT_EQ(w.municipio()->count(), 2);
    // CURITIBA was inserted after VILA ESPERANÇA, so finding it at index 0 shows that the list is
    // sorted and does not follow insertion order.
    EXPECT_EQ(w.municipio()->itemText(0), QStringLiteral("CURITIBA - 4106902"));
    EXPECT_EQ(w.municipio()->currentText(), QStringLiteral("VILA ESPERANÇA - 4128999"));
    EXPECT_FALSE(w.geradoTce()->isChecked());

    EXPECT_EQ(ir(2, "11144477735"), QStringLiteral("JOSÉ ENVIADO"));
    EXPECT_TRUE(w.geradoTce()->isChecked());
    EXPECT_TRUE(w.origemFolha()->isChecked());
    // DTENVIO holds 2024-03-10 00:00:00; the window shows the day first and leaves out the time.
    EXPECT_EQ(w.dataGerado()->text(), QStringLiteral("10/03/2024"));

    EXPECT_EQ(ir(3, "11222333000181"), QStringLiteral("EMPRESA BOA LTDA"));
    ASSERT_EQ(w.municipio()->count(), 1); // the list follows the row's state
    EXPECT_EQ(w.municipio()->currentData().toInt(), 4205407);
}

TEST_F(JanelaPessoas, OBotaoDoModuloCadastrosAbreAJanelaMaximizadaDentroDaPrincipal) {
    TFrmPrincipalKAVRO principal(sessao.dm());
    cadastros::ui::registrarJanelasPessoas(principal, sessao.dm());
    QToolButton* botao = nullptr;
    // The button is found by its legend, compared whole, so the padding blanks are part of the
    // match.
    for (auto* b : principal.barraSimAm()->findChildren<QToolButton*>())
        if (kavro::ui::legendaDe(*b) == QStringLiteral("Pessoas                 ")) botao = b;
    ASSERT_TRUE(botao);
    // The button's parent is the page of the tool box, which is why indexOf on the parent gives
    // the group whose title is checked next.
    const int grupo = principal.barraSimAm()->indexOf(botao->parentWidget());
    EXPECT_EQ(principal.barraSimAm()->itemText(grupo), QStringLiteral("Módulo Cadastros"));
    EXPECT_TRUE(botao->toolTip().startsWith(QStringLiteral("Cadastro Único de Pessoas")));

    principal.show();
    botao->click();
    auto* janela = qobject_cast<TFrmPessoaAM*>(principal.janelaInterna());
    ASSERT_TRUE(janela);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(principal.fundo()->isVisible());
    botao->click(); // opened again: still one
    // An object released with deleteLater remains a child until its DeferredDelete event is
    // delivered. No event loop runs here, so the test delivers those events itself; otherwise a
    // window already given up could still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal.findChildren<TFrmPessoaAM*>().size(), 1);
}

// Changes the name, municipality and payroll mark but leaves the address alone, so the last check
// proves that an untouched field survives the update.
TEST_F(JanelaPessoas, AlterarEConfirmarGravaEVoltaAConsultaNaMesmaLinha) {
    ir(2, "52998224725");
    w.alterar();
    EXPECT_TRUE(w.editando());
    EXPECT_TRUE(w.botaoConfirmar()->isEnabled());
    EXPECT_FALSE(w.botaoInserir()->isEnabled());
    EXPECT_FALSE(w.grade()->isEnabled());
    EXPECT_FALSE(w.geradoTce()->isEnabled()) << "the court's marks are never edited";
    EXPECT_TRUE(w.origemFolha()->isEnabled());

    w.nome()->setText(QStringLiteral("MARIA ALTERADA"));
    // findData looks the municipality up by its code, the item's data, and answers -1 for a code
    // that the list lacks, which would clear the choice.
    w.municipio()->setCurrentIndex(w.municipio()->findData(4106902));
    w.origemFolha()->setChecked(true);
    ASSERT_TRUE(w.confirmar());
    EXPECT_EQ(textos(), std::vector<QString>{QStringLiteral("Salvo com sucesso!")});
    EXPECT_FALSE(w.editando());
    // Stops the test when no row is current, because the next line dereferences the result.
    ASSERT_TRUE(w.atual());
    EXPECT_EQ(w.atual()->DOC, "52998224725");

    const auto r = registro();
    const auto it =
        std::find_if(r.begin(), r.end(), [](const PessoaAM& p) { return p.DOC == "52998224725"; });
    ASSERT_NE(it, r.end());
    EXPECT_EQ(it->NOME, "MARIA ALTERADA");
    EXPECT_EQ(it->IBGE, 4106902);
    EXPECT_EQ(it->FOLHA_INCORP, "S");
    EXPECT_EQ(it->ENDERECO, "RUA A, 1");
}

TEST_F(JanelaPessoas, InserirGravaUmaPessoaNovaECancelarNaoGravaNada) {
    w.inserir();
    // Index -1 means that no type is chosen; a new row does not inherit the type of the person
    // shown before.
    EXPECT_EQ(w.tipoDocumento()->currentIndex(), -1);
    EXPECT_TRUE(w.nome()->text().isEmpty());
    // The client's state gives the municipality list of a new row.
    EXPECT_EQ(w.municipio()->count(), 2);
    // validate takes its text and cursor position by non-const reference, so both must be named
    // variables and not literals.
    QString letras = QStringLiteral("12a");
    int pos = 0;
    EXPECT_EQ(w.documento()->validator()->validate(letras, pos), QValidator::Invalid)
        << "the document box takes digits only";
    w.cancelar();
    EXPECT_FALSE(w.editando());
    EXPECT_EQ(registro().size(), 3u);
    EXPECT_FALSE(w.nome()->text().isEmpty()) << "the current row is shown again";

    w.inserir();
    w.tipoDocumento()->setCurrentIndex(w.tipoDocumento()->findData(2));
    w.documento()->setText(QStringLiteral("12345678909"));
    w.nome()->setText(QStringLiteral("JOÃO NOVO"));
    w.endereco()->setText(QStringLiteral("RUA NOVA, 5"));
    w.uf()->setText(QStringLiteral("PR"));
    w.cep()->setText(QStringLiteral("85800000"));
    // Chosen after the state, since findData can only find a code that is in the list at that
    // moment.
    w.municipio()->setCurrentIndex(w.municipio()->findData(4128999));
    ASSERT_TRUE(w.confirmar());
    EXPECT_EQ(w.grade()->model()->rowCount(), 4);
    // The field is compared as stored, with the single byte \xC3 for Ã, while the window was given
    // a QString.
    EXPECT_EQ(w.atual()->NOME, "JO\xC3O NOVO");
    // The person was typed as 12345678909 and is looked up as 123.456.789-09, so the lookup has to
    // match whatever the punctuation.
    EXPECT_TRUE(Pessoa_Cadastrada(banco(), 2, "123.456.789-09"))
        << "the other modules' lookup sees the new person at once";
}

TEST_F(JanelaPessoas, ConfirmarRecusadoMostraCadaCampoEMantemAEdicao) {
    w.inserir();
    // This number is already Maria's, yet the first attempt reports only blank fields. The second
    // one fills them, type 2 included, and then the pair (2, 52998224725) collides with her row.
    w.documento()->setText(QStringLiteral("52998224725"));
    EXPECT_FALSE(w.confirmar());
    // Every blank field has its own box; the CPF's check digits are the generator's business.
    const std::vector<QString> esperado{"Tipo de documento não pode ser vazio",
                                        "Endereço não pode ser vazio",
                                        "Nome não pode ser vazio",
                                        "UF não pode ser vazio",
                                        "CEP não pode ser vazio",
                                        "IBGE não pode ser vazio"};
    // The order counts too: the address is reported before the name.
    EXPECT_EQ(textos(), esperado);
    for (const auto& m : mensagens.vistas)
        EXPECT_EQ(m.titulo, QStringLiteral("Aviso"));
    EXPECT_TRUE(w.editando());

    mensagens.vistas.clear();
    w.tipoDocumento()->setCurrentIndex(w.tipoDocumento()->findData(2));
    w.nome()->setText(QStringLiteral("OUTRA MARIA"));
    w.endereco()->setText(QStringLiteral("RUA X"));
    w.uf()->setText(QStringLiteral("PR"));
    w.cep()->setText(QStringLiteral("85800000"));
    w.municipio()->setCurrentIndex(0);
    EXPECT_FALSE(w.confirmar());
    EXPECT_EQ(textos(), std::vector<QString>{QStringLiteral(
                            "Tipo de documento e Nº de documento já existe na base de dados!")});
    EXPECT_TRUE(w.editando());
    EXPECT_EQ(w.nome()->text(), QStringLiteral("OUTRA MARIA")) << "what was typed stays";
    EXPECT_EQ(registro().size(), 3u);
}

TEST_F(JanelaPessoas, UmaChaveRecusadaPeloBancoEExplicadaEAEdicaoContinua) {
    // Changing a person's key to another person's: the database refuses the update.
    ir(3, "11222333000181");
    w.alterar();
    w.tipoDocumento()->setCurrentIndex(w.tipoDocumento()->findData(2));
    w.documento()->setText(QStringLiteral("52998224725"));
    // Here the key is refused by the database on writing, so its own error comes first and the
    // window's notice last. A repeated key on a new person gives a single notice instead, as the
    // test above shows.
    EXPECT_FALSE(w.confirmar());
    // Only the first and last boxes are examined; the bound leaves room for others between them.
    ASSERT_GE(mensagens.vistas.size(), 2u);
    EXPECT_EQ(mensagens.vistas.back().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(mensagens.vistas.back().titulo, QStringLiteral("Erro"));
    EXPECT_EQ(mensagens.vistas.front().tipo, MessageKind::Error); // the database's explanation
    EXPECT_TRUE(w.editando());
    const auto r = registro();
    EXPECT_EQ(r.size(), 3u);
    EXPECT_TRUE(std::any_of(r.begin(), r.end(), [](const PessoaAM& p) {
        return p.TIPODOC == 3 && p.NOME == "EMPRESA BOA LTDA";
    }));
}

TEST_F(JanelaPessoas, ExcluirRecusaQuemFoiEnviadoEPerguntaAntesDosOutros) {
    ir(2, "11144477735");
    w.excluir();
    ASSERT_EQ(mensagens.vistas.size(), 1u);
    EXPECT_EQ(mensagens.vistas[0].texto, kJaEnviado);
    EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Atenção"));
    // The refusal comes before any question, so the user is not asked to confirm a deletion that
    // cannot happen.
    EXPECT_TRUE(mensagens.perguntas.empty());

    mensagens.vistas.clear();
    ir(2, "52998224725");
    // Answers are used up in order: No for the first call, Yes for the second.
    mensagens.respostas = {false, true};
    w.excluir(); // No
    EXPECT_EQ(mensagens.perguntas,
              std::vector<QString>{QStringLiteral("Confirma a Exclusão do Registro Selecionado?")});
    EXPECT_EQ(registro().size(), 3u);
    w.excluir(); // Yes
    // The complete list of boxes since the clear, so answering No showed none.
    EXPECT_EQ(textos(), std::vector<QString>{QStringLiteral("Registro Excluído com Sucesso")});
    EXPECT_EQ(registro().size(), 2u);
    EXPECT_EQ(w.grade()->model()->rowCount(), 2);
    EXPECT_TRUE(w.atual()) << "the grid stays on a neighbouring row";
}

TEST_F(JanelaPessoas, ExcluirReleODadoNoBancoAntesDeApagar) {
    // Sent after the window read it: the stale grid must not delete it.
    ir(3, "11222333000181");
    // Written past the window, whose grid still holds ENVIADO 'N' for this person.
    banco().execute("UPDATE PR_PESSOAAM SET ENVIADO = 'S' WHERE TIPODOC = 3");
    // Yes is queued, so a person who is still there cannot be explained by a declined question.
    mensagens.respostas = {true};
    w.excluir();
    EXPECT_EQ(textos(), std::vector<QString>{kJaEnviado});
    EXPECT_EQ(registro().size(), 3u);
}

TEST_F(JanelaPessoas, LocalizarFiltraPorCampoEPosicionaNaEscolhida) {
    TFrmLocPessoaAM dialogo(banco());
    EXPECT_EQ(dialogo.linhasVisiveis(), 3);
    // Lower case finds MARIA D'ÁVILA, and the apostrophe is searched as an ordinary character.
    dialogo.pesquisar(TFrmLocPessoaAM::CampoNome, QStringLiteral("maria d'"));
    EXPECT_EQ(dialogo.linhasVisiveis(), 1);
    // 11144477735 begins with 111, while 11222333000181 begins with 112, so one row remains.
    dialogo.pesquisar(TFrmLocPessoaAM::CampoDocumento, QStringLiteral("111"));
    EXPECT_EQ(dialogo.linhasVisiveis(), 1);
    dialogo.pesquisar(TFrmLocPessoaAM::CampoDocumento, QStringLiteral("4477"));
    EXPECT_EQ(dialogo.linhasVisiveis(), 0) << "the document matches from its start";
    dialogo.pesquisar(TFrmLocPessoaAM::CampoEndereco, QStringLiteral("RUA"));
    EXPECT_EQ(dialogo.linhasVisiveis(), 2);
    // Only 88000000 matches. The dialog then confirms that single row, which gives the company's
    // key.
    dialogo.pesquisar(TFrmLocPessoaAM::CampoCep, QStringLiteral("88"));
    EXPECT_EQ(dialogo.linhasVisiveis(), 1);
    ASSERT_TRUE(dialogo.confirmar());
    ASSERT_TRUE(dialogo.escolhida());
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(*dialogo.escolhida(), (ChavePessoa{3, "11222333000181"}));
    dialogo.pesquisar(TFrmLocPessoaAM::CampoNome, QString());
    EXPECT_EQ(dialogo.linhasVisiveis(), 3);

    ir(2, "52998224725");
    // Replaces the search dialog with a function that answers a fixed key, so localizar runs
    // without a modal window. Starting from Maria makes the move to the company visible.
    w.setLocalizador([](QWidget*) { return ChavePessoa{3, "11222333000181"}; });
    w.localizar();
    EXPECT_EQ(w.nome()->text(), QStringLiteral("EMPRESA BOA LTDA"));
}

TEST_F(JanelaPessoas, EnterNoLocalizarEscolheALinhaDestacada) {
    // From the search box, the field list and the grid alike: Enter chooses, never cancels.
    for (int foco = 0; foco < 3; ++foco) {
        SCOPED_TRACE(foco);
        TFrmLocPessoaAM dialogo(banco());
        dialogo.show();
        dialogo.pesquisar(TFrmLocPessoaAM::CampoEndereco, QStringLiteral("RUA"));
        ASSERT_EQ(dialogo.linhasVisiveis(), 2);
        // The second row is highlighted, so a dialog that simply took the first one would fail.
        dialogo.grade()->selectRow(1);
        const QModelIndex destacada = dialogo.grade()->currentIndex();
        // The casts give the branches one type, because ?: finds no common base for pointers to
        // sibling widget classes.
        QWidget* alvo = foco == 0   ? static_cast<QWidget*>(dialogo.texto())
                        : foco == 1 ? static_cast<QWidget*>(dialogo.campo())
                                    : static_cast<QWidget*>(dialogo.grade());
        alvo->setFocus();
        // May live on the stack because sendEvent delivers it at once and does not take ownership;
        // postEvent would need one made with new.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(alvo, &enter);
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
        ASSERT_TRUE(dialogo.escolhida());
        const QString doc =
            destacada.siblingAtColumn(cadastros::ui::ModeloPessoas::Documento).data().toString();
        EXPECT_EQ(QString::fromStdString(dialogo.escolhida()->DOC), doc);
    }
}

TEST_F(JanelaPessoas, LocalizarNumRegistroVazioAvisa) {
    banco().execute("DELETE FROM PR_PESSOAAM");
    w.cancelar(); // reloads the registry
    bool abriu = false;
    // Stands in for the dialog and notes the call. With no persons left, localizar must warn
    // before it gets this far.
    w.setLocalizador([&](QWidget*) {
        abriu = true;
        return std::optional<ChavePessoa>();
    });
    w.localizar();
    EXPECT_FALSE(abriu);
    ASSERT_EQ(mensagens.vistas.size(), 1u);
    EXPECT_EQ(mensagens.vistas[0].texto, QStringLiteral("Não existe registro para localizar!"));
    EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Aviso"));
}

TEST_F(JanelaPessoas, ImportarFornecedoresEscolhidosComMarcasEFiltro) {
    fornecedor(1, "01", "11.222.333/0001-81", "EMPRESA BOA LTDA"); // already registered
    fornecedor(2, "02", "390.533.447-05", "FULANO UM");
    // Suppliers 2 and 3 share one CPF, punctuated here and bare in the next row. They count as
    // repeated because both come down to 39053344705.
    fornecedor(3, "02", "39053344705", "FULANO REPETIDO");
    fornecedor(4, "02", "98765432101", "CPF ERRADO");
    fornecedor(5, "01", "19131243000197", "OUTRA EMPRESA LTDA");

    w.abas()->setCurrentIndex(1);
    w.origem(0)->click(); // "Fornecedores"
    ASSERT_TRUE(w.origem(0)->isChecked());
    EXPECT_EQ(w.origem(0)->text(), QStringLiteral("Fornecedores"));
    QAbstractItemModel* grade = w.gradeCandidatos()->model();
    ASSERT_EQ(grade->rowCount(), 5);
    std::vector<std::pair<QString, QString>> marcas;
    for (int k = 0; k < grade->rowCount(); ++k)
        marcas.emplace_back(
            grade->index(k, ModeloCandidatos::Documento).data().toString(),
            grade->index(k, ModeloCandidatos::Problema).data(Qt::ToolTipRole).toString());
    // Rows come in document order, so supplier 5 is at index 1. Of the repeated pair only the
    // second copy carries the mark, and the registered company at index 0 carries none: it is
    // refused on the click instead.
    const decltype(marcas) esperado{{"11222333000181", ""},
                                    {"19131243000197", ""},
                                    {"39053344705", ""},
                                    {"39053344705", "Tipo e Documento duplicados."},
                                    {"98765432101", "Registro com CPF/CNPJ inválido."}};
    EXPECT_EQ(marcas, esperado);

    // The registered one is refused by a click on its cell.
    const QModelIndex celula = grade->index(0, ModeloCandidatos::Importar);
    // Emits the grid's signal as a mouse click on the cell would, without needing the window to be
    // shown.
    emit w.gradeCandidatos()->clicked(celula);
    ASSERT_EQ(mensagens.vistas.size(), 1u);
    EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("IMPORTANTE!"));
    EXPECT_EQ(celula.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    w.filtroNome()->setText(QStringLiteral("fulano"));
    EXPECT_EQ(grade->rowCount(), 2);
    // Both filters apply together; the two FULANO rows also share the document start 3905, so the
    // count stays at 2.
    w.filtroDocumento()->setText(QStringLiteral("3905"));
    EXPECT_EQ(grade->rowCount(), 2);
    w.limparFiltro();
    EXPECT_EQ(grade->rowCount(), 5);

    // All: never the repeated documents; then one taken back by hand.
    w.caixaMarcarTodos()->click();
    // One letter per candidate in grid order. "NSNNS" reads: registered company no, new company
    // yes, both copies of the repeated CPF no, the wrong CPF yes, since its mark does not keep it
    // from being ticked.
    std::string escolhas;
    for (const auto& k : w.importacao().candidatos())
        escolhas += k.IMPORTAR;
    EXPECT_EQ(escolhas, "NSNNS");
    // Unticking the wrong CPF leaves one candidate, so the import takes the registry from 3
    // persons to 4.
    w.alternarImportar(4);
    EXPECT_EQ(grade->index(4, ModeloCandidatos::Importar).data(Qt::CheckStateRole).toInt(),
              Qt::Unchecked);

    mensagens.vistas.clear();
    w.importar();
    EXPECT_EQ(textos(), std::vector<QString>{QStringLiteral("Salvo com sucesso!")});
    EXPECT_TRUE(w.importacao().vazia());
    EXPECT_EQ(grade->rowCount(), 0);
    EXPECT_FALSE(w.caixaMarcarTodos()->isChecked());
    EXPECT_TRUE(w.filtroNome()->isEnabled());
    EXPECT_EQ(w.grade()->model()->rowCount(), 4);
    ASSERT_TRUE(w.posicionar({3, "19131243000197"}));
    EXPECT_EQ(w.atual()->FOLHA_INCORP, "N");
    EXPECT_EQ(w.atual()->CEP, "85802000");
}

TEST_F(JanelaPessoas, UmaOrigemSemRegistrosAvisaEFechaALista) {
    // The seed puts nothing in this source, so choosing it must end in the notice with no
    // candidates kept.
    w.escolherOrigem(4); // "Fiscal de Obras": none
    ASSERT_EQ(mensagens.vistas.size(), 1u);
    EXPECT_EQ(mensagens.vistas[0].texto, QStringLiteral("Não existe registro para importação."));
    EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Aviso"));
    EXPECT_TRUE(w.importacao().vazia());
    EXPECT_EQ(w.gradeCandidatos()->model()->rowCount(), 0);
}

TEST_F(JanelaPessoas, AJanelaCabeEm1366x768) {
    // The sizes come to 1116 by 648. The checks use minimumSizeHint, what the layout demands,
    // because resize alone would not show that the contents need more room.
    w.resize(1366 - 250, 768 - 120);
    w.show();
    EXPECT_LE(w.minimumSizeHint().width(), 1366 - 250);
    EXPECT_LE(w.minimumSizeHint().height(), 768 - 120);
}

} // namespace
