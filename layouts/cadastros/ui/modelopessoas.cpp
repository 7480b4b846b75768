/*
 * Presents a list of persons as a table and lets callers go from a row to its person and from a
 * key back to a row. definir replaces the list, and data() answers in two forms: readable text for
 * display, and plain values under UserRole where the text would mislead, as with numbers and
 * dates.
 */
#include "layouts/cadastros/ui/modelopessoas.h"

#include "shell/cp1252.h"

namespace kavro::cadastros::ui {
namespace {

QString texto(const std::string& s) {
    return fromCp1252(s);
}

// Any value but "S", a blank one included, reads as "Não".
QString marca(const std::string& s) {
    return s == "S" ? QStringLiteral("Sim") : QStringLiteral("Não");
}

} // namespace

// Pointers obtained earlier from pessoa() must not be used after this call, since the list they
// point into is replaced.
void ModeloPessoas::definir(std::vector<PessoaAM> pessoas) {
    beginResetModel();
    pessoas_ = std::move(pessoas);
    endResetModel();
}

// Returns null for a row out of range, such as the -1 of no selection. The pointer belongs to the
// model and lasts only until the next definir.
const PessoaAM* ModeloPessoas::pessoa(int linha) const {
    if (linha < 0 || linha >= rowCount()) return nullptr;
    return &pessoas_[static_cast<std::size_t>(linha)];
}

// Searches from the top and returns the first row whose type and document both match exactly. It
// lets a caller find a person again after definir, when row numbers may have changed.
std::optional<int> ModeloPessoas::linhaDe(const ChavePessoa& chave) const {
    for (std::size_t k = 0; k < pessoas_.size(); ++k)
        if (pessoas_[k].TIPODOC == chave.TIPODOC && pessoas_[k].DOC == chave.DOC)
            return static_cast<int>(k);
    return std::nullopt;
}

int ModeloPessoas::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(pessoas_.size());
}

int ModeloPessoas::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NumColunas;
}

// A type without a name here is shown as its bare number, and an unset type as an empty text.
QString ModeloPessoas::descricaoTipo(std::optional<int> tipo) {
    if (!tipo) return {};
    switch (*tipo) {
    case kCpf:
        return QStringLiteral("2 - CPF");
    case kCnpj:
        return QStringLiteral("3 - CNPJ");
    case kOutroDocumento:
        return QStringLiteral("4 - Outro Documento");
    }
    return QString::number(*tipo);
}

QVariant ModeloPessoas::data(const QModelIndex& index, int role) const {
    const PessoaAM* p = index.isValid() ? pessoa(index.row()) : nullptr;
    if (!p) return {};
    // Numbers are returned as numbers: as text, "10" would sort before "9".
    if (role == Qt::UserRole) {
        switch (index.column()) {
        case TipoDoc:
            return p->TIPODOC ? QVariant(*p->TIPODOC) : QVariant();
        case Ibge:
            return p->IBGE ? QVariant(*p->IBGE) : QVariant();
        case DataGerado: {
            if (!p->DTENVIO) return QString();
            const db::Date& d = p->DTENVIO->date;
            // Year first with zero padding makes text order equal date order: 5 March 2024 gives
            // "20240305", which sorts after "20231231". A person without a date gives an empty
            // text, which sorts first.
            return QString::asprintf("%04d%02d%02d", d.year, d.month, d.day);
        }
        default:
            // The other columns have no separate value, so the displayed text is used. The call
            // repeats with DisplayRole and therefore ends after one step.
            return data(index, Qt::DisplayRole);
        }
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case TipoDoc:
        return descricaoTipo(p->TIPODOC);
    case Documento:
        return texto(p->DOC);
    case Nome:
        return texto(p->NOME);
    case Endereco:
        return texto(p->ENDERECO);
    case Cep:
        return texto(p->CEP);
    case Uf:
        return texto(p->UF);
    case Ibge:
        return p->IBGE ? QString::number(*p->IBGE) : QString();
    case Gerado:
        return marca(p->ENVIADO);
    case DataGerado:
        return p->DTENVIO ? texto(p->DTENVIO->date.toText()) : QString();
    case OrigemFolha:
        return marca(p->FOLHA_INCORP);
    }
    return {};
}

QVariant ModeloPessoas::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Titles are picked by section number, so a new column needs its title at the same position as
    // in Coluna.
    static const char* const titulos[] = {
        "Tipo Doc.", "Documento", "Nome",          "Endereço",           "CEP",
        "UF",        "IBGE",      "Gerado p/ TCE", "Data gerado p/ TCE", "Origem Folha"};
    return section >= 0 && section < NumColunas ? QString::fromUtf8(titulos[section]) : QVariant();
}

} // namespace kavro::cadastros::ui
