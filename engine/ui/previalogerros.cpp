/*
 * Shows an error log as a print preview: abrirVisualizadorLog loads the entry and passes a log
 * with rows on to previaLogErros, which gives mostrarPrevia a callback that draws the report.
 */
#include "engine/ui/previalogerros.h"

#include "shell/apperror.h"
#include "shell/ui/previa.h"

#include <QPrinter>

namespace kavro::engine::ui {

void previaLogErros(const LogErros& log, const DadosCliente& cliente, QWidget* dono,
                    const ResumoRemessa* resumo) {
    // The callback holds log, cliente and resumo by reference, so it is valid only while this call
    // runs.
    kavro::ui::mostrarPrevia(
        kTituloLogErros,
        [&](QPrinter* p) {
            imprimirLogErros(*p, log, cliente, QDateTime::currentDateTime(), resumo);
        },
        dono);
}

void abrirVisualizadorLog(const QString& pastaDados, const EntradaLog& entrada,
                          const DadosCliente& cliente, QWidget* dono) {
    LogErros log;
    try {
        if (abrirEntradaLog(pastaDados, entrada, log) == EstadoLog::ComErros) {
            // The last run's summary closes the report.
            const auto resumo = lerResumo(pastaDados);
            previaLogErros(log, cliente, dono, resumo ? &*resumo : nullptr);
        }
    } catch (const std::exception& e) {
        AppException(e);
    }
}

} // namespace kavro::engine::ui
