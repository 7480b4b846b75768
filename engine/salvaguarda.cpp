/*
 * Copies the files a run is about to replace into a new folder beside the output folder.
 * guardarAnteriores picks the names worth keeping, takes an unused folder name from
 * pastaDaSalvaguarda, creates it and copies file by file. The originals stay where they are, and
 * any failure is thrown as SalvaguardaError.
 */
#include "engine/salvaguarda.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kavro::engine {
namespace {

std::string texto(const QString& s) {
    return s.toStdString();
}

// A complete copy or none: the copy is written beside its final name, synced and renamed.
void copiar(const QString& origem, const QString& destino) {
    QFile in(origem);
    QSaveFile out(destino);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        throw SalvaguardaError("Não foi possível guardar o arquivo anterior \"" + texto(origem) +
                               "\" em \"" + texto(destino) + "\": " +
                               texto(in.isOpen() ? out.errorString() : in.errorString()) + ".");
    // Blocks of 65536 bytes keep memory use independent of the file's size.
    while (!in.atEnd()) {
        const QByteArray bloco = in.read(1 << 16);
        if (in.error() != QFileDevice::NoError || out.write(bloco) != bloco.size()) break;
    }
    // The read error is tested first, so a partly read file is never committed. After a failed
    // write, commit itself returns false.
    if (in.error() != QFileDevice::NoError || !out.commit())
        throw SalvaguardaError(
            "Não foi possível guardar o arquivo anterior \"" + texto(origem) + "\" em \"" +
            texto(destino) + "\": " +
            texto(in.error() != QFileDevice::NoError ? in.errorString() : out.errorString()) + ".");
}

} // namespace

QString pastaDaSalvaguarda(const QString& pastaSaida, const QDateTime& quando) {
    // dirName takes the last part of the path text, so the path is made absolute and cleaned
    // first.
    const QDir saida(QDir::cleanPath(QDir(pastaSaida).absolutePath()));
    QDir acima = saida;
    if (saida.isRoot() || !acima.cdUp())
        throw SalvaguardaError("A pasta de saída \"" + texto(pastaSaida) +
                               "\" não tem pasta acima dela para guardar os arquivos anteriores.");
    const QString base = saida.dirName() + QStringLiteral("_anterior_") +
                         quando.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    // Two runs in the same second share the base name: the second gets "_2", the next "_3". The
    // folder is only named here, not created.
    QString nome = base;
    for (int n = 2; acima.exists(nome); ++n)
        nome = base + QLatin1Char('_') + QString::number(n);
    return acima.filePath(nome);
}

Salvaguarda guardarAnteriores(const QString& pastaSaida, const QStringList& nomes,
                              const QDateTime& quando) {
    const QDir saida(pastaSaida);
    QStringList existentes;
    for (const QString& nome : nomes) {
        const QFileInfo f(saida.filePath(nome));
        // Missing and empty files have nothing to keep, and a repeated name is copied once.
        if (f.isFile() && f.size() > 0 && !existentes.contains(nome)) existentes << nome;
    }
    Salvaguarda s;
    // Returning here avoids creating an empty folder.
    if (existentes.isEmpty()) return s;
    s.pasta = pastaDaSalvaguarda(pastaSaida, quando);
    if (!QDir().mkpath(s.pasta))
        throw SalvaguardaError("Não foi possível criar a pasta \"" + texto(s.pasta) +
                               "\" para guardar os arquivos anteriores.");
    // If a copy throws, the ones already made remain in the folder.
    for (const QString& nome : existentes) {
        copiar(saida.filePath(nome), QDir(s.pasta).filePath(nome));
        s.arquivos << nome;
    }
    return s;
}

} // namespace kavro::engine
