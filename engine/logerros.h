#pragma once
// The error log of a run (`CdsLogErros`): one row per finding of the court's rules.
// Saved per module as an XML file of the exercise's data folder and read back by the viewer.

#include <QByteArray>
#include <QDate>
#include <QSet>
#include <QString>
#include <QTime>

#include <ctime>
#include <deque>
#include <stdexcept>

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
    void limpar();
    bool vazio() const { return linhas_.empty(); }
    const std::deque<ErroLog>& linhas() const { return linhas_; }

    // Writes the whole log; the file is replaced only once the new one is complete.
    void salvar(const QString& caminho) const;
    // Replaces the content with the file's; a damaged file raises LogLoadError.
    void carregar(const QString& caminho);

    // The same XML in memory (the database's XML store keeps it as a blob).
    QByteArray paraXml() const;
    void deXml(const QByteArray& xml); // LogLoadError when damaged

private:
    // A large month repeats a few texts over tens of thousands of findings: each distinct
    // text is kept once and shared by the findings that carry it.
    QString compartilhado(const QString& texto);

    // A deque grows by blocks: a long log never needs twice its size to grow.
    std::deque<ErroLog> linhas_;
    QSet<QString> textos_;
    // The clock read once per second: reading the local time costs a look at the time zone.
    std::time_t segundo_ = -1;
    QDate data_;
    QTime hora_;
};

} // namespace kavro::engine
