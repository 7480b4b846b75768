/*
 * Exercises the registry of persons kept in PR_PESSOAAM: the text files generated from it, the
 * lookup by document, the import from other tables and the maintenance by hand. Each test fills
 * tables through the fixture's connection, hands that same connection to the code under test, then
 * compares file bytes, log entries, candidates or stored rows with literal values. The file tests
 * must run the generator before they read its output or its error log, since both lie in folders
 * of the fixture's temporary directory. Table text is written in single-byte escapes such as \xC7,
 * while log texts and messages are compared as QString.
 */
#include "engine/logerros.h"
#include "engine/tdmgerar.h"
#include "modules/cadastros/pessoaam_importacao.h"
#include "modules/cadastros/pessoaam_registro.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace kavro;
using namespace kavro::cadastros;
using namespace kavro::engine;
using kavro::test::bytesOf;
using kavro::test::TempDir;
using kavro::test::TestDatabase;

namespace {

using SilentSink = kavro::test::RecordingSink;

// Goes through std::string, so v must not be a null pointer; a missing value is bound as
// db::Null{} instead.
db::Param s(const char* v) {
    return std::string(v);
}
// Widens to 64 bits before the conversion to a parameter.
db::Param i(int v) {
    return std::int64_t{v};
}

// GoogleTest builds a new fixture object for each test. The tests reuse the same keys, for
// instance document 52998224725, and so count on starting from the rows of SetUp alone.
struct Pessoas : ::testing::Test {
    TestDatabase database;
    // Initialised from database, so it has to stay declared after it; members are built in
    // declaration order and destroyed in reverse.
    std::shared_ptr<db::Connection> c = database.connection();
    TempDir out;

    void SetUp() override {
        // This address, state and city code are what the import gives to candidates whose source
        // has no address of its own. The literal is split after \xC7 because a hex escape swallows
        // each hex digit that follows, and the A of PRAÇA is one.
        c->execute("INSERT INTO CADCLI (DB, CLNT1, ENDERE, CEP, EST, CIDADE_IBGE, MEXER) VALUES "
                   "(0, 'MUNIC\xCDPIO', 'PRA\xC7"
                   "A DA MATRIZ, 100', '85800-000', 'PR', "
                   "'4128999', '2024')");
        // CODIF 900 is the entity's own supplier code, which the import of suppliers must leave
        // out. The treasurer's name and CPF feed the "TE" source.
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO, CODIF, CPF_TESOU, "
                   "NOME_TESOU) VALUES (1, 'PREFEITURA', '0001234', 1, 900, '111.444.777-35', "
                   "'TESOUREIRO UM')");
        // Has no treasurer, so "TE" must still give a single candidate.
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                   "(2, 'C\xC2MARA', '0005678', 2)");
    }

    // Writes straight to the table, past VALIDAR_CAMPOS and gravarPessoa, so that a test can store
    // documents those would be asked to check. The last four arguments are parameters rather than
    // plain values because tests need NULL in them; doc, nome and ender can be empty but not NULL.
    void registrar(int tipo, const char* doc, const char* nome, const char* ender, db::Param ibge,
                   db::Param uf, db::Param cep, db::Param enviado = db::Null{}) {
        c->execute("INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP, "
                   "ENVIADO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {i(tipo), s(doc), s(nome), s(ender), ibge, uf, cep, enviado});
    }

    // The tests expect tip "01" to become a candidate of document type 3, "02" one of type 2, and
    // "03" none. State and city are fixed, so a supplier is made incomplete through ender or cep.
    void fornecedor(int codif, const char* tip, const char* doc, const char* nome,
                    const char* ender = "RUA DAS FLORES, 10", const char* cep = "85801-000") {
        c->execute("INSERT INTO DESFOR (CODIF, CODTIP, INSMF, NOME, ENDER, CEP, UF, CODCIDADE) "
                   "VALUES (?, ?, ?, ?, ?, ?, 'PR', '4128999')",
                   {i(codif), s(tip), s(doc), s(nome), s(ender), s(cep)});
    }

    // Runs the generator for January of entity 1 and hands it back, so that the caller can read
    // its folder, file list and error state. The run must answer true even when rows fail their
    // checks. Callers declare progresso and mensagens before the result, which keeps both alive
    // longer than the generator that was given references to them.
    std::unique_ptr<TDmGerar> gerar(const std::vector<std::string_view>& arquivos,
                                    SilentProgress& progresso, SilentSink& mensagens) {
        Sessao sessao;
        sessao.conexao = c;
        sessao.exercicio = "2024";
        sessao.pastaDados = QString::fromStdString(out.file("dados"));
        auto g = std::make_unique<TDmGerar>(sessao, progresso, mensagens);
        g->definirPasta(QString::fromStdString(out.file("saida")));
        g->definirContexto("0001234", 1, 1, catalogo::TipoRemessa::Mensal, 1);
        g->selecionar(arquivos);
        EXPECT_TRUE(g->executar());
        return g;
    }

    // Gives nullptr when the run has no entry of that name. The pointer leads into the generator's
    // list, so it must not be used after the generator is gone.
    static const ResultadoArquivo* resultado(const TDmGerar& g, const QString& nome) {
        for (const auto& r : g.CdsArquivos())
            if (r.ARQUIVO == nome) return &r;
        return nullptr;
    }

    // Reads the log back from disk rather than from the generator, which also checks that it was
    // saved. It must follow gerar, whose pastaDados is the same "dados" folder.
    std::vector<std::tuple<int, QString, QString>> logCadastros() {
        LogErros log;
        log.carregar(QString::fromStdString(out.file("dados")) + "/ERROLOG_CAD.XML");
        std::vector<std::tuple<int, QString, QString>> r;
        for (const auto& e : log.linhas()) {
            EXPECT_EQ(e.ARQUIVO, QStringLiteral("PessoaAM"));
            r.emplace_back(e.LINHA, e.DESCRICAO, e.RESOLVER);
        }
        return r;
    }
};

} // namespace

