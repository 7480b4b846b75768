/*
 * Checks the registry of legal acts from three sides: the refresh that fills PR_LEIATO from the
 * source tables, the in-memory lookup that finds an act's code, and the generation of LeiAto.txt.
 * Data goes from the source rows through LeiAto_Atualiza into PR_LEIATO, and
 * RegistroLeiAto::carregar or TDmGerar reads it from there. The two database fixtures start at
 * different points: Registry fills only the sources, so a refresh must come before there is an act
 * to look at, while LeiAtoFile inserts acts straight into PR_LEIATO.
 */
#include "engine/tdmgerar.h"
#include "modules/cadastros/leiato_diarias.h"
#include "modules/cadastros/leiato_registro.h"
#include "shell/cp1252.h"
#include "tests/support/arquivos.h"
#include "tests/support/data.h"
#include "tests/support/testdatabase.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace kavro;
using namespace kavro::cadastros;
using kavro::test::bytesOf;
using kavro::test::data;
using kavro::test::TempDir;
using kavro::test::TestDatabase;

namespace {

// The registry as rows of text, "CODIGO|KOLV_CODIGO|KOLV_LEIATO|TB|TIPO_COD|ESCOPO_COD|ANOLEI|
// ANOINICIAL|EXCLUIDO_SIMAM|ENVIADO_TCE", by code.
std::vector<std::string> registro(db::Connection& c) {
    std::vector<std::string> r;
    // The order by code lets the tests compare whole vectors and address an act by its position.
    auto q = c.query("SELECT CODIGO, KOLV_CODIGO, KOLV_LEIATO, TB, TIPO_COD, ESCOPO_COD, ANOLEI,"
                     " ANOINICIAL, EXCLUIDO_SIMAM, ENVIADO_TCE FROM PR_LEIATO ORDER BY CODIGO");
    while (q.next()) {
        std::string linha;
        // The separator goes before each column but the first, so an act with an empty ENVIADO_TCE
        // ends in a bare "|".
        for (int i = 0; i < q.columnCount(); ++i)
            linha += (i ? "|" : "") + q.text(i);
        r.push_back(linha);
    }
    return r;
}

// Holds a small set of source rows from which one refresh makes 11 acts: 1 budget law, 2 plan
// laws, 3 from the two decrees, 2 sundry laws, 1 commission, 1 debt law and 1 allowance law.
struct Registry : ::testing::Test {
    TestDatabase database;
    // Initialised from database, so it has to stay declared after it.
    std::shared_ptr<db::Connection> c = database.connection();

    void SetUp() override {
        c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'TESTE', '2024')");
        // The act takes ANOLEI from DTLEI, 2023, but ANOINICIAL from the year being refreshed, so
        // the same law comes again when that year becomes 2025.
        c->execute("INSERT INTO PARAMORC (LEI, DTLEI, DTPUBLICACAO) VALUES (1500, ?, ?)",
                   {data(2023, 12, 10), data(2023, 12, 12)});
        // CODLEI becomes KOLV_CODIGO and LEI becomes KOLV_LEIATO. The first row gets its
        // ANOINICIAL from ANOINI, 2022, not from the refreshed year. MODULO decides the scope: PPA
        // gives ESCOPO_COD 1 and LDO gives 2.
        const char* ppa = "INSERT INTO PPA_CADASTRO (CODLEI, LEI, MODULO, TIPO_LANC, DTLEI, DTPUBL,"
                          " DTINIALT, ANOINI) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
        c->execute(ppa,
                   {std::int64_t{7}, std::string("1400"), std::string("PPA"), std::string("NV"),
                    data(2021, 11, 30), data(2021, 12, 1), db::Null{}, std::string("2022")});
        // An alteration applies from the year its alteration starts.
        c->execute(ppa,
                   {std::int64_t{8}, std::string("1550"), std::string("LDO"), std::string("AL"),
                    data(2023, 7, 1), db::Null{}, data(2024, 2, 1), std::string("2023")});
        const char* decreto =
            "INSERT INTO CADDECRETO (DECRETO, LEI, DECRETONUM, DECRETOTIPO, DTLEI,"
            " DATAPUB) VALUES (?, ?, ?, ?, ?, ?)";
        // Decree 1 rests on a law of its own, decree 2 on the budget law.
        c->execute(decreto, {std::int64_t{1}, std::int64_t{1600}, std::int64_t{45},
                             std::string("D"), data(2024, 3, 1), data(2024, 3, 2)});
        // Law 1500 is already registered through PARAMORC, so this decree adds one act where
        // decree 1 adds two. DECRETOTIPO P gives TIPO_COD 6, while the D of decree 1 gives 3.
        c->execute(decreto, {std::int64_t{2}, std::int64_t{1500}, std::int64_t{46},
                             std::string("P"), data(2024, 4, 1), db::Null{}});
        // MODULO is taken over as the scope, 38, and TIPO_ANEXO as the type, 105.
        c->execute("INSERT INTO CAD_LEISDIVERSAS (CODLEI, LEI, DTLEI, ANOINI, ANOFIM, MODULO,"
                   " TIPO_ANEXO, DTPUB) VALUES (1, '105', ?, '2024', '0000', '38', 105, ?)",
                   {data(2024, 2, 1), data(2024, 2, 3)});
        // Here TIPO_ANEXO is translated: 9 ends as TIPO_COD 5 with the text "Resolução".
        c->execute("INSERT INTO CAD_LEISDIVERSAS (CODLEI, LEI, DTLEI, ANOINI, ANOFIM, MODULO,"
                   " TIPO_ANEXO) VALUES (2, '33', ?, '2024', '0000', '5', 9)",
                   {data(2024, 1, 20)});
        c->execute(
            "INSERT INTO COMISSAO (CODCOMISS, PORTARIA, TIPO, DATA) VALUES (3, '12', 'E', ?)",
            {data(2024, 1, 5)});
        // The part before the slash, 880, becomes both KOLV_CODIGO and KOLV_LEIATO; ANOLEI is
        // 2019.
        c->execute("INSERT INTO DIVIDA (NDIV, LEI, LEI_DATA) VALUES (1, '880/2019', ?)",
                   {data(2019, 6, 1)});
    }

