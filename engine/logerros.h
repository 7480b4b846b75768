#pragma once
// The error log of a run (`CdsLogErros`): one row per finding of the court's rules.
// Saved per module as an XML file of the exercise's data folder and read back by the viewer.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <stdexcept>
#include <vector>

namespace kavro::engine {

struct ErroLog {
    QString ARQUIVO;   // layout name
    int LINHA = 0;     // position (from 1) of the row being checked
    QString DESCRICAO; // what is wrong; "\r" breaks lines
    QString RESOLVER;  // where to fix it: "MÓDULO ..."
    QDate DATA;
    QTime HORA;
};

class LogLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LogErros {
public:
    void Gravar_Erro(const QString& arquivo, const QString& descricao, int linha,
                     const QString& resolver);
    void limpar() { linhas_.clear(); }
    bool vazio() const { return linhas_.empty(); }
    const std::vector<ErroLog>& linhas() const { return linhas_; }

    // Writes the whole log; the file is replaced only once the new one is complete.
    void salvar(const QString& caminho) const;
    // Replaces the content with the file's; a damaged file raises LogLoadError.
    void carregar(const QString& caminho);

    // The same XML in memory (the database's XML store keeps it as a blob).
    QByteArray paraXml() const;
    void deXml(const QByteArray& xml); // LogLoadError when damaged

private:
    std::vector<ErroLog> linhas_;
};

} // namespace kavro::engine
