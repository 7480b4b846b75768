/*
 * Answers the view's calls from the declared columns. Cell calls pass through coluna(), which
 * yields the declaration or null for an index out of range, and then run that column's functions
 * with the row number. The derived model counts the rows and must itself announce when they
 * change; only an edited cell is announced here.
 */
#include "shell/ui/modelotabela.h"

namespace kavro::ui {

// A valid parent is a cell, and the cells of a flat table have no children.
int ModeloTabela::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : contarLinhas();
}

int ModeloTabela::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(colunas_.size());
}

const ColunaTabela* ModeloTabela::coluna(const QModelIndex& index) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= contarLinhas() ||
        index.column() < 0 || index.column() >= columnCount())
        return nullptr;
    return &colunas_[static_cast<std::size_t>(index.column())];
}

QVariant ModeloTabela::data(const QModelIndex& index, int role) const {
    const ColunaTabela* c = coluna(index);
    if (!c) return {};
    const int linha = index.row();
    // Asked first, so 'outros' can replace even the text; an invalid answer falls through to the
    // roles below.
    if (c->outros) {
        QVariant v = c->outros(linha, role);
        if (v.isValid()) return v;
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return c->valor ? c->valor(linha) : QVariant();
    case Qt::UserRole:
        if (c->chave) return c->chave(linha);
        return c->valor ? c->valor(linha) : QVariant();
    case Qt::TextAlignmentRole:
        return c->alinhamento ? QVariant(int(c->alinhamento)) : QVariant();
    default:
        return {};
    }
}

bool ModeloTabela::setData(const QModelIndex& index, const QVariant& value, int role) {
    const ColunaTabela* c = coluna(index);
    if (!c || !c->gravar || role != Qt::EditRole) return false;
    // A refused value leaves the cell as it was, so no change is signalled.
    if (!c->gravar(index.row(), value)) return false;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ModeloTabela::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (const ColunaTabela* c = coluna(index); c && c->gravar) f |= Qt::ItemIsEditable;
    return f;
}

QVariant ModeloTabela::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return colunas_[static_cast<std::size_t>(section)].titulo;
}

} // namespace kavro::ui
