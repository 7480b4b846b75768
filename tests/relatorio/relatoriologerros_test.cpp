/*
 * Fills an error log in memory, has it written as a PDF, and compares the text that the external
 * pdftotext program extracts with the expected strings. One GUI application, created before the
 * first test and destroyed after the last, serves the whole run. Tests that produce a PDF write it
 * into their own temporary directory, so they share no files.
 */
#include "engine/relatorio/relatoriologerros.h"
#include "tests/support/testdatabase.h"

#include <QGuiApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace kavro::engine {
namespace {

// Fonts and the PDF writer need a GUI application; the offscreen platform needs no display.
class AplicacaoGrafica : public ::testing::Environment {
public:
    void SetUp() override {
        // Must come before the application is constructed, because Qt picks its platform plugin in
        // that constructor.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QGuiApplication keeps a reference to argc and uses argv for as long as it
        // lives, well past the end of SetUp.
        static int argc = 1;
        static char nome[] = "kavro_relatorio_tests";
        static char* argv[] = {nome, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};

// The variable exists so that the registration runs during static initialisation, before the tests
// start. GoogleTest takes ownership of the object, so it must not be deleted here.
const auto* const registro = ::testing::AddGlobalTestEnvironment(new AplicacaoGrafica);

// The text a PDF reader extracts (poppler), one page or all.
QString textoDoPdf(const QString& pdf, int pagina = 0) {
    QProcess p;
    QStringList args{"-enc", "UTF-8", "-layout"};
    // First and last page are set to the same number, so 2 gives "-f 2 -l 2"; 0 adds nothing and
    // the whole document is read.
    if (pagina > 0) args << "-f" << QString::number(pagina) << "-l" << QString::number(pagina);
    p.start("pdftotext", args << pdf << "-");
    // EXPECT rather than ASSERT, since ASSERT macros only work in functions returning void.
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

const DadosCliente kCliente{"PREFEITURA MUNICIPAL DE SÃO JOÃO", "RUA DAS ACÁCIAS, 100",
                            "12.345.678/0001-90"};

TEST(RelatorioLogErros, PdfTemCabecalhoGruposColunasEAcentos) {
    test::TempDir dir;
    LogErros log;
    // INICIOX and TERMINOX mark the start and end of the text, so the checks below can tell which
    // printed line each end landed on.
    const QString longa =
        "ERRO 152: INICIOX O valor da Renúncia apresenta valor negativo e esta "
        "descrição é propositalmente longa para ocupar mais de uma linha na coluna do relatório "
        "TERMINOX";
    log.Gravar_Erro("RenunciaReceitaLDO", longa, 3, "MÓDULO PPA - CADASTRO DE ANEXOS DA LDO");
    // The carriage returns test embedded line breaks: the agreement text checked below follows
    // one.
    log.Gravar_Erro("FonteReceita", "Existe(m) código(s) de aplicação\rsem fonte", 1,
                    "MÓDULO KAVRO - FONTES \r(CÓDIGO DE APLICAÇÃO Nº 1)");
    // Same file and position as the first entry but recorded after another file's, so grouping
    // cannot depend on adjacent entries.
    log.Gravar_Erro("RenunciaReceitaLDO", "segunda falha da linha três", 3, "outro lugar");
    const QString pdf = QString::fromStdString(dir.file("log.pdf"));
    ASSERT_TRUE(
        salvarPdfLogErros(pdf, log, kCliente, QDateTime(QDate(2024, 3, 5), QTime(9, 8, 7))));

    const QString t = textoDoPdf(pdf);
    for (const QString& esperado :
         {QString("SIM-AM - Log de Erros"), kCliente.nome, kCliente.endereco,
          "CNPJ: " + kCliente.cnpj, QString("Página: 1"), QString("DATA/HORA DA GERAÇÃO: "),
          QString("Arquivo: RenunciaReceitaLDO"), QString("Arquivo: FonteReceita"),
          QString("Descrição do Erro:"), QString("Como Resolver:"), QString("Linha: 3"),
          QString("Linha: 1"), QString("CÓDIGO DE APLICAÇÃO Nº 1"), QString("Data: 05/03/2024"),
          QString("Hora: 09:08:07")})
        EXPECT_TRUE(t.contains(esperado)) << esperado.toStdString() << "\n" << t.toStdString();

    // Both findings of position 3 sit under one "Linha: 3", in the file's one group.
    EXPECT_EQ(t.count("Linha: 3"), 1);
    EXPECT_EQ(t.count("Arquivo: RenunciaReceitaLDO"), 1);
    // Groups follow the order of recording, not the alphabet, which would put FonteReceita first.
    EXPECT_LT(t.indexOf("Arquivo: RenunciaReceitaLDO"), t.indexOf("Arquivo: FonteReceita"));
    EXPECT_LT(t.indexOf("INICIOX"), t.indexOf("segunda falha"));

    // The long description wraps inside its column, beside the place to fix it.
    const auto linhas = t.split('\n');
    for (const QString& l : linhas)
        if (l.contains("INICIOX")) {
            // Relies on -layout, which keeps text printed side by side on one extracted line.
            EXPECT_FALSE(l.contains("TERMINOX"));
            EXPECT_TRUE(l.contains("MÓDULO PPA")) << l.toStdString();
        }
    // Shows that the tail was carried to a later line and not cut off.
    EXPECT_TRUE(t.contains("TERMINOX")) << t.toStdString();
}

TEST(RelatorioLogErros, CabecalhoEmCadaPagina) {
    test::TempDir dir;
    LogErros log;
    for (int i = 1; i <= 120; ++i)
        log.Gravar_Erro("Empenho", "Empenho sem credor número " + QString::number(i), i,
                        "MÓDULO CONTÁBIL - EMPENHOS");
    const QString pdf = QString::fromStdString(dir.file("longo.pdf"));
    ASSERT_TRUE(salvarPdfLogErros(pdf, log, kCliente));
    // Reads page 2 alone, so page 1's header cannot satisfy these checks.
    const QString p2 = textoDoPdf(pdf, 2);
    EXPECT_TRUE(p2.contains("Página: 2"));
    EXPECT_TRUE(p2.contains("SIM-AM - Log de Erros"));
    EXPECT_TRUE(p2.contains("CNPJ: " + kCliente.cnpj));
    EXPECT_TRUE(textoDoPdf(pdf).contains("Empenho sem credor número 120"));
}

// The last run's summary is the report's closing page, after the findings.
TEST(RelatorioLogErros, ResumoDaRemessaNaUltimaPagina) {
    test::TempDir dir;
    LogErros log;
    log.Gravar_Erro("Empenho", "Empenho sem credor", 1, "MÓDULO CONTÁBIL");
    ResumoRemessa resumo;
    resumo.remessa = "Mensal";
    resumo.entidade = "001 - código TCE 0009101";
    resumo.mes = 3;
    resumo.exercicio = 2024;
    resumo.geradaEm = QDateTime(QDate(2024, 4, 2), QTime(10, 0, 0));
    resumo.arquivos.push_back({"Empenho.txt", "Gerado com erros", 0, 0,
                               "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"});
    resumo.arquivos.push_back({"Orgao.txt", "Gerado", 2, 80, "ab12"});
    const QString pdf = QString::fromStdString(dir.file("resumo.pdf"));
    ASSERT_TRUE(salvarPdfLogErros(pdf, log, kCliente, QDateTime::currentDateTime(), &resumo));
    const QString p1 = textoDoPdf(pdf, 1);
    const QString p2 = textoDoPdf(pdf, 2);
    EXPECT_TRUE(p1.contains("Empenho sem credor"));
    // With a single finding, page 1 has room to spare, so this shows that the summary starts a new
    // page.
    EXPECT_FALSE(p1.contains("Resumo da última remessa gerada"));
    for (const QString& esperado :
         {QString("Resumo da última remessa gerada"), QString("Mês: 03/2024"),
          QString("Gerada em: 02/04/2024 10:00:00"), QString("Orgao.txt"),
          QString("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"),
          QString("SIM-AM - Log de Erros")})
        EXPECT_TRUE(p2.contains(esperado)) << esperado.toStdString() << "\n" << p2.toStdString();
}

TEST(RelatorioLogErros, CaminhoInvalidoFalhaSemArquivo) {
    LogErros log;
    log.Gravar_Erro("A", "b", 1, "c");
    // The parent directory does not exist; the failure has to come back as false, not as an
    // exception.
    EXPECT_FALSE(salvarPdfLogErros("/nao/existe/log.pdf", log, kCliente));
}

} // namespace
} // namespace kavro::engine
