/*
 * Checks the validation of generated files against their layouts, and of a whole folder against
 * the summary left by the run that wrote it. validarArquivo takes a layout, raw bytes and a year
 * and returns findings in order; validarPasta finds each file's layout in a registry and adds what
 * the summary can tell. The tests compare the findings as the sentences the user reads. The
 * summary is built by montarResumo from the files on disk, so those must be written first;
 * gravarResumo stores it and lerResumo reads it back.
 */
#include "engine/resumo.h"
#include "engine/tdmgerar.h"
#include "engine/validacaoarquivos.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::engine;
using kavro::test::TempDir;

namespace {

// A small declaration with one field of every kind the check reads, and a field the court's
// layout gained in 2024.
Layout empenhos() {
    Layout l;
    l.nome = "Empenho";
    // RDB$DATABASE is Firebird's one-row system table. No database is opened in these tests, so
    // the query is there just to complete the layout.
    l.consulta = "SELECT 1 FROM RDB$DATABASE";
    // Findings give a field's position counting from 1 in this order, so moving a field changes
    // the expected texts. Up to 2023 a line has seven fields; from 2024 on dsNovo makes eight.
    l.campos = {S("idPessoa", 7, "A"),   N("nrEmpenho", 6, "B"),          V("vlEmpenho", 16, "C"),
                D("dtEmpenho", 10, "D"), DTRACO("dtFim", 10, "E"),        DSBarra("dtSem", 8, "F"),
                Q("qtItem", 10, "G"),    desde(2024, S("dsNovo", 3, "H"))};
    return l;
}

// Adds the CR LF a good line needs; cases about line endings join the bytes themselves instead.
QByteArray linha(const char* texto) {
    return QByteArray(texto) + "\r\n";
}

// Keeps the order of the findings, so a comparison of whole lists checks the order too.
std::vector<QString> mensagens(const std::vector<AchadoValidacao>& achados) {
    std::vector<QString> r;
    for (const auto& a : achados)
        r.push_back(a.texto());
    return r;
}

// Replaces a file that already exists. Empty bytes still create the file, which is not the same as
// having none.
void gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Each way a line can differ from the court's table is found, at its line and field.
TEST(ValidacaoArquivo, FindsEachKindOfFaultAtItsLineAndField) {
    const Layout l = empenhos();
    // Valid for 2023: seven pieces, each closed by a bar, with the optional dtFim left empty. Most
    // of the faulty lines below are this one with a single piece changed.
    const QByteArray boa = "0009101|000012|0000000000150.25|31/01/2024||31012024|000002.500|";
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        // The year picks the fields that apply; 0 means unknown and accepts the shape of any year.
        int exercicio;
        QString esperado; // empty: no finding
    };
    // Several faulty lines break more than one rule, so these cases also fix which finding comes
    // first. With byte 81 after the last bar, the line no longer ends in a bar either, yet the
    // byte is reported. The UTF-8 text takes four bytes in a field of three, yet the encoding of
    // the whole file is reported, not the width.
    const std::vector<Caso> casos = {
        {"a good line", linha(boa), 2023, {}},
        {"a good line of 2024 has the new field", linha(boa + "ABC|"), 2024, {}},
        {"every exercise's shape when the year is unknown", linha(boa + "ABC|"), 0, {}},
        {"the 2024 field missing in 2024", linha(boa), 2024,
         "E.txt, linha 1: a linha tem 7 campo(s); o leiaute prevê 8"},
        {"empty fields are pieces the suite lacked", linha("|||||||"), 2023, {}},
        {"text too wide",
         linha("00091010|000012|0000000000150.25|31/01/2024||31012024|000002.500|"), 2023,
         "E.txt, linha 1, campo 1 (idPessoa): tem 8 caracteres; o leiaute admite até 7"},
        {"a number without its zeros",
         linha("0009101|12|0000000000150.25|31/01/2024||31012024|000002.500|"), 2023,
         "E.txt, linha 1, campo 2 (nrEmpenho): \"12\" tem 2 dígito(s); o leiaute pede 6, com "
         "zeros à esquerda"},
        // A number is never cut, and the court puts years in narrow numeric fields.
        {"a number longer than its width",
         linha("0009101|00000012345678|0000000000150.25|31/01/2024||31012024|000002.500|"),
         2023,
         {}},
        {"an amount with a comma",
         linha("0009101|000012|0000000000150,25|31/01/2024||31012024|000002.500|"), 2023,
         "E.txt, linha 1, campo 3 (vlEmpenho): \"0000000000150,25\" não é um valor com 2 casa(s) "
         "decimal(is) separadas por ponto"},
        {"an amount without its zeros",
         linha("0009101|000012|150.25|31/01/2024||31012024|000002.500|"), 2023,
         "E.txt, linha 1, campo 3 (vlEmpenho): tem 6 caracteres; o leiaute pede 16, com zeros à "
         "esquerda"},
        {"a date that does not exist",
         linha("0009101|000012|0000000000150.25|31/02/2024||31012024|000002.500|"), 2023,
         "E.txt, linha 1, campo 4 (dtEmpenho): \"31/02/2024\" não é uma data no formato "
         "DD/MM/AAAA"},
        {"a dashed date in the other order",
         linha("0009101|000012|0000000000150.25|31/01/2024|31-01-2024|31012024|000002.500|"), 2023,
         "E.txt, linha 1, campo 5 (dtFim): \"31-01-2024\" não é uma data no formato AAAA-MM-DD"},
        {"a quantity with two decimals",
         linha("0009101|000012|0000000000150.25|31/01/2024||31012024|0000002.50|"), 2023,
         "E.txt, linha 1, campo 7 (qtItem): \"0000002.50\" não é um valor com 3 casa(s) "
         "decimal(is) separadas por ponto"},
        {"a line without its last bar",
         linha("0009101|000012|0000000000150.25|31/01/2024||31012024|000002.500"), 2023,
         "E.txt, linha 1: a linha não termina com \"|\""},
        {"LF without CR", boa + "\n", 2023,
         "E.txt, linha 1: a linha termina com LF sem CR (o TCE espera CR LF)"},
        {"a last line without CR LF", linha(boa) + boa, 2023,
         "E.txt, linha 2: a última linha não termina com CR LF"},
        {"a byte Windows-1252 does not have",
         linha("0009101|000012|0000000000150.25|31/01/2024||31012024|000002.500|\x81"), 2023,
         "E.txt, linha 1: o byte 0x81 não é um caractere em Windows-1252"},
        {"a tab inside a text",
         linha("00\t9101|000012|0000000000150.25|31/01/2024||31012024|000002.500|"), 2023,
         "E.txt, linha 1: a linha tem um caractere de controle (código 9)"},
        {"saved again as UTF-8",
         linha("0009101|000012|0000000000150.25|31/01/2024||31012024|000002.500|S\xC3\x83O|"), 2024,
         "E.txt: o arquivo parece gravado em UTF-8 (cada acento em dois bytes); o TCE espera "
         "Windows-1252: gere-o novamente em vez de editá-lo"},
    };
    for (const auto& c : casos) {
        // Findings start with the file name passed here, not with the layout's own name.
        const auto achados = mensagens(validarArquivo(l, c.conteudo, c.exercicio, "E.txt"));
        if (c.esperado.isEmpty()) {
            // The message is built just when the check fails, which is when the list has a first
            // element to show.
            EXPECT_TRUE(achados.empty()) << c.nome << ": " << achados.front().toStdString();
        } else {
            // Ends the test on an empty list, because the next line reads its first element.
            ASSERT_FALSE(achados.empty()) << c.nome;
            // Later findings for the same line are allowed and not compared.
            EXPECT_EQ(achados.front(), c.esperado) << c.nome;
        }
    }
}

