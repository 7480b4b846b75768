#include "sequencing/ui/modeloseqgerencia.h"

#include <QFont>

#include <cstdint>
#include <limits>

namespace kavro::seq::ui {

ModeloSeqGerencia::ModeloSeqGerencia(std::function<bool(const LinhaSeq&)> podeEditar,
                                     QObject* parent)
    : QAbstractTableModel(parent), podeEditar_(std::move(podeEditar)) {}

void ModeloSeqGerencia::carregar(std::vector<LinhaSeq> linhas) {
    beginResetModel();
    linhas_ = std::move(linhas);
    alteradas_.clear();
    endResetModel();
}

std::vector<LinhaSeq> ModeloSeqGerencia::alteradas() const {
    std::vector<LinhaSeq> r;
    for (size_t i : alteradas_)
        r.push_back(linhas_[i]);
    return r;
}

int ModeloSeqGerencia::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ModeloSeqGerencia::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NumColunas;
}

QVariant ModeloSeqGerencia::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const size_t linha = static_cast<size_t>(index.row());
    const LinhaSeq& l = linhas_[linha];
    if (role == Qt::FontRole && index.column() == UltSeq && alteradas_.count(linha)) {
        QFont f;
        f.setBold(true); // not saved yet
        return f;
    }
    if (role == Qt::TextAlignmentRole && index.column() == UltSeq)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // The raw value sorts the column when its title is clicked.
    if (role == Qt::UserRole && index.column() == UltSeq) return QVariant::fromValue(l.ultseq);
    if (role == Qt::UserRole && index.column() == IdPessoa)
        return QString::fromStdString(l.idpessoa).toLongLong();
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole) return {};
    switch (index.column()) {
    case IdPessoa:
        return QString::fromStdString(l.idpessoa);
    case Ano:
        return QString::fromStdString(l.ano);
    case Tabela:
        return QString::fromStdString(l.tabela);
    case Mes:
        return QString::fromStdString(l.mes);
    case UltSeq:
        return QVariant::fromValue(l.ultseq);
    }
    return {};
}

bool ModeloSeqGerencia::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != UltSeq || role != Qt::EditRole ||
        index.row() >= rowCount())
        return false;
    bool ok = false;
    const qlonglong numero = value.toString().trimmed().toLongLong(&ok);
    // A last number is a count, never negative, and the register keeps it as a 32-bit integer.
    if (!ok || numero < 0 || numero > std::numeric_limits<std::int32_t>::max()) return false;
    const size_t linha = static_cast<size_t>(index.row());
    LinhaSeq& l = linhas_[linha];
    if (numero == l.ultseq) return true;
    if (podeEditar_ && !podeEditar_(l)) return false;
    l.ultseq = numero;
    alteradas_.insert(linha);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ModeloSeqGerencia::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == UltSeq) f |= Qt::ItemIsEditable;
    return f;
}

QVariant ModeloSeqGerencia::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const titulos[] = {"Entidade TCE", "Ano", "Tabela", "Mês",
                                          "Última Sequência"};
    return section >= 0 && section < NumColunas ? QString::fromUtf8(titulos[section]) : QVariant();
}

} // namespace kavro::seq::ui
