#pragma once
// The generation engine: the run context, the selection, the result list, the file being
// written and the generator cycle that every court layout follows.

#include "engine/catalogo.h"
#include "engine/contexto.h"
#include "engine/execucao.h"
#include "engine/layout.h"
#include "engine/logerros.h"
#include "engine/numeracao.h"
#include "shell/db/connection.h"
#include "shell/messagesink.h"
#include "shell/progresssink.h"

#include <QDate>
#include <QString>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kavro::engine {

class ArquivoTexto;

// Statuses of a result row.
enum StatusArquivo {
    kEscrevendo = 3,
    kGerado = 1,
    kComErros = 0,
    kSemRegistros = 2,
    kInterrompido = -1,
    // A file of the catalogue whose generator does not exist yet: never passes for generated.
    kNaoImplementado = -2,
};

QString descricaoStatus(int status);

// A row of `CdsArquivos`.
struct ResultadoArquivo {
    int STATUS = kEscrevendo;
    QString ARQUIVO; // file name, layout name + ".txt"
    QString TIPO;    // module name
    long long LINHAS = 0;
    QDate DATA;
    QString TAMANHO; // "12 Kb"
    // A file the court declares always empty: written without records whatever the month.
    bool SEMPRE_VAZIO = false;
    // Wall time from opening the file to closing it: its checks, reading, writing and marks.
    std::chrono::milliseconds TEMPO{0};
    // The plan of each query the file ran, one "PLAN ..." block per reading, when the run was
    // asked to keep them (registrarPlanos).
    std::vector<std::string> PLANOS;
};

// A run that could not go on: the file, the record and the field it stopped at. The message
// is UTF-8.
class GeracaoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TDmGerar {
public:
    TDmGerar(Sessao sessao, ProgressSink& progresso, MessageSink& mensagens);
    // With the layouts of a registry of the caller's (tests).
    TDmGerar(Sessao sessao, ProgressSink& progresso, MessageSink& mensagens,
             const RegistroLayouts& layouts);
    ~TDmGerar();

    // The run context, fixed before a run; the exercise comes from the session when the
    // context leaves it at 0.
    void definirContexto(ContextoRemessa contexto);
    void definirContexto(const std::string& codAudesp, int empresa, int mes,
                         catalogo::TipoRemessa tipo, int tipoEntidade);
    const ContextoRemessa& contexto() const { return contexto_; }
    // `_EdPasta`: the output folder; a separator is added when missing.
    void definirPasta(const QString& pasta);
    const QString& pasta() const { return pasta_; }

    // `CdsGerarArquivos`: the selection; files not in it are not generated.
    void selecionar(const std::vector<std::string_view>& arquivos);
    bool selecionado(std::string_view arquivo) const;
    // `CdsArquivos`.
    const std::vector<ResultadoArquivo>& CdsArquivos() const { return resultados_; }

    // The whole run: the module operations in catalogue order. Answers false when cancelled.
    bool executar();
    // A run of files outside the monthly catalogue (the daily tender files): each layout in
    // turn under the module's name, one error log saved as 'logErro' in the data folder.
    // Answers false when cancelled.
    bool executarAvulsos(const std::vector<const Layout*>& layouts, const QString& modulo,
                         const QString& legendaModulo, const QString& logErro);
    // `PararProgresso` := 1, from the cancel button or a signal, on any thread; the running
    // generator closes its file as interrupted at its next row.
    void cancelar() { PararProgresso_ = 1; }
    bool cancelado() const { return PararProgresso_.load() == 1; }
    std::atomic<int>& pararProgresso() { return PararProgresso_; }
    // `ExisteErro`: a file of the run closed with findings, was cancelled or failed.
    bool existeErro() const { return ExisteErro_; }
    // What the last run found unnumbered: the updater's items and months, and the windows, to
    // run before generating again. Files with such rows were written empty, with errors.
    const PendenciasNumeracao& numeracaoPendente() const { return numeracaoPendente_; }
    // Modules whose last run recorded findings (the error-log menu's tags), by log file name.
    const std::map<std::string, int>& tagsMenu() const { return tagsMenu_; }

    // Keeps the plan of every query in its file's result row (a profile of the run); off by
    // default.
    void registrarPlanos(bool sim) { registrarPlanos_ = sim; }

    const QString& sqlRegistrado() const { return sql_; }
    static long long Contar_Linhas(const QString& caminho);
    void TRAVA_DIARIO_ENTIDADE(const std::string& codAudesp);

    LogErros& logErros() { return log_; }
    db::Connection& conexao() const { return *sessao_.conexao; }
    const Sessao& sessao() const { return sessao_; }
    MessageSink& mensagens() const { return mensagens_; }
    ProgressSink& progresso() const { return progresso_; }

private:
    class Arquivo;
    void gerarModulo(const catalogo::ModuloCatalogo& modulo, Execucao& execucao);
    // Runs one layout through the generator cycle.
    void gerar(const Layout& layout, const QString& modulo, const QString& legendaModulo,
               Execucao& execucao);
    bool Iniciar_Arquivo(std::string_view arquivo, const QString& modulo);
    void Escrever_Linha(std::string_view linha);
    void Fechar_Arquivo(StatusArquivo status);
    // After a row: counts it when asked, reports "INC" and lets the interface breathe.
    void Proximo_Registro(bool Contar);
    void Registrar_SQL(const std::string& texto, std::string_view arquivo);
    // RESUMO.TXT beside the run's files.
    void gravarResumo();

    Sessao sessao_;
    ProgressSink& progresso_;
    MessageSink& mensagens_;
    const RegistroLayouts* layouts_;
    ContextoRemessa contexto_;
    QString pasta_;
    LogErros log_;
    std::map<std::string, bool, std::less<>> selecao_;
    std::vector<ResultadoArquivo> resultados_;
    std::unique_ptr<ArquivoTexto> arquivo_;
    bool linhaAberta_ = false; // the last result row is still being written
    std::chrono::steady_clock::time_point inicioArquivo_;
    bool registrarPlanos_ = false;
    std::string ARQ_;
    long long SEQ_ = 1;
    std::atomic<int> PararProgresso_{0};
    bool ExisteErro_ = false;
    std::map<std::string, int> tagsMenu_;
    PendenciasNumeracao numeracaoPendente_;
    QString sql_;
};

} // namespace kavro::engine
