/*
 * Shows the person registry from a vector that definir() replaces as a whole. Column functions
 * fetch the person through pessoa() and turn its fields into text, with a separate sort key where
 * the text would order wrongly. Grid rows and vector positions are the same numbers, which lets
 * linhaDe() find the row of a key by scanning the vector.
 */
#include "modules/cadastros/ui/modelopessoas.h"

#include "shell/cp1252.h"

namespace kavro::cadastros::ui {
namespace {

QString texto(const std::string& s) {
    return fromCp1252(s);
}

// Anything other than "S", an empty field included, reads as "Não".
QString marca(const std::string& s) {
    return s == "S" ? QStringLiteral("Sim") : QStringLiteral("Não");
}

} // namespace

ModeloPessoas::ModeloPessoas(QObject* parent) : ModeloTabela(parent) {
    // These readers dereference pessoa() without a test, so they may only be called for rows
    // within range.
    auto de = [this](std::string PessoaAM::*campo) {
        return [this, campo](int i) { return QVariant(texto(pessoa(i)->*campo)); };
    };
    auto marcaDe = [this](std::string PessoaAM::*campo) {
        return [this, campo](int i) { return QVariant(marca(pessoa(i)->*campo)); };
    };
    // The entries must keep the order of the Coluna enum.
    declararColunas({
        {.titulo = QStringLiteral("Tipo Doc."),
         .valor = [this](int i) { return QVariant(descricaoTipo(pessoa(i)->TIPODOC)); },
         .chave =
             [this](int i) {
                 // Sorting uses the number itself, not its description; a missing type gives an
                 // invalid QVariant.
                 const auto& t = pessoa(i)->TIPODOC;
                 return t ? QVariant(*t) : QVariant();
             },
         .largura = 160},
        {.titulo = QStringLiteral("Documento"), .valor = de(&PessoaAM::DOC), .largura = 130},
        {.titulo = QStringLiteral("Nome"), .valor = de(&PessoaAM::NOME), .largura = 260},
        {.titulo = QStringLiteral("Endereço"), .valor = de(&PessoaAM::ENDERECO), .largura = 240},
        {.titulo = QStringLiteral("CEP"), .valor = de(&PessoaAM::CEP), .largura = 80},
        {.titulo = QStringLiteral("UF"), .valor = de(&PessoaAM::UF), .largura = 40},
        {.titulo = QStringLiteral("IBGE"),
         .valor =
             [this](int i) {
                 const auto& v = pessoa(i)->IBGE;
                 return QVariant(v ? QString::number(*v) : QString());
             },
         .chave =
             [this](int i) {
                 // A numeric key puts 900 before 1000, which the text shown in the cell would not.
                 const auto& v = pessoa(i)->IBGE;
                 return v ? QVariant(*v) : QVariant();
             },
         .largura = 70},
        {.titulo = QStringLiteral("Gerado p/ TCE"), .valor = marcaDe(&PessoaAM::ENVIADO)},
        {.titulo = QStringLiteral("Data gerado p/ TCE"),
         .valor =
             [this](int i) {
                 const auto& d = pessoa(i)->DTENVIO;
                 return QVariant(d ? texto(d->date.toText()) : QString());
             },
         .chave =
             [this](int i) {
                 const auto& d = pessoa(i)->DTENVIO;
                 // A missing date gets an empty string, so both branches return text keys that
                 // compare with each other.
                 if (!d) return QVariant(QString());
                 // Year, month and day with leading zeros sort as text in date order: 5 March 2024
                 // becomes 20240305. The time of day plays no part.
                 return QVariant(
                     QString::asprintf("%04d%02d%02d", d->date.year, d->date.month, d->date.day));
             }},
        {.titulo = QStringLiteral("Origem Folha"), .valor = marcaDe(&PessoaAM::FOLHA_INCORP)},
    });
}

void ModeloPessoas::definir(std::vector<PessoaAM> pessoas) {
    beginResetModel();
    // Pointers obtained earlier from pessoa() must not be used after this, since the old rows are
    // gone.
    pessoas_ = std::move(pessoas);
    endResetModel();
}

const PessoaAM* ModeloPessoas::pessoa(int linha) const {
    // A row outside the grid, such as -1, gives a null pointer that callers have to test.
    if (linha < 0 || linha >= rowCount()) return nullptr;
    return &pessoas_[static_cast<std::size_t>(linha)];
}

std::optional<int> ModeloPessoas::linhaDe(const ChavePessoa& chave) const {
    // Type and document must both match, because the same document text may occur under another
    // type. The first match wins.
    for (std::size_t k = 0; k < pessoas_.size(); ++k)
        if (pessoas_[k].TIPODOC == chave.TIPODOC && pessoas_[k].DOC == chave.DOC)
            return static_cast<int>(k);
    return std::nullopt;
}

QString ModeloPessoas::descricaoTipo(std::optional<int> tipo) {
    // No type gives an empty text, while a code outside the three cases below is shown as its bare
    // number.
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

} // namespace kavro::cadastros::ui
