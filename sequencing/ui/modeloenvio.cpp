/*
 * Shows the visible rows of a CdsEnvio page as a table without holding rows itself. Each cell
 * callback turns the grid line into a data row through linhaDados() and reads or writes cds_ at
 * that moment, so cds_ must outlive the model. Whoever changes the rows or the filter must call
 * recarregar() afterwards.
 */
#include "sequencing/ui/modeloenvio.h"

#include <QColor>

namespace kavro::seq::ui {
namespace {

// Odd record numbers (the first line is record 1) and even ones.
const QColor kImpar(218, 218, 197);
const QColor kPar(249, 249, 247);

// Integers stay numbers: as text, "10" would sort before "9".
QVariant chaveDe(const ValorEnvio& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return qlonglong(*i);
    if (const auto* d = std::get_if<db::Date>(&v)) return d->toFirebird();
    return textoValor(v);
}

} // namespace

ModeloEnvio::ModeloEnvio(CdsEnvio& cds, QObject* parent) : ModeloTabela(parent), cds_(cds) {
    const PaginaEnvio& p = cds.pagina();
    std::vector<kavro::ui::ColunaTabela> colunas;
    // Counts shown columns only. With primeirasSemCor and the columns hidden, A, B, C, the columns
    // A and B (0 and 1) stay unshaded and C (2) is shaded.
    int visivel = 0;
    for (const ColunaEnvio& c : p.colunas) {
        if (!c.visivel) continue;
        const QString nome = c.nome;
        const bool sombreada = !(p.primeirasSemCor && visivel < 2);
        const bool flag = nome == QLatin1String(kEnviado);
        kavro::ui::ColunaTabela col;
        col.titulo = c.legenda.isEmpty() ? c.nome : c.legenda;
        // The flag column gets no text; its state is drawn through CheckStateRole below.
        if (!flag)
            col.valor = [this, nome](int l) {
                return QVariant(cds_.texto(linhaDados(l), nome).trimmed());
            };
        col.chave = [this, nome](int l) {
            const int c = cds_.coluna(nome);
            return chaveDe(cds_.valor(linhaDados(l), c));
        };
        if (flag) col.alinhamento = Qt::AlignCenter;
        col.outros = [this, flag, sombreada](int l, int papel) -> QVariant {
            if (flag && papel == Qt::CheckStateRole)
                return cds_.enviado(linhaDados(l)) ? Qt::Checked : Qt::Unchecked;
            if (sombreada && papel == Qt::BackgroundRole) return sombra(l);
            return {};
        };
        // An editable column writes through definirSeqTce whatever its name, so a page may mark
        // only the court sequence as editable. The flag is changed by clique() instead.
        if (c.editavel && !flag)
            col.gravar = [this](int l, const QVariant& v) {
                return cds_.definirSeqTce(linhaDados(l), v.toString());
            };
        colunas.push_back(std::move(col));
        ++visivel;
    }
    declararColunas(std::move(colunas));
}

// Line index 0 is record 1, so even indexes take the odd colour.
QVariant ModeloEnvio::sombra(int linhaVista) {
    return linhaVista % 2 == 0 ? kImpar : kPar;
}

void ModeloEnvio::recarregar() {
    beginResetModel();
    endResetModel();
}

// colunaEnviado() is fixed at 0, so the flag must be the page's first visible column.
bool ModeloEnvio::clique(int linha, int coluna) {
    if (coluna != colunaEnviado() || linha < 0 || linha >= rowCount()) return false;
    cds_.alternar(linhaDados(linha));
    emit dataChanged(index(linha, coluna), index(linha, coluna));
    return true;
}

} // namespace kavro::seq::ui
