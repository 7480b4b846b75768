#pragma once
// The lock window's grid: one row per entity with its two lock dates.

#include "shell/entidades.h"

#include "shell/ui/modelotabela.h"

#include <vector>

namespace kavro::seq::ui {

class ModeloTravas : public kavro::ui::ModeloTabela {
    Q_OBJECT
public:
    enum Coluna { Empresa, Nome, Trava, TravaDiario, NumColunas };

    explicit ModeloTravas(QObject* parent = nullptr);

    void carregar(std::vector<Entidade> entidades);
    const Entidade* entidade(int linha) const;

private:
    int contarLinhas() const override { return static_cast<int>(linhas_.size()); }

    std::vector<Entidade> linhas_;
};

} // namespace kavro::seq::ui