    // The allowance laws are handed over by the caller and not read from a table, so each refresh
    // has to receive them again together with its year.
    ParametrosAtualizacao parametros(const std::string& ano = "2024") {
        ParametrosAtualizacao p;
        p.exercicio = ano;
        LeiDiaria d;
        d.Lei = "77";
        d.AnoLei = "2023";
        d.Data = data(2023, 5, 5);
        d.DataPubLei = data(2023, 5, 6);
        d.TipoLei = QStringLiteral("1 - Autorização de Diária");
        // The refresh splits code and text at the dash: this gives TIPO_COD 1 and TIPO "Lei
        // Ordinária".
        d.TipoDocumento = QStringLiteral("1 - Lei Ordinária");
        p.diarias = {d, LeiDiaria{}}; // a row without law number is ignored
        return p;
    }
};

} // namespace

// Codes are handed out as the sources are read, so reading one source earlier or later would shift
// the codes of the acts after it and break the list below.
TEST_F(Registry, FirstRefreshNumbersTheActsInTheOrderOfTheSources) {
    const auto r = LeiAto_Atualiza(*c, parametros());
    EXPECT_EQ(r.inseridos, 11);
    EXPECT_EQ(r.atualizados, 0);
    EXPECT_EQ(registro(*c), (std::vector<std::string>{
                                "1|1500|1500|PARAMORC|1|3|2023|2024|N|",
                                "2|7|1400|PPA_CADASTRO|1|1|2021|2022|N|",
                                "3|8|1550|PPA_CADASTRO|1|2|2023|2024|N|",
                                // decree 1: its law (type 1) and the decree itself (type 3)
                                "4|1|1600|CADDECRETO|1|21|2024|2024|N|",
                                "5|1|45|CADDECRETO|3|21|2024|2024|N|",
                                "6|2|46|CADDECRETO|6|21|2024|2024|N|",
                                "7|1|105|CAD_LEISDIVERSAS|105|38|2024|2024|N|",
                                "8|2|33|CAD_LEISDIVERSAS|5|5|2024|2024|N|",
                                "9|3|12|COMISSAO|6|12|2024|2024|N|",
                                // the debt's law "880/2019" by its number, as "Divida" seeks it
                                "10|880|880|CADDIVIDA_FUNDADA|1|64|2019|2024|N|",
                                "11|77|77|KAVRO_DIARIAS|1|19|2023|2024|N|",
                            }));
    // Takes one act each from a decree, a sundry law and the allowance law to check the texts
    // beside the codes. The texts are stored in code page 1252 and must be converted before they
    // can equal the literals.
    auto textos = c->query("SELECT TIPO, ESCOPO, KOLV_CAD, PK_PR_LEIATO, DB FROM PR_LEIATO"
                           " WHERE CODIGO IN (5, 8, 11) ORDER BY CODIGO");
    // Stops the test if there is no row, since the column reads below need a current one.
    ASSERT_TRUE(textos.next());
    EXPECT_EQ(fromCp1252(textos.text(0)), QStringLiteral("Decreto"));
    EXPECT_EQ(fromCp1252(textos.text(1)), QStringLiteral("Créditos Adicionais"));
    EXPECT_EQ(fromCp1252(textos.text(2)), QStringLiteral("Suplementação"));
    EXPECT_LT(textos.integer(3), 0); // provisional key for the suite's database
    ASSERT_TRUE(textos.next());
    EXPECT_EQ(fromCp1252(textos.text(0)), QStringLiteral("Resolução"));
    ASSERT_TRUE(textos.next());
    EXPECT_EQ(fromCp1252(textos.text(0)), QStringLiteral("Lei Ordinária"));
    EXPECT_EQ(fromCp1252(textos.text(1)), QStringLiteral("Diárias"));
    EXPECT_EQ(fromCp1252(textos.text(2)), QStringLiteral("Lei de Diárias"));

    // Publications: one per act whose source publishes, with the source's date.
    auto pub = c->query("SELECT COD_LEIATO, DT_PUBL, CODIGO FROM PR_PUBLICACAO_ORGAO_OFICIAL"
                        " WHERE COD_LEIATO IN (1, 11) ORDER BY COD_LEIATO");
    ASSERT_TRUE(pub.next());
    // text() gives a date as day/month/year, so 2023-12-12 reads 12/12/2023.
    EXPECT_EQ(pub.text(1), "12/12/2023");
    EXPECT_EQ(pub.integer(2), 0);
    ASSERT_TRUE(pub.next());
    EXPECT_EQ(pub.text(1), "06/05/2023");
    // 11 acts less one make 10. Acts 3, 6 and 8 have no publication date in their sources and
    // still count, so an empty date does not suppress the row.
    EXPECT_EQ(r.publicacoesInseridas, 10); // the debt law has no publication
}

