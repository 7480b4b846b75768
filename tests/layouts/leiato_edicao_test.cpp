/*
 * Checks the editing of acts with their publications, and of miscellaneous documents, against a
 * test database. Each test changes rows through the module's functions, then reads them back
 * through the loaders or by plain SQL flattened into strings. The acts' fixture starts with linked
 * rows that the expectations depend on; the documents' fixture inserts nothing. A refused save is
 * checked twice: by the type of the exception, which tells a refusal by the program from one by
 * the database, and by the rows, which must be as they were.
 */
#include "modules/cadastros/leiato_edicao.h"
#include "modules/cadastros/leisdiversas.h"
#include "shell/db/dberror.h"
#include "tests/support/data.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::cadastros;
using kavro::test::data;
using kavro::test::TestDatabase;

namespace {

// Turns each row into one string with "|" between the columns; a null shows as empty text, as in
// "1|". Rows keep the query's order, so a query that returns several needs an ORDER BY to be
// compared.
std::vector<std::string> linhas(db::Connection& c, const char* sql) {
    std::vector<std::string> r;
    auto q = c.query(sql);
    while (q.next()) {
        std::string linha;
        for (int i = 0; i < q.columnCount(); ++i)
            linha += (i ? "|" : "") + q.text(i);
        r.push_back(linha);
    }
    return r;
}

// Two acts, one publication of act 1 in body 5 (supplier "DIARIO OFICIAL"), body 6 too.
struct EdicaoLeiAto : ::testing::Test {
    TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();

    void SetUp() override {
        // Act 1 has no ENVIADO_TCE while act 2 below has 'S', and the tests of undone saves count
        // on that difference. Marks are addressed by the negative PK_PR_LEIATO, but publications
        // point to an act by its CODIGO: -1 and 1 are the same act.
        c->execute("INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, KOLV_CODIGO, KOLV_LEIATO, TB,"
                   " TIPO_COD, TIPO, ESCOPO_COD, ESCOPO, KOLV_CAD, EXCLUIDO_SIMAM) VALUES"
                   " (1, -1, 0, 1500, '1500', 'PARAMORC', 1, 'Lei', 3, 'LOA', 'Lei', 'N')");
        c->execute("INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, KOLV_CODIGO, KOLV_LEIATO, TB,"
                   " TIPO_COD, TIPO, ESCOPO_COD, ESCOPO, KOLV_CAD, ENVIADO_TCE) VALUES"
                   " (2, -2, 0, 3, '12', 'COMISSAO', 6, 'Portaria', 12, 'Especial', 'Comiss',"
                   " 'S')");
        c->execute("INSERT INTO DESFOR (CODIF, NOME) VALUES (40, 'DIARIO OFICIAL')");
        c->execute("INSERT INTO DESFOR (CODIF, NOME) VALUES (41, 'JORNAL')");
        c->execute("INSERT INTO PR_ORGAOOFICIAL (CODIGO, IDPESSOA, CODIF) VALUES (5, 9001, 40)");
        c->execute("INSERT INTO PR_ORGAOOFICIAL (CODIGO, IDPESSOA, CODIF) VALUES (6, 9002, 41)");
        c->execute(
            "INSERT INTO PR_PUBLICACAO_ORGAO_OFICIAL (CODIGO, PK_PR_PUBLICACAO_ORGAO_OFICIAL,"
            " DB, IDPESSOA, COD_LEIATO, DT_PUBL, COD_ORGAO) VALUES (0, -3, 0, 9001, 1, ?, 5)",
            {data(2024, 1, 2)});
    }
};

TEST_F(EdicaoLeiAto, PublicacoesTrazemONomeDoOrgaoEOrgaoInexistenteNaoEAchado) {
    // The publication row holds no name. It is reached from COD_ORGAO 5 through that body's CODIF
    // 40 to the supplier, so all three rows of the fixture are needed.
    const auto p = carregarPublicacoes(*c, 1);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].PK_PR_PUBLICACAO_ORGAO_OFICIAL, -3);
    EXPECT_EQ(p[0].NOME, QStringLiteral("DIARIO OFICIAL"));
    EXPECT_EQ(p[0].DT_PUBL, data(2024, 1, 2));
    EXPECT_TRUE(carregarPublicacoes(*c, 2).empty());

    const auto o = localizarOrgaoOficial(*c, 6);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->IDPESSOA, 9002);
    EXPECT_EQ(o->NOME, QStringLiteral("JORNAL"));
    EXPECT_FALSE(localizarOrgaoOficial(*c, 77));
}

