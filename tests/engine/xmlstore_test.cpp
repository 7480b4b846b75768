/*
 * Exercises a store that keeps XML documents as blobs in rows of XMLFORFILES, with a LogErros
 * wrapped in a LogErrosXml as the document. Each test hands the store a path in the database's own
 * folder and then checks the table, the disk or the messages left in the recording sink. Covered
 * are the round trip, the import of a file found on disk, a blob that cannot be read and a save
 * that fails halfway.
 */
#include "engine/xmlstore.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kavro::engine {
namespace {

class XmlStoreTest : public ::testing::Test {
protected:
    QString caminho(const QString& nome) const {
        return QDir(QString::fromStdString(base.dir().path().string())).filePath(nome);
    }
    std::int64_t linhas() {
        // COUNT(*) yields one row even for an empty table, so the result of next() needs no check.
        auto r = base.connection()->query("SELECT COUNT(*) FROM XMLFORFILES");
        r.next();
        return r.integer(0);
    }
    // Must stay declared before the store: members are built in this order, and the store's
    // initializer takes the connection and the sink.
    test::TestDatabase base;
    test::RecordingSink sink;
    XmlStore store{base.connection(), 3, sink};
};

TEST_F(XmlStoreTest, GravaAtualizaCarregaEApaga) {
    LogErros log;
    LogErrosXml cds(log);
    EXPECT_FALSE(store.SAVE_XML_DB(cds, caminho("selecao.xml"))); // nothing to keep
    EXPECT_EQ(linhas(), 0);

    log.Gravar_Erro("Empenho", "Descrição\rcom acento", 4, "MÓDULO CONTÁBIL");
    ASSERT_TRUE(store.SAVE_XML_DB(cds, caminho("selecao.xml")));
    log.Gravar_Erro("Empenho", "segunda", 5, "x");
    // Only the case of the name differs. The store looks rows up by the upper-case file name
    // without its folder, so this updates the first row instead of adding a second.
    ASSERT_TRUE(store.SAVE_XML_DB(cds, caminho("SELECAO.XML")));
    EXPECT_EQ(linhas(), 1);
    auto r = base.connection()->query("SELECT NOMEARQUIVO, DB, PK_XMLFORFILES FROM XMLFORFILES");
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), "SELECAO.XML");
    EXPECT_EQ(r.integer(1), 3);
    EXPECT_GT(r.integer(2), 0);
    r.close();

    LogErros lido;
    LogErrosXml destino(lido);
    EXPECT_TRUE(store.XML_DB_EXISTE(caminho("Selecao.xml")));
    ASSERT_TRUE(store.LOAD_XML_DB(destino, caminho("selecao.xml")));
    // Two rows show that the second save replaced the blob with the whole log; appending would
    // give 1 + 2 = 3.
    ASSERT_EQ(lido.linhas().size(), 2u);
    EXPECT_EQ(lido.linhas()[0].DESCRICAO.toStdString(), "Descrição\rcom acento");

    EXPECT_TRUE(store.XML_DB_DELETE(caminho("selecao.xml")));
    EXPECT_FALSE(store.XML_DB_EXISTE(caminho("selecao.xml")));
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(XmlStoreTest, ArquivoEmDiscoEImportadoEGuardadoAoLado) {
    const QString arq = caminho("assinatura_relatorio.xml");
    LogErros origem;
    origem.Gravar_Erro("A", "do disco", 1, "r");
    origem.salvar(arq);
    // Left empty on purpose, so a size above zero later proves that the import replaced it.
    QFile(caminho("_IMPORTADO_assinatura_relatorio.xml")).open(QIODevice::WriteOnly); // stale copy

    // Asking whether the document exists is what imports it: the disk file goes into the table and
    // is renamed with the prefix, so the load below succeeds without it.
    EXPECT_TRUE(store.XML_DB_EXISTE(arq));
    EXPECT_FALSE(QFile::exists(arq));
    EXPECT_GT(QFileInfo(caminho("_IMPORTADO_assinatura_relatorio.xml")).size(), 0);

    LogErros lido;
    LogErrosXml cds(lido);
    ASSERT_TRUE(store.LOAD_XML_DB(cds, arq));
    EXPECT_EQ(lido.linhas().at(0).DESCRICAO, "do disco");
}

TEST_F(XmlStoreTest, ConteudoIlegivelEAvisadoEApagado) {
    base.connection()->execute(
        "INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('X.XML', ?, 1)",
        {db::BlobBytes{"nao e xml"}});
    LogErros lido;
    LogErrosXml cds(lido);
    // The row has DB 1 and the store was built with 3, yet it is found and deleted, so the lookup
    // goes by name alone.
    EXPECT_FALSE(store.LOAD_XML_DB(cds, caminho("x.xml")));
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_TRUE(sink.shown[0].startsWith("Campo BLOB corrompido!"));
    EXPECT_TRUE(sink.shown[0].endsWith("O sistema vai tentar corrigir."));
    EXPECT_EQ(linhas(), 0);
}

TEST_F(XmlStoreTest, FalhaNoMeioDaGravacaoDesfazTudo) {
    // Two rows of one name (no unique key): the second refuses the update after the first
    // has taken it; the whole change must go back.
    auto con = base.connection();
    con->execute("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('D.XML', ?, 1)",
                 {db::BlobBytes{"antigo"}});
    con->execute("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('D.XML', ?, 1)",
                 {db::BlobBytes{"antigo"}});
    db::runScript(*con, "CREATE EXCEPTION E_RECUSA 'recusado';"
                        "SET TERM ^ ;"
                        "CREATE TRIGGER T_RECUSA FOR XMLFORFILES BEFORE UPDATE AS BEGIN"
                        " IF (NEW.PK_XMLFORFILES = (SELECT MAX(PK_XMLFORFILES) FROM XMLFORFILES))"
                        " THEN EXCEPTION E_RECUSA; END^"
                        "SET TERM ; ^");
    LogErros log;
    log.Gravar_Erro("A", "novo", 1, "r");
    LogErrosXml cds(log);
    EXPECT_FALSE(store.SAVE_XML_DB(cds, caminho("d.xml")));
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_TRUE(sink.shown[0].startsWith("Ocorreram Problemas...\r"));
    auto r = con->query("SELECT ARQUIVO FROM XMLFORFILES ORDER BY PK_XMLFORFILES");
    int n = 0;
    while (r.next()) {
        EXPECT_EQ(r.blob(0), "antigo");
        ++n;
    }
    // Without this count an empty result would skip the loop and pass.
    EXPECT_EQ(n, 2);
}

} // namespace
} // namespace kavro::engine
