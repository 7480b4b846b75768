#include "shell/ui/tamanhonatela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kavro::ui {

QSize salaNaTela(const QWidget& janela) {
    // Frame and title bar of a window on Windows, which the screen's free area still holds.
    constexpr QSize kMoldura(20, 40);
    const QScreen* tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen();
    if (!tela) return {};
    return tela->availableSize() - kMoldura;
}

void redimensionarNaTela(QWidget& janela, QSize desejado) {
    const QSize sala = salaNaTela(janela);
    janela.resize(sala.isValid() ? desejado.boundedTo(sala) : desejado);
}

} // namespace kavro::ui
