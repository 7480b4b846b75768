#pragma once
// A court layout as a declaration that reads like the court's table: its name, when it runs,
// its query (run-context values bound by name), its typed fields, its checks and its sent
// marks. The generator cycle that reads it is written once, in the engine.

#include "engine/achados.h"
#include "engine/campo.h"
#include "engine/consulta.h"
#include "engine/execucao.h"
#include "engine/linhasorigem.h"
#include "engine/registro.h"
// Every declaration keeps its names in a namespace of its own (see there).
#include "shell/nome_unico.h"

#include <QString>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavro::engine {

// Row check: records the row's findings; the row is still written.
using VerificacaoLinha = std::function<void(const Registro&, Achados&)>;
// Whole-file check: reads what it needs on its own and records findings with their rows.
using VerificacaoArquivo = std::function<void(Execucao&, AchadosArquivo&)>;
// Rows built in memory instead of a query.
using MontarLinhas = std::function<TabelaLinhas(Execucao&)>;

// The sent mark of the rows a file writes: "UPDATE <tabela> SET ENVIADO_TCE = 'S'" for the
// rows whose key columns hold the values of a row written. The engine gathers the keys and
// marks them in the file's own transaction, committed only once the file is complete on disk.
struct ChaveMarca {
    ChaveMarca(const char* coluna) : tabela(coluna), consulta(coluna) {}
    ChaveMarca(std::string colunaTabela, std::string colunaConsulta)
        : tabela(std::move(colunaTabela)), consulta(std::move(colunaConsulta)) {}
    std::string tabela;   // the key column in the marked table
    std::string consulta; // the column of the file's query that holds its value
};

struct MarcaEnviado {
    std::string tabela; // empty: the file marks nothing
    std::vector<ChaveMarca> chaves;
    std::string atribuicao = "ENVIADO_TCE = 'S'";
    bool vazia() const { return tabela.empty(); }
};

// One reading of the rows and the line each one becomes.
struct Passo {
    Consulta consulta;
    MontarLinhas linhas; // instead of 'consulta'
    ListaCampos campos;
    VerificacaoLinha validarLinha;
    MarcaEnviado marca;
};

struct Layout {
    std::string_view nome; // the court's layout name; the file is nome + ".txt"
    QString legenda;       // progress caption ("Leis e Atos.")
    // When false for the run, nothing happens: no file, no result row (a source that is
    // missing, a file outside its dates).
    std::function<bool(Execucao&)> quando;
    // Whole-file check made before the file exists (a table the clerk never entered): its
    // findings are logged, the run has errors, and no file is made at all, nor its result row.
    VerificacaoArquivo requisito;
    // The court's table declares the file always empty: created, closed, no records.
    bool sempreVazio = false;
    // A step before the query (renumbering) in the file's own transaction; the file's rows are
    // then read in that transaction, so they see it.
    std::function<void(Execucao&, db::Transaction&)> preparo;
    // Whole-file check whose findings leave the file empty, with errors.
    VerificacaoArquivo bloqueio;
    // Whole-file check whose findings are recorded while the rows are still written.
    VerificacaoArquivo verificacao;

    // The main reading.
    Consulta consulta;
    MontarLinhas linhas;
    ListaCampos campos;
    VerificacaoLinha validarLinha;
    MarcaEnviado marca;
    // Further readings written to the same file, after the main one, with one record count.
    std::vector<Passo> maisPassos;
    // A text added to the run's SQL log after the rows, as an aid for the user (a query the
    // user may run by hand); never run here.
    std::function<std::string(const ContextoRemessa&)> ajudaNoLog;

    // How the clerk finds a row in the suite ("EMPENHO Nº 10 LIQUIDAÇÃO Nº 2"), for the
    // findings that hold the whole file back; by default the values of the line's fields.
    std::function<QString(const Registro&)> identificarLinha;

    // How each line ends: the last field's "|" and CR LF, unless the court's table says
    // otherwise for the file (a line with no "|" after its last field).
    bool separadorAposUltimo = true;
    std::string_view fimDeLinha = "\r\n";

    // Why the plan the server chooses for the file's queries is fine although the plan check
    // names a finding in it (a large table read once per run, a small outer side). Empty: the
    // check's findings fail the tests.
    std::string_view planoAceito;

    std::vector<Passo> passos() const;
};

// A declaration the registry refuses: a name outside the catalogue, a second layout of the
// same name, a layout that reads nothing.
class LayoutInvalido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RegistroLayouts {
public:
    // Throws LayoutInvalido.
    void registrar(Layout layout);
    const Layout* encontrar(std::string_view nome) const;
    std::vector<const Layout*> todos() const;

private:
    std::vector<std::unique_ptr<Layout>> layouts_;
};

// The program's layouts, registered at start-up by each layout's own file. Throws
// LayoutInvalido, naming every refused declaration, when any was refused; both programs ask
// for it before anything else, so a wrong declaration never reaches a clerk's month.
const RegistroLayouts& layoutsDoPrograma();
// Used by the layout files' static initialisers; always answers true (refusals are kept for
// layoutsDoPrograma()).
bool registrarLayout(Layout layout);

} // namespace kavro::engine