// ------------------------------------------------------------------ the three files

TEST_F(Pessoas, PessoaAMWritesTheCpfAndCnpjRegistryAndLogsEveryFailedCheck) {
    // The rows go in unsorted on purpose. The file is expected by type and then by the digits of
    // the document: 1234567890 comes before 123.456.789-09, although as stored text the full stop
    // would sort before the 4.
    registrar(2, "123.456.789-09", "JO\xC3O DA SILVA", "RUA A, 1", i(4128999), s("PR"),
              s("85800-000"));
    // Breaks three checks with a sound CNPJ. The six-digit code 412899 gives 2899 from its third
    // character, padded to 02899, and the NULL CEP is written as eight zeros.
    registrar(3, "11222333000181", "EMPRESA BOA LTDA", "", i(412899), s("PR"), db::Null{});
    // One digit short for a CPF: the row is still written, with its ten digits, and logged as
    // invalid.
    registrar(2, "1234567890", "MARIA DEZ D\xCDGITOS", "RUA B", i(4128999), s("PR"), s("85800000"));
    // Differs from the sound CNPJ above in the last check digit alone.
    registrar(3, "11222333000180", "EMPRESA ERRADA", "RUA C", i(4128999), s("PR"), s("85800-000"));
    // An empty document is logged once, as not given; the CPF check adds no second entry.
    registrar(2, "", "SEM DOCUMENTO", "RUA D", i(4128999), s("PR"), s("85800000"));
    // Three spaces behave differently from an empty text: the document is logged both as not given
    // and as an invalid CNPJ. The NULL state adds a third entry for the same line.
    registrar(3, "   ", "DOCUMENTO EM BRANCO", "RUA E", i(4128999), db::Null{}, s("85800000"));
    registrar(4, "RG123", "OUTRO DOCUMENTO", "RUA F", i(4128999), s("PR"), s("85800000"));

    SilentProgress p;
    SilentSink m;
    auto g = gerar({"PessoaAM"}, p, m);
    // Type 4 stays out; a six-digit IBGE code keeps its characters from the third on.
    EXPECT_EQ(bytesOf(g->pasta() + "PessoaAM.txt"),
              "02||SEM DOCUMENTO|RUA D|85800000|28999|PR|\r\n"
              "02|1234567890|MARIA DEZ D\xCDGITOS|RUA B|85800000|28999|PR|\r\n"
              "02|12345678909|JO\xC3O DA SILVA|RUA A, 1|85800000|28999|PR|\r\n"
              "03||DOCUMENTO EM BRANCO|RUA E|85800000|28999||\r\n"
              "03|11222333000180|EMPRESA ERRADA|RUA C|85800000|28999|PR|\r\n"
              "03|11222333000181|EMPRESA BOA LTDA||00000000|02899|PR|\r\n");
    // A failed check changes the status but drops no row: seven were stored, and six remain once
    // type 4 is left out.
    const auto* r = resultado(*g, "PessoaAM.txt");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->STATUS, kComErros);
    EXPECT_EQ(r->LINHAS, 6);

    const QString m0 = QStringLiteral("MÓDULO KAVRO - CADASTRO PESSOAAM\r");
    // Builds the longer hint shared by the state, address, CEP and IBGE checks. The document
    // appears as stored, so the blank one shows its three spaces.
    const auto completo = [&](const char* nome, const char* doc) {
        return m0 + " (NOME: " + QString::fromUtf8(nome) + "\r CPF/CNPJ Nº: " + doc + ")";
    };
    const std::vector<std::tuple<int, QString, QString>> esperado{
        {1, "CPF/CNPJ não informado.", m0 + " (NOME: SEM DOCUMENTO)"},
        {2, "CPF Inválido.", m0 + QStringLiteral(" (CPF Nº: 1234567890 NOME: MARIA DEZ DÍGITOS)")},
        {4, "CPF/CNPJ não informado.", m0 + " (NOME: DOCUMENTO EM BRANCO)"},
        {4, "CNPJ Inválido.", m0 + " (CNPJ Nº:     NOME: DOCUMENTO EM BRANCO)"},
        {4, "UF não informado.", completo("DOCUMENTO EM BRANCO", "   ")},
        {5, "CNPJ Inválido.", m0 + " (CNPJ Nº: 11222333000180 NOME: EMPRESA ERRADA)"},
        {6, "Endereço não informado.", completo("EMPRESA BOA LTDA", "11222333000181")},
        {6, "CEP não informado.", completo("EMPRESA BOA LTDA", "11222333000181")},
        {6, "IBGE não informado corretamente.", completo("EMPRESA BOA LTDA", "11222333000181")},
    };
    const auto visto = logCadastros();
    // Has to stop the test on a mismatch, because the loop below indexes esperado with the size of
    // visto.
    ASSERT_EQ(visto.size(), esperado.size());
    for (std::size_t k = 0; k < visto.size(); ++k)
        EXPECT_EQ(visto[k], esperado[k]) << k << ": " << std::get<1>(visto[k]).toStdString()
                                         << " / " << std::get<2>(visto[k]).toStdString();
}

