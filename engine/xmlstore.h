#pragma once
// The XML store: files kept in the suite database (table XMLFORFILES) under their upper-cased
// name. A file found on disk is imported once and renamed "_IMPORTADO_" + name; every change
// runs in a transaction of its own, rolled back and explained when the database refuses it.

#include "engine/logerros.h"
#include "shell/db/connection.h"
#include "shell/messagesink.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace kavro::engine {

// An in-memory dataset that the store can keep.
class ConjuntoXml {
public:
    virtual ~ConjuntoXml() = default;
    virtual bool temLinhas() const = 0;
    virtual QByteArray paraXml() const = 0;
    virtual void deXml(const QByteArray& xml) = 0; // throws when the content is unreadable
};

// The error log as a storable dataset.
class LogErrosXml : public ConjuntoXml {
public:
    explicit LogErrosXml(LogErros& log) : log_(log) {}
    bool temLinhas() const override { return !log_.vazio(); }
    QByteArray paraXml() const override { return log_.paraXml(); }
    void deXml(const QByteArray& xml) override { log_.deXml(xml); }

private:
    LogErros& log_;
};

class XmlStore {
public:
    // 'db': the database context number of the client parameters.
    XmlStore(std::shared_ptr<db::Connection> conexao, int db, MessageSink& sink = messages());

    // Imports the disk file when present; whether a row of that name exists.
    bool XML_DB_EXISTE(const QString& arquivo);
    // Imports the disk file when present, then loads the row into 'cds'. A row that cannot
    // be read is reported and deleted. Whether 'cds' was loaded.
    bool LOAD_XML_DB(ConjuntoXml& cds, const QString& arquivo);
    // Stores 'cds' (only when it has rows) under the file's name. Whether it was stored.
    bool SAVE_XML_DB(const ConjuntoXml& cds, const QString& arquivo);
    // Deletes the row; false when the statement fails.
    bool XML_DB_DELETE(const QString& arquivo);

    // The stored bytes; nullopt-like empty answer when absent ('existe' tells which).
    QByteArray conteudo(const QString& arquivo, bool* existe = nullptr);

private:
    // Inserts or updates the row of 'nome' in one transaction; false (rolled back and
    // explained) when the database refuses it.
    bool gravar(const std::string& nome, const QByteArray& bytes);
    void importar(const QString& arquivo);
    void marcarImportado(const QString& arquivo);

    std::shared_ptr<db::Connection> conexao_;
    int db_;
    MessageSink& sink_;
};

// The key of a file in the store: its name without folder, upper-cased, Windows-1252.
std::string nomeNoArmazem(const QString& arquivo);

} // namespace kavro::engine
