#pragma once
// The result grid's model over the engine's `CdsArquivos`. Qt::UserRole gives each cell's
// raw value, which the grid sorts by.

#include "engine/tdmgerar.h"

#include <QAbstractTableModel>

namespace kavro::engine::ui {

class ModeloArquivos : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { Status, Arquivo, Tipo, Linhas, Data, Tamanho, NumColunas };

    explicit ModeloArquivos(const TDmGerar& gerador, QObject* parent = nullptr);

    // Reads the engine's list again (it grows and changes during a run).
    void recarregar();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The coloured mark of a status; a null icon for statuses drawn without one.
    static QIcon iconeStatus(int status);

private:
    const TDmGerar& gerador_;
    std::vector<ResultadoArquivo> linhas_;
};

} // namespace kavro::engine::ui