TEST_F(Pessoas, DocumentoPessoaAMListsTheInspectorsCreaAndInexistenciaIsAlwaysEmpty) {
    // Inspectors 1 and 2 differ in CODIGO alone, so they must come out as one line.
    c->execute("INSERT INTO CADFISCAL (CODIGO, CPF, NOME, CREA) VALUES "
               "(1, '529.982.247-25', 'ENGENHEIRO UM', 'PR-12.345/D')");
    c->execute("INSERT INTO CADFISCAL (CODIGO, CPF, NOME, CREA) VALUES "
               "(2, '529.982.247-25', 'ENGENHEIRO UM', 'PR-12.345/D')");
    c->execute("INSERT INTO CADFISCAL (CODIGO, CPF, NOME, CREA) VALUES "
               "(3, '39053344705', 'ENGENHEIRA DOIS', '98765')");
    SilentProgress p;
    SilentSink m;
    auto g = gerar({"DocumentoPessoaAM", "InexistenciaDocumentoPessoa"}, p, m);
    // The lines follow the CPF digits, not CODIGO, so inspector 3 comes first. The CREA loses its
    // punctuation but keeps its letters: PR-12.345/D becomes PR12345D.
    EXPECT_EQ(bytesOf(g->pasta() + "DocumentoPessoaAM.txt"), "2|39053344705|5|98765|\r\n"
                                                             "2|52998224725|5|PR12345D|\r\n");
    EXPECT_EQ(resultado(*g, "DocumentoPessoaAM.txt")->STATUS, kGerado);
    EXPECT_EQ(bytesOf(g->pasta() + "InexistenciaDocumentoPessoa.txt"), "");
    // A file without rows has its own status and does not count as an error.
    const auto* r = resultado(*g, "InexistenciaDocumentoPessoa.txt");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->STATUS, kSemRegistros);
    EXPECT_FALSE(g->existeErro());
}

