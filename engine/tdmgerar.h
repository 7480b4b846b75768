#pragma once
// The generation engine: the run context, the selection, the result list, the file being
// written and the generator cycle that every court layout follows.

#include "engine/catalogo.h"
#include "engine/layout.h"
#include "engine/logerros.h"
#include "shell/db/connection.h"
#include "shell/messagesink.h"
#include "shell/progresssink.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kavro::engine {

class ArquivoTexto;

// What a run needs of the base data module.
struct Sessao {
    std::shared_ptr<db::Connection> conexao;       // `Conexao`: the current exercise
    std::function<db::Connection&()> conexaoAnt;   // the previous exercise, opened on first use
    std::function<db::Connection&()> conexaoPcasp; // "TCE_PCASP.FDB", opened on first use
    std::string exercicio;                         // CADCLI.MEXER, four digits
    QString pastaDados;                            // path code "D": the module logs live there
};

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
};

// A run that could not go on: the file, the record and the field it stopped at.
class GeracaoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TDmGerar {
public:
    TDmGerar(Sessao sessao, ProgressSink& progresso, MessageSink& mensagens);
    ~TDmGerar();

    // Run context, set before a run.
    std::string IDPESSOA; // court code of the entity
    std::string _CbEnt;   // "001"
    std::string _CbMes;   // "01".."12"
    std::string MES1;     // "'03'"
    int _CbMes_Index = 0; // 0 for January
    QString _EdPasta;     // output folder, ending with the separator
    bool _CkAbertura = false, _CkMensal = false, _CkEncerramento = false;
    bool REENVIO = false;
    std::string LICITACAO_SEL = "0";
    std::string TIPO_IDPESSOA;
    std::string IDPESSOA_EXECUTORA;
    const std::string Mascara = "!9.9.9.9.9.99.99.99.99;0;_";
    const int NIVEL = 9;

    // Sets entity code, month and remittance kind in one go.
    void definirContexto(const std::string& codAudesp, int empresa, int mes,
                         catalogo::TipoRemessa tipo, int tipoEntidade);

    // Engine state.
    int SEQ = 1;
    std::atomic<int> PararProgresso{0}; // set by the cancel button or Ctrl-C, from any thread
    bool ExisteErro = false;
    std::string ARQ;
    QStringList ListaArquivos;
    // Modules whose last run recorded findings (the error-log menu's tags), by log file name.
    std::map<std::string, int> tagsMenu;

    // `CdsGerarArquivos`: the selection; files not in it are not generated.
    void selecionar(const std::vector<std::string_view>& arquivos);
    bool selecionado(std::string_view arquivo) const;
    // `CdsArquivos`.
    const std::vector<ResultadoArquivo>& CdsArquivos() const { return resultados_; }

    // The whole run: the eleven module operations in order. Answers false when cancelled.
    bool executar();
    void GERA_CADASTROS();
    void GERA_PLANEJAMENTO();
    void GERA_CONTABIL();
    void GERA_LICITACOES();
    void GERA_TESOURARIA();
    void GERA_PATRIMONIO();
    void GERA_OBRAS();
    void GERA_CONTRATOS();
    void GERA_CONTROLE();
    void GERA_FOLHA();
    void GERA_TRIBUTARIO();

    // Generator cycle helpers.
    bool Iniciar_Arquivo(std::string_view arquivo, const QString& modulo);
    void Escrever_Linha(std::string_view linha);
    void Fechar_Arquivo(bool Error, bool RecCount);
    // After a row: counts it when asked, reports "INC" and lets the interface breathe.
    void Proximo_Registro(bool Contar);
    // The engine's own query `Qr`: a SELECT answers its cursor, any other text is executed.
    db::Cursor Executar_SQL(const std::string& texto, const db::Params& params = {});
    void Registrar_SQL(const std::string& texto, std::string_view arquivo);
    const QString& sqlRegistrado() const { return sql_; }
    static long long Contar_Linhas(const QString& caminho);
    void TRAVA_DIARIO_ENTIDADE(const std::string& codAudesp);

    // Runs one layout through the generator cycle.
    void gerar(const Layout& layout, const QString& modulo, const QString& legendaModulo);

    // Findings of the running generators; adds nothing once the run is cancelled.
    void Gravar_Erro(const QString& arquivo, const QString& descricao, long long linha,
                     const QString& resolver);
    LogErros& logErros() { return log_; }

    db::Connection& conexao() const { return *sessao_.conexao; }
    const Sessao& sessao() const { return sessao_; }
    MessageSink& mensagens() const { return mensagens_; }
    ProgressSink& progresso() const { return progresso_; }

    // Data that generators share within one run (the registries' in-memory copies): made by
    // 'criar' on first use, dropped when the next run starts.
    template <typename T, typename F> T& recursoDaExecucao(const std::string& nome, F criar) {
        auto& r = recursos_[nome];
        if (!r) r = std::shared_ptr<void>(criar());
        return *static_cast<T*>(r.get());
    }

    // Closes the current file after a cancel: complete lines stay, status -1.
    void cancelarArquivoAtual();

private:
    void gerarModulo(catalogo::Modulo modulo);
    std::optional<long long> fecharEscrita();

    Sessao sessao_;
    ProgressSink& progresso_;
    MessageSink& mensagens_;
    LogErros log_;
    std::map<std::string, bool, std::less<>> selecao_;
    std::vector<ResultadoArquivo> resultados_;
    std::unique_ptr<ArquivoTexto> arquivo_;
    bool linhaAberta_ = false; // the last result row is still being written
    QString sql_;
    std::map<std::string, std::shared_ptr<void>> recursos_;
};

} // namespace kavro::engine
