/*
 * Presents the generator's result list as a table, one row per file, with status icons, tooltips
 * and greyed rows for files that have no generator. The constructor declares every column as a set
 * of functions that look up the row when called, so they follow whatever recarregar() last loaded.
 * The status code drives the icon, the tooltip and the greying alike.
 */
#include "engine/ui/modeloarquivos.h"

#include <QColor>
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
    // The 12-pixel circle starts at 1,1 in a 14-pixel square, which leaves a margin for the
    // smoothed outline.
    g.drawEllipse(1, 1, 12, 12);
    return QIcon(p);
}

} // namespace

ModeloArquivos::ModeloArquivos(const TDmGerar& gerador, QObject* parent)
    : ModeloTabela(parent), gerador_(gerador) {
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    // A file without a generator wrote nothing: its row says so instead of a size and a date,
    // and the whole row is greyed, so that no clerk takes it for part of the remittance.
    auto naoGerado = [this](int i) { return linha(i).STATUS == kNaoImplementado; };
    auto dica = [this](int i) { return dicaDaLinha(linha(i)); };
    // Shared by the text columns. An empty variant means the column has nothing special for that
    // role. The Status column has its own function because it shows an icon and no text.
    auto cinza = [naoGerado, dica](int i, int papel) -> QVariant {
        if (papel == Qt::ForegroundRole && naoGerado(i)) return QColor(110, 110, 110);
        if (papel == Qt::ToolTipRole) return dica(i);
        return {};
    };
    // Where a column has both, valor is the text shown and chave the plain value behind it. A date
    // such as 02/01 of one year and 01/02 of the same year compares correctly only as a date, not
    // as dd/MM/yyyy text.
    declararColunas({
        {.titulo = QStringLiteral("Status"),
         .chave = [this](int i) { return QVariant(linha(i).STATUS); },
         .largura = 50,
         .outros = [this, dica](int i, int papel) -> QVariant {
             if (papel == Qt::DecorationRole) return iconeStatus(linha(i).STATUS);
             if (papel == Qt::ToolTipRole) return dica(i);
             return {};
         }},
        {.titulo = QStringLiteral("Arquivo"),
         .valor =
             [this](int i) {
                 const ResultadoArquivo& r = linha(i);
                 // The suffix belongs to the display only; the key below uses the bare file name.
                 return QVariant(r.SEMPRE_VAZIO ? r.ARQUIVO + QStringLiteral(" (sempre vazio)")
                                                : r.ARQUIVO);
             },
         .chave = [this](int i) { return QVariant(linha(i).ARQUIVO); },
         .esticar = true,
         .outros = cinza},
        {.titulo = QStringLiteral("Tipo de Arquivo"),
         .valor = [this](int i) { return QVariant(linha(i).TIPO); },
         .largura = 160,
         .outros = cinza},
        {.titulo = QStringLiteral("Linhas"),
         .valor =
             [this, naoGerado](int i) {
                 // Blank instead of 0, because 0 would read as a file that was generated without
                 // records.
                 return naoGerado(i) ? QVariant(QString()) : QVariant(linha(i).LINHAS);
             },
         .chave = [this](int i) { return QVariant(linha(i).LINHAS); },
         .alinhamento = direita,
         .largura = 70,
         .outros = cinza},
        {.titulo = QStringLiteral("Data"),
         .valor =
             [this, naoGerado](int i) {
                 if (naoGerado(i)) return QVariant(QStringLiteral("Não implementado"));
                 return QVariant(linha(i).DATA.toString(QStringLiteral("dd/MM/yyyy")));
             },
         .chave = [this](int i) { return QVariant(linha(i).DATA); },
         .largura = 120,
         .outros = cinza},
        {.titulo = QStringLiteral("Tamanho"),
         .valor = [this](int i) { return QVariant(linha(i).TAMANHO); },
         .chave =
             [this](int i) { return QVariant(linha(i).TAMANHO.section(' ', 0, 0).toLongLong()); },
         .alinhamento = direita,
         .largura = 110,
         .outros = cinza},
    });
}

// The missing generator is tested first, so a file that is also marked SEMPRE_VAZIO is still
// described as not generated.
QString ModeloArquivos::dicaDaLinha(const ResultadoArquivo& r) {
    if (r.STATUS == kNaoImplementado)
        return QStringLiteral("Não implementado: este arquivo não foi gerado e não faz parte "
                              "da remessa.");
    if (r.SEMPRE_VAZIO) return QStringLiteral("O TCE recebe este arquivo sempre sem registros.");
    return descricaoStatus(r.STATUS);
}

// The list is replaced between the begin and end calls so that attached views and proxies discard
// their old indexes and read every row again. Call it after the generator's results change.
void ModeloArquivos::recarregar() {
    beginResetModel();
    linhas_ = gerador_.CdsArquivos();
    endResetModel();
}

// An unknown status yields a null icon, so the cell stays empty instead of showing a misleading
// colour.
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