// ------------------------------------------------------------------ the in-memory copy

TEST_F(Pessoas, TheLookupFindsRegisteredPairsByDigitsAndFollowsTheGeneratorsReload) {
    // Stored with punctuation here and asked for without it below; the CNPJ is tested the other
    // way round. Both sides therefore have to be reduced to digits before they are compared.
    registrar(2, "123.456.789-09", "JO\xC3O", "RUA A", i(4128999), s("PR"), s("85800000"));
    registrar(3, "11222333000181", "EMPRESA", "RUA B", i(4128999), s("PR"), s("85800000"));
    EXPECT_TRUE(Pessoa_Cadastrada(*c, 2, "12345678909"));
    EXPECT_TRUE(Pessoa_Cadastrada(*c, 3, "11.222.333/0001-81"));
    EXPECT_FALSE(Pessoa_Cadastrada(*c, 3, "12345678909")) << "the type is part of the key";
    EXPECT_FALSE(Pessoa_Cadastrada(*c, 2, "52998224725"));

    // Goes in by plain SQL after the first lookup has filled the copy, so nothing tells the copy
    // about it.
    registrar(2, "52998224725", "NOVA", "RUA C", i(4128999), s("PR"), s("85800000"));
    EXPECT_FALSE(Pessoa_Cadastrada(*c, 2, "52998224725")) << "the copy is loaded once";
    SilentProgress p;
    SilentSink m;
    // The returned generator is destroyed at the end of this statement, yet the next lookup sees
    // the new row: the reloaded copy does not belong to the generator.
    gerar({"PessoaAM"}, p, m);
    EXPECT_TRUE(Pessoa_Cadastrada(*c, 2, "52998224725")) << "PessoaAM reloads it";
}

// ------------------------------------------------------------------ import

