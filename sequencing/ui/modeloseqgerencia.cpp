/*
 * Keeps the register rows in memory and remembers by index which of them had their last number
 * changed. Only the "Última Sequência" column can be edited; its edits pass through
 * gravarUltSeq(), which checks the number, asks for permission and marks the row. Nothing is
 * written to the database here: a caller collects the changed rows with alteradas().
 */
#include "sequencing/ui/modeloseqgerencia.h"

#include <QFont>

#include <cstdint>
#include <limits>

namespace kavro::seq::ui {

ModeloSeqGerencia::ModeloSeqGerencia(std::function<bool(const LinhaSeq&)> podeEditar,
                                     QObject* parent)
    : ModeloTabela(parent), podeEditar_(std::move(podeEditar)) {
    // Builds a getter from a pointer to member. It captures the model and not the rows, so it
    // stays valid when carregar() replaces them.
    auto texto = [this](std::string LinhaSeq::*campo) {
        return [this, campo](int i) {
            return QVariant(QString::fromStdString(linhas_[static_cast<size_t>(i)].*campo));
        };
    };
    declararColunas({
        {.titulo = QStringLiteral("Entidade TCE"),
         .valor = texto(&LinhaSeq::idpessoa),
         .chave =
             [this](int i) {
                 // Gives a number so that 9 comes before 10; text that is no number becomes 0.
                 return QVariant(
                     QString::fromStdString(linhas_[static_cast<size_t>(i)].idpessoa).toLongLong());
             },
         .largura = 100},
        {.titulo = QStringLiteral("Ano"), .valor = texto(&LinhaSeq::ano), .largura = 60},
        {.titulo = QStringLiteral("Tabela"), .valor = texto(&LinhaSeq::tabela), .esticar = true},
        {.titulo = QStringLiteral("Mês"), .valor = texto(&LinhaSeq::mes), .largura = 50},
        {.titulo = QStringLiteral("Última Sequência"),
         .valor =
             [this](int i) { return QVariant::fromValue(linhas_[static_cast<size_t>(i)].ultseq); },
         .alinhamento = Qt::AlignRight | Qt::AlignVCenter,
         .largura = 130,
         .gravar = [this](int i, const QVariant& v) { return gravarUltSeq(i, v); },
         .outros = [this](int i, int papel) -> QVariant {
             if (papel != Qt::FontRole || !alteradas_.count(static_cast<size_t>(i))) return {};
             QFont f;
             f.setBold(true); // not saved yet
             return f;
         }},
    });
}

void ModeloSeqGerencia::carregar(std::vector<LinhaSeq> linhas) {
    beginResetModel();
    linhas_ = std::move(linhas);
    // The marks are row indexes, so they mean nothing once the rows are replaced.
    alteradas_.clear();
    endResetModel();
}

// Returns copies in ascending row order; the marks stay until the next carregar().
std::vector<LinhaSeq> ModeloSeqGerencia::alteradas() const {
    std::vector<LinhaSeq> r;
    for (size_t i : alteradas_)
        r.push_back(linhas_[i]);
    return r;
}

bool ModeloSeqGerencia::gravarUltSeq(int indice, const QVariant& value) {
    bool ok = false;
    // Going through text accepts typed input with surrounding blanks; an empty cell fails the
    // conversion. 2147483647 is accepted and 2147483648 refused.
    const qlonglong numero = value.toString().trimmed().toLongLong(&ok);
    // A last number is a count, never negative, and the register keeps it as a 32-bit integer.
    if (!ok || numero < 0 || numero > std::numeric_limits<std::int32_t>::max()) return false;
    const size_t linha = static_cast<size_t>(indice);
    LinhaSeq& l = linhas_[linha];
    // An unchanged number is accepted before podeEditar_ is asked, so it causes no refusal and no
    // mark. Changing 5 to 6 and back to 5 leaves the row marked.
    if (numero == l.ultseq) return true;
    if (podeEditar_ && !podeEditar_(l)) return false;
    l.ultseq = numero;
    alteradas_.insert(linha);
    return true;
}

} // namespace kavro::seq::ui
