#pragma once
// A grid model over rows the window keeps: the count and the columns given by the window,
// read again on demand.

#include "shell/ui/modelotabela.h"

#include <functional>

namespace kavro::planejamento::ui {

class ModeloSimples : public kavro::ui::ModeloTabela {
public:
    ModeloSimples(std::function<int()> contar, std::vector<kavro::ui::ColunaTabela> colunas,
                  QObject* parent)
        : ModeloTabela(parent), contar_(std::move(contar)) {
        declararColunas(std::move(colunas));
    }
    void recarregar() {
        beginResetModel();
        endResetModel();
    }

protected:
    int contarLinhas() const override { return contar_(); }

private:
    std::function<int()> contar_;
};

} // namespace kavro::planejamento::ui
