/*
 * Checks that error entries survive being written as XML and read again, and that the log viewer
 * tells an absent, an empty and a filled log apart. Entries go in through Gravar_Erro, leave
 * through salvar or paraXml, and come back through carregar or deXml into a second LogErros, so a
 * match cannot come from memory left in the first. The viewer tests write log files into a
 * temporary folder, then look an entry up by its code and pass it to resumirLog or
 * abrirEntradaLog. A message sink stands in for the dialogs and keeps what was said last.
 */
#include "engine/logerros.h"
#include "engine/visualizadorlog.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kavro::engine {
namespace {

// Keeps just the latest message, each show overwriting the one before, while vezes goes on
// counting until a test resets it.
class GravadorUltima : public MessageSink {
public:
    void show(MessageKind kind, const QString& text, const QString& caption) override {
        tipo = kind;
        texto = text;
        titulo = caption;
        ++vezes;
    }
    // Answers with the default it was given and records nothing, so a question would not show up
    // in vezes.
    bool ask(const QString&, bool d, const QString&) override { return d; }
    MessageKind tipo{};
    QString texto, titulo;
    int vezes = 0;
};

// The file is closed and flushed when f goes out of scope, so a caller can read it at once. A
// failed ASSERT leaves this helper but not the test that called it.
void escreverArquivo(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(LogErros, IdaEVoltaGuardaQuebrasAcentosEOrdem) {
    test::TempDir dir;
    LogErros log;
    // The arguments are file, description, line and resolution, in that order. The description
    // mixes an accent, a carriage return, an ampersand and angle brackets, each of which could be
    // altered on the way through XML.
    log.Gravar_Erro("RenunciaReceitaLDO",
                    "ERRO 152: O valor da Renúncia apresenta valor "
                    "negativo \rsegunda linha & <x>",
                    7, "MÓDULO PPA - CADASTRO DE ANEXOS DA LDO (RENÚNCIA 1 COM VALOR -1,00)");
    // Two breaks at the very end would be lost by a reader that trims the text or turns carriage
    // returns into line feeds.
    log.Gravar_Erro("FonteReceita", "Existe(m) código(s)\r\r", 1, "MÓDULO KAVRO - FONTES \r(Nº 1)");
    const QString caminho = QString::fromStdString(dir.file("ERROLOG_PLA.XML"));
    log.salvar(caminho);

    LogErros lido;
    lido.carregar(caminho);
    // Stops the test here on a wrong count, because the loop indexes both lists up to 2.
    ASSERT_EQ(lido.linhas().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto &a = log.linhas()[i], &b = lido.linhas()[i];
        EXPECT_EQ(a.ARQUIVO, b.ARQUIVO);
        EXPECT_EQ(a.LINHA, b.LINHA);
        EXPECT_EQ(a.DESCRICAO.toStdString(), b.DESCRICAO.toStdString());
        EXPECT_EQ(a.RESOLVER.toStdString(), b.RESOLVER.toStdString());
        EXPECT_EQ(a.DATA, b.DATA);
        // The document holds whole seconds, so the times are compared as text to the second; any
        // milliseconds in the entry still in memory do not count.
        EXPECT_EQ(a.HORA.toString("HH:mm:ss"), b.HORA.toString("HH:mm:ss"));
    }

    // The same in memory, as the database store keeps it.
    LogErros memoria;
    memoria.deXml(log.paraXml());
    EXPECT_EQ(memoria.linhas().at(1).DESCRICAO.toStdString(), "Existe(m) código(s)\r\r");
}

// The bytes of the log as the viewer and older versions read them: an indented document,
// texts escaped, a text's "\r" kept as the text "&#13;", an attribute's breaks as references.
TEST(LogErros, BytesDoDocumento) {
    // A log with no entries is still a complete document with a self-closed root, which is what
    // lets a reader tell it from an empty file.
    EXPECT_EQ(LogErros().paraXml().toStdString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LOGERROS/>\n");

    LogErros log;
    // The same characters are written differently by place. In the attribute, tab, LF and CR
    // become &#9;, &#10; and &#13;, since an XML reader would turn them raw into blanks. In the
    // description, the CR becomes "&amp;#13;", which parses to the five characters "&#13;", while
    // tab and LF stay raw. The empty resolution is written as an opening and a closing tag.
    log.Gravar_Erro("A<\"&'>\t\n\r", "d <b> & \"c\" 'e'\r\tf\ng", 12, "");
    const ErroLog& e = log.linhas().front();
    // Gravar_Erro stamps the entry itself, so the expected date and time are taken from the entry
    // rather than from the clock, which may have moved on.
    const std::string data = e.DATA.toString(Qt::ISODate).toStdString();
    const std::string hora = e.HORA.toString("HH:mm:ss").toStdString();
    EXPECT_EQ(
        log.paraXml().toStdString(),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<LOGERROS>\n"
        "    <ERRO ARQUIVO=\"A&lt;&quot;&amp;'&gt;&#9;&#10;&#13;\" LINHA=\"12\" DATA=\"" +
            data + "\" HORA=\"" + hora +
            "\">\n"
            "        <DESCRICAO>d &lt;b&gt; &amp; &quot;c&quot; 'e'&amp;#13;\tf\ng</DESCRICAO>\n"
            "        <RESOLVER></RESOLVER>\n"
            "    </ERRO>\n"
            "</LOGERROS>\n");
}

// A log read back is written again as it was: dates of any year, a missing date or time, a
// negative or large line number.
TEST(LogErros, DatasHorasELinhasVoltamComoEram) {
    // Covers the edges of each attribute: year 5 must keep its leading zeros, midnight must not
    // turn into a missing time, an empty date must not become a real one, and 2147483647 is the
    // largest 32-bit signed integer.
    const std::string documento =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<LOGERROS>\n"
        "    <ERRO ARQUIVO=\"A\" LINHA=\"0\" DATA=\"0005-01-09\" HORA=\"00:00:00\">\n"
        "        <DESCRICAO>d</DESCRICAO>\n"
        "        <RESOLVER>r</RESOLVER>\n"
        "    </ERRO>\n"
        "    <ERRO ARQUIVO=\"A\" LINHA=\"-7\" DATA=\"\" HORA=\"\">\n"
        "        <DESCRICAO>d</DESCRICAO>\n"
        "        <RESOLVER>r</RESOLVER>\n"
        "    </ERRO>\n"
        "    <ERRO ARQUIVO=\"A\" LINHA=\"2147483647\" DATA=\"2024-12-31\" HORA=\"23:59:59\">\n"
        "        <DESCRICAO>d</DESCRICAO>\n"
        "        <RESOLVER>r</RESOLVER>\n"
        "    </ERRO>\n"
        "    <ERRO ARQUIVO=\"A\" LINHA=\"3\" DATA=\"2024-12-31\" HORA=\"23:59:59\">\n"
        "        <DESCRICAO>d</DESCRICAO>\n"
        "        <RESOLVER>r</RESOLVER>\n"
        "    </ERRO>\n"
        "</LOGERROS>\n";
    LogErros log;
    log.deXml(QByteArray::fromStdString(documento));
    EXPECT_EQ(log.paraXml().toStdString(), documento);
}

// Characters a document cannot carry (a database text may hold them) are left out, half a
// surrogate pair stands as U+FFFD: the rest of the log still reads back.
TEST(LogErros, CaracteresQueODocumentoNaoLevaNaoEstragamOLog) {
    // texto is what is recorded and lido what must come back after a write and a read.
    struct Caso {
        QString texto, lido;
    };
    // The emoji is a surrogate pair in UTF-16, so this text shows that a complete pair passes
    // untouched while the halves on their own are replaced.
    const QString bom = QString::fromUtf8("açúcar € 😀");
    const std::vector<Caso> casos = {
        {QString("a") + QChar(1) + QChar(0x0B) + QChar(0x1F) + "b", "ab"},
        {QString("a") + QChar(0xFFFE) + QChar(0xFFFF) + "b", "ab"},
        {QString("a") + QChar(0xD800) + "b", QString("a") + QChar(0xFFFD) + "b"},
        {QString("a") + QChar(0xDC00), QString("a") + QChar(0xFFFD)},
        {bom, bom},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        LogErros log;
        // The same text goes into an attribute and into both child elements, because each has to
        // be filtered.
        log.Gravar_Erro(c.texto, c.texto, 1, c.texto);
        // This ordinary entry comes after the difficult one to show that reading does not stop
        // there.
        log.Gravar_Erro("Depois", "seguinte", 2, "r");
        LogErros lido;
        ASSERT_NO_THROW(lido.deXml(log.paraXml()));
        ASSERT_EQ(lido.linhas().size(), 2u);
        EXPECT_EQ(lido.linhas()[0].ARQUIVO, c.lido);
        EXPECT_EQ(lido.linhas()[0].DESCRICAO, c.lido);
        EXPECT_EQ(lido.linhas()[0].RESOLVER, c.lido);
        EXPECT_EQ(lido.linhas()[1].DESCRICAO, QStringLiteral("seguinte"));
    }
}

// A failed load must throw and leave the entries already in memory as they were.
TEST(LogErros, ArquivoDanificadoDaErroDeCargaESemPerderOConteudo) {
    test::TempDir dir;
    const QString caminho = QString::fromStdString(dir.file("ERROLOG_CAD.XML"));
    // Being well formed is not enough: another root name or a LINHA that is not a number is
    // refused just like a document cut off halfway.
    const std::vector<QByteArray> danificados = {
        "",
        "<LOGERROS><ERRO ARQUIVO=\"A\" LINHA=\"1\"><DESCRICAO>x</DESC",
        "<OUTRA/>",
        "<LOGERROS><ERRO ARQUIVO=\"A\" LINHA=\"um\"/></LOGERROS>",
        "\x00\x01\x02 lixo",
    };
    for (const auto& bytes : danificados) {
        SCOPED_TRACE(bytes.toStdString());
        escreverArquivo(caminho, bytes);
        LogErros log;
        // Without an entry recorded beforehand, a load that cleared the log before failing would
        // go unnoticed.
        log.Gravar_Erro("A", "antes", 1, "r");
        EXPECT_THROW(log.carregar(caminho), LogLoadError);
        EXPECT_EQ(log.linhas().size(), 1u);
    }
    LogErros log;
    // A path with no file behind it raises the same error as an unreadable one.
    EXPECT_THROW(log.carregar(caminho + ".nao"), LogLoadError);
}

TEST(VisualizadorLog, NoveEntradasComSeusArquivosEMensagens) {
    const auto& e = entradasLog();
    ASSERT_EQ(e.size(), 9u);
    EXPECT_EQ(e.front().legenda, "Tabelas Cadastrais");
    EXPECT_EQ(e.front().arquivo, "ERROLOG_CAD.XML");
    EXPECT_EQ(e.front().mensagemVazio.toStdString(),
              "Não existe(m) erro(s) para a última geração de arquivos\rdas Tabelas Cadastrais.");
    EXPECT_EQ(e[1].mensagemVazio.toStdString(),
              "Não existe(m) erro(s) para a última geração de arquivos\rdo Módulo Planejamento e "
              "Orçamento.");
    EXPECT_EQ(e.back().legenda, "Módulo Controle Interno");
    EXPECT_EQ(e.back().arquivo, "ERROLOG_INT.XML");
    QStringList arquivos;
    for (const auto& x : e)
        arquivos << x.arquivo;
    EXPECT_EQ(arquivos.join(','), "ERROLOG_CAD.XML,ERROLOG_PLA.XML,ERROLOG_CON.XML,ERROLOG_LIC.XML,"
                                  "ERROLOG_TES.XML,ERROLOG_PAT.XML,ERROLOG_OBR.XML,"
                                  "ERROLOG_CTR.XML,ERROLOG_INT.XML");
    // Codes are found in either case: "obr" here, and both "trb" and "TRB" below.
    EXPECT_EQ(entradaLog("obr")->legenda, "Módulo Obras Públicas");
    // The command line reaches the tax module's log too, though the menu has no entry for it.
    ASSERT_NE(entradaLog("trb"), nullptr);
    EXPECT_EQ(entradaLog("TRB")->arquivo, "ERROLOG_TRB.XML");
    // The nine menu entries plus TRB and LID, which can be reached by code but are not in
    // entradasLog.
    EXPECT_EQ(todasEntradasLog().size(), 11u);
    EXPECT_EQ(entradaLog("lid")->arquivo, "ERROLOG_LIC_DIARIO.XML");
    // The menu's codes come first in menu order, then the two extra ones.
    EXPECT_EQ(siglasLog(), "CAD|PLA|CON|LIC|TES|PAT|OBR|CTR|INT|TRB|LID");
    // An unknown code gives a null pointer, so a caller with a code typed by a user has to test it
    // before use.
    EXPECT_EQ(entradaLog("FOL"), nullptr);
}

TEST(VisualizadorLog, ResumoDeCadaModulo) {
    test::TempDir dir;
    const QString pasta = QString::fromStdString(dir.path().string());
    const EntradaLog& trb = *entradaLog("TRB");
    EXPECT_EQ(resumirLog(pasta, trb).estado, EstadoLog::NaoEncontrado);
    // With no file there is no time of writing, and the invalid date says so.
    EXPECT_FALSE(resumirLog(pasta, trb).gravado.isValid());

    // Saving a log without entries creates the file, which moves the state from not found to
    // empty.
    LogErros().salvar(QDir(pasta).filePath("ERROLOG_TRB.XML"));
    EXPECT_EQ(resumirLog(pasta, trb).estado, EstadoLog::Vazio);

    LogErros achados;
    achados.Gravar_Erro("DiarioArrecadacao", "d", 1, "r");
    achados.Gravar_Erro("DiarioArrecadacao", "e", 2, "r");
    achados.salvar(QDir(pasta).filePath("ERROLOG_TRB.XML"));
    const ResumoLog r = resumirLog(pasta, trb);
    EXPECT_EQ(r.estado, EstadoLog::ComErros);
    // The count is of entries, not of distinct files: both name DiarioArrecadacao.
    EXPECT_EQ(r.achados, 2);
    EXPECT_TRUE(r.gravado.isValid());
}

TEST(VisualizadorLog, AusenteVazioOuComErros) {
    test::TempDir dir;
    const QString pasta = QString::fromStdString(dir.path().string());
    const EntradaLog& tes = *entradaLog("TES");
    GravadorUltima g;
    LogErros log;

    // The same path goes through four conditions in turn, and each step relies on the file left by
    // the one before: absent, empty, with entries, damaged.
    EXPECT_EQ(abrirEntradaLog(pasta, tes, log, g), EstadoLog::NaoEncontrado);
    EXPECT_EQ(g.texto, "Arquivo de Log não Econtrado!");
    EXPECT_EQ(g.titulo, "Atenção");
    EXPECT_EQ(g.tipo, MessageKind::Error);

    LogErros().salvar(QDir(pasta).filePath("ERROLOG_TES.XML"));
    EXPECT_EQ(abrirEntradaLog(pasta, tes, log, g), EstadoLog::Vazio);
    EXPECT_EQ(g.texto, tes.mensagemVazio);
    EXPECT_EQ(g.titulo, "Aviso");
    EXPECT_EQ(g.tipo, MessageKind::Information);

    LogErros achados;
    achados.Gravar_Erro("Pagamento", "d", 3, "r");
    // Same file and line as the entry above but another description; both must be listed.
    achados.Gravar_Erro("Pagamento", "e", 3, "r");
    achados.salvar(QDir(pasta).filePath("ERROLOG_TES.XML"));
    // The two openings above each showed a message, so the count restarts to prove that a log with
    // entries opens without one.
    g.vezes = 0;
    EXPECT_EQ(abrirEntradaLog(pasta, tes, log, g), EstadoLog::ComErros);
    EXPECT_EQ(g.vezes, 0);
    EXPECT_EQ(log.linhas().size(), 2u);

    // A damaged file is an exception rather than one more state, so whoever opens a log must be
    // ready to catch it.
    escreverArquivo(QDir(pasta).filePath("ERROLOG_TES.XML"), "<LOGERROS><ERRO");
    EXPECT_THROW(abrirEntradaLog(pasta, tes, log, g), LogLoadError);
}

} // namespace
} // namespace kavro::engine
