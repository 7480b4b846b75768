/*
 * Keeps the rows of the daily-allowance grid in memory and tracks whether they were changed.
 * Column functions read a row for display and send edits to gravar(), which trims, checks or
 * shortens the value before storing it. Loading replaces all rows and resets the changed flag,
 * while adding, removing or an accepted edit sets it.
 */
#include "modules/cadastros/ui/modeloleidiarias.h"

#include "modules/cadastros/ui/leis_datas.h"

namespace kavro::cadastros::ui {

// The full label, number included, is what a cell stores and what gravar() compares with, so
// changing a label makes the old text unacceptable as a new entry.
const QStringList& ModeloLeiDiarias::tiposDocumento() {
    static const QStringList r{QStringLiteral("1 - Lei Ordinária"), QStringLiteral("3 - Decreto"),
                               QStringLiteral("4 - Ato de Consórcio"),
                               QStringLiteral("5 - Resolução"), QStringLiteral("6 - Portaria")};
    return r;
}

const QStringList& ModeloLeiDiarias::tiposLei() {
    static const QStringList r{QStringLiteral("1 - Autorização de Diária"),
                               QStringLiteral("2 - Concessão de Diária")};
    return r;
}

ModeloLeiDiarias::ModeloLeiDiarias(QObject* parent) : ModeloTabela(parent) {
    // The explicit return type makes this yield a reference; without it each cell read would copy
    // the whole row. The readers below capture this lambda by value because they outlive the
    // constructor.
    auto linha = [this](int i) -> const LeiDiaria& { return linhas_[static_cast<size_t>(i)]; };
    auto texto = [linha](QString LeiDiaria::*campo) {
        return [linha, campo](int i) { return QVariant(linha(i).*campo); };
    };
    auto data = [linha](std::optional<db::Date> LeiDiaria::*campo) {
        return [linha, campo](int i) { return QVariant(textoData(linha(i).*campo)); };
    };
    // Binds a column number to gravar(), so one method serves every editable column.
    auto gravarEm = [this](int coluna) {
        return [this, coluna](int i, const QVariant& v) { return gravar(i, coluna, v); };
    };
    // Entries must follow the Coluna enum, whose values are both the column positions and the
    // cases in gravar().
    declararColunas({
        {.titulo = QStringLiteral("Número da Lei"),
         .valor = texto(&LeiDiaria::Lei),
         .largura = 110,
         .gravar = gravarEm(Lei)},
        {.titulo = QStringLiteral("Ano da Lei"),
         .valor = texto(&LeiDiaria::AnoLei),
         .largura = 80,
         .gravar = gravarEm(AnoLei)},
        {.titulo = QStringLiteral("Data da Lei"),
         .valor = data(&LeiDiaria::Data),
         .largura = 100,
         .gravar = gravarEm(Data)},
        {.titulo = QStringLiteral("Data de Publicação da Lei"),
         .valor = data(&LeiDiaria::DataPubLei),
         .largura = 100,
         .gravar = gravarEm(DataPubLei)},
        {.titulo = QStringLiteral("Número do Ato"),
         .valor = texto(&LeiDiaria::NumeroAto),
         .largura = 110,
         .gravar = gravarEm(NumeroAto)},
        {.titulo = QStringLiteral("Ano do Ato"),
         .valor = texto(&LeiDiaria::AnoAto),
         .largura = 80,
         .gravar = gravarEm(AnoAto)},
        {.titulo = QStringLiteral("Tipo de Documento"),
         .valor = texto(&LeiDiaria::TipoDocumento),
         .largura = 170,
         .gravar = gravarEm(TipoDocumento),
         .opcoes = tiposDocumento()},
        {.titulo = QStringLiteral("Tipo da Lei"),
         .valor = texto(&LeiDiaria::TipoLei),
         .largura = 190,
         .gravar = gravarEm(TipoLei),
         .opcoes = tiposLei()},
    });
}

void ModeloLeiDiarias::carregar(std::vector<LeiDiaria> linhas) {
    beginResetModel();
    linhas_ = std::move(linhas);
    // This is the only place the flag is cleared.
    alterado_ = false;
    endResetModel();
}

int ModeloLeiDiarias::incluir() {
    // The new row goes last: with 3 rows present its number is 3, which is also the value
    // returned. It has to be announced before the vector grows.
    const int linha = rowCount();
    beginInsertRows({}, linha, linha);
    linhas_.emplace_back();
    alterado_ = true;
    endInsertRows();
    return linha;
}

void ModeloLeiDiarias::remover(int linha) {
    // An invalid row, such as -1 for no selection, is ignored and does not set the flag.
    if (linha < 0 || linha >= rowCount()) return;
    beginRemoveRows({}, linha, linha);
    linhas_.erase(linhas_.begin() + linha);
    alterado_ = true;
    endRemoveRows();
}

// Returns false for a refused value, leaving the row and the changed flag as they were. The row
// number is not checked here, so it must be valid.
bool ModeloLeiDiarias::gravar(int linha, int coluna, const QVariant& value) {
    LeiDiaria& l = linhas_[static_cast<size_t>(linha)];
    const QString t = value.toString().trimmed();
    // A blank text clears the date; a text that is no date keeps the previous one and makes the
    // edit fail.
    auto data = [&](std::optional<db::Date>& campo) {
        bool valida = true;
        const auto d = lerData(t, &valida);
        if (valida) campo = d;
        return valida;
    };
    bool aceito = true;
    switch (coluna) {
    case Lei:
        // Text that is too long is cut, not refused: here to 10 characters, and for the years to
        // 4, so "20245" becomes "2024".
        l.Lei = t.left(10);
        break;
    case AnoLei:
        l.AnoLei = t.left(4);
        break;
    case Data:
        aceito = data(l.Data);
        break;
    case DataPubLei:
        aceito = data(l.DataPubLei);
        break;
    case NumeroAto:
        l.NumeroAto = t.left(10);
        break;
    case AnoAto:
        l.AnoAto = t.left(4);
        break;
    case TipoDocumento:
        // Only an empty text or an exact label from the list is accepted; "3" alone is refused, "3
        // - Decreto" is stored.
        aceito = t.isEmpty() || tiposDocumento().contains(t);
        if (aceito) l.TipoDocumento = t;
        break;
    case TipoLei:
        aceito = t.isEmpty() || tiposLei().contains(t);
        if (aceito) l.TipoLei = t;
        break;
    default:
        return false;
    }
    if (!aceito) return false;
    // Set for any accepted edit, even when the stored value stays the same.
    alterado_ = true;
    return true;
}

} // namespace kavro::cadastros::ui
