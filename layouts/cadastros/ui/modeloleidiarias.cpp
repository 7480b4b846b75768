/*
 * An editable table over the daily-allowance rows, which it holds in memory. carregar replaces the
 * rows and clears alterado_; incluir, remover and each accepted edit set it, so the owner can tell
 * whether linhas() needs saving. setData trims and checks the input: texts are cut to their width,
 * while dates and pick-list values are either accepted or refused.
 */
#include "layouts/cadastros/ui/modeloleidiarias.h"

#include "layouts/cadastros/ui/leis_datas.h"

namespace kavro::cadastros::ui {

// The chosen entry is stored as the whole text, number and description together. Rewording an
// entry makes setData refuse the old wording.
const QStringList& ModeloLeiDiarias::tiposDocumento() {
    static const QStringList r{QStringLiteral("1 - Lei Ordinária"), QStringLiteral("3 - Decreto"),
                               QStringLiteral("4 - Ato de Consórcio"),
                               QStringLiteral("5 - Resolução"), QStringLiteral("6 - Portaria")};
    return r;
}

const QStringList& ModeloLeiDiarias::tiposLei() {
    static const QStringList r{QStringLiteral("1 - Autorização de Diária"),
                               QStringLiteral("2 - Concessão de Diária")};
    return r;
}

ModeloLeiDiarias::ModeloLeiDiarias(QObject* parent) : QAbstractTableModel(parent) {}

// Freshly loaded rows count as unchanged, whatever edits were pending before.
void ModeloLeiDiarias::carregar(std::vector<LeiDiaria> linhas) {
    beginResetModel();
    linhas_ = std::move(linhas);
    alterado_ = false;
    endResetModel();
}

// Appends a blank row and returns its number, so the caller can select it. The number is the row
// count before the insertion: with 3 rows, the new one is row 3.
int ModeloLeiDiarias::incluir() {
    const int linha = rowCount();
    // Qt requires this announcement before the vector changes and endInsertRows after it;
    // otherwise views and persistent indexes fall out of step.
    beginInsertRows({}, linha, linha);
    linhas_.emplace_back();
    alterado_ = true;
    endInsertRows();
    return linha;
}

void ModeloLeiDiarias::remover(int linha) {
    // An out-of-range row, such as the -1 of an empty selection, is ignored and leaves alterado_
    // as it was.
    if (linha < 0 || linha >= rowCount()) return;
    beginRemoveRows({}, linha, linha);
    linhas_.erase(linhas_.begin() + linha);
    alterado_ = true;
    endRemoveRows();
}

int ModeloLeiDiarias::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ModeloLeiDiarias::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NumColunas;
}

QVariant ModeloLeiDiarias::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // Editors start from the same text the cell displays, so a date is edited in the form that
    // textoData produces.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const LeiDiaria& l = linhas_[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case Lei:
        return l.Lei;
    case AnoLei:
        return l.AnoLei;
    case Data:
        return textoData(l.Data);
    case DataPubLei:
        return textoData(l.DataPubLei);
    case NumeroAto:
        return l.NumeroAto;
    case AnoAto:
        return l.AnoAto;
    case TipoDocumento:
        return l.TipoDocumento;
    case TipoLei:
        return l.TipoLei;
    default:
        return {};
    }
}

bool ModeloLeiDiarias::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount()) return false;
    LeiDiaria& l = linhas_[static_cast<size_t>(index.row())];
    const QString t = value.toString().trimmed();
    // Writes the field only when lerData accepts the text; a refused date leaves the earlier value
    // in place.
    auto data = [&](std::optional<db::Date>& campo) {
        bool valida = true;
        const auto d = lerData(t, &valida);
        if (valida) campo = d;
        return valida;
    };
    bool aceito = true;
    switch (index.column()) {
    case Lei:
        // Longer input is cut without refusing the edit: "12345678901" is stored as "1234567890".
        l.Lei = t.left(10);
        break;
    case AnoLei:
        l.AnoLei = t.left(4);
        break;
    case Data:
        aceito = data(l.Data);
        break;
    case DataPubLei:
        aceito = data(l.DataPubLei);
        break;
    case NumeroAto:
        l.NumeroAto = t.left(10);
        break;
    case AnoAto:
        l.AnoAto = t.left(4);
        break;
    case TipoDocumento:
        // Clearing the cell is allowed; any other text must equal an entry of the list exactly,
        // including its number.
        aceito = t.isEmpty() || tiposDocumento().contains(t);
        if (aceito) l.TipoDocumento = t;
        break;
    case TipoLei:
        aceito = t.isEmpty() || tiposLei().contains(t);
        if (aceito) l.TipoLei = t;
        break;
    default:
        return false;
    }
    // A refused edit returns before alterado_ is set or a signal is sent, and the row is still as
    // it was.
    if (!aceito) return false;
    alterado_ = true;
    emit dataChanged(index, index);
    return true;
}

// Without the editable flag, views would open no editor and setData would not be reached from the
// grid.
Qt::ItemFlags ModeloLeiDiarias::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant ModeloLeiDiarias::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The order must follow Coluna, as titles are picked by section number.
    static const char* const titulos[NumColunas] = {
        "Número da Lei", "Ano da Lei", "Data da Lei",       "Data de Publicação da Lei",
        "Número do Ato", "Ano do Ato", "Tipo de Documento", "Tipo da Lei"};
    return section >= 0 && section < NumColunas ? QString::fromUtf8(titulos[section]) : QVariant();
}

} // namespace kavro::cadastros::ui