// Runs three refreshes on one database: the first hands out the codes, the second shows what
// changes within the same year, the third what a new year adds. Each stage builds on the marks and
// deletions before it, so the order of the blocks matters.
TEST_F(Registry, LaterRefreshesKeepCodesMarksAndOnlyPlanLawsDisappear) {
    LeiAto_Atualiza(*c, parametros());
    // Neither mark can be worked out again from the source tables, so the refresh must update acts
    // in place; deleting and inserting them again would lose both.
    c->execute("UPDATE PR_LEIATO SET ENVIADO_TCE = 'S' WHERE CODIGO = 1");
    c->execute("UPDATE PR_LEIATO SET EXCLUIDO_SIMAM = 'S' WHERE CODIGO = 9");
    // The new date is still in 2023, so the rows built by registro look the same either way; that
    // is why DTLEI is queried on its own below.
    c->execute("UPDATE PARAMORC SET DTLEI = ?", {data(2023, 12, 11)});
    c->execute("UPDATE PARAMORC SET DTPUBLICACAO = ?", {data(2023, 12, 20)});
    c->execute("DELETE FROM PPA_CADASTRO WHERE CODLEI = 8");
    c->execute("DELETE FROM COMISSAO");

    const auto r = LeiAto_Atualiza(*c, parametros());
    EXPECT_EQ(r.inseridos, 0);
    // Counts act 3 alone. The commission lost its source row too, but its act is kept, so 11 acts
    // become 10.
    EXPECT_EQ(r.excluidos, 1);
    const auto atos = registro(*c);
    ASSERT_EQ(atos.size(), 10u);
    EXPECT_EQ(atos[0], "1|1500|1500|PARAMORC|1|3|2023|2024|N|S");
    // Codes are not closed up after a deletion: with 3 gone, position 2 holds code 4.
    EXPECT_EQ(atos[2], "4|1|1600|CADDECRETO|1|21|2024|2024|N|"); // plan law 8 is gone
    EXPECT_EQ(atos[7], "9|3|12|COMISSAO|6|12|2024|2024|S|");     // the commission stays
    auto d = c->query("SELECT CAST(DTLEI AS DATE) FROM PR_LEIATO WHERE CODIGO = 1");
    ASSERT_TRUE(d.next());
    EXPECT_EQ(d.text(0), "11/12/2023");
    auto pub = c->query("SELECT COUNT(*), MAX(DT_PUBL) FROM PR_PUBLICACAO_ORGAO_OFICIAL"
                        " WHERE COD_LEIATO = 1");
    ASSERT_TRUE(pub.next());
    // The changed date has to update the existing publication. With a second row MAX would still
    // give the new date, and only this count would show the duplicate.
    EXPECT_EQ(pub.integer(0), 1);
    EXPECT_EQ(pub.text(1), "20/12/2023");
    // The publication has to go together with its act, or it would point to a code that no longer
    // exists.
    auto orfas = c->query("SELECT COUNT(*) FROM PR_PUBLICACAO_ORGAO_OFICIAL WHERE COD_LEIATO = 3");
    ASSERT_TRUE(orfas.next());
    EXPECT_EQ(orfas.integer(0), 0);

    // A new suite year: every act of the current year comes again under new codes.
    const auto novoAno = LeiAto_Atualiza(*c, parametros("2025"));
    // The plan law and the sundry laws bring their own years from the source, so they match acts
    // already registered and are not added again, and the commission has no source row left. That
    // makes 1 + 3 + 1 + 1.
    EXPECT_EQ(novoAno.inseridos, 6); // budget law, decree law and decrees, debt, allowance law
    const auto depois = registro(*c);
    ASSERT_EQ(depois.size(), 16u);
    EXPECT_EQ(depois[0], "1|1500|1500|PARAMORC|1|3|2023|2024|N|S");
    // The new act takes the code after the highest in use, 11, and does not inherit the sent mark
    // of its 2024 counterpart.
    EXPECT_EQ(depois[10], "12|1500|1500|PARAMORC|1|3|2023|2025|N|");
    // Provisional keys never collide.
    auto chaves = c->query("SELECT COUNT(DISTINCT PK_PR_LEIATO), COUNT(*) FROM PR_LEIATO");
    ASSERT_TRUE(chaves.next());
    EXPECT_EQ(chaves.integer(0), chaves.integer(1));
}

