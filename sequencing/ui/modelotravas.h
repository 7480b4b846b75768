#pragma once
// The lock window's grid: one row per entity with its two lock dates.

#include "shell/entidades.h"

#include <QAbstractTableModel>

#include <vector>

namespace kavro::seq::ui {

class ModeloTravas : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { Empresa, Nome, Trava, TravaDiario, NumColunas };

    using QAbstractTableModel::QAbstractTableModel;

    void carregar(std::vector<Entidade> entidades);
    const Entidade* entidade(int linha) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Entidade> linhas_;
};

} // namespace kavro::seq::ui
