#pragma once
// The summary a run leaves beside its files (RESUMO.TXT, Windows-1252, CR LF): what was sent,
// for which entity and month, when, and per file its status, lines, bytes and SHA-256. The
// clerk keeps it with the upload; the pre-upload check reads it back to find a file that was
// edited after generation.

#include "engine/contexto.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace kavro::engine {

struct ResultadoArquivo;

inline constexpr const char* kArquivoResumo = "RESUMO.TXT";

struct ArquivoResumo {
    QString arquivo;  // "Empenho.txt"
    QString situacao; // the result list's status text ("Gerado com erros")
    long long linhas = 0;
    // Absent when the run left no file (not implemented, never created).
    std::optional<long long> bytes;
    QByteArray sha256; // lower-case hex; empty when there is no file
};

struct ResumoRemessa {
    QString remessa;  // "Mensal", "Abertura de Exercício", ...
    QString entidade; // "001 - código TCE 0009101"
    int exercicio = 0;
    int mes = 0;
    QDateTime geradaEm;
    std::vector<ArquivoResumo> arquivos;

    const ArquivoResumo* encontrar(const QString& arquivo) const;
};

// The remittance kind as the clerk chose it.
QString descricaoRemessa(catalogo::TipoRemessa tipo);

// SHA-256 of a file's bytes, lower-case hex; empty when it cannot be read.
QByteArray sha256Arquivo(const QString& caminho);

// The summary of a run's result list, each file measured and hashed as it is now in 'pasta'.
ResumoRemessa montarResumo(const QString& remessa, const ContextoRemessa& contexto,
                           const std::vector<ResultadoArquivo>& resultados, const QString& pasta,
                           const QDateTime& geradaEm);

// Writes 'pasta'/RESUMO.TXT; false when it cannot be written.
bool gravarResumo(const QString& pasta, const ResumoRemessa& resumo);
// The text as written (Windows-1252).
QByteArray textoResumo(const ResumoRemessa& resumo);
// Reads 'pasta'/RESUMO.TXT back; nullopt when there is none or it is not a summary of ours.
std::optional<ResumoRemessa> lerResumo(const QString& pasta);

} // namespace kavro::engine
