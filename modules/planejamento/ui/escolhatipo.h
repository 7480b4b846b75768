#pragma once
// The layout both code choosers share: the list (a double click confirms), an optional panel
// beside it, and the buttons "&Confirmar" and "Fecha&r".

#include <functional>

class QDialog;
class QTableView;
class QWidget;

namespace kavro::ui {
class ModeloTabela;
}

namespace kavro::planejamento::ui {

QTableView* montarEscolha(QDialog& janela, kavro::ui::ModeloTabela* modelo, QWidget* ao_lado,
                          std::function<void()> confirmar, std::function<void()> fechar);

} // namespace kavro::planejamento::ui
