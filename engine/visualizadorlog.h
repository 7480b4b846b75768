#pragma once
// The error-log viewer: one entry per module, offered by the generator window and the main
// window. Each entry reads its module's log file from the exercise's data folder and answers
// whether there is something to preview.

#include "engine/catalogo.h"
#include "engine/logerros.h"
#include "shell/messagesink.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace kavro::engine {

// The log of the daily tender files, kept apart from the monthly tender log.
inline constexpr const char* kLogLicitacoesDiario = "ERROLOG_LIC_DIARIO.XML";

struct EntradaLog {
    catalogo::Modulo modulo;
    QString sigla;         // "CAD", as the command line names it
    QString legenda;       // "Tabelas Cadastrais"
    QString arquivo;       // "ERROLOG_CAD.XML"
    QString mensagemVazio; // shown when the last run found nothing
};

// The nine entries, in menu order (Folha and Tributário save logs but have no entry).
const std::vector<EntradaLog>& entradasLog();
// Every module whose run saves a log with findings: the menu's nine, then Tributário ("TRB")
// and the daily tender files ("LID").
const std::vector<EntradaLog>& todasEntradasLog();
// The entry of a module code ("CAD", "TRB", case ignored) among all of them; nullptr when none.
const EntradaLog* entradaLog(const QString& sigla);
// "CAD|PLA|...|TRB", for a message that lists the valid codes.
QString siglasLog();

inline const QString kLogNaoEncontrado = QStringLiteral("Arquivo de Log não Econtrado!");

enum class EstadoLog { NaoEncontrado, Vazio, ComErros };

// Loads the entry's log from 'pastaDados' into 'log' (emptied unless it has rows).
// A damaged file raises LogLoadError.
EstadoLog carregarLog(const QString& pastaDados, const EntradaLog& entrada, LogErros& log);

// The entry's steps: a missing file or an empty log is told through the sink; ComErros when
// 'log' holds rows for the print preview. A damaged file raises LogLoadError.
// What a module's last log holds, for an overview of every module: whether its file exists,
// when it was written and how many findings it has. A damaged file raises LogLoadError.
struct ResumoLog {
    EstadoLog estado = EstadoLog::NaoEncontrado;
    QDateTime gravado;
    qsizetype achados = 0;
};
ResumoLog resumirLog(const QString& pastaDados, const EntradaLog& entrada);

EstadoLog abrirEntradaLog(const QString& pastaDados, const EntradaLog& entrada, LogErros& log,
                          MessageSink& sink = messages());

} // namespace kavro::engine
