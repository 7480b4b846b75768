#pragma once
// The grid of `TFrmLeiDiarias` over the rows of the daily-allowance file. Every cell is
// editable; the two type columns take their values from pick lists.

#include "layouts/cadastros/leiato_diarias.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace kavro::cadastros::ui {

class ModeloLeiDiarias : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna {
        Lei,
        AnoLei,
        Data,
        DataPubLei,
        NumeroAto,
        AnoAto,
        TipoDocumento,
        TipoLei,
        NumColunas
    };
    static const QStringList& tiposDocumento();
    static const QStringList& tiposLei();

    explicit ModeloLeiDiarias(QObject* parent = nullptr);

    void carregar(std::vector<LeiDiaria> linhas);
    const std::vector<LeiDiaria>& linhas() const { return linhas_; }
    bool alterado() const { return alterado_; }
    int incluir();
    void remover(int linha);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<LeiDiaria> linhas_;
    bool alterado_ = false;
};

} // namespace kavro::cadastros::ui
