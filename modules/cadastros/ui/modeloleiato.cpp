/*
 * Holds a copy of the registry's acts, the positions of those that pass the filter, and the user's
 * pending marks by act key. Toggling changes both the copied act and the pending map, so the grid
 * shows the new value at once while alteracoes() can hand over just the marked acts. Reloading
 * lays the pending marks over the fresh rows before filtering them.
 */
#include "modules/cadastros/ui/modeloleiato.h"

#include "modules/cadastros/ui/leis_datas.h"
#include "shell/cp1252.h"

#include <set>

namespace kavro::cadastros::ui {
namespace {

std::string alternado(const std::string& v) {
    return v == "S" ? "N" : "S";
}

} // namespace

ModeloLeiAto::ModeloLeiAto(QObject* parent) : ModeloTabela(parent) {
    auto texto = [this](std::string AtoLei::*campo) {
        return [this, campo](int i) { return QVariant(fromCp1252(ato(i).*campo)); };
    };
    // Serves optional numeric fields of different types: the value is widened to qlonglong, and a
    // missing one becomes an invalid QVariant, so the cell stays blank.
    auto numero = [this](auto AtoLei::*campo) {
        return [this, campo](int i) {
            const auto& v = ato(i).*campo;
            return v ? QVariant(qlonglong(*v)) : QVariant();
        };
    };
    // The entries must stay in the order of the Coluna enum, because alternar() and
    // marcarEnviados() address columns by its values.
    declararColunas({
        {.titulo = QStringLiteral("Enviado?"),
         .valor = texto(&AtoLei::ENVIADO_TCE),
         .alinhamento = Qt::AlignCenter},
        {.titulo = QStringLiteral("Código"),
         .valor = [this](int i) { return QVariant(ato(i).CODIGO); }},
        {.titulo = QStringLiteral("KOLV Código"), .valor = numero(&AtoLei::KOLV_CODIGO)},
        {.titulo = QStringLiteral("KOLV Lei/Ato"), .valor = texto(&AtoLei::KOLV_LEIATO)},
        {.titulo = QStringLiteral("KOLV Cadastro"), .valor = texto(&AtoLei::KOLV_CAD)},
        {.titulo = QStringLiteral("Tipo Cód."), .valor = numero(&AtoLei::TIPO_COD)},
        {.titulo = QStringLiteral("Tipo Documento"), .valor = texto(&AtoLei::TIPO)},
        {.titulo = QStringLiteral("Escopo Cód."), .valor = numero(&AtoLei::ESCOPO_COD)},
        {.titulo = QStringLiteral("Escopo"), .valor = texto(&AtoLei::ESCOPO)},
        {.titulo = QStringLiteral("Data da Lei"),
         .valor = [this](int i) { return QVariant(textoData(ato(i).DTLEI)); },
         .chave =
             [this](int i) {
                 // The shown text starts with the day, so sorted as text 02/01/2024 would come
                 // before 31/12/2023; the key avoids using that text.
                 const auto& d = ato(i).DTLEI;
                 return d ? QVariant(d->toFirebird()) : QVariant();
             }},
        {.titulo = QStringLiteral("Ano da Lei"), .valor = texto(&AtoLei::ANOLEI)},
        {.titulo = QStringLiteral("Ano de Início"), .valor = texto(&AtoLei::ANOINICIAL)},
        {.titulo = QStringLiteral("Excluir SIMAM"),
         .valor = texto(&AtoLei::EXCLUIDO_SIMAM),
         .alinhamento = Qt::AlignCenter},
    });
}

void ModeloLeiAto::carregar(const RegistroLeiAto& registro) {
    beginResetModel();
    atos_ = registro.atos();
    std::set<std::int64_t> existem;
    for (auto& a : atos_) {
        existem.insert(a.PK_PR_LEIATO);
        // Marks are restored before the filter runs, so it judges the pending values and not the
        // stored ones.
        if (const auto it = marcas_.find(a.PK_PR_LEIATO); it != marcas_.end()) {
            a.ENVIADO_TCE = it->second.ENVIADO_TCE;
            a.EXCLUIDO_SIMAM = it->second.EXCLUIDO_SIMAM;
        }
    }
    // Marks of acts that are gone from the registry are dropped, otherwise alteracoes() would
    // still report them.
    std::erase_if(marcas_, [&](const auto& m) { return !existem.count(m.first); });
    visiveis_.clear();
    for (size_t i = 0; i < atos_.size(); ++i)
        if (filtro_.aceita(atos_[i])) visiveis_.push_back(i);
    endResetModel();
}

void ModeloLeiAto::filtrar(const FiltroLeiAto& filtro) {
    beginResetModel();
    filtro_ = filtro;
    // Positions point into atos_. With acts 0 to 4 of which 1 and 3 pass, grid row 1 is act 3.
    visiveis_.clear();
    for (size_t i = 0; i < atos_.size(); ++i)
        if (filtro_.aceita(atos_[i])) visiveis_.push_back(i);
    endResetModel();
}

void ModeloLeiAto::descartarAlteracoes() {
    // The copied acts keep their toggled values until carregar() replaces them.
    marcas_.clear();
}

void ModeloLeiAto::marcar(AtoLei& a, int coluna, const std::string& valor) {
    (coluna == Enviado ? a.ENVIADO_TCE : a.EXCLUIDO_SIMAM) = valor;
    // Both marks are stored whichever one changed, so a reload can restore the pair. An act
    // toggled from "S" to "N" and back keeps its entry.
    marcas_[a.PK_PR_LEIATO] = {a.PK_PR_LEIATO, a.ENVIADO_TCE, a.EXCLUIDO_SIMAM};
}

bool ModeloLeiAto::alternar(int linha, int coluna) {
    if (linha < 0 || linha >= rowCount() || (coluna != Enviado && coluna != ExcluirSimam))
        return false;
    // The grid row has to go through visiveis_ to reach the act. The filter is not run again, so
    // the row stays in place after the toggle.
    AtoLei& a = atos_[visiveis_[static_cast<size_t>(linha)]];
    marcar(a, coluna, alternado(coluna == Enviado ? a.ENVIADO_TCE : a.EXCLUIDO_SIMAM));
    emit dataChanged(index(linha, coluna), index(linha, coluna));
    return true;
}

void ModeloLeiAto::marcarEnviados(bool enviado) {
    // Acts hidden by the filter are left untouched.
    for (const size_t i : visiveis_)
        marcar(atos_[i], Enviado, enviado ? "S" : "N");
    if (!visiveis_.empty()) emit dataChanged(index(0, Enviado), index(rowCount() - 1, Enviado));
}

std::vector<AlteracoesLeiAto::Marcas> ModeloLeiAto::alteracoes() const {
    std::vector<AlteracoesLeiAto::Marcas> r;
    for (const auto& [pk, m] : marcas_)
        r.push_back(m);
    return r;
}

} // namespace kavro::cadastros::ui
