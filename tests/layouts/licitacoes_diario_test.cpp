// The daily tender files: the range and the tenders marked for its first month, the re-send,
// the notices' checks, the refusals, and the daily log beside the monthly one.

#include "engine/tdmgerar.h"
#include "modules/licitacoes/arquivos_diarios.h"
#include "modules/licitacoes/tdmempenhosweb.h"
#include "shell/cp1252.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>

using namespace kavro;
using namespace kavro::licitacoes;

namespace {

// Each test starts from the golden base data plus the tender data, adjusts pedido or a table where
// needed, and calls the generator. The request covers March 2024 for company 1 and names no files,
// which asks for all three.
class Diario : public ::testing::Test {
protected:
    void SetUp() override {
        c = database.connection();
        const auto golden = std::filesystem::path(KAVRO_SOURCE_DIR) / "tests" / "golden";
        // The scripts are converted from UTF-8 to code page 1252 before they run. The entities are
        // read from the database, so they are loaded after both scripts.
        db::runScript(*c, utf8ToCp1252(test::bytesOf(golden / "base.sql")));
        db::runScript(*c, utf8ToCp1252(test::bytesOf(golden / "comum" / "licitacoes.sql")));
        entidades.carregar(*c);
        sessao.conexao = c;
        sessao.exercicio = "2024";
        sessao.pastaDados = QString::fromStdString(out.file("dados"));
        pedido.empresa = 1;
        pedido.inicio = db::Date{2024, 3, 1};
        pedido.fim = db::Date{2024, 3, 31};
        pedido.pasta = QString::fromStdString(out.file("saida"));
    }
    // Each call builds a new generator, so one run can affect the next only through the database,
    // the folders and the fixture's own members.
    ResultadoDiario gerar() {
        TDmEmpenhosWeb g(sessao, progresso, mensagens);
        auto r = g._Gerar(entidades, pedido);
        sql = g.sqlRegistrado();
        return r;
    }
    // Converted back to UTF-8 so that the content can be compared with the literals in the tests.
    std::string arquivo(const char* nome) const {
        return cp1252ToUtf8(test::bytesOf(pedido.pasta + "/" + nome));
    }
    // Reads the daily log from disk as pairs of file row and message, so the tests check what was
    // saved and not what the generator holds in memory.
    std::vector<std::pair<int, QString>> achados() const {
        engine::LogErros log;
        log.carregar(QDir(sessao.pastaDados).filePath(engine::kLogLicitacoesDiario));
        std::vector<std::pair<int, QString>> r;
        for (const auto& e : log.linhas())
            r.emplace_back(e.LINHA, e.DESCRICAO);
        return r;
    }

    test::TestDatabase database;
    std::shared_ptr<db::Connection> c;
    Entidades entidades;
    test::TempDir out;
    engine::Sessao sessao;
    SilentProgress progresso;
    test::RecordingSink mensagens;
    PedidoDiario pedido;
    QString sql;
};

TEST_F(Diario, ORangeEAsMarcadasParaOMesDoPrimeiroDiaDaEntidade) {
    const auto r = gerar();
    EXPECT_FALSE(r.cancelada);
    EXPECT_EQ(r.contador, 3);
    EXPECT_EQ(r.ListaArquivos.size(), 3);
    // 502 and 508 were noticed in January but are marked for March; 503 is the chamber's.
    EXPECT_EQ(arquivo("NumeroLicitacao.txt"), "0001234|2|2024|1|1|\r\n"
                                              "0001234|1|2024|6|1|\r\n"
                                              "0001234|5|2024|6|1|\r\n"
                                              "0001234|7|2024|6|1|\r\n"
                                              "0001234|8|2024|7|1|\r\n");
    // The first row takes 36 characters and its line end 2, so 47 reaches 9 characters into the
    // second row and fixes the order as well as the content.
    EXPECT_EQ(arquivo("DadosComplementaresLicitacao.txt").substr(0, 47),
              "0001234|1|2024|6||N|N|N|N||N|N||||N|\r\n0001234|2");
    const std::string licitacao = arquivo("Licitacao.txt");
    EXPECT_NE(licitacao.find("0001234|5|2024|6|2024-03-10|2024-03-24|1|1|6|MATERIAL DE "
                             "EXPEDIENTE|N||1|123|2024|0000000015500.00|\r\n"),
              std::string::npos)
        << licitacao;
    // A process without "/" is the whole number and the exercise.
    EXPECT_NE(licitacao.find("|2|45|2024|0000000048000.00|"), std::string::npos) << licitacao;
    // Without a process, regime or lot, the notices are still written, with their findings.
    const QString processo = QStringLiteral("Número do Processo Administrativo não informado");
    const QString regime = QStringLiteral("Tipo de execução da obra não informado");
    // The findings come in pairs for rows 2, 4 and 5; rows 1 and 3 raise none.
    EXPECT_EQ(
        achados(),
        (std::vector<std::pair<int, QString>>{
            {2, processo}, {2, regime}, {4, processo}, {4, regime}, {5, processo}, {5, regime}}));
    EXPECT_TRUE(r.Errado);
    EXPECT_EQ(r.STATUS, kDiarioComErros);
}

TEST_F(Diario, AChamadaPublicaDoPregaoEAAberturaAntesDoEdital) {
    // Tender 508 is row 2, which the unchanged data reports for its missing process and regime.
    // Filling both removes those findings, so the ones on the public call and the opening date
    // come first.
    c->execute("UPDATE CADLIC SET CHAMADAPUB = 'S', PROCESSO = '9/2024', EXECUCAO_OBRA = '5',"
               " DTENV = '2024-01-10' WHERE NUMLIC = 508");
    // A file can be named with its extension, as here, or without it, as in the re-send test.
    pedido.arquivos = std::vector<std::string>{"Licitacao.txt"};
    const auto r = gerar();
    EXPECT_EQ(r.contador, 1);
    const auto a = achados();
    // Other rows keep their own findings, so the test asks for at least two and compares only the
    // first two.
    ASSERT_GE(a.size(), 2u);
    EXPECT_EQ(a[0].first, 2);
    EXPECT_TRUE(a[0].second.startsWith(
        QStringLiteral("A combinação idModalidadeLicitação = 6 e idNaturezaLicitacao = 3 \r")));
    EXPECT_EQ(a[1], std::make_pair(2, QStringLiteral("Data de Abertura é menor que a Data do "
                                                     "Edital da Licitação.")));
    EXPECT_FALSE(QFile::exists(pedido.pasta + "/NumeroLicitacao.txt"));
}

TEST_F(Diario, UmReenvioEscreveSoAsMarcadas) {
    pedido.reenvio = true;
    pedido.arquivos = std::vector<std::string>{"NumeroLicitacao"};
    gerar();
    // The same range gives five tenders without reenvio; the three that are not marked for March
    // drop out.
    EXPECT_EQ(arquivo("NumeroLicitacao.txt"), "0001234|2|2024|1|1|\r\n0001234|1|2024|6|1|\r\n");
    // A month without marked tenders is refused before anything is written.
    pedido.inicio = db::Date{2024, 4, 1};
    pedido.fim = db::Date{2024, 4, 30};
    try {
        gerar();
        // Reached only when nothing was thrown; without it the test would pass even if the request
        // were accepted.
        FAIL() << "reenvio sem licitações";
    } catch (const DiarioRecusado& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não existe licitação configurada para o Tipo de "
                                               "Pacote \"REENVIO DE LICITAÇÃO\" neste mês."));
    }
}

