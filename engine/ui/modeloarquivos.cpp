#include "engine/ui/modeloarquivos.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace kavro::engine::ui {
namespace {

QIcon bolinha(const QColor& cor) {
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(cor);
    g.setPen(cor.darker(150));
    g.drawEllipse(1, 1, 12, 12);
    return QIcon(p);
}

} // namespace

ModeloArquivos::ModeloArquivos(const TDmGerar& gerador, QObject* parent)
    : QAbstractTableModel(parent), gerador_(gerador) {}

void ModeloArquivos::recarregar() {
    beginResetModel();
    linhas_ = gerador_.CdsArquivos();
    endResetModel();
}

int ModeloArquivos::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ModeloArquivos::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NumColunas;
}

QIcon ModeloArquivos::iconeStatus(int status) {
    switch (status) {
    case kGerado:
        return bolinha(QColor(0, 160, 0));
    case kComErros:
        return bolinha(QColor(210, 0, 0));
    case kSemRegistros:
        return bolinha(QColor(230, 180, 0));
    case kNaoImplementado:
        return bolinha(QColor(128, 128, 128));
    default:
        return {};
    }
}

QVariant ModeloArquivos::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ResultadoArquivo& r = linhas_[static_cast<size_t>(index.row())];
    if (role == Qt::UserRole) {
        switch (index.column()) {
        case Status:
            return r.STATUS;
        case Arquivo:
            return r.ARQUIVO;
        case Tipo:
            return r.TIPO;
        case Linhas:
            return r.LINHAS;
        case Data:
            return r.DATA;
        case Tamanho:
            return r.TAMANHO.section(' ', 0, 0).toLongLong();
        }
        return {};
    }
    if (role == Qt::DecorationRole && index.column() == Status) return iconeStatus(r.STATUS);
    if (role == Qt::ToolTipRole && index.column() == Status) return descricaoStatus(r.STATUS);
    if (role == Qt::TextAlignmentRole && (index.column() == Linhas || index.column() == Tamanho))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case Status:
        return {};
    case Arquivo:
        return r.ARQUIVO;
    case Tipo:
        return r.TIPO;
    case Linhas:
        return r.LINHAS;
    case Data:
        return r.DATA.toString(QStringLiteral("dd/MM/yyyy"));
    case Tamanho:
        return r.TAMANHO;
    }
    return {};
}

QVariant ModeloArquivos::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const titulos[] = {"Status", "Arquivo", "Tipo de Arquivo",
                                          "Linhas", "Data",    "Tamanho"};
    return section >= 0 && section < NumColunas ? QString::fromUtf8(titulos[section]) : QVariant();
}

} // namespace kavro::engine::ui
