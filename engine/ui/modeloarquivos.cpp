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
    : ModeloTabela(parent), gerador_(gerador) {
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    declararColunas({
        {.titulo = QStringLiteral("Status"),
         .chave = [this](int i) { return QVariant(linha(i).STATUS); },
         .largura = 50,
         .outros = [this](int i, int papel) -> QVariant {
             if (papel == Qt::DecorationRole) return iconeStatus(linha(i).STATUS);
             if (papel == Qt::ToolTipRole) return descricaoStatus(linha(i).STATUS);
             return {};
         }},
        {.titulo = QStringLiteral("Arquivo"),
         .valor = [this](int i) { return QVariant(linha(i).ARQUIVO); },
         .esticar = true},
        {.titulo = QStringLiteral("Tipo de Arquivo"),
         .valor = [this](int i) { return QVariant(linha(i).TIPO); },
         .largura = 160},
        {.titulo = QStringLiteral("Linhas"),
         .valor = [this](int i) { return QVariant(linha(i).LINHAS); },
         .alinhamento = direita,
         .largura = 70},
        {.titulo = QStringLiteral("Data"),
         .valor =
             [this](int i) {
                 return QVariant(linha(i).DATA.toString(QStringLiteral("dd/MM/yyyy")));
             },
         .chave = [this](int i) { return QVariant(linha(i).DATA); },
         .largura = 90},
        {.titulo = QStringLiteral("Tamanho"),
         .valor = [this](int i) { return QVariant(linha(i).TAMANHO); },
         .chave =
             [this](int i) { return QVariant(linha(i).TAMANHO.section(' ', 0, 0).toLongLong()); },
         .alinhamento = direita,
         .largura = 110},
    });
}

void ModeloArquivos::recarregar() {
    beginResetModel();
    linhas_ = gerador_.CdsArquivos();
    endResetModel();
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

} // namespace kavro::engine::ui
