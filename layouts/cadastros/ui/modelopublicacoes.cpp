/*
 * Serves the publications of one legal act at a time as an editable table. mostrarAto picks the
 * act and loads its rows through carregar_ on first use; porAto_ then keeps them, so edits to
 * several acts survive switching between them. incluir and setData mark rows as changed, and
 * alteradas collects the marked rows of every act in the cache, not just the one shown. remover
 * drops the row here and hands its key back to the caller, while descartar empties the cache and
 * loads the current act again.
 */
#include "layouts/cadastros/ui/modelopublicacoes.h"

#include "layouts/cadastros/ui/leis_datas.h"
#include "shell/messagesink.h"

namespace kavro::cadastros::ui {

ModeloPublicacoes::ModeloPublicacoes(Carregar carregar, Orgao orgao, QObject* parent)
    : QAbstractTableModel(parent), carregar_(std::move(carregar)), orgao_(std::move(orgao)) {}

void ModeloPublicacoes::mostrarAto(std::optional<int> codLeiAto) {
    beginResetModel();
    ato_ = codLeiAto;
    // An act already in the cache is not loaded again, because its rows may hold unsaved edits. An
    // act without publications is cached as an empty list.
    if (ato_ && !porAto_.count(*ato_)) {
        std::vector<Linha> ls;
        for (auto& p : carregar_(*ato_))
            ls.push_back({std::move(p), false});
        porAto_.emplace(*ato_, std::move(ls));
    }
    endResetModel();
}

// Needs a selected act. incluir tests ato_ itself; remover and setData rely on rowCount being 0
// without one.
std::vector<ModeloPublicacoes::Linha>& ModeloPublicacoes::linhas() {
    return porAto_[*ato_];
}

// Null when no act is selected or its rows are not in the cache, as between the clear in descartar
// and the reload; rowCount turns that into zero rows.
const std::vector<ModeloPublicacoes::Linha>* ModeloPublicacoes::linhasAtuais() const {
    if (!ato_) return nullptr;
    const auto it = porAto_.find(*ato_);
    return it == porAto_.end() ? nullptr : &it->second;
}

int ModeloPublicacoes::incluir() {
    if (!ato_) return -1;
    // The new row goes last: with three rows present, linha is 3, and the views are told of row 3
    // before it is added.
    const int linha = rowCount();
    beginInsertRows({}, linha, linha);
    Linha l;
    l.p.COD_LEIATO = *ato_;
    l.alterada = true;
    linhas().push_back(std::move(l));
    endInsertRows();
    return linha;
}

std::int64_t ModeloPublicacoes::remover(int linha) {
    if (linha < 0 || linha >= rowCount()) return 0;
    beginRemoveRows({}, linha, linha);
    auto& ls = linhas();
    // Read before the erase, which destroys the row.
    const std::int64_t pk = ls[static_cast<size_t>(linha)].p.PK_PR_PUBLICACAO_ORGAO_OFICIAL;
    ls.erase(ls.begin() + linha);
    endRemoveRows();
    return pk;
}

void ModeloPublicacoes::descartar() {
    beginResetModel();
    porAto_.clear();
    endResetModel();
    // ato_ survives the clear, so mostrarAto misses the cache and fetches the act's rows afresh.
    mostrarAto(ato_);
}

std::vector<PublicacaoLeiAto> ModeloPublicacoes::alteradas() const {
    std::vector<PublicacaoLeiAto> r;
    for (const auto& [ato, ls] : porAto_)
        for (const auto& l : ls)
            if (l.alterada) {
                r.push_back(l.p);
                // The map key overrides the row's own COD_LEIATO, so each copy carries the act it
                // is filed under.
                r.back().COD_LEIATO = ato;
            }
    return r;
}

bool ModeloPublicacoes::temAlteracoes() const {
    for (const auto& [ato, ls] : porAto_)
        for (const auto& l : ls)
            if (l.alterada) return true;
    return false;
}

// Unchecked: the act must be in the cache and linha in range, which data ensures through rowCount.
const PublicacaoLeiAto& ModeloPublicacoes::publicacao(int linha) const {
    return (*linhasAtuais())[static_cast<size_t>(linha)].p;
}

int ModeloPublicacoes::rowCount(const QModelIndex& parent) const {
    const auto* ls = linhasAtuais();
    return parent.isValid() || !ls ? 0 : static_cast<int>(ls->size());
}

int ModeloPublicacoes::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NumColunas;
}

QVariant ModeloPublicacoes::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const PublicacaoLeiAto& p = publicacao(index.row());
    switch (index.column()) {
    case CodOrgao:
        return p.COD_ORGAO ? QVariant(*p.COD_ORGAO) : QVariant(QString());
    case Nome:
        return p.NOME;
    case DataPublicacao:
        return textoData(p.DT_PUBL);
    default:
        return {};
    }
}

// Every refusal returns before alterada is set and leaves the row as it was.
bool ModeloPublicacoes::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount()) return false;
    Linha& l = linhas()[static_cast<size_t>(index.row())];
    const QString texto = value.toString().trimmed();
    if (index.column() == CodOrgao) {
        if (texto.isEmpty()) {
            l.p.COD_ORGAO.reset();
            l.p.IDPESSOA.reset();
            l.p.NOME.clear();
        } else {
            bool ok = false;
            const int codigo = texto.toInt(&ok);
            // Text that is not a number skips the lookup and gets the same warning as an unknown
            // code.
            const auto orgao = ok ? orgao_(codigo) : std::nullopt;
            if (!orgao) {
                messages().show(MessageKind::Warning,
                                QStringLiteral("Órgão Oficial não existe!\rInforme no KAVRO >> "
                                               "Módulo Cadastros >> Órgão Oficial"));
                return false;
            }
            // Code, person and name change together, here and when the code is cleared, so the
            // name shown belongs to the code.
            l.p.COD_ORGAO = orgao->CODIGO;
            l.p.IDPESSOA = orgao->IDPESSOA;
            l.p.NOME = orgao->NOME;
        }
    } else if (index.column() == DataPublicacao) {
        bool valida = true;
        const auto d = lerData(texto, &valida);
        if (!valida) return false;
        l.p.DT_PUBL = d;
    } else {
        return false;
    }
    l.alterada = true;
    // The whole row is announced because a new code also changes the Nome cell.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), NumColunas - 1));
    return true;
}

Qt::ItemFlags ModeloPublicacoes::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Nome is filled in from the code, and setData refuses it.
    if (index.column() != Nome) f |= Qt::ItemIsEditable;
    return f;
}

QVariant ModeloPublicacoes::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case CodOrgao:
        return QStringLiteral("Órgão Oficial");
    case Nome:
        return QStringLiteral("Nome");
    case DataPublicacao:
        return QStringLiteral("Data de Publicação");
    default:
        return {};
    }
}

} // namespace kavro::cadastros::ui