TEST_F(EdicaoLeiAto, GravaMarcasEPublicacoesNovasAlteradasEExcluidas) {
    // The loader returns a temporary vector, so the element has to be copied; a reference to it
    // would dangle after this line.
    auto existente = carregarPublicacoes(*c, 1)[0];
    existente.COD_ORGAO = 6;
    existente.IDPESSOA = 9002; // the body moved: its court code follows
    existente.DT_PUBL = data(2024, 1, 5);
    // The key is left at its default, which makes this a new row; the one loaded above keeps its
    // key -3 and is therefore changed in place.
    PublicacaoLeiAto nova;
    nova.COD_LEIATO = 2;
    nova.COD_ORGAO = 5;
    nova.IDPESSOA = 9001;
    nova.DT_PUBL = data(2024, 2, 1);
    AlteracoesLeiAto alt;
    alt.atos = {{-1, "S", "S"}, {-2, "N", "N"}};
    // The same new publication goes in twice on purpose. The lowest key is -3, so the first gets
    // -4, and the second must take the first into account to get -5. Only new rows receive the 7
    // passed below as DB; the changed one keeps its 0.
    alt.publicacoes = {existente, nova, nova};
    gravarLeiAto(*c, 7, alt);

    EXPECT_EQ(linhas(*c, "SELECT CODIGO, ENVIADO_TCE, EXCLUIDO_SIMAM FROM PR_LEIATO ORDER BY 1"),
              (std::vector<std::string>{"1|S|S", "2|N|N"}));
    // New rows: code 0, the installation's DB, keys below every key in the table.
    EXPECT_EQ(linhas(*c, "SELECT PK_PR_PUBLICACAO_ORGAO_OFICIAL, CODIGO, DB, IDPESSOA, COD_LEIATO,"
                         " DT_PUBL, COD_ORGAO FROM PR_PUBLICACAO_ORGAO_OFICIAL ORDER BY 1 DESC"),
              (std::vector<std::string>{"-3|0|0|9002|1|05/01/2024|6", "-4|0|7|9001|2|01/02/2024|5",
                                        "-5|0|7|9001|2|01/02/2024|5"}));

    AlteracoesLeiAto excluir;
    excluir.publicacoesExcluidas = {-4};
    // Lists left empty mean no change, so only row -4 goes and its twin -5 stays.
    gravarLeiAto(*c, 7, excluir);
    EXPECT_EQ(carregarPublicacoes(*c, 2).size(), 1u);
}

TEST_F(EdicaoLeiAto, AlteracaoRecusadaPeloBancoDesfazTudo) {
    // The constraint makes the database itself refuse the save. The publication of 1999 has a body
    // and a date, so it passes the program's own checks and fails only when written.
    c->execute("ALTER TABLE PR_PUBLICACAO_ORGAO_OFICIAL ADD CONSTRAINT CK_PUBL_DATA"
               " CHECK (DT_PUBL >= DATE '2000-01-01')");
    PublicacaoLeiAto antiga;
    antiga.COD_LEIATO = 2;
    antiga.COD_ORGAO = 5;
    antiga.DT_PUBL = data(1999, 1, 1);
    AlteracoesLeiAto alt;
    alt.atos = {{-1, "S", "N"}};
    alt.publicacoes = {antiga};
    EXPECT_THROW(gravarLeiAto(*c, 0, alt), db::DbError);
    // The mark for act 1 was part of the same save. "1|" shows that it was taken back along with
    // the refused publication.
    EXPECT_EQ(linhas(*c, "SELECT CODIGO, ENVIADO_TCE FROM PR_LEIATO ORDER BY 1"),
              (std::vector<std::string>{"1|", "2|S"}));
    EXPECT_TRUE(carregarPublicacoes(*c, 2).empty());
}