// Checks that a refresh is all or nothing, for the acts as well as for their publications.
TEST_F(Registry, AFailedRefreshLeavesTheRegistryAsItWas) {
    LeiAto_Atualiza(*c, parametros());
    const auto antes = registro(*c);
    // With a plan law gone, a new commission and a new year, the run has both a deletion and
    // insertions to undo when its last act fails.
    c->execute("DELETE FROM PPA_CADASTRO WHERE CODLEI = 7");
    c->execute("INSERT INTO COMISSAO (CODCOMISS, PORTARIA, TIPO) VALUES (4, '13', 'P')");
    auto p = parametros("2025");
    // The last act of the run cannot be stored: its type text is too long for the column.
    p.diarias[0].TipoDocumento = "1 - " + QString(60, 'X');
    // The error has to reach the caller. The checks after it read through the same connection, so
    // they would also see rows of a partial run that were never committed.
    EXPECT_THROW(LeiAto_Atualiza(*c, p), db::DbError);
    EXPECT_EQ(registro(*c), antes);
    auto pub = c->query("SELECT COUNT(*) FROM PR_PUBLICACAO_ORGAO_OFICIAL");
    ASSERT_TRUE(pub.next());
    EXPECT_EQ(pub.integer(0), 10);
}

// Takes one path through three states: no file, two saved rows, and content that cannot be read.
TEST(LeiDiarias, TheFileKeepsItsRowsFromOneUseToTheNext) {
    TempDir dir;
    const QString caminho = caminhoLeiDiarias(QString::fromStdString(dir.path().string()));
    bool existe = true;
    // A missing file is not an error. The result is empty, and existe is what tells it from a file
    // without rows.
    EXPECT_TRUE(lerLeiDiarias(caminho, &existe).empty());
    EXPECT_FALSE(existe);
    LeiDiaria l{QStringLiteral("12"),
                "2021",
                data(2021, 3, 4),
                "5",
                "2021",
                data(2021, 3, 1),
                QStringLiteral("2 - Concessão de Diária"),
                QStringLiteral("3 - Decreto")};
    LeiDiaria vazia;
    // The blank row has to survive the round trip although the refresh ignores it, so the rows
    // come back in the same number and order.
    gravarLeiDiarias(caminho, {l, vazia});
    EXPECT_EQ(lerLeiDiarias(caminho, &existe), (std::vector<LeiDiaria>{l, vazia}));
    EXPECT_TRUE(existe);
    EXPECT_FALSE(concessaoComLei(l));
    // Only the document type changes, from decree to ordinary law, and that alone turns the answer
    // to true.
    l.TipoDocumento = QStringLiteral("1 - Lei Ordinária");
    EXPECT_TRUE(concessaoComLei(l));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 31 February does not exist. Such a date must stop the reading with an error and not come
    // back as an empty date.
    f.write("<LeiDiarias><Lei Lei=\"1\" Data=\"31/02/2020\"/></LeiDiarias>");
    f.close();
    EXPECT_THROW(lerLeiDiarias(caminho), LeiDiariasError);
}

