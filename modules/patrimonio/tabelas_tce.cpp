/*
 * Loads two code tables from XML files in a data folder and answers lookups on them from memory.
 * Each carregar empties its table, finds the file and streams the rows through lerLinhas, whose
 * attributes codigo turns into integers. A load is all or nothing: a file that breaks halfway
 * leaves the table empty and Ilegivel. Text lookups use the same codigoTabela as the loader, so
 * numbers are compared and not spellings.
 */
#include "modules/patrimonio/tabelas_tce.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <charconv>
#include <climits>
#include <functional>

namespace kavro::patrimonio {
namespace {

// Calls 'linha' with the attributes of every element that has 'chave'; false when the file
// cannot be opened or is not well-formed XML.
bool lerLinhas(const QString& caminho, const char* chave,
               const std::function<void(const QXmlStreamAttributes&)>& linha) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader xml(&f);
    // atEnd also turns true on a parse error. Rows before the error have already reached linha by
    // then, which is why the callers clear their table on false.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.attributes().hasAttribute(QLatin1String(chave)))
            linha(xml.attributes());
    }
    return !xml.hasError();
}

std::optional<int> codigo(const QXmlStreamAttributes& a, const char* nome) {
    return codigoTabela(a.value(QLatin1String(nome)).toString().trimmed().toStdString());
}

} // namespace

std::optional<int> codigoTabela(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ')
        texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ')
        texto.remove_suffix(1);
    int v = 0;
    // from_chars stops at the first character it cannot use, so the end is checked too: "634"
    // gives 634 and "011" gives 11, while "63a" or a number too large for int gives nullopt.
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size())
        return std::nullopt;
    return v;
}

QString arquivoDaTabela(const QString& pasta, const char* nome) {
    if (pasta.isEmpty()) return {};
    const QDir dir(pasta);
    // The exact spelling wins when the folder holds names that differ only in case.
    const QStringList achados =
        dir.entryList({QString::fromLatin1(nome)}, QDir::Files | QDir::CaseSensitive);
    if (!achados.isEmpty()) return dir.filePath(achados.front());
    for (const QString& f : dir.entryList(QDir::Files))
        if (f.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return dir.filePath(f);
    return {};
}

EstadoTabela TabelaAgrupamentoBem::carregar(const QString& pasta) {
    linhas_.clear();
    const QString caminho = arquivoDaTabela(pasta, kArquivoAgrupamentoBem);
    if (caminho.isEmpty()) return estado_ = EstadoTabela::Ausente;
    const bool lido = lerLinhas(caminho, "idTipoDetalhamentoBem", [&](const auto& a) {
        const auto n = codigo(a, "idTipoNaturezaBem"), c = codigo(a, "idTipoCategoriaBem"),
                   d = codigo(a, "idTipoDetalhamentoBem"), u = codigo(a, "idTipoUtilizacaoBem");
        // incluir already sets Carregada at the first row; the return below replaces it with the
        // real outcome.
        if (n && c && d && u) incluir(*n, *c, *d, *u);
    });
    if (!lido) linhas_.clear();
    return estado_ = lido ? EstadoTabela::Carregada : EstadoTabela::Ilegivel;
}

void TabelaAgrupamentoBem::incluir(int natureza, int categoria, int detalhamento, int utilizacao) {
    linhas_.emplace(natureza, categoria, detalhamento, utilizacao);
    estado_ = EstadoTabela::Carregada;
}

bool TabelaAgrupamentoBem::contem(std::string_view natureza, std::string_view categoria,
                                  std::string_view detalhamento,
                                  std::string_view utilizacao) const {
    const auto n = codigoTabela(natureza), c = codigoTabela(categoria),
               d = codigoTabela(detalhamento), u = codigoTabela(utilizacao);
    return n && c && d && u && linhas_.count({*n, *c, *d, *u}) > 0;
}

std::optional<std::pair<int, int>>
TabelaAgrupamentoBem::faixaDetalhamento(std::string_view natureza,
                                        std::string_view categoria) const {
    const auto n = codigoTabela(natureza), c = codigoTabela(categoria);
    if (!n || !c) return std::nullopt;
    std::optional<std::pair<int, int>> r;
    // The set is ordered by nature, category, detailing and use, so INT_MIN in the last two places
    // lands on the first row of the pair, and detailing codes then only rise. Rows with 634, 640
    // and 701 give {634, 701}; the range says nothing about gaps.
    for (auto it = linhas_.lower_bound({*n, *c, INT_MIN, INT_MIN});
         it != linhas_.end() && std::get<0>(*it) == *n && std::get<1>(*it) == *c; ++it) {
        const int d = std::get<2>(*it);
        if (!r) r = std::pair{d, d};
        r->second = d;
    }
    return r;
}

EstadoTabela TabelaDetalhamentoBem::carregar(const QString& pasta) {
    descricoes_.clear();
    const QString caminho = arquivoDaTabela(pasta, kArquivoDetalhamentoBem);
    if (caminho.isEmpty()) return estado_ = EstadoTabela::Ausente;
    const bool lido = lerLinhas(caminho, "CODIGO", [&](const auto& a) {
        // A code that appears twice keeps the description of its last row.
        if (const auto c = codigo(a, "CODIGO"))
            descricoes_[*c] = a.value(QLatin1String("DESCR")).toString().trimmed();
    });
    if (!lido) descricoes_.clear();
    return estado_ = lido ? EstadoTabela::Carregada : EstadoTabela::Ilegivel;
}

QString TabelaDetalhamentoBem::descricao(int codigo) const {
    const auto it = descricoes_.find(codigo);
    return it == descricoes_.end() ? QString() : it->second;
}

} // namespace kavro::patrimonio
