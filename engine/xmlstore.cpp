/*
 * Keeps XML files as blobs in the table XMLFORFILES and lets a file found on disk replace the
 * stored copy. XML_DB_EXISTE and LOAD_XML_DB call importar first, which stores the disk file
 * through gravar and renames it, and only then look at the table. gravar and XML_DB_DELETE each
 * open a transaction of their own.
 */
#include "engine/xmlstore.h"

#include "shell/apperror.h"
#include "shell/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kavro::engine {

// The folder is dropped and the name put in capitals: "dados/cfg.xml" becomes "CFG.XML". Files of
// the same name in two folders therefore share a row.
std::string nomeNoArmazem(const QString& arquivo) {
    return toCp1252(QFileInfo(arquivo).fileName().toUpper());
}

XmlStore::XmlStore(std::shared_ptr<db::Connection> conexao, int db, MessageSink& sink)
    : conexao_(std::move(conexao)), db_(db), sink_(sink) {}

QByteArray XmlStore::conteudo(const QString& arquivo, bool* existe) {
    auto r = conexao_->query("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = ?",
                             {nomeNoArmazem(arquivo)});
    const bool achou = r.next();
    // Tells a missing row from one with an empty blob, as both return no bytes.
    if (existe) *existe = achou;
    if (!achou) return {};
    const std::string bytes = r.blob(0);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

bool XmlStore::gravar(const std::string& nome, const QByteArray& bytes) {
    auto tx = conexao_->begin();
    try {
        db::BlobBytes blob{std::string(bytes.constData(), size_t(bytes.size()))};
        const auto alteradas =
            tx.execute("UPDATE XMLFORFILES SET ARQUIVO = ? WHERE NOMEARQUIVO = ?", {blob, nome});
        // No row had this name yet. db_ is written only here, so an updated row keeps its DB
        // value.
        if (alteradas == 0)
            tx.execute("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES (?, ?, ?)",
                       {nome, blob, db::param(db_)});
        tx.commit();
        return true;
    } catch (const db::DbError& e) {
        if (tx.isActive()) tx.rollback();
        apresentarErroBanco(textoDoErro(e), {}, sink_);
        return false;
    }
}

// The disk file has been taken in: keep it beside, under "_IMPORTADO_" + name, so that it
// is not imported again. An older imported copy gives way; left in place, it would keep
// the new file on disk and import it again over later changes.
void XmlStore::marcarImportado(const QString& arquivo) {
    const QFileInfo info(arquivo);
    const QString destino = info.dir().filePath("_IMPORTADO_" + info.fileName());
    if (QFileInfo::exists(destino)) QFile::remove(destino);
    QFile::rename(arquivo, destino);
}

void XmlStore::importar(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    // Closed before marcarImportado renames it, as Windows refuses to rename a file held open this
    // way.
    f.close();
    gravar(nomeNoArmazem(arquivo), bytes);
    // Moved even when the database refused it: the failure has been shown.
    marcarImportado(arquivo);
}

bool XmlStore::XML_DB_EXISTE(const QString& arquivo) {
    importar(arquivo);
    bool existe = false;
    conteudo(arquivo, &existe);
    return existe;
}

bool XmlStore::LOAD_XML_DB(ConjuntoXml& cds, const QString& arquivo) {
    importar(arquivo);
    bool existe = false;
    const QByteArray bytes = conteudo(arquivo, &existe);
    if (!existe) return false;
    try {
        cds.deXml(bytes);
        return true;
    } catch (const std::exception& e) {
        sink_.show(MessageKind::Warning,
                   "Campo BLOB corrompido!" + textoDoErro(e) + "O sistema vai tentar corrigir.");
        // Once the row is gone, the next load finds nothing stored and returns false without this
        // warning.
        XML_DB_DELETE(arquivo);
        return false;
    }
}

bool XmlStore::SAVE_XML_DB(const ConjuntoXml& cds, const QString& arquivo) {
    if (!cds.temLinhas()) return false;
    const bool gravou = gravar(nomeNoArmazem(arquivo), cds.paraXml());
    // A copy left on disk would be imported at the next load, over what was just saved.
    if (QFileInfo::exists(arquivo)) marcarImportado(arquivo);
    return gravou;
}

// True also when no row had the name, as the count is not looked at. A database failure gives
// false and no message.
bool XmlStore::XML_DB_DELETE(const QString& arquivo) {
    auto tx = conexao_->begin();
    try {
        tx.execute("delete from XMLFORFILES where NOMEARQUIVO = ?", {nomeNoArmazem(arquivo)});
        tx.commit();
        return true;
    } catch (const db::DbError&) {
        if (tx.isActive()) tx.rollback();
        return false;
    }
}

} // namespace kavro::engine