// ------------------------------------------------------------------ lookup

namespace {

// Sets the fields that the lookup tests use and leaves the rest at their defaults. The optional
// values stand last, so a plain act needs only seven.
AtoLei ato(int codigo, std::int64_t kolv, std::string numero, std::string tb, int tipo, int escopo,
           std::string ano, std::string excluido = "N", std::string escopoTexto = {}) {
    AtoLei a;
    a.CODIGO = codigo;
    a.KOLV_CODIGO = kolv;
    a.KOLV_LEIATO = std::move(numero);
    a.TB = std::move(tb);
    a.TIPO_COD = tipo;
    a.ESCOPO_COD = escopo;
    a.ESCOPO = std::move(escopoTexto);
    a.ANOINICIAL = std::move(ano);
    a.EXCLUIDO_SIMAM = std::move(excluido);
    return a;
}

// Code 9 stands before code 2 although both are the same law, so a lookup that took the first
// match instead of the lowest code would fail. The object is built on first use and shared as a
// constant, so no test can change it for another.
const RegistroLeiAto& exemplo() {
    static const RegistroLeiAto r({
        ato(9, 7, "1400", "PPA_CADASTRO", 1, 1, "2024", "N", "PPA"),
        ato(2, 7, "1400", "PPA_CADASTRO", 1, 1, "2023", "N", "PPA"),
        ato(3, 8, "1550", "PPA_CADASTRO", 1, 2, "2024", "N", "LDO"),
        ato(4, 1, "1600", "CADDECRETO", 1, 21, "2024"),
        ato(5, 1, "45", "CADDECRETO", 3, 21, "2024"),
        ato(6, 3, "12", "COMISSAO", 6, 12, "2024", "S"),
        ato(7, 880, "880/2019", "CADDIVIDA_FUNDADA", 1, 64, "2024", ""), // empty counts as "N"
        ato(8, 1500, "1500", "PARAMORC", 1, 3, "2024"),
    });
    return r;
}

} // namespace

// Each case lists field names in indice and their values in chave at the same positions; blanks
// after a semicolon do not matter. KOLV_CODIGO compares as a number, so "007" finds 7, and "abc"
// finds nothing instead of throwing.
TEST(LeiAtoLookup, EachIndexOfTheGeneratorsFindsTheRightCode) {
    struct Caso {
        const char* indice;
        std::vector<std::string> chave;
        // No value means that the lookup must find no act.
        std::optional<int> codigo;
    };
    const Caso casos[] = {
        {"KOLV_CODIGO;TB;EXCLUIDO_SIMAM;ANOINICIAL", {"7", "PPA_CADASTRO", "N", "2024"}, 9},
        {"KOLV_CODIGO;TB;EXCLUIDO_SIMAM;ANOINICIAL", {"007", "PPA_CADASTRO", "N", "2023"}, 2},
        {"KOLV_CODIGO;TB;EXCLUIDO_SIMAM;ANOINICIAL", {"7", "PPA_CADASTRO", "N", "2025"}, {}},
        // an excluded act is not found by the standard lookup, but is by the year-only one
        {"KOLV_CODIGO;TB;EXCLUIDO_SIMAM;ANOINICIAL", {"3", "COMISSAO", "N", "2024"}, {}},
        {"KOLV_CODIGO;TB;ANOINICIAL", {"3", "COMISSAO", "2024"}, 6},
        // any year: the lowest code
        {"KOLV_CODIGO;TB;EXCLUIDO_SIMAM", {"7", "PPA_CADASTRO", "N"}, 2},
        {"KOLV_CODIGO;TB", {"1", "CADDECRETO"}, 4},
        {"KOLV_LEIATO;TB;EXCLUIDO_SIMAM;ANOINICIAL",
         {"880/2019", "CADDIVIDA_FUNDADA", "N", "2024"},
         7},
        {"TB;EXCLUIDO_SIMAM;ANOINICIAL", {"PARAMORC", "N", "2024"}, 8},
        {"KOLV_CODIGO; TB; TIPO_COD; EXCLUIDO_SIMAM;ANOINICIAL",
         {"1", "CADDECRETO", "3", "N", "2024"},
         5},
        {"KOLV_LEIATO; TB; TIPO_COD; ESCOPO_COD; EXCLUIDO_SIMAM; ANOINICIAL",
         {"1600", "CADDECRETO", "1", "21", "N", "2024"},
         4},
        {"KOLV_CODIGO; TB; EXCLUIDO_SIMAM; TIPO_COD; ANOINICIAL",
         {"1", "CADDECRETO", "N", "1", "2024"},
         4},
        {"ESCOPO_COD;EXCLUIDO_SIMAM;ANOINICIAL", {"3", "N", "2024"}, 8},
        {"ESCOPO;EXCLUIDO_SIMAM;ANOINICIAL", {"LDO", "N", "2024"}, 3},
        {"ESCOPO;TB;EXCLUIDO_SIMAM;ANOINICIAL", {"PPA", "PPA_CADASTRO", "N", "2024"}, 9},
        {"KOLV_CODIGO;TB;EXCLUIDO_SIMAM;ANOINICIAL", {"abc", "PPA_CADASTRO", "N", "2024"}, {}},
    };
    for (const auto& k : casos)
        EXPECT_EQ(exemplo().localizar(k.indice, k.chave), k.codigo)
            << k.indice << " " << k.chave[0];
    // Where localizar gives no value, the text form gives an empty string, here because act 6 is
    // excluded.
    EXPECT_EQ(exemplo().textoCodigoAto(3, "COMISSAO", "2024"), "");
    EXPECT_EQ(exemplo().textoCodigoAto(8, "PPA_CADASTRO", "2024"), "3");
    // An unknown field name is a mistake in the calling code, unlike a key without a match, so it
    // throws.
    EXPECT_THROW(exemplo().localizar("KOLV_CODIGO;TBX", {"1", "X"}), std::invalid_argument);
}

