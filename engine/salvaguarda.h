#pragma once
// A run replaces the files of its output folder. When that folder already holds files of an
// earlier run, they may be the only copy of what was sent to the court (a file whose rows
// are now marked as sent comes out empty the second time), so before the run touches them
// they are copied into a dated folder beside the output folder. Beside it, never inside:
// the output folder is what the user sends, and the old files must not travel with it.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace kavro::engine {

// The previous files could not be kept: the run must not start. UTF-8 text.
class SalvaguardaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Salvaguarda {
    QString pasta;        // the folder that holds the kept files; empty when none was needed
    QStringList arquivos; // their names
};

// Folder beside 'pastaSaida' named after it and 'quando' ("202401_anterior_20240215_093000"),
// with a number added when that name is taken. SalvaguardaError for a folder without parent.
QString pastaDaSalvaguarda(const QString& pastaSaida, const QDateTime& quando);

// Copies the files among 'nomes' that 'pastaSaida' holds with any content into the folder
// above, each one complete and on disk before this returns. An empty file has nothing to
// lose and is left alone, so a run into a fresh folder keeps nothing. SalvaguardaError when a
// copy fails; the copies already made stay, the original files are untouched.
Salvaguarda guardarAnteriores(const QString& pastaSaida, const QStringList& nomes,
                              const QDateTime& quando = QDateTime::currentDateTime());

} // namespace kavro::engine
