#include "sequencing/ui/modelotravas.h"

#include "shell/cp1252.h"

namespace kavro::seq::ui {
namespace {

QString textoData(const std::optional<db::Date>& d) {
    // The suite's "no date" is shown blank, as the lock rule reads it.
    if (!d || *d == db::Date{1899, 12, 30}) return {};
    return QString::fromStdString(d->toText());
}

} // namespace

void ModeloTravas::carregar(std::vector<Entidade> entidades) {
    beginResetModel();
    linhas_ = std::move(entidades);
    endResetModel();
}

const Entidade* ModeloTravas::entidade(int linha) const {
    if (linha < 0 || linha >= rowCount()) return nullptr;
    return &linhas_[static_cast<size_t>(linha)];
}

int ModeloTravas::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ModeloTravas::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NumColunas;
}

QVariant ModeloTravas::data(const QModelIndex& index, int role) const {
    const Entidade* e = entidade(index.row());
    if (!e || !index.isValid()) return {};
    if (role == Qt::TextAlignmentRole && index.column() != Nome) return QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case Empresa:
        return QString::fromStdString(e->numero());
    case Nome:
        return fromCp1252(e->nome);
    case Trava:
        return textoData(e->trava);
    case TravaDiario:
        return textoData(e->travadiario);
    }
    return {};
}

QVariant ModeloTravas::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const titulos[] = {"Entidade", "Nome da Entidade", "Trava", "Trava Diário"};
    return section >= 0 && section < NumColunas ? QString::fromUtf8(titulos[section]) : QVariant();
}

} // namespace kavro::seq::ui
