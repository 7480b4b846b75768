#pragma once
// The court's asset code tables, kept as files of the exercise's data folder:
//   "PR_TipoAgrupamentoBem.XML"   the valid groupings (nature, category, detailing, use)
//   "PR_TipoDetalhamentoBem.XML"  the detailing codes and their descriptions
//
// Format: XML whose rows are the elements that carry the table's attributes, at any depth;
// other elements are ignored. The court's dataset packet is read as it comes
// (<DATAPACKET><ROWDATA><ROW .../></ROWDATA></DATAPACKET>), and so is a plain file of ours:
//   <TipoAgrupamentoBem>
//     <ROW idTipoNaturezaBem="1" idTipoCategoriaBem="11" idTipoDetalhamentoBem="634"
//          idTipoUtilizacaoBem="1"/>
//   </TipoAgrupamentoBem>
//   <TipoDetalhamentoBem>
//     <ROW CODIGO="634" DESCR="VEÍCULOS DE TRAÇÃO MECÂNICA"/>
//   </TipoDetalhamentoBem>
// Codes are integers; a row with a code that is not a number is skipped.

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

namespace kavro::patrimonio {

inline constexpr const char* kArquivoAgrupamentoBem = "PR_TipoAgrupamentoBem.XML";
inline constexpr const char* kArquivoDetalhamentoBem = "PR_TipoDetalhamentoBem.XML";

// How a table's file was found.
enum class EstadoTabela { Carregada, Ausente, Ilegivel };

// The path of a table's file in the folder, matched without regard to case (the suite's
// installer writes ".XML", a copy by hand often ".xml"); empty when there is none.
QString arquivoDaTabela(const QString& pasta, const char* nome);

class TabelaAgrupamentoBem {
public:
    EstadoTabela carregar(const QString& pasta);
    EstadoTabela estado() const { return estado_; }
    bool carregada() const { return estado_ == EstadoTabela::Carregada; }
    // Whether the grouping exists; codes as the court's file writes them ("11", "634").
    bool contem(std::string_view natureza, std::string_view categoria,
                std::string_view detalhamento, std::string_view utilizacao) const;
    // The first and last detailing codes of the groupings with this nature and category.
    std::optional<std::pair<int, int>> faixaDetalhamento(std::string_view natureza,
                                                         std::string_view categoria) const;
    void incluir(int natureza, int categoria, int detalhamento, int utilizacao);

private:
    EstadoTabela estado_ = EstadoTabela::Ausente;
    std::set<std::tuple<int, int, int, int>> linhas_;
};

class TabelaDetalhamentoBem {
public:
    EstadoTabela carregar(const QString& pasta);
    bool carregada() const { return estado_ == EstadoTabela::Carregada; }
    bool contem(int codigo) const { return descricoes_.count(codigo) > 0; }
    // Empty when the code is not in the table.
    QString descricao(int codigo) const;
    const std::map<int, QString>& linhas() const { return descricoes_; }

private:
    EstadoTabela estado_ = EstadoTabela::Ausente;
    std::map<int, QString> descricoes_;
};

// A code of the court's tables as a number; nullopt for empty or non-numeric text.
std::optional<int> codigoTabela(std::string_view texto);

} // namespace kavro::patrimonio
