#include "shell/ui/previa.h"

#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace kavro::ui {

std::unique_ptr<QPrintPreviewDialog> criarPrevia(QPrinter& impressora, const QString& titulo,
                                                 std::function<void(QPrinter*)> desenhar,
                                                 QWidget* dono) {
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setDocName(titulo);
    auto previa = std::make_unique<QPrintPreviewDialog>(&impressora, dono);
    previa->setWindowTitle(titulo);
    previa->resize(1000, 760);
    QObject::connect(previa.get(), &QPrintPreviewDialog::paintRequested, previa.get(),
                     std::move(desenhar));
    if (auto* pagina = previa->findChild<QPrintPreviewWidget*>()) pagina->fitToWidth();
    return previa;
}

void mostrarPrevia(const QString& titulo, std::function<void(QPrinter*)> desenhar, QWidget* dono) {
    QPrinter impressora(QPrinter::HighResolution);
    criarPrevia(impressora, titulo, std::move(desenhar), dono)->exec();
}

} // namespace kavro::ui