TEST_F(Registry, TheLoadedRegistryAnswersWhatTheRefreshWrote) {
    LeiAto_Atualiza(*c, parametros());
    // A NULL mark must count as not excluded, or act 10 would drop out of the standard lookup.
    c->execute("UPDATE PR_LEIATO SET EXCLUIDO_SIMAM = NULL WHERE CODIGO = 10");
    c->execute("UPDATE PR_LEIATO SET EXCLUIDO_SIMAM = 'S' WHERE CODIGO = 9");
    const auto r = RegistroLeiAto::carregar(*c);
    EXPECT_EQ(r.codigoAto(1, "CADDECRETO", "2024"), 4);
    EXPECT_EQ(r.codigoAto(880, "CADDIVIDA_FUNDADA", "2024"), 10);
    EXPECT_EQ(r.codigoAto(3, "COMISSAO", "2024"), std::nullopt);
    EXPECT_EQ(
        r.localizar("TIPO_COD;TB;EXCLUIDO_SIMAM;ANOINICIAL", {"1", "KAVRO_DIARIAS", "N", "2024"}),
        11);
}

// LeiAto_MSG returns true when it has logged something. The sample holds no act of scope 7, 16 or
// 59, which gives three lines for 2013; for 2024 the third act is not required, which leaves two.
TEST(LeiAtoCompleteness, MissingRequiredActsAreLoggedByYear) {
    engine::LogErros log;
    EXPECT_TRUE(LeiAto_MSG(exemplo(), "2013", log));
    ASSERT_EQ(log.linhas().size(), 3u);
    EXPECT_EQ(
        log.linhas()[0].DESCRICAO,
        QStringLiteral("REGRAS 5389 e 5390: Ato de FIXAÇÃO/REFIXAÇÃO DOS SUBSÍDIOS DOS AGENTES "
                       "POLÍTICOS não foi cadastrado."));
    EXPECT_EQ(log.linhas()[0].ARQUIVO, QStringLiteral("LeiAto"));
    EXPECT_EQ(log.linhas()[0].RESOLVER,
              QStringLiteral(" MÓDULO KAVRO/PPA - CADASTRO DE LEIS DIVERSAS."));
    EXPECT_EQ(
        log.linhas()[2].DESCRICAO,
        QStringLiteral("REGRA 5114: Ato do escopo \"Comissão de Recebimento de Bens\" não foi "
                       "cadastrado."));
    log.limpar();
    EXPECT_TRUE(LeiAto_MSG(exemplo(), "2024", log));
    EXPECT_EQ(log.linhas().size(), 2u);
    log.limpar();
    // The acts of scopes 7 and 16 start in 2020 and 2021 and still satisfy the checks for 2013 and
    // 2014: the year selects which rules apply, not which acts are looked at.
    const RegistroLeiAto completo({ato(1, 1, "1", "CAD_LEISDIVERSAS", 1, 7, "2020"),
                                   ato(2, 2, "2", "CAD_LEISDIVERSAS", 1, 16, "2021"),
                                   ato(3, 3, "3", "CAD_LEISDIVERSAS", 1, 59, "2013", "S")});
    EXPECT_TRUE(LeiAto_MSG(completo, "2013", log)); // the act of scope 59 is excluded
    EXPECT_EQ(log.linhas().size(), 1u);
    log.limpar();
    // Scope 59 is no longer required for 2014, so its excluded act does not matter and nothing is
    // logged.
    EXPECT_FALSE(LeiAto_MSG(completo, "2014", log));
}