TEST_F(EdicaoLeiAto, PublicacaoSemOrgaoOuSemDataERecusadaAntesDeGravar) {
    PublicacaoLeiAto p;
    p.COD_LEIATO = 1;
    p.DT_PUBL = data(2024, 3, 3);
    EXPECT_EQ(recusaPublicacao(p), QStringLiteral("Informe o código do Órgão Oficial!\rO Cadastro "
                                                  "fica em KAVRO >> Módulo Cadastros >> Órgão "
                                                  "Oficial"));
    p.COD_ORGAO = 5;
    p.DT_PUBL.reset();
    EXPECT_EQ(recusaPublicacao(p), QStringLiteral("Informe a Data de Publicação!\rO Cadastro fica "
                                                  "em KAVRO >> Módulo Cadastros >> Órgão Oficial"));
    AlteracoesLeiAto alt;
    alt.atos = {{-1, "S", "N"}};
    alt.publicacoes = {p};
    // The same check runs inside the save. The exception is not a DbError, and the mark of act 1,
    // although valid by itself, must not be written either.
    EXPECT_THROW(gravarLeiAto(*c, 0, alt), std::invalid_argument);
    EXPECT_EQ(linhas(*c, "SELECT ENVIADO_TCE FROM PR_LEIATO WHERE CODIGO = 1"),
              std::vector<std::string>{""});
}

TEST_F(EdicaoLeiAto, ExcluirLevaOAtoESuasPublicacoes) {
    excluirLeiAto(*c, 1);
    EXPECT_EQ(linhas(*c, "SELECT CODIGO FROM PR_LEIATO"), std::vector<std::string>{"2"});
    // Act 1 owned the only publication, so the whole table must be empty. Selecting the constant 1
    // gives a line for any row that is left.
    EXPECT_TRUE(linhas(*c, "SELECT 1 FROM PR_PUBLICACAO_ORGAO_OFICIAL").empty());
}

TEST_F(EdicaoLeiAto, ListasDeFiltroEFiltro) {
    const auto registro = RegistroLeiAto::carregar(*c);
    const auto o = ATUALIZA_COMBOS(registro);
    EXPECT_EQ(o.tipos, (QStringList{"Todos", "001 - Lei", "006 - Portaria"}));
    EXPECT_EQ(o.escopos, (QStringList{"Todos", "03 - LOA", "12 - Especial"}));
    ASSERT_EQ(o.cadastros.size(), 3u);
    EXPECT_EQ(o.cadastros[0], std::make_pair(QString("Todos"), QString("T")));
    EXPECT_EQ(o.cadastros[1], std::make_pair(QString("Comiss"), QString("COMISSAO")));
    EXPECT_EQ(codigoDaOpcao("006 - Portaria", 3), 6);
    EXPECT_EQ(codigoDaOpcao("Todos", 3), std::nullopt);

    struct Caso {
        FiltroLeiAto filtro;
        std::vector<int> codigos;
    };
    // An empty optional or an empty text restricts nothing, so the first filter accepts both acts.
    // Typed text is trimmed: " 1500 " still finds act 1. Criteria add up: type 1 fits only act 1
    // and COMISSAO only act 2, so the last case accepts none.
    const Caso casos[] = {
        {{}, {1, 2}},
        {{6, std::nullopt, "", "", ""}, {2}},
        {{std::nullopt, 3, "", "", ""}, {1}},
        {{std::nullopt, std::nullopt, "COMISSAO", "", ""}, {2}},
        {{std::nullopt, std::nullopt, "", " 1500 ", ""}, {1}},
        {{std::nullopt, std::nullopt, "", "", "12"}, {2}},
        {{1, std::nullopt, "COMISSAO", "", ""}, {}},
    };
    for (const auto& caso : casos) {
        std::vector<int> aceitos;
        for (const auto& a : registro.atos())
            if (caso.filtro.aceita(a)) aceitos.push_back(a.CODIGO);
        EXPECT_EQ(aceitos, caso.codigos);
    }
}

// ------------------------------------------------------------------ miscellaneous documents

struct LeisDiversas : ::testing::Test {
    TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();

    // A document that passes every check, with CODLEI left at its default so that saving it
    // inserts a new one. Tests start from this and spoil or change only what they are about.
    static LeiDiversa completa() {
        LeiDiversa l;
        l.LEI = QStringLiteral("12/2024");
        l.DTLEI = data(2024, 3, 1);
        l.ANOINI = QStringLiteral("2024");
        l.ANOFIM = QStringLiteral("2027"); // never kept: the table holds "0000"
        l.JUSTIFICA = QStringLiteral("Programação financeira");
        l.MODULO = QStringLiteral("7");
        l.TIPO_ANEXO = 2;
        return l;
    }
};