TEST_F(Pessoas, SuppliersAreMarkedAndMarkAllSkipsBlankAndRepeatedDocuments) {
    // Eleven suppliers are stored and seven must become candidates. Left out are number 7 with its
    // all-nines document, number 900 as the entity itself, number 8 as a partner and number 9 for
    // its type.
    fornecedor(1, "01", "11.222.333/0001-81", "EMPRESA BOA LTDA");
    // This supplier and the next two share one CPF in three spellings, so the repetition shows
    // only once the punctuation is gone.
    fornecedor(2, "02", "111.444.777-35", "FULANO REPETIDO");
    fornecedor(3, "02", "11144477735", "FULANO REPETIDO 2");
    fornecedor(4, "02", "111.444.777/35", "FULANO REPETIDO 3");
    // The right ending would be 00, so the check digits fail.
    fornecedor(5, "02", "98765432101", "CPF ERRADO");
    // The CPF is sound and the blank CEP is the one defect.
    fornecedor(6, "02", "52998224725", "SEM CEP", "RUA X", "");
    fornecedor(7, "02", "99999999999", "CONSUMIDOR FINAL");
    fornecedor(900, "01", "01234567000195", "A PR\xD3PRIA PREFEITURA");
    fornecedor(8, "02", "39053344705",
               "S\xD3"
               "CIO DA EMPRESA");
    fornecedor(9, "03", "45997418000153", "OUTRO TIPO");
    fornecedor(10, "01", "19131243000197", "J\xC1 IMPORTADA");
    // Makes supplier 8 a partner of supplier 1, which moves it from the "DE" source to "SO".
    c->execute("INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (1, 8)");
    // The same CNPJ as supplier 10, so that candidate must show as already imported.
    registrar(3, "19131243000197", "J\xC1 IMPORTADA", "RUA", i(4128999), s("PR"), s("85800000"));

    ImportacaoPessoas imp;
    int passos = 0;
    // The callback runs once for each candidate, and the total it gets is the count after the
    // exclusions, not the eleven stored suppliers.
    imp.CARREGA_SQL(*c, "DE", [&](int, int total) {
        ++passos;
        EXPECT_EQ(total, 7);
    });
    EXPECT_EQ(passos, 7);
    std::vector<std::tuple<std::string, std::string, int, std::string, std::string>> visto;
    for (const auto& k : imp.candidatos())
        visto.emplace_back(k.CNPJCREDOR, k.PROBLEMA, k.TIPODOC, k.IMPORTADO, k.ORIGEM);
    // Candidates are ordered by document digits. In PROBLEMA, "D" marks the second and later
    // holders of a document, "B" the supplier with a blank CEP and "I" failed check digits; the
    // first of the three equal CPFs carries no mark.
    const decltype(visto) esperado{
        {"11144477735", "", 2, "N", "DE"},    {"11144477735", "D", 2, "N", "DE"},
        {"11144477735", "D", 2, "N", "DE"},   {"11222333000181", "", 3, "N", "DE"},
        {"19131243000197", "", 3, "S", "DE"}, {"52998224725", "B", 2, "N", "DE"},
        {"98765432101", "I", 2, "N", "DE"},
    };
    EXPECT_EQ(visto, esperado);

    imp.marcarTodos(true);
    std::string escolhas;
    for (const auto& k : imp.candidatos())
        escolhas += k.IMPORTAR;
    // Positions 0 to 2 stay out because they share a document, the unmarked first one included,
    // and position 4 because it is already imported. The blank CEP at 5 and the invalid CPF at 6
    // do not prevent the marking.
    EXPECT_EQ(escolhas, "NNNSNSS");
    imp.marcarTodos(false);
    for (const auto& k : imp.candidatos())
        EXPECT_EQ(k.IMPORTAR, "N");

    // A returned text is a refusal and leaves the mark as it was; an empty one means the toggle
    // was done.
    EXPECT_EQ(imp.alternarImportar(4),
              QStringLiteral("Cadastro de Pessoa já importado.\rAcesse a página do cadastro da "
                             "pessoa e altere os dados manualmente."));
    EXPECT_EQ(imp.candidatos()[4].IMPORTAR, "N");
    EXPECT_TRUE(imp.alternarImportar(3).isEmpty());
    EXPECT_EQ(imp.candidatos()[3].IMPORTAR, "S");

    // The filter answers positions in candidatos(), not copies, which is why um[0] is used as an
    // index below. The first argument is matched with the document and the second with the name,
    // ignoring case; a row must meet both, and an empty argument excludes nothing.
    EXPECT_EQ(imp.filtrar("111", ""), (std::vector<std::size_t>{0, 1, 2}));
    const auto um = imp.filtrar("111", "repetido 2");
    ASSERT_EQ(um.size(), 1u);
    EXPECT_EQ(imp.candidatos()[um[0]].NOME, "FULANO REPETIDO 2");
    EXPECT_EQ(imp.filtrar("", "empresa"), (std::vector<std::size_t>{3}));
    EXPECT_EQ(imp.filtrar("", "").size(), 7u);
}

