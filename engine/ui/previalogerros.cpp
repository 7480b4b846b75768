#include "engine/ui/previalogerros.h"

#include "shell/apperror.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace kavro::engine::ui {

void previaLogErros(const LogErros& log, const DadosCliente& cliente, QWidget* dono) {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setDocName(kTituloLogErros);
    QPrintPreviewDialog previa(&impressora, dono);
    previa.setWindowTitle(kTituloLogErros);
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&](QPrinter* p) { imprimirLogErros(*p, log, cliente); });
    previa.exec();
}

void abrirVisualizadorLog(const QString& pastaDados, const EntradaLog& entrada,
                          const DadosCliente& cliente, QWidget* dono) {
    LogErros log;
    try {
        if (abrirEntradaLog(pastaDados, entrada, log) == EstadoLog::ComErros)
            previaLogErros(log, cliente, dono);
    } catch (const std::exception& e) {
        AppException(e);
    }
}

} // namespace kavro::engine::ui