TEST_F(LeisDiversas, NovosRecebemOMaiorCodigoMaisUmEAlteracaoRegrava) {
    EXPECT_EQ(gravarLeiDiversa(*c, completa()), 1);
    c->execute("INSERT INTO CAD_LEISDIVERSAS (CODLEI, LEI) VALUES (9, 'X')");
    // The next code is the highest plus one, so after 9 comes 10 and the gap from 2 to 8 is not
    // filled. On the empty table above, the same rule gives 1.
    EXPECT_EQ(gravarLeiDiversa(*c, completa()), 10);

    auto lidas = carregarLeisDiversas(*c);
    ASSERT_EQ(lidas.size(), 3u);
    EXPECT_EQ(lidas[0].ANOFIM, QStringLiteral("0000"));
    EXPECT_EQ(lidas[0].JUSTIFICA, QStringLiteral("Programação financeira"));
    EXPECT_EQ(lidas[0].TIPO_ANEXO, 2);

    // The list comes in order of code (1, 9, 10), so position 2 is the document just saved. It
    // carries its code, which is why the next save overwrites it and returns 10 again.
    LeiDiversa alterada = lidas[2];
    alterada.LEI = QStringLiteral("13/2024");
    alterada.DTPUB = data(2024, 3, 5);
    EXPECT_EQ(gravarLeiDiversa(*c, alterada), 10);
    alterada.ANOFIM = QStringLiteral("0000");
    // The whole structure is compared, so a field that the update forgot to write would show here.
    EXPECT_EQ(carregarLeisDiversas(*c)[2], alterada);
}

TEST_F(LeisDiversas, CamposObrigatoriosNaOrdemDaJanela) {
    struct Caso {
        // A plain function pointer is enough because the lambdas below capture nothing; one that
        // captures would not convert.
        void (*estragar)(LeiDiversa&);
        CampoLeiDiversa campo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {[](LeiDiversa& l) { l.LEI = "  "; }, CampoLeiDiversa::Numero,
         "Campo Número da Lei Obrigatório!"},
        {[](LeiDiversa& l) { l.DTLEI.reset(); }, CampoLeiDiversa::Data,
         "Campo Data da Lei Obrigatório!"},
        {[](LeiDiversa& l) { l.JUSTIFICA.clear(); }, CampoLeiDiversa::Justificativa,
         "Campo Justificativa Obrigatório!"},
    };
    for (const auto& caso : casos) {
        LeiDiversa l = completa();
        caso.estragar(l);
        const auto v = campoVazio(l);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->campo, caso.campo);
        EXPECT_EQ(v->mensagem, QString::fromUtf8(caso.mensagem));
        // The save must refuse the same document that campoVazio refuses, so a caller that skips
        // the check still writes nothing. The empty list after the loop confirms it for all the
        // cases.
        EXPECT_THROW(gravarLeiDiversa(*c, l), std::invalid_argument);
    }
    EXPECT_TRUE(carregarLeisDiversas(*c).empty());
}

TEST_F(LeisDiversas, ExcluirLevaOTextoDoDocumentoNaMesmaTransacao) {
    const int codigo = gravarLeiDiversa(*c, completa());
    c->execute("INSERT INTO DOCUMENTOS_RTF (TIPO, CHAVE, NUMERO, DOCUMENTO) VALUES"
               " ('4', '9999/99', ?, 'texto')",
               {db::param(codigo)});
    // Same key and number as the text above but another TIPO. It must survive, so a deletion by
    // CHAVE and NUMERO alone would fail this test.
    c->execute("INSERT INTO DOCUMENTOS_RTF (TIPO, CHAVE, NUMERO) VALUES ('3', '9999/99', ?)",
               {db::param(codigo)});
    excluirLeiDiversa(*c, codigo);
    EXPECT_TRUE(carregarLeisDiversas(*c).empty());
    EXPECT_EQ(linhas(*c, "SELECT TIPO FROM DOCUMENTOS_RTF"), std::vector<std::string>{"3"});
}

TEST_F(LeisDiversas, AlterarUmDocumentoQueNaoExisteMaisNaoPassaPorSucesso) {
    LeiDiversa l = completa();
    // With a code set, the save is a change, not an insertion. No row has 42, and an SQL update
    // that matches no row is no error by itself, so the function has to notice it and throw.
    l.CODLEI = 42;
    EXPECT_THROW(gravarLeiDiversa(*c, l), db::DbError);
}

} // namespace