// A file the court declares always empty must be empty; one that is empty is always fine.
TEST(ValidacaoArquivo, AlwaysEmptyFilesAndEmptyFiles) {
    // No fields and no query: the flag is enough, because any content at all is the fault.
    Layout vazio;
    vazio.nome = "DescarteLicitacao";
    vazio.sempreVazio = true;
    EXPECT_TRUE(validarArquivo(vazio, {}, 2024, "D.txt").empty());
    const auto achados = mensagens(validarArquivo(vazio, linha("x|"), 2024, "D.txt"));
    // One finding for the file, with no further complaint about the shape of the line.
    ASSERT_EQ(achados.size(), 1u);
    EXPECT_EQ(achados[0], "D.txt: o TCE declara este arquivo sempre vazio, e ele tem conteúdo");
    // An ordinary layout accepts an empty file as well: having nothing to declare is not a fault.
    EXPECT_TRUE(validarArquivo(empenhos(), {}, 2024, "E.txt").empty());
}

// The folder as the clerk uploads it: the summary of the run that wrote it, files edited or
// added afterwards, files missing, files the program does not write.
TEST(ValidacaoPasta, ComparesTheFilesWithTheRunsSummary) {
    TempDir dir;
    const QString pasta = QString::fromStdString(dir.file("remessa"));
    QDir().mkpath(pasta);
    // The registry decides which names belong in the folder; a file whose name matches no layout
    // here is reported.
    RegistroLayouts layouts;
    layouts.registrar(empenhos());
    Layout orgao;
    orgao.nome = "Orgao";
    orgao.consulta = "SELECT 1 FROM RDB$DATABASE";
    orgao.campos = {S("idPessoa", 7, "A"), N("cdOrgao", 2, "B")};
    layouts.registrar(orgao);
    Layout unidade = orgao;
    unidade.nome = "Unidade";
    layouts.registrar(unidade);

    gravar(pasta + "/Orgao.txt", linha("0009101|01|"));
    // Eight fields, because the context below sets the year to 2024.
    gravar(pasta + "/Empenho.txt", linha("0009101|000012|0000000000150.25|31/01/2024||31012024|"
                                         "000002.500|ABC|"));
    gravar(pasta + "/Unidade.txt", {});
    // The month is not set, and the heading expected further down shows the default as 01.
    ContextoRemessa contexto;
    contexto.entidade = "0009101";
    contexto.empresa = 1;
    contexto.exercicio = 2024;
    std::vector<ResultadoArquivo> resultados(4);
    resultados[0].ARQUIVO = "Orgao.txt";
    resultados[0].STATUS = kGerado;
    resultados[0].LINHAS = 1;
    resultados[1].ARQUIVO = "Empenho.txt";
    resultados[1].STATUS = kGerado;
    resultados[1].LINHAS = 1;
    resultados[2].ARQUIVO = "Unidade.txt";
    resultados[2].STATUS = kComErros;
    resultados[3].ARQUIVO = "EmpenhoXIntervencao.txt";
    // A file the program does not generate yet: it is not in the folder, and the check must not
    // report it as missing.
    resultados[3].STATUS = kNaoImplementado;
    const QDateTime quando(QDate(2024, 2, 5), QTime(9, 30, 0));
    // Must follow the files above, since sizes and hashes are taken from the folder. The results
    // carry neither.
    ASSERT_TRUE(gravarResumo(pasta, montarResumo("Mensal", contexto, resultados, pasta, quando)));

    ResultadoValidacao r = validarPasta(pasta, layouts);
    EXPECT_EQ(r.origem, "Remessa Mensal da entidade 001 - código TCE 0009101, mês 01/2024, gerada "
                        "em 05/02/2024 09:30:00.");
    // Orgao, Empenho and Unidade. The summary's own file is neither counted nor reported as
    // foreign.
    EXPECT_EQ(r.arquivosConferidos, 3);
    // Unidade.txt is empty, which is fine in itself; the finding comes from the status the run
    // gave it.
    ASSERT_EQ(r.achados.size(), 1u) << r.achados.front().texto().toStdString();
    EXPECT_EQ(r.achados[0].texto(), "Unidade.txt: a geração terminou com a situação \"Gerado com "
                                    "erros\": consulte o log de erros antes de enviar");

    // Edited after generation, removed, and two files the run did not write.
    gravar(pasta + "/Orgao.txt", linha("0009101|02|"));
    QFile::remove(pasta + "/Empenho.txt");
    // The content is a good Orgao line, so it is the name alone that gets this file reported.
    gravar(pasta + "/Orgao (1).txt", linha("0009101|01|"));
    gravar(pasta + "/Notas.docx", "x");
    r = validarPasta(pasta, layouts);
    std::vector<QString> textos = mensagens(r.achados);
    // Files present come first, in name order, and those listed in the summary but absent come
    // last, which is why Empenho.txt closes the list. The new Orgao.txt has the same length and a
    // valid shape (02 for 01), so its size gives nothing away and the hash has to.
    const std::vector<QString> esperados = {
        "Notas.docx: não é um arquivo do SIM-AM que o programa gera; retire-o da pasta antes de "
        "enviar",
        "Orgao (1).txt: não é um arquivo do SIM-AM que o programa gera; retire-o da pasta antes "
        "de enviar",
        "Orgao.txt: o conteúdo não confere com o resumo: o arquivo foi alterado depois da "
        "geração",
        "Unidade.txt: a geração terminou com a situação \"Gerado com erros\": consulte o log de "
        "erros antes de enviar",
        "Empenho.txt: consta do resumo da remessa, mas não está na pasta",
    };
    EXPECT_EQ(textos, esperados);

    // Without a summary the files are still checked, and the heading says what cannot be.
    QFile::remove(pasta + "/" + kArquivoResumo);
    r = validarPasta(pasta, layouts);
    EXPECT_TRUE(r.origem.startsWith("A pasta não tem o resumo da remessa (RESUMO.TXT)"));
    // The two files with foreign names. The altered content, the run's status and the missing file
    // can be told just from the summary, so those findings go away with it.
    EXPECT_EQ(r.achados.size(), 2u);

    // A folder that does not exist is an error, not a folder without findings.
    EXPECT_THROW(validarPasta(pasta + "/nao-existe", layouts), ValidacaoError);
}

