/*
 * Shows the registered acts and holds the user's changes to the sent and excluded marks until they
 * are saved. atos_ is the working copy of the rows, visiveis_ the positions that pass the filter,
 * and marcas_ the pending marks by primary key. A change goes to both atos_ and marcas_; carregar
 * lays marcas_ over the newly read rows, so pending changes survive a reload, and alteracoes hands
 * them out for saving.
 */
#include "layouts/cadastros/ui/modeloleiato.h"

#include "layouts/cadastros/ui/leis_datas.h"
#include "shell/cp1252.h"

#include <set>

namespace kavro::cadastros::ui {
namespace {

// Anything other than "S", a blank mark included, becomes "S".
std::string alternado(const std::string& v) {
    return v == "S" ? "N" : "S";
}

} // namespace

ModeloLeiAto::ModeloLeiAto(QObject* parent) : QAbstractTableModel(parent) {}

void ModeloLeiAto::carregar(const RegistroLeiAto& registro) {
    beginResetModel();
    atos_ = registro.atos();
    std::set<std::int64_t> existem;
    for (auto& a : atos_) {
        existem.insert(a.PK_PR_LEIATO);
        // Pending marks are restored before the filter runs below, so the filter judges the values
        // the user sees, not the stored ones.
        if (const auto it = marcas_.find(a.PK_PR_LEIATO); it != marcas_.end()) {
            a.ENVIADO_TCE = it->second.ENVIADO_TCE;
            a.EXCLUIDO_SIMAM = it->second.EXCLUIDO_SIMAM;
        }
    }
    // Forgets the marks of acts that are gone from the registry, so alteracoes does not return
    // changes for rows that no longer exist.
    std::erase_if(marcas_, [&](const auto& m) { return !existem.count(m.first); });
    visiveis_.clear();
    for (size_t i = 0; i < atos_.size(); ++i)
        if (filtro_.aceita(atos_[i])) visiveis_.push_back(i);
    endResetModel();
}

// The filter is kept and applied again by carregar. Marks on rows it hides stay pending.
void ModeloLeiAto::filtrar(const FiltroLeiAto& filtro) {
    beginResetModel();
    filtro_ = filtro;
    visiveis_.clear();
    for (size_t i = 0; i < atos_.size(); ++i)
        if (filtro_.aceita(atos_[i])) visiveis_.push_back(i);
    endResetModel();
}

// Clears only the pending list: atos_ keeps the changed values and no view is notified. A call to
// carregar must follow to show the stored marks again.
void ModeloLeiAto::descartarAlteracoes() {
    marcas_.clear();
}

// Any column but Enviado writes the exclusion mark, so callers must pass one of those two columns.
// The entry stores both marks, because carregar restores both from it.
void ModeloLeiAto::marcar(AtoLei& a, int coluna, const std::string& valor) {
    (coluna == Enviado ? a.ENVIADO_TCE : a.EXCLUIDO_SIMAM) = valor;
    marcas_[a.PK_PR_LEIATO] = {a.PK_PR_LEIATO, a.ENVIADO_TCE, a.EXCLUIDO_SIMAM};
}

bool ModeloLeiAto::alternar(int linha, int coluna) {
    if (linha < 0 || linha >= rowCount() || (coluna != Enviado && coluna != ExcluirSimam))
        return false;
    // A table row is a position in visiveis_, not in atos_: with visiveis_ {2, 5}, row 1 is
    // atos_[5].
    AtoLei& a = atos_[visiveis_[static_cast<size_t>(linha)]];
    marcar(a, coluna, alternado(coluna == Enviado ? a.ENVIADO_TCE : a.EXCLUIDO_SIMAM));
    // The filter is not applied again here, so a row that no longer matches stays in view until
    // the next filtrar or carregar.
    emit dataChanged(index(linha, coluna), index(linha, coluna));
    return true;
}

// Affects the visible rows only. Each of them gets a pending entry, even where the mark already
// had the requested value.
void ModeloLeiAto::marcarEnviados(bool enviado) {
    for (const size_t i : visiveis_)
        marcar(atos_[i], Enviado, enviado ? "S" : "N");
    if (!visiveis_.empty()) emit dataChanged(index(0, Enviado), index(rowCount() - 1, Enviado));
}

// Returns one entry per touched act, including one toggled back to its first value, since marcar
// never removes entries.
std::vector<AlteracoesLeiAto::Marcas> ModeloLeiAto::alteracoes() const {
    std::vector<AlteracoesLeiAto::Marcas> r;
    for (const auto& [pk, m] : marcas_)
        r.push_back(m);
    return r;
}

int ModeloLeiAto::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(visiveis_.size());
}

int ModeloLeiAto::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NumColunas;
}

QVariant ModeloLeiAto::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::UserRole) {
        if (role == Qt::TextAlignmentRole &&
            (index.column() == Enviado || index.column() == ExcluirSimam))
            return int(Qt::AlignCenter);
        return {};
    }
    const AtoLei& a = ato(index.row());
    // An unset number gives an invalid QVariant, so the cell is blank rather than 0.
    auto opcional = [](const auto& v) { return v ? QVariant(qlonglong(*v)) : QVariant(); };
    switch (index.column()) {
    case Enviado:
        return fromCp1252(a.ENVIADO_TCE);
    case Codigo:
        return a.CODIGO;
    case KolvCodigo:
        return opcional(a.KOLV_CODIGO);
    case KolvLeiAto:
        return fromCp1252(a.KOLV_LEIATO);
    case KolvCadastro:
        return fromCp1252(a.KOLV_CAD);
    case TipoCod:
        return opcional(a.TIPO_COD);
    case Tipo:
        return fromCp1252(a.TIPO);
    case EscopoCod:
        return opcional(a.ESCOPO_COD);
    case Escopo:
        return fromCp1252(a.ESCOPO);
    case DataLei:
        // UserRole gives the date's numeric or native form instead of the displayed text, so code
        // using it need not parse the text.
        if (role == Qt::UserRole) return a.DTLEI ? QVariant(a.DTLEI->toFirebird()) : QVariant();
        return textoData(a.DTLEI);
    case AnoLei:
        return fromCp1252(a.ANOLEI);
    case AnoInicio:
        return fromCp1252(a.ANOINICIAL);
    case ExcluirSimam:
        return fromCp1252(a.EXCLUIDO_SIMAM);
    default:
        return {};
    }
}

QVariant ModeloLeiAto::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Titles are picked by section number and must follow the order of Coluna. A title too many
    // does not compile, but one too few leaves a null pointer at the end.
    static const char* const titulos[NumColunas] = {
        "Enviado?",   "Código",         "KOLV Código",  "KOLV Lei/Ato", "KOLV Cadastro",
        "Tipo Cód.",  "Tipo Documento", "Escopo Cód.",  "Escopo",       "Data da Lei",
        "Ano da Lei", "Ano de Início",  "Excluir SIMAM"};
    return section >= 0 && section < NumColunas ? QString::fromUtf8(titulos[section]) : QVariant();
}

} // namespace kavro::cadastros::ui
