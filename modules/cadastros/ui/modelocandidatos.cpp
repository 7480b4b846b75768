/*
 * Presents import candidates as grid rows without copying them. The model holds a reference to the
 * import and a vector of positions in its candidate list; a filter's result arrives through
 * mostrar(), and the column functions read the candidate behind a row at the moment a cell is
 * asked for. A change to the candidates themselves therefore needs atualizar() to make the view
 * read them again.
 */
#include "modules/cadastros/ui/modelocandidatos.h"

#include "shell/cp1252.h"

#include <QPainter>
#include <QPixmap>

namespace kavro::cadastros::ui {
namespace {

// Draws a 16 by 16 icon: a disc in the given colour with a darker rim and a white bold letter
// centred on it. The transparent fill comes first because a new pixmap's contents are undefined.
QIcon sinal(const QColor& cor, const QString& letra) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(cor);
    g.setPen(cor.darker(150));
    g.drawEllipse(1, 1, 14, 14);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPixelSize(10);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letra);
    return QIcon(p);
}

} // namespace

// The import is kept by reference and must outlive the model.
ModeloCandidatos::ModeloCandidatos(const ImportacaoPessoas& importacao, QObject* parent)
    : ModeloTabela(parent), importacao_(importacao) {
    // Builds a reader for one text field from a pointer to member, so the plain columns share the
    // CP1252 conversion.
    auto de = [this](std::string Candidato::*campo) {
        return [this, campo](int i) { return QVariant(fromCp1252(candidato(i).*campo)); };
    };
    // The order of these entries must follow the Coluna enum, since column numbers are used as
    // indexes.
    declararColunas({
        {.titulo = QString(),
         .chave = [this](int i) { return QVariant(fromCp1252(candidato(i).PROBLEMA)); },
         .largura = 28,
         .outros = [this](int i, int papel) -> QVariant {
             if (papel == Qt::DecorationRole) return iconeProblema(candidato(i).PROBLEMA);
             if (papel == Qt::ToolTipRole) return legendaProblema(candidato(i).PROBLEMA);
             return {};
         }},
        {.titulo = QStringLiteral("Importar"),
         .chave = [this](int i) { return QVariant(fromCp1252(candidato(i).IMPORTAR)); },
         .largura = 70,
         .outros = [this](int i, int papel) -> QVariant {
             // The choice appears only as a check state; a value other than "S" shows unchecked.
             if (papel != Qt::CheckStateRole) return {};
             return candidato(i).IMPORTAR == "S" ? Qt::Checked : Qt::Unchecked;
         }},
        {.titulo = QStringLiteral("Importado"),
         .valor =
             [this](int i) {
                 return QVariant(candidato(i).IMPORTADO == "S" ? QStringLiteral("Sim")
                                                               : QStringLiteral("Não"));
             },
         .largura = 75},
        {.titulo = QStringLiteral("Documento"),
         .valor = de(&Candidato::CNPJCREDOR),
         .largura = 130},
        {.titulo = QStringLiteral("Nome"), .valor = de(&Candidato::NOME), .largura = 250},
        {.titulo = QStringLiteral("Endereço"), .valor = de(&Candidato::ENDER), .largura = 230},
        {.titulo = QStringLiteral("CEP"), .valor = de(&Candidato::CEP)},
        {.titulo = QStringLiteral("UF"), .valor = de(&Candidato::UF)},
        {.titulo = QStringLiteral("IBGE"), .valor = de(&Candidato::IBGE)},
        {.titulo = QStringLiteral("Tipo"),
         .valor = [this](int i) { return QVariant(candidato(i).TIPODOC); }},
    });
}

const Candidato& ModeloCandidatos::candidato(int linha) const {
    // The candidate list is replaced before the grid is told; until then a row may be stale.
    static const Candidato nenhum;
    // If the list shrinks from 10 candidates to 3, a row still pointing at position 7 yields the
    // empty candidate instead of reading past the end.
    const std::size_t k = posicoes_[static_cast<std::size_t>(linha)];
    return k < importacao_.candidatos().size() ? importacao_.candidatos()[k] : nenhum;
}

void ModeloCandidatos::mostrar(std::vector<std::size_t> posicoes) {
    beginResetModel();
    posicoes_ = std::move(posicoes);
    endResetModel();
}

void ModeloCandidatos::atualizar() {
    // With no rows there is no valid last index, so nothing is emitted.
    if (!posicoes_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, NumColunas - 1));
}

QIcon ModeloCandidatos::iconeProblema(const std::string& problema) {
    if (problema == "D") return sinal(QColor(230, 140, 0), QStringLiteral("D"));
    if (problema == "B") return sinal(QColor(120, 120, 120), QStringLiteral("B"));
    if (problema == "I") return sinal(QColor(210, 0, 0), QStringLiteral("I"));
    // An unknown or empty mark gets a null icon, which leaves the cell without a picture.
    return {};
}

QString ModeloCandidatos::legendaProblema(const std::string& problema) {
    if (problema == "D") return QStringLiteral("Tipo e Documento duplicados.");
    if (problema == "B") return QStringLiteral("Registro com campo em branco.");
    if (problema == "I") return QStringLiteral("Registro com CPF/CNPJ inválido.");
    return {};
}

} // namespace kavro::cadastros::ui
