/*
 * Presents import candidates as a flat table without copying them: posicoes_ lists which entries
 * of importacao_.candidatos() are shown and in what order, and data() looks the candidate up at
 * each call. mostrar replaces that list, while atualizar only asks the views to repaint after the
 * candidates themselves have changed.
 */
#include "layouts/cadastros/ui/modelocandidatos.h"

#include "shell/cp1252.h"

#include <QPainter>
#include <QPixmap>

namespace kavro::cadastros::ui {
namespace {

// Draws a 16 by 16 badge, a filled circle with one white letter, so that no image files are
// needed.
QIcon sinal(const QColor& cor, const QString& letra) {
    QPixmap p(16, 16);
    // A new QPixmap has undefined pixels; without this fill the corners around the circle would
    // show them.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(cor);
    g.setPen(cor.darker(150));
    // The circle spans 1 to 15, which leaves room for the antialiased outline inside the pixmap.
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

ModeloCandidatos::ModeloCandidatos(const ImportacaoPessoas& importacao, QObject* parent)
    : QAbstractTableModel(parent), importacao_(importacao) {}

// Takes positions in the candidate list, not row numbers. A full reset is needed because the
// number and order of rows may both change.
void ModeloCandidatos::mostrar(std::vector<std::size_t> posicoes) {
    beginResetModel();
    posicoes_ = std::move(posicoes);
    endResetModel();
}

// Valid only while the set of rows stays the same; otherwise call mostrar. With no rows, the last
// index would be row -1, hence the test.
void ModeloCandidatos::atualizar() {
    if (!posicoes_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, NumColunas - 1));
}

int ModeloCandidatos::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(posicoes_.size());
}

int ModeloCandidatos::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NumColunas;
}

QIcon ModeloCandidatos::iconeProblema(const std::string& problema) {
    if (problema == "D") return sinal(QColor(230, 140, 0), QStringLiteral("D"));
    if (problema == "B") return sinal(QColor(120, 120, 120), QStringLiteral("B"));
    if (problema == "I") return sinal(QColor(210, 0, 0), QStringLiteral("I"));
    return {};
}

QString ModeloCandidatos::legendaProblema(const std::string& problema) {
    if (problema == "D") return QStringLiteral("Tipo e Documento duplicados.");
    if (problema == "B") return QStringLiteral("Registro com campo em branco.");
    if (problema == "I") return QStringLiteral("Registro com CPF/CNPJ inválido.");
    return {};
}

QVariant ModeloCandidatos::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // The row goes through posicoes_: with positions {4, 7}, row 1 shows candidate 7.
    const std::size_t k = posicoes_[static_cast<std::size_t>(index.row())];
    // The candidate list can become shorter after mostrar was called; a position past its end then
    // gives an empty cell instead of an out-of-range read.
    if (k >= importacao_.candidatos().size()) return {};
    const Candidato& c = importacao_.candidatos()[k];
    // This column shows only the icon and its tooltip; the code itself is available through
    // UserRole, as there is no text to display.
    if (index.column() == Problema) {
        if (role == Qt::DecorationRole) return iconeProblema(c.PROBLEMA);
        if (role == Qt::ToolTipRole) return legendaProblema(c.PROBLEMA);
        if (role == Qt::UserRole) return fromCp1252(c.PROBLEMA);
        return {};
    }
    if (index.column() == Importar) {
        // The choice appears as a check box, with anything but "S" unchecked; UserRole returns the
        // stored flag.
        if (role == Qt::CheckStateRole) return c.IMPORTAR == "S" ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::UserRole) return fromCp1252(c.IMPORTAR);
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::UserRole) return {};
    switch (index.column()) {
    case Importado:
        return c.IMPORTADO == "S" ? QStringLiteral("Sim") : QStringLiteral("Não");
    case Documento:
        return fromCp1252(c.CNPJCREDOR);
    case Nome:
        return fromCp1252(c.NOME);
    case Endereco:
        return fromCp1252(c.ENDER);
    case Cep:
        return fromCp1252(c.CEP);
    case Uf:
        return fromCp1252(c.UF);
    case Ibge:
        return fromCp1252(c.IBGE);
    case TipoDoc:
        return c.TIPODOC;
    }
    return {};
}

QVariant ModeloCandidatos::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The titles are picked by section number, so their order must follow the Coluna enum.
    static const char* const titulos[] = {"",         "Importar", "Importado", "Documento", "Nome",
                                          "Endereço", "CEP",      "UF",        "IBGE",      "Tipo"};
    return section >= 0 && section < NumColunas ? QString::fromUtf8(titulos[section]) : QVariant();
}

} // namespace kavro::cadastros::ui
