#include "shell/ui/previa.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

namespace kavro::ui {
namespace {

// The window's caption: the report's title, cut at a word when it is a whole sentence (the
// full title is printed on the page itself).
QString legendaDaJanela(const QString& titulo) {
    constexpr int kMaximo = 60;
    if (titulo.size() <= kMaximo) return titulo;
    const int corte = titulo.lastIndexOf(QLatin1Char(' '), kMaximo);
    return titulo.left(corte > 0 ? corte : kMaximo).trimmed() + QStringLiteral("...");
}

} // namespace

std::unique_ptr<QPrintPreviewDialog> criarPrevia(QPrinter& impressora, const QString& titulo,
                                                 std::function<void(QPrinter*)> desenhar,
                                                 QWidget* dono) {
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setDocName(titulo);
    auto previa = std::make_unique<QPrintPreviewDialog>(&impressora, dono);
    previa->setWindowTitle(legendaDaJanela(titulo));
    // A visible way out besides the title bar's, which some desktops do not draw.
    if (auto* v = qobject_cast<QBoxLayout*>(previa->layout())) {
        auto* rodape = new QHBoxLayout;
        rodape->addStretch();
        auto* fechar = new QPushButton(QStringLiteral("&Fechar"), previa.get());
        fechar->setAutoDefault(false);
        QObject::connect(fechar, &QPushButton::clicked, previa.get(), &QDialog::reject);
        rodape->addWidget(fechar);
        v->addLayout(rodape);
    }
    // Within a 1366x768 screen and its task bar, and within the screen it opens on.
    QSize tamanho(960, 680);
    if (const QScreen* tela = dono ? dono->screen() : QGuiApplication::primaryScreen())
        tamanho = tamanho.boundedTo(tela->availableSize() - QSize(40, 40));
    previa->resize(tamanho);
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