// ------------------------------------------------------------------ the file

namespace {

using Mensagens = kavro::test::RecordingSink;

// Prepares a generator over seven acts, each standing for one case of the selection or of the
// checks. g is declared last and so destroyed first, while the progress and message objects given
// to it still exist.
struct LeiAtoFile : ::testing::Test {
    TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();
    TempDir out;
    SilentProgress progress;
    Mensagens mensagens;
    std::unique_ptr<engine::TDmGerar> g;

    // A null pointer is stored as NULL, and a missing dt leaves both DTLEI and ANOLEI NULL. The
    // key is the negated code, so it is unique as long as the code is. TB is the same for each
    // act, whatever its scope.
    void inserir(int codigo, const char* numero, int tipo, int escopo, std::optional<db::Date> dt,
                 const char* anoInicial, const char* excluido, const char* enviado) {
        c->execute("INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, KOLV_CODIGO, KOLV_LEIATO, TB,"
                   " TIPO_COD, ESCOPO_COD, DTLEI, ANOLEI, ANOINICIAL, EXCLUIDO_SIMAM, ENVIADO_TCE)"
                   " VALUES (?, ?, 0, ?, ?, 'CAD_LEISDIVERSAS', ?, ?, ?, ?, ?, ?, ?)",
                   {std::int64_t{codigo}, std::int64_t{-codigo}, std::int64_t{codigo},
                    std::string(numero), std::int64_t{tipo}, std::int64_t{escopo},
                    dt ? db::Param(db::Timestamp{*dt}) : db::Param(db::Null{}),
                    dt ? db::Param(std::to_string(dt->year)) : db::Param(db::Null{}),
                    std::string(anoInicial),
                    excluido ? db::Param(std::string(excluido)) : db::Null{},
                    enviado ? db::Param(std::string(enviado)) : db::Null{}});
    }

    void SetUp() override {
        c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'TESTE', '2024')");
        inserir(1, "1500", 1, 3, data(2023, 12, 10), "2024", "N", nullptr);
        // A NULL excluded mark and a sent mark of 'N' must both let the act through, as must the
        // empty texts of act 6.
        inserir(2, "105", 105, 38, data(2024, 2, 1), "2024", nullptr, "N");
        inserir(3, "46", 3, 21, data(2024, 4, 1), "2024", "S", nullptr);  // excluded
        inserir(4, "47", 3, 21, data(2024, 4, 2), "2024", "N", "S");      // already sent
        inserir(5, "12345678", 1, 1, std::nullopt, "2024", "N", nullptr); // PPA law, faulty
        inserir(6, "99", 1, 21, data(2999, 1, 1), "2024", "", "");        // dated in the future
        inserir(7, "31", 304, 19, data(2024, 3, 3), "2024", "N", nullptr);
        engine::Sessao s;
        s.conexao = c;
        s.exercicio = "2024";
        s.pastaDados = QString::fromStdString(out.file("dados"));
        g = std::make_unique<engine::TDmGerar>(s, progress, mensagens);
        g->definirPasta(QString::fromStdString(out.file("saida")));
    }

    // Reads the first entry of the list; the tests that call it select LeiAto alone.
    int status() const { return g->CdsArquivos().at(0).STATUS; }
};

} // namespace