TEST_F(Pessoas, EverySourceGivesItsDocumentNameTypeAndAddress) {
    c->execute("INSERT INTO TABAUTORIZADOR (CODIGO, CPF, NOME) VALUES (1, '123.456.789-09', "
               "'AUTORIZADOR')");
    // Opinions count only through their bidding: number 7 exists for entity 1, while the opinion
    // on number 8 has no CADLIC row and must not appear.
    c->execute("INSERT INTO CADLIC (NUMLIC, EMPRESA) VALUES (7, 1)");
    // Document type 'O' becomes type 4, and OAB-1234 keeps its letters but loses the hyphen.
    c->execute("INSERT INTO PARECERLIC (NUMLIC, PARECERRESPDOC, PARECERRESP, PARECERRESPTPDOC) "
               "VALUES (7, 'OAB-1234', 'ADVOGADO', 'O')");
    c->execute("INSERT INTO PARECERLIC (NUMLIC, PARECERRESPDOC, PARECERRESP, PARECERRESPTPDOC) "
               "VALUES (8, '52998224725', 'SEM LICITA\xC7\xC3O', 'C')");
    fornecedor(1, "01", "11222333000181", "EMPRESA");
    // The partner has an address of its own, different from the client's, so the "SO" case shows
    // which of the two is used.
    fornecedor(8, "02", "390.533.447-05",
               "S\xD3"
               "CIO",
               "RUA DO S\xD3"
               "CIO",
               "85802-000");
    c->execute("INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (1, 8)");
    c->execute("INSERT INTO CADFISCAL (CODIGO, CPF, NOME, CREA) VALUES (1, '15350946056', "
               "'FISCAL', '1')");
    // Users A and B share a CPF and must give one candidate, under the name of A. User C has a
    // blank CPF and gives none.
    c->execute(
        "INSERT INTO SENHA (USUARIO, NOME, CPF) VALUES ('A', 'USU\xC1RIO A', '71428793860')");
    c->execute(
        "INSERT INTO SENHA (USUARIO, NOME, CPF) VALUES ('B', 'USU\xC1RIO B', '71428793860')");
    c->execute("INSERT INTO SENHA (USUARIO, NOME, CPF) VALUES ('C', 'SEM CPF', '  ')");
    c->execute("INSERT INTO PT_CADPATS (CODIGO, CPF_SET, RESPONSA_SET) VALUES (1, "
               "'98765432100', 'CHEFE DO SETOR')");
    c->execute("INSERT INTO DESPES_SERVPUB (FICHA, DOC, NOME) VALUES (1, '111.444.777-35', "
               "'SERVIDOR')");

    // Address, CEP, state and city of the client as SetUp stores them, joined in the order in
    // which the loop below prints a candidate.
    const std::string cliente = "PRA\xC7"
                                "A DA MATRIZ, 100|85800-000|PR|4128999";
    struct Caso {
        const char* origem;
        std::string esperado; // doc|name|type|address|cep|uf|ibge per candidate, ";" between
    };
    // Two cases stand apart: "FE" leaves the four address fields empty instead of taking the
    // client's, and the unknown source "XX" gives no candidates.
    const Caso casos[] = {
        {"AU", "12345678909|AUTORIZADOR|2|" + cliente},
        {"PA", "OAB1234|ADVOGADO|4|" + cliente},
        {"SO", "39053344705|S\xD3"
               "CIO|2|RUA DO S\xD3"
               "CIO|85802-000|PR|4128999"},
        {"FI", "15350946056|FISCAL|2|" + cliente},
        {"TE", "11144477735|TESOUREIRO UM|2|" + cliente},
        {"SE", "71428793860|USU\xC1RIO A|2|" + cliente},
        {"ST", "98765432100|CHEFE DO SETOR|2|" + cliente},
        {"FE", "11144477735|SERVIDOR|2||||"},
        {"XX", ""},
    };
    for (const auto& caso : casos) {
        // A new object for each source, so no candidate can carry over from the previous case.
        ImportacaoPessoas imp;
        imp.CARREGA_SQL(*c, caso.origem);
        std::string visto;
        for (const auto& k : imp.candidatos()) {
            if (!visto.empty()) visto += ";";
            visto += k.CNPJCREDOR + "|" + k.NOME + "|" + std::to_string(k.TIPODOC) + "|" + k.ENDER +
                     "|" + k.CEP + "|" + k.UF + "|" + k.IBGE;
            EXPECT_EQ(k.ORIGEM, caso.origem);
        }
        EXPECT_EQ(visto, caso.esperado) << caso.origem;
    }
}