// The summary reads back as it was written, in Windows-1252 with CR LF.
TEST(ResumoRemessa, RoundTripsThroughItsFile) {
    TempDir dir;
    const QString pasta = QString::fromStdString(dir.file("r"));
    QDir().mkpath(pasta);
    // Not a valid line for the layout, which does not matter here: the summary measures a file
    // without checking it.
    gravar(pasta + "/Orgao.txt", "abc");
    ContextoRemessa contexto;
    contexto.entidade = "0009101";
    contexto.empresa = 1;
    contexto.mes = 12;
    contexto.exercicio = 2024;
    std::vector<ResultadoArquivo> resultados(1);
    resultados[0].ARQUIVO = "Orgao.txt";
    resultados[0].STATUS = kGerado;
    resultados[0].LINHAS = 1;
    const QDateTime quando(QDate(2025, 1, 10), QTime(8, 0, 5));
    // This kind of remessa has an accent in its description, which puts the encoding to the test.
    const auto resumo = montarResumo(descricaoRemessa(catalogo::TipoRemessa::Encerramento),
                                     contexto, resultados, pasta, quando);
    ASSERT_TRUE(gravarResumo(pasta, resumo));
    const QByteArray texto = QByteArray::fromStdString(kavro::test::bytesOf(pasta + "/RESUMO.TXT"));
    // The literal is split after \xED because "c" is also a hexadecimal digit and would be read as
    // part of the escape.
    EXPECT_TRUE(texto.contains("Remessa: Encerramento de Exerc\xED"
                               "cio\r\n"))
        << texto.constData();
    // Name, status, lines, bytes and the SHA-256 of the three bytes "abc", in lowercase
    // hexadecimal.
    EXPECT_TRUE(
        texto.contains("Orgao.txt|Gerado|1|3|"
                       "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\r\n"));
    EXPECT_TRUE(texto.endsWith("Total: 1 arquivo(s), 1 linha(s), 3 byte(s)\r\n"));
    // The result may be empty, so it is tested before it is dereferenced.
    const auto lido = lerResumo(pasta);
    ASSERT_TRUE(lido);
    // Compared as decoded text: the ED byte in the file must come back as "í".
    EXPECT_EQ(lido->remessa, "Encerramento de Exercício");
    EXPECT_EQ(lido->mes, 12);
    EXPECT_EQ(lido->exercicio, 2024);
    // The time has 5 seconds, so a summary that kept just hours and minutes would fail here.
    EXPECT_EQ(lido->geradaEm, quando);
    ASSERT_EQ(lido->arquivos.size(), 1u);
    EXPECT_EQ(lido->arquivos[0].bytes, 3);
    // The hash read from the file must equal the one in memory, in the same notation, because the
    // check of a folder relies on it to detect changed files.
    EXPECT_EQ(lido->arquivos[0].sha256, resumo.arquivos[0].sha256);
}
