#pragma once
// A table model whose columns are declared once: title, value, sort key, alignment, width
// hint and, for editable columns, the setter (and a pick list when the value comes from
// one). A grid's model derives from it, keeps its rows and declares its columns.

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <vector>

namespace kavro::ui {

struct ColunaTabela {
    QString titulo;
    // The text shown (and edited); absent for a column drawn only by 'outros'.
    std::function<QVariant(int linha)> valor;
    // The raw value the grid sorts by (Qt::UserRole); the shown value when absent.
    std::function<QVariant(int linha)> chave = {};
    Qt::Alignment alinhamento = {}; // none: the view's default
    int largura = 0;                // width hint in pixels; 0: fitted to the contents
    bool esticar = false;           // takes the room left over
    // Editable columns: answers whether the value was taken.
    std::function<bool(int linha, const QVariant& valor)> gravar = {};
    QStringList opcoes = {}; // a pick list as the editor
    // Any other role (icon, hint, check mark, font): an invalid QVariant for none.
    std::function<QVariant(int linha, int papel)> outros = {};
};

class ModeloTabela : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<ColunaTabela>& colunas() const { return colunas_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    void declararColunas(std::vector<ColunaTabela> colunas) { colunas_ = std::move(colunas); }
    virtual int contarLinhas() const = 0;

private:
    const ColunaTabela* coluna(const QModelIndex& index) const;

    std::vector<ColunaTabela> colunas_;
};

} // namespace kavro::ui