TEST_F(Pessoas, ImportStoresTheChosenRowsOnceAndFlagsThePayrollSource) {
    fornecedor(1, "01", "11.222.333/0001-81", "EMPRESA BOA LTDA");
    c->execute("INSERT INTO DESPES_SERVPUB (FICHA, DOC, NOME) VALUES (1, '111.444.777-35', "
               "'SERVIDOR')");
    ImportacaoPessoas imp;
    imp.CARREGA_SQL(*c, "DE");
    ASSERT_EQ(imp.candidatos().size(), 1u);
    imp.alternarImportar(0);
    auto r = imp.importar(*c);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.mensagem, QStringLiteral("Salvo com sucesso!"));
    // A successful import empties the list, so the next source starts with a fresh load.
    EXPECT_TRUE(imp.vazia());
    imp.CARREGA_SQL(*c, "FE");
    imp.marcarTodos(true);
    EXPECT_TRUE(imp.importar(*c).ok);

    // DTCAD changes from run to run, so the query reduces it to whether it was filled.
    auto q =
        c->query("SELECT TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP, FOLHA_INCORP, "
                 "CASE WHEN DTCAD IS NULL THEN 'N' ELSE 'S' END FROM PR_PESSOAAM ORDER BY TIPODOC");
    std::vector<std::string> linhas;
    while (q.next()) {
        std::string l;
        for (int col = 0; col < q.columnCount(); ++col)
            l += q.text(col) + "|";
        linhas.push_back(l);
    }
    // The CEP is stored without its hyphen, 85801-000 as 85801000. FOLHA_INCORP is S for the "FE"
    // row alone, and that row is accepted although its address fields are empty.
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "2|11144477735|SERVIDOR|||||S|S|",
                          "3|11222333000181|EMPRESA BOA LTDA|RUA DAS FLORES, 10|4128999|PR|"
                          "85801000|N|S|"}));

    // The same person again: shown as imported, and never stored twice.
    imp.CARREGA_SQL(*c, "DE");
    EXPECT_EQ(imp.candidatos()[0].IMPORTADO, "S");
    imp.marcarTodos(true);
    EXPECT_EQ(imp.candidatos()[0].IMPORTAR, "N");
}

TEST_F(Pessoas, ARefusedImportStoresNothingAndKeepsTheDatabaseText) {
    // Two candidates of one key, both chosen by hand: the key refuses the second.
    fornecedor(1, "02", "111.444.777-35", "FULANO");
    // The same CPF without punctuation: two candidates, but one key once both are reduced to
    // digits.
    fornecedor(2, "02", "11144477735", "FULANO DE NOVO");
    fornecedor(3, "01", "11222333000181", "EMPRESA");
    ImportacaoPessoas imp;
    imp.CARREGA_SQL(*c, "DE");
    // Toggling by hand accepts repeated documents, which marcarTodos would have left out; that is
    // how the clash reaches the database.
    for (std::size_t k = 0; k < imp.candidatos().size(); ++k)
        imp.alternarImportar(k);
    const auto r = imp.importar(*c);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensagem, QStringLiteral("Erro ao Gravar o Registro!"));
    // mensagem holds the general text, while erroBanco keeps the database's own, recognised here
    // by the name of the broken key.
    EXPECT_TRUE(r.erroBanco.contains("PK_PR_PESSOAAM")) << r.erroBanco.toStdString();
    // The candidates stay after a failure, unlike after a success, so the choice can be corrected.
    EXPECT_FALSE(imp.vazia());
    auto q = c->query("SELECT COUNT(*) FROM PR_PESSOAAM");
    ASSERT_TRUE(q.next());
    // Zero rows prove that the import is all or nothing: the company did not clash with anything,
    // and it is not stored either.
    EXPECT_EQ(q.integer(0), 0);
}

// ------------------------------------------------------------------ hand maintenance

TEST_F(Pessoas, ConfirmReportsEveryBlankFieldAndARepeatedKey) {
    // A default PessoaAM counts as having no type, and a document of spaces counts as blank. The
    // messages are expected in this order, one for each field, rather than stopping at the first.
    PessoaAM vazia;
    vazia.DOC = "  ";
    EXPECT_EQ(VALIDAR_CAMPOS(vazia, true, *c),
              (std::vector<QString>{"Tipo de documento não pode ser vazio",
                                    "Documento não pode ser vazio", "Endereço não pode ser vazio",
                                    "Nome não pode ser vazio", "UF não pode ser vazio",
                                    "CEP não pode ser vazio", "IBGE não pode ser vazio"}));
    registrar(2, "12345678909", "JO\xC3O", "RUA A", i(4128999), s("PR"), s("85800000"));
    PessoaAM p{2, "12345678909", "JO\xC3O", "RUA A", 4128999, "PR", "85800000"};
    EXPECT_EQ(VALIDAR_CAMPOS(p, true, *c),
              (std::vector<QString>{QStringLiteral(
                  "Tipo de documento e Nº de documento já existe na base de dados!")}));
    // With false the key is not looked up, since a person being edited would otherwise clash with
    // its own row.
    EXPECT_TRUE(VALIDAR_CAMPOS(p, false, *c).empty());
    p.TIPODOC = 3;
    EXPECT_TRUE(VALIDAR_CAMPOS(p, true, *c).empty()) << "another type is another person";
}

