/*
 * Holds the entities read by the lock window and shows them as a read-only table. The column
 * callbacks and the dialog both reach a row through entidade().
 */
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

ModeloTravas::ModeloTravas(QObject* parent) : ModeloTabela(parent) {
    const auto centro = Qt::AlignCenter;
    // The order must match the enum Coluna. The callbacks dereference entidade(i) without a test,
    // so they may be asked only for existing rows.
    declararColunas({
        {.titulo = QStringLiteral("Entidade"),
         .valor = [this](int i) { return QString::fromStdString(entidade(i)->numero()); },
         .alinhamento = centro,
         .largura = 70},
        {.titulo = QStringLiteral("Nome da Entidade"),
         .valor = [this](int i) { return fromCp1252(entidade(i)->nome); },
         .esticar = true},
        {.titulo = QStringLiteral("Trava"),
         .valor = [this](int i) { return textoData(entidade(i)->trava); },
         .alinhamento = centro,
         .largura = 100},
        {.titulo = QStringLiteral("Trava Diário"),
         .valor = [this](int i) { return textoData(entidade(i)->travadiario); },
         .alinhamento = centro,
         .largura = 100},
    });
}

// Pointers obtained from entidade() are invalid after this call.
void ModeloTravas::carregar(std::vector<Entidade> entidades) {
    beginResetModel();
    linhas_ = std::move(entidades);
    endResetModel();
}

// Any index outside the rows gives null, including the -1 the dialog passes when no row is
// current.
const Entidade* ModeloTravas::entidade(int linha) const {
    if (linha < 0 || linha >= rowCount()) return nullptr;
    return &linhas_[static_cast<size_t>(linha)];
}

} // namespace kavro::seq::ui
