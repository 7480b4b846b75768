/*
 * Checks how failures become Portuguese messages for the user. Traduzir_Erro_Banco works from the
 * error text and may yield several messages, decidirAppException chooses by exception type, server
 * code and text, and AppException shows the result and handles a lost connection. Part of the
 * tests provoke real refusals in a test database, the others build the exception by hand. The
 * messages are compared exactly or by their start, so a change of wording, including the \r
 * breaks, shows up here.
 */
#include "shell/apperror.h"

#include "shell/cp1252.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

// GoogleTest finds PrintTo by argument-dependent lookup, so it must live in the namespace of
// QString, which these macros open when Qt is built inside one. It makes failed comparisons print
// readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace kavro {
// Placed in kavro, next to MensagemErro, and outside the unnamed namespace, for the same lookup.
inline void PrintTo(const MensagemErro& m, std::ostream* os) {
    *os << int(m.tipo) << " [" << m.titulo.toStdString() << "] " << m.texto.toStdString();
}
namespace {

// Keeps every message shown, in order, so that a test can count and read them.
class Gravador : public MessageSink {
public:
    void show(MessageKind kind, const QString& text, const QString& caption) override {
        vistas.push_back({kind, text, caption});
    }
    // Answers with the default and leaves no trace in vistas.
    bool ask(const QString&, bool defaultYes, const QString&) override { return defaultYes; }
    std::vector<MensagemErro> vistas;
};

// Real refusals of the database, as the data-entry windows receive them.
class ErrosDoBanco : public ::testing::Test {
protected:
    void SetUp() override {
        con = base.connection();
        // The constraints are named so that the tests can look for those names in the translated
        // messages.
        db::runScript(*con, "CREATE TABLE T_PAI (ID INTEGER NOT NULL, NOME VARCHAR(20) NOT NULL,"
                            " CONSTRAINT PK_T_PAI PRIMARY KEY (ID));"
                            "CREATE TABLE T_FILHO (ID INTEGER NOT NULL, PAI INTEGER,"
                            " CONSTRAINT PK_T_FILHO PRIMARY KEY (ID),"
                            " CONSTRAINT FK_T_FILHO_PAI FOREIGN KEY (PAI) REFERENCES T_PAI (ID));");
        con->execute("INSERT INTO T_PAI (ID, NOME) VALUES (1, 'UM')");
        // This child makes deleting parent 1 fail on the foreign key.
        con->execute("INSERT INTO T_FILHO (ID, PAI) VALUES (1, 1)");
    }
    // Runs a statement that must be refused and hands back the error. If it is accepted,
    // ADD_FAILURE marks the test as failed but does not leave the function, so an empty error is
    // returned to let the caller go on.
    db::DbError falha(const std::string& sql) {
        try {
            con->execute(sql);
        } catch (const db::DbError& e) {
            return e;
        }
        ADD_FAILURE() << "aceito: " << sql;
        return db::DbError("", 0, {});
    }
    // Declared before con, so that the connection handle is released before the database object
    // goes away.
    test::TestDatabase base;
    std::shared_ptr<db::Connection> con;
};

TEST_F(ErrosDoBanco, TraduzirExplicaAsRecusasDoServidor) {
    struct Caso {
        std::string sql;
        QString inicio; // start of the only message
        QString contem;
    };
    const std::vector<Caso> casos = {
        {"INSERT INTO T_PAI (ID, NOME) VALUES (1, 'DE NOVO')",
         "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...", "PK_T_PAI"},
        {"DELETE FROM T_PAI WHERE ID = 1",
         "Atenção!!! \r\rExistem Registros que dependem do Registro", "\nFK_T_FILHO_PAI\""},
        {"INSERT INTO T_PAI (ID, NOME) VALUES (2, NULL)", "Ocorreram Problemas...\r", "NOME"},
        {"SELECT NAO_EXISTE FROM T_PAI", "Atenção!!! \r\rCampo não encontrado na Tabela",
         "NAO_EXISTE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        const auto e = falha(c.sql);
        // Only the text reaches this function, not the server code, so the rules are tried on the
        // wording the server really produces.
        const auto m = Traduzir_Erro_Banco(textoDoErro(e));
        // Stops the test here if the count is wrong, since m[0] is read next.
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(m[0].texto.startsWith(c.inicio)) << m[0].texto.toStdString();
        EXPECT_TRUE(m[0].texto.contains(c.contem)) << m[0].texto.toStdString();
        EXPECT_EQ(m[0].titulo, "Erro");
        EXPECT_EQ(m[0].tipo, MessageKind::Error);
    }
}

TEST_F(ErrosDoBanco, AppExceptionEscolhePeloCodigoDoServidor) {
    // The same duplicate key as in the text translation, but the exception still carries its
    // server code, which selects another wording.
    auto pk = decidirAppException(falha("INSERT INTO T_PAI (ID, NOME) VALUES (1, 'X')"));
    ASSERT_EQ(pk.mensagens.size(), 1u);
    EXPECT_EQ(pk.mensagens[0].texto, "Chave Primária já existente. Regitro não pode ser duplicado");
    EXPECT_EQ(pk.mensagens[0].titulo, "Atenção");

    // Without a WHERE the statement reaches parent 1, which still has its child.
    auto fk = decidirAppException(falha("DELETE FROM T_PAI"));
    ASSERT_EQ(fk.mensagens.size(), 1u);
    EXPECT_EQ(fk.mensagens[0].texto, "Este registro não pode ser excluído porque\rExistem outros "
                                     "que dependem dele e que não foram excluídos");

    // A server code outside the table is still explained: never a silent failure.
    const auto outro = decidirAppException(falha("SELECT * FROM NAO_EXISTE"));
    ASSERT_EQ(outro.mensagens.size(), 1u);
    EXPECT_TRUE(outro.mensagens[0].texto.contains("NAO_EXISTE"))
        << outro.mensagens[0].texto.toStdString();
}

TEST_F(ErrosDoBanco, BloqueioIlegivelNaoEscapaESegueParaOFim) {
    // CADCLI has no BLOQBANCO here: the private reading fails, is closed, and the text is
    // explained by the last step instead of escaping.
    int aberturas = 0;
    ConexaoTraducao c;
    // Traduzir_Erro_Banco asks for its own connection through this callback; the counter shows
    // that it does so once.
    c.abrir = [&] {
        ++aberturas;
        return base.connection();
    };
    const auto m = Traduzir_Erro_Banco("Falha catastrófica no servidor", c);
    EXPECT_EQ(aberturas, 1);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texto, "Ocorreram Problemas...\rFalha catastrófica no servidor");
}

TEST(TraduzirErroBanco, BloqueioComBancoLiberadoMostraOTextoComoVeio) {
    test::TestDatabase base;
    auto con = base.connection();
    // Adds the columns that the block reading needs, so that here it succeeds, unlike in the test
    // above.
    db::runScript(*con, "ALTER TABLE CADCLI ADD BLOQBANCO CHAR(1);"
                        "ALTER TABLE CADCLI ADD BLOQNOME VARCHAR(40);"
                        "ALTER TABLE CADCLI ADD BLOQMSG VARCHAR(100);");
    // With CADCLI empty there is no row that could say the database is blocked.
    con->execute("DELETE FROM CADCLI");
    ConexaoTraducao c;
    c.abrir = [&] { return base.connection(); };
    auto m = Traduzir_Erro_Banco("FALHA CATASTRÓFICA", c);
    // No CADCLI row: not blocked, the text alone.
    ASSERT_EQ(m.size(), 1u);
    // The text comes without the "Ocorreram Problemas..." heading that it gets when the block
    // cannot be read.
    EXPECT_EQ(m[0].texto, "FALHA CATASTRÓFICA");
    EXPECT_EQ(m[0].titulo, "Erro");
}

TEST(TraduzirErroBanco, VariasRegrasParaOMesmoTexto) {
    // One text meets two rules, the foreign key violation and the PK_ name, and gives one message
    // for each, in that order.
    const auto m =
        Traduzir_Erro_Banco("violation of FOREIGN KEY constraint \"FK_A\" on table \"B\" PK_B");
    ASSERT_EQ(m.size(), 2u);
    // The name is taken from FK_ up to and including the closing quote.
    EXPECT_TRUE(m[0].texto.contains("Erro de chave estrangeira:\nFK_A\""));
    EXPECT_TRUE(m[1].texto.startsWith("Atenção!!! \r\rViolação de Chave Primária!"));

    const auto dl = Traduzir_Erro_Banco("deadlock\nupdate conflicts");
    ASSERT_EQ(dl.size(), 1u);
    EXPECT_EQ(dl[0].titulo, "Atenção");
    EXPECT_EQ(dl[0].tipo, MessageKind::Warning);
    // The server's text is kept whole at the end, line break included.
    EXPECT_TRUE(dl[0].texto.endsWith("Descrição do problema: \rdeadlock\nupdate conflicts"));

    const auto an = Traduzir_Erro_Banco("exception CHK \"VALOR_MENOR_ANULADO\" x");
    ASSERT_EQ(an.size(), 1u);
    // What follows the closing quote, here " x", is cut off.
    EXPECT_TRUE(an[0].texto.endsWith(" Checagem:\nVALOR_MENOR_ANULADO\""));
}

TEST(AppException, CadeiaDosErrosDeDados) {
    // The defaults cover the common case, an Information message titled "Atenção"; rows that
    // differ spell out both.
    struct Caso {
        std::string mensagem;
        QString esperado;
        QString titulo = "Atenção";
        MessageKind tipo = MessageKind::Information;
    };
    // "Key violation" alone and the same words followed by detail take different branches. The
    // range message is rebuilt from its parts: for PercPerda the value 5 becomes <5%> and the
    // limit 100 becomes <100%>, while 0 stays bare, and the field name is replaced by its label.
    const std::vector<Caso> casos = {
        {"Key violation", "Não foi possível inserir este Registro. Violação de Chave!!", "Atenção",
         MessageKind::Warning},
        {"Key violation.\nPROBLEM", "Violação de chave primária! Código já existe! Verifique! "
                                    "\rKey violation.\nPROBLEM"},
        {"5 is not a valid value for field 'PercPerda'. The allowed range is 0 to 100",
         "O Valor Informado de: <5%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  "
         "deve estar entre  <0>  e  <100%>"},
        {"Field 'NOME' must have a value", "O Campo 'NOME' deve ser preenchido!!"},
        {"Field value required. Field: CODIGO", "O Campo CODIGO deve ser preenchido!!"},
        {"Record/Key deleted", "Este registro foi excluído por outro usuário!!"},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        const auto d = decidirAppException(DataSetError(c.mensagem));
        // An empty expectation stands for no message at all: an error without text shows nothing.
        if (c.esperado.isEmpty()) {
            EXPECT_TRUE(d.mensagens.empty());
            continue;
        }
        ASSERT_EQ(d.mensagens.size(), 1u);
        EXPECT_EQ(d.mensagens[0], (MensagemErro{c.tipo, c.esperado, c.titulo}));
    }

    // The part before the colon is reported as the table and the quoted part as the field.
    const auto campo = decidirAppException(DataSetError("CdsPessoa: Field 'NOME' not found"));
    ASSERT_EQ(campo.mensagens.size(), 1u);
    EXPECT_TRUE(campo.mensagens[0].texto.startsWith(
        "O Campo \"NOME\" não foi encontrado na tabela CdsPessoa!! \r"));
    EXPECT_EQ(campo.mensagens[0].titulo, "ERRO DE ESTRUTURA");

    // Our own layer's missing column reads as the same structure error.
    const auto nossa =
        decidirAppException(db::DbError("coluna não encontrada na consulta: VALOR", 0, {}));
    ASSERT_EQ(nossa.mensagens.size(), 1u);
    // The column name is what follows the colon in the message, here VALOR.
    EXPECT_TRUE(nossa.mensagens[0].texto.startsWith("O Campo \"VALOR\" não foi encontrado"));
}

TEST(AppException, ConexaoPerdidaMostraParametrosSemAContaEReconecta) {
    Gravador g;
    int reconexoes = 0;
    ContextoErro c;
    c.reconectar = [&] { ++reconexoes; };
    // User and password are filled in so that the checks below can prove they stay out of the
    // message.
    c.parametros = [] {
        db::ConnectParams p;
        p.location = "srv:/dados/KOLV2024.FDB";
        p.user = "NRXKOLV8";
        p.password = "s3gredo";
        return p;
    };
    AppException(DataSetError("Unable to complete network request to host"), c, g);
    ASSERT_EQ(g.vistas.size(), 2u);
    // The server's text follows the fixed sentence directly, without a separator.
    EXPECT_EQ(g.vistas[0].texto.toStdString(),
              "FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete network request to host");
    EXPECT_FALSE(g.vistas[1].texto.contains("NRXKOLV8"));
    EXPECT_FALSE(g.vistas[1].texto.contains("s3gredo"));
    // The mask is longer than the password set above, so it does not give away its length.
    EXPECT_TRUE(g.vistas[1].texto.contains("password=***********"));
    // Showing the failure also triggers the reconnection, once.
    EXPECT_EQ(reconexoes, 1);

    // A reconnection that fails is shown, never thrown.
    g.vistas.clear();
    c.reconectar = [] { throw db::DbError("conexão fechada", 0, {}); };
    EXPECT_NO_THROW(AppException(db::DbError("conexão fechada", 0, {}), c, g));
    EXPECT_EQ(g.vistas.size(), 2u);
}

TEST(AppException, OutrosErros) {
    // The table name is taken from the second line of the text. The first 15 characters reach just
    // past the closing quote of "FOO".
    EXPECT_EQ(decidirAppException(std::runtime_error("Table unknown\nFOO\nAt line 1"))
                  .mensagens.at(0)
                  .texto.left(15),
              "A Tabela \"FOO\" ");
    // A text that no rule recognizes is still shown, after a general heading.
    EXPECT_EQ(decidirAppException(std::runtime_error("boom")).mensagens.at(0).texto,
              "O seguinte erro ocorreu...\rErro:boom");
    // Here the exception type decides, not the text: the date itself says nothing about an error.
    EXPECT_TRUE(decidirAppException(std::invalid_argument("31/02/2024"))
                    .mensagens.at(0)
                    .texto.startsWith("Data ou Número Inválido.\r Verifique"));
    // Server text in Windows-1252 arrives readable.
    const std::string cp = std::string("Opera") + char(0xE7) + char(0xE3) + "o";
    // 0xE7 and 0xE3 are ç and ã in Windows-1252. In this order they are not valid UTF-8, so
    // reading the bytes as UTF-8 would spoil the word.
    EXPECT_EQ(textoDoErro(std::runtime_error(cp)), "Operação");
}

// A database file held by another process (embedded Firebird holds it for one) is explained
// in Portuguese with what to do, the server's text kept below it.
TEST(AppException, BancoAbertoPorOutroPrograma) {
    // Built by hand, because the real error needs a second process holding the file.
    const db::DbError e("I/O error during \"lock\" operation for file \"/dados/KOLV2024.FDB\"\n"
                        "-Database already opened with engine instance, incompatible with current",
                        -902, {335544344, 335545107});
    const auto d = decidirAppException(e);
    ASSERT_EQ(d.mensagens.size(), 1u);
    // The explanation must come first, with the server's text, including the file path, after it.
    EXPECT_TRUE(d.mensagens[0].texto.startsWith(explicacaoBancoAbertoPorOutroPrograma()));
    EXPECT_TRUE(d.mensagens[0].texto.contains("Feche o outro programa"));
    EXPECT_TRUE(d.mensagens[0].texto.contains("/dados/KOLV2024.FDB"));
}

} // namespace
} // namespace kavro