TEST_F(Diario, SemArquivosNadaEGeradoEOLogMensalFica) {
    // The monthly log is saved before the first run, so its folder is made here.
    QDir().mkpath(sessao.pastaDados);
    engine::LogErros mensal;
    mensal.Gravar_Erro("VencedorLicitacao", "achado do mês", 1, "MÓDULO COMPRAS");
    mensal.salvar(QDir(sessao.pastaDados).filePath("ERROLOG_LIC.XML"));
    // An empty list asks for no file at all, while the missing list after the reset below asks for
    // all of them.
    pedido.arquivos = std::vector<std::string>{};
    const auto r = gerar();
    EXPECT_EQ(r.contador, 0);
    EXPECT_EQ(r.STATUS, kDiarioNaoGerado);
    pedido.arquivos.reset();
    gerar();
    engine::LogErros depois;
    depois.carregar(QDir(sessao.pastaDados).filePath("ERROLOG_LIC.XML"));
    // The second run has findings of its own. If they went to the monthly log, its single line
    // would be replaced or joined by others.
    ASSERT_EQ(depois.linhas().size(), 1u);
    EXPECT_EQ(depois.linhas()[0].DESCRICAO, "achado do mês");
}

TEST_F(Diario, PedidosRecusados) {
    const struct {
        std::function<void(PedidoDiario&)> alterar;
        const char* mensagem;
    } casos[] = {
        {[](PedidoDiario& p) { p.empresa = 9; }, "Selecione uma Entidade."},
        {[](PedidoDiario& p) { p.inicio.reset(); }, "Digite a Data Inicial."},
        {[](PedidoDiario& p) { p.fim.reset(); }, "Digite a Data Final."},
        {[](PedidoDiario& p) {
             // The request starts on 2024-03-01, so this end lies 29 days before the start.
             p.fim = db::Date{2024, 2, 1};
         },
         "A Data Final é anterior à Data Inicial."},
        {[](PedidoDiario& p) { p.arquivos = std::vector<std::string>{"Empenho"}; },
         "Arquivo diário desconhecido: Empenho"},
    };
    for (const auto& caso : casos) {
        // Each case breaks one thing in a fresh copy of the valid request, so faults do not add up
        // and the message can only come from that change.
        PedidoDiario copia = pedido;
        caso.alterar(copia);
        TDmEmpenhosWeb g(sessao, progresso, mensagens);
        try {
            g._Gerar(entidades, copia);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << caso.mensagem;
        } catch (const DiarioRecusado& e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(caso.mensagem));
        }
    }
    // The copies share one output folder. That it does not exist shows that a request is refused
    // before anything is written.
    EXPECT_FALSE(QDir(pedido.pasta).exists());
}

TEST(DiarioUtil, ProcessoEDatasVazias) {
    EXPECT_EQ(numeroProcesso("123/2024"), "123");
    EXPECT_EQ(anoProcesso("123/2024", "2024"), "2024");
    EXPECT_EQ(numeroProcesso("45"), "45");
    // Without a slash the text has no year, so the exercise passed in is returned.
    EXPECT_EQ(anoProcesso("45", "2023"), "2023");
    EXPECT_EQ(numeroProcesso("0"), "0");
    // Besides the empty text, a mask with only its separators, zeros and 30/12/1899 also count as
    // no date.
    for (const char* vazia : {"", "  /  /    ", "30/12/1899", "00.00.0000", "12301899"})
        EXPECT_TRUE(dataVazia(QString::fromLatin1(vazia))) << vazia;
    EXPECT_FALSE(dataVazia(QStringLiteral("01/03/2024")));
}

} // namespace