TEST_F(LeiAtoFile, WritesTheUnsentActsOnceWithTheirChecks) {
    g->definirContexto("0009102", 2, 1, catalogo::TipoRemessa::Mensal, 2); // not a city hall
    g->selecionar({"LeiAto"});
    ASSERT_TRUE(g->executar());
    // Types 105 and 304 leave number, year and date blank and carry the number in the ninth field.
    // Act 5 shows the fallbacks: 12345678 is cut to 1234567, the missing year becomes 0000 and the
    // date stays empty.
    EXPECT_EQ(bytesOf(g->pasta() + "LeiAto.txt"),
              "0009102|1|0009102|1|3|1500|2023|2023-12-10||2024|\r\n"
              "0009102|2|0009102|105|38||||105|2024|\r\n"
              "0009102|5|0009102|1|1|1234567|0000|||2024|\r\n"
              "0009102|6|0009102|1|21|99|2999|2999-01-01||2024|\r\n"
              "0009102|7|0009102|304|19||||31|2024|\r\n");
    // Findings do not hold back the file: the five acts are written and the status reports the
    // errors.
    EXPECT_EQ(status(), engine::kComErros);

    // linha is the row in the written file, not the code: act 5 is row 3 and act 6 row 4, because
    // acts 3 and 4 were skipped.
    struct Erro {
        int linha;
        QString descricao, resolver;
    };
    const QString leiPpa =
        QStringLiteral(" MÓDULO PPA - CADASTRO DE LEI DO PPA E LDO  (CÓDIGO Nº 5 LEI Nº 12345678)");
    // Act 5 fails four checks at once, and each gets its own entry. The hints quote the full
    // number, although the file holds it cut to seven digits.
    const std::vector<Erro> esperados = {
        {3, QStringLiteral("A data da lei não pode ser vazia."), leiPpa},
        {3,
         QStringLiteral(
             "O número da Lei maior que o permitido pelo layout SIM AM. O limite de tamanho é 7."),
         leiPpa},
        {3,
         QStringLiteral("ERRO 692: Ano inicial de aplicação diferente do primeiro ano do plano "
                        "para o respectivo quadriênio "),
         QStringLiteral(" MÓDULO PPA - CADASTRO DE LEIS DO PPA (CÓDIGO Nº 5 LEI Nº 12345678)")},
        {3,
         QStringLiteral(
             "ERRO 1487: O escopo da lei é 1,2,4 ou 5, portanto, aplica-se somente a prefeitura "),
         leiPpa},
        {4, QStringLiteral("ERRO 691: A data da lei é maior que a data atual."),
         QStringLiteral(" MÓDULO CONTAS - CADASTRO DE SUPLEMENTAÇÃO  (CÓDIGO Nº 6 LEI Nº 99)")},
    };
    engine::LogErros lido;
    // Read back from disk, so saving the log is covered as well as filling it.
    lido.carregar(g->sessao().pastaDados + "/ERROLOG_CAD.XML");
    const auto& log = lido.linhas();
    ASSERT_EQ(log.size(), esperados.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].ARQUIVO, QStringLiteral("LeiAto"));
        EXPECT_EQ(log[i].LINHA, esperados[i].linha) << i;
        EXPECT_EQ(log[i].DESCRICAO, esperados[i].descricao) << i;
        EXPECT_EQ(log[i].RESOLVER, esperados[i].resolver) << i;
    }
    EXPECT_EQ(registro(*c).at(0), "1|1|1500|CAD_LEISDIVERSAS|1|3|2023|2024|N|S");

    // The second run finds nothing left to send.
    ASSERT_TRUE(g->executar());
    // Acts 5 and 6 were marked as sent too, in spite of their errors. The file is emptied and does
    // not keep the rows of the first run.
    EXPECT_EQ(bytesOf(g->pasta() + "LeiAto.txt"), "");
    EXPECT_EQ(status(), engine::kSemRegistros);
}

// Turns the faulty plan law into a valid one, so that the four findings disappear: the number
// fits, the date is present, 2021 passes the plan-year check and a city hall may use scope 1.
TEST_F(LeiAtoFile, ACityHallMayDeclarePlanLawsOfTheFirstPlanYear) {
    c->execute("DELETE FROM PR_LEIATO WHERE CODIGO <> 5");
    c->execute("UPDATE PR_LEIATO SET KOLV_LEIATO = '1400', ANOINICIAL = '2021', ANOLEI = '2021',"
               " DTLEI = ?",
               {db::Timestamp{data(2021, 11, 30)}});
    g->definirContexto("0009101", 1, 1, catalogo::TipoRemessa::Mensal, 1);
    g->selecionar({"LeiAto"});
    ASSERT_TRUE(g->executar());
    // The act is written although its ANOINICIAL is 2021 and the session is in 2024; the two years
    // need not agree.
    EXPECT_EQ(bytesOf(g->pasta() + "LeiAto.txt"),
              "0009101|5|0009101|1|1|1400|2021|2021-11-30||2021|\r\n");
    engine::LogErros lido;
    lido.carregar(g->sessao().pastaDados + "/ERROLOG_CAD.XML");
    EXPECT_TRUE(lido.vazio());
    EXPECT_EQ(status(), engine::kGerado);
}