TEST_F(Pessoas, SaveAndDeleteKeepTheSentMarksAndRefuseToDeleteASentPerson) {
    // The quotes in the name and address must come back unchanged, which would fail if the values
    // were pasted into the SQL text.
    PessoaAM p{2, "52998224725", "MARIA D'\xC1VILA", "RUA 'A'; DROP", 4128999, "PR", "85800000"};
    // Without an old key the person is inserted; with one, as further down, the row of that key is
    // updated. Repeating the insert has to fail on the key.
    auto r = gravarPessoa(*c, p, std::nullopt);
    ASSERT_TRUE(r.ok) << r.erroBanco.toStdString();
    EXPECT_EQ(r.mensagem, QStringLiteral("Salvo com sucesso!"));
    EXPECT_FALSE(gravarPessoa(*c, p, std::nullopt).ok);

    // Sets the mark directly in the table, so that the following update can show it is kept.
    c->execute("UPDATE PR_PESSOAAM SET ENVIADO = 'S'");
    p.NOME = "MARIA ALTERADA";
    ASSERT_TRUE(gravarPessoa(*c, p, ChavePessoa{2, "52998224725"}).ok);
    auto todas = carregarPessoas(*c);
    ASSERT_EQ(todas.size(), 1u);
    EXPECT_EQ(todas[0].NOME, "MARIA ALTERADA");
    EXPECT_EQ(todas[0].ENDERECO, "RUA 'A'; DROP");
    EXPECT_EQ(todas[0].ENVIADO, "S") << "the sent mark is never written here";
    EXPECT_TRUE(todas[0].DTCAD.has_value());
    EXPECT_TRUE(pessoaEnviada(todas[0]));

    r = excluirPessoa(*c, {2, "52998224725"});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensagem, QStringLiteral("Registro não pode ser excluído!\rRegistro já foi gravado "
                                         "em arquivo gerado para validação."));
    // Clears the mark but fills the sending date: either of the two alone must block the deletion.
    // It succeeds only after both are cleared.
    c->execute("UPDATE PR_PESSOAAM SET ENVIADO = 'N', DTENVIO = CURRENT_TIMESTAMP");
    EXPECT_FALSE(excluirPessoa(*c, {2, "52998224725"}).ok);
    c->execute("UPDATE PR_PESSOAAM SET DTENVIO = NULL");
    r = excluirPessoa(*c, {2, "52998224725"});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.mensagem, QStringLiteral("Registro Excluído com Sucesso"));
    EXPECT_TRUE(carregarPessoas(*c).empty());
}

TEST_F(Pessoas, TheMunicipalityBoxListsTheRowsStateOrTheClientsState) {
    c->execute("INSERT INTO TABMUNICIPIO VALUES ('4128999', 'VILA ESPERAN\xC7"
               "A', 'PR')");
    c->execute("INSERT INTO TABMUNICIPIO VALUES ('4106902', 'CURITIBA', 'PR')");
    c->execute("INSERT INTO TABMUNICIPIO VALUES ('4205407', 'FLORIAN\xD3POLIS', 'SC')");
    // An empty state falls back to the client's, PR in SetUp, which leaves out the SC row.
    // CURITIBA was inserted second but must be listed first.
    const auto pr = municipiosDaUf(*c, "");
    ASSERT_EQ(pr.size(), 2u);
    EXPECT_EQ(pr[0], (std::pair<std::string, std::string>{"4106902", "CURITIBA"}));
    EXPECT_EQ(municipiosDaUf(*c, "SC").size(), 1u);
}
