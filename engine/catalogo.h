#pragma once
// The catalogue of the court's remittance files: the eleven module operations in run order and
// the 216 layouts in the order each module generates them, with the caption of each file's check
// box and how the remittance kinds and the entity type preset the selection.

#include <QString>

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace kavro::catalogo {

// The module operations, in the order a run calls them.
enum class Modulo {
    Cadastros,    // GERA_CADASTROS
    Planejamento, // GERA_PLANEJAMENTO
    Contabil,     // GERA_CONTABIL
    Licitacoes,   // GERA_LICITACOES
    Tesouraria,   // GERA_TESOURARIA
    Patrimonio,   // GERA_PATRIMONIO
    Obras,        // GERA_OBRAS
    Contratos,    // GERA_CONTRATOS
    Controle,     // GERA_CONTROLE
    Folha,        // GERA_FOLHA: no files, only its (empty) error log
    Tributario,   // GERA_TRIBUTARIO
};

struct ModuloCatalogo {
    Modulo id;
    std::string_view operacao; // "GERA_CADASTROS"
    QString nome;              // module name of the result list; empty for GERA_FOLHA
    QString grupo;             // caption of the group check box; empty when there is no group
    int tag;                   // tag tying the file boxes to the group box; 0 when no group
    std::string_view logErro;  // error-log file of the exercise's data folder
    QString aba;               // sheet of the selection page that holds the group
};

// How a file appears on the selection page.
enum class Caixa {
    Visivel, // a check box of its own
    Oculta,  // a check box the user never sees: set by the monthly preset, cleared by the others
    Nenhuma, // no check box: always selected, or follows the box of a companion file
};

// Run flags that change a generator's own query or rows.
enum Leitura : unsigned {
    LeAbertura = 1u << 0,
    LeEncerramento = 1u << 1,
    LeReenvio = 1u << 2,
    LeTipoEntidade = 1u << 3,
    SoLicitacoesReenvio = 1u << 4, // rows restricted to the tenders chosen for the re-send
};

struct ArquivoCatalogo {
    std::string_view nome; // layout name, capitals as the court writes it
    Modulo modulo;
    int ordem;         // 1-based position in its module's generation order
    QString descricao; // text after " || " in the box caption; empty for box-less files
    Caixa caixa;
    bool abertura;          // in the "Abertura de Exercício" set
    bool encerramento;      // in the "Encerramento de Exercício" set
    bool reenvio;           // in the "REENVIO DE LICITAÇÃO" set
    bool naoTipo2;          // cleared from the monthly selection of an entity of type 2
    bool sempreSelecionado; // generated at every run, whatever the remittance kind
    // Box-less files that are not always selected are generated when this file's box is checked.
    std::string_view acompanha;
    unsigned leituras; // Leitura flags

    bool temCaixa() const { return caixa != Caixa::Nenhuma; }
    bool le(Leitura flag) const { return (leituras & flag) != 0; }
    // The name of the file written to the output folder: the layout name and ".txt".
    QString nomeArquivo() const;
};

const std::vector<ModuloCatalogo>& modulos();
const ModuloCatalogo& modulo(Modulo id);
const ModuloCatalogo* encontrarModulo(std::string_view operacao);

// Every file, module after module in run order, each module in generation order.
const std::vector<ArquivoCatalogo>& arquivos();
std::span<const ArquivoCatalogo> arquivosDoModulo(Modulo id);
// Exact, case-sensitive lookup by layout name; nullptr when unknown.
const ArquivoCatalogo* encontrar(std::string_view nome);

// Caption of a file's check box: the file name, " || " and the description.
// Empty for a file without a box.
QString legenda(const ArquivoCatalogo& arquivo);

// The file whose check box decides whether 'arquivo' is generated: itself when it has a box, its
// companion when it follows one, empty when it is always selected.
std::string_view caixaQueDecide(const ArquivoCatalogo& arquivo);

// Whether 'arquivo' is generated, given which check boxes (by layout name) are checked.
bool gerar(const ArquivoCatalogo& arquivo,
           const std::function<bool(std::string_view nome)>& caixaMarcada);

enum class TipoRemessa { Mensal, Abertura, Encerramento, Reenvio };

// The boxes (hidden ones included) that a remittance kind checks after clearing every box, in
// catalogue order. The entity type (TABEMPRESA.TIPO) matters only to the monthly remittance.
std::vector<std::string_view> caixasMarcadas(TipoRemessa tipo, int tipoEntidade);

// The files a remittance kind generates when the user keeps its preset: the checked boxes, the
// box-less files whose companion is checked and the always-selected files, in catalogue order.
std::vector<std::string_view> selecao(TipoRemessa tipo, int tipoEntidade);

} // namespace kavro::catalogo
