#pragma once
// `TDmAtualiza`: the chronological sequence updater. For an entity and a month it runs the
// routines of the ticked items in their fixed order; each routine numbers one family
// without gaps, continuing from the register, and records the month's last number.

#include "sequencing/atualiza_itens.h"
#include "sequencing/atualiza_materializa.h"
#include "sequencing/atualiza_rotinas.h"
#include "shell/db/connection.h"
#include "shell/messagesink.h"
#include "shell/progresssink.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kavro::seq {

inline const QString kTituloAjuda =
    QStringLiteral("Atualizar Sequências por Ordem Cronológica (SIM-AM)");
inline const QString kTextoAjuda =
    QStringLiteral("Esse formulário tem a finalidade de gerar um número sequencial em ordem "
                   "cronológica e sem quebra para atender o layout do SIM AM");
inline const QString kMsgSemCodigoTce =
    QStringLiteral("Entidade não possui Código do Órgão do TCE cadastrado no sistema");
inline const QString kMsgSelecioneOpcao = QStringLiteral("Selecione pelo menos uma das Opções!");
inline const QString kMsgSucesso = QStringLiteral("Atualização de Códigos Realizada com Sucesso");
inline const QString kMsgErro = QStringLiteral("Ocorreu erro na atualização de sequencias");
inline const QString kTituloRateio = QStringLiteral(
    "ERRO: Desconto de rateio de pagamento sem vínculo com ficha de receita. (Módulo Contas)");

inline const QString kMsgDependentesBanco =
    QStringLiteral("Movimento Diário Conta Bancária renumerado: as tabelas que copiam os seus "
                   "números ficaram com os números antigos deste mês em diante. Execute também: ");
inline const QString kMsgDependentesCaixa =
    QStringLiteral("Movimento Diário Caixa renumerado: as tabelas que copiam os seus números "
                   "ficaram com os números antigos deste mês em diante. Execute também: ");
inline const QString kMsgDependentesPagamentos =
    QStringLiteral("Pagamentos renumerados: as tabelas que copiam os seus números ficaram com os "
                   "números antigos deste mês em diante. Execute também: ");
inline const QString kMsgDependentesDepositos =
    QStringLiteral("Depósitos e Valores Restituíveis do Passivo renumerados: as tabelas que "
                   "copiam os seus números ficaram com os números antigos deste mês em diante. "
                   "Execute também: ");

// The process-wide error flag of the updater: 0 when a run starts, 1 once a routine stops.
int& flagErroAtualizacao();

// What the data module reads and writes of its window (`Tela`).
class TelaAtualizacao {
public:
    virtual ~TelaAtualizacao() = default;
    virtual bool marcado(Item item) const = 0;
    virtual void rotuloTrava(const QString&) {}
    virtual void limparMemo() {}
    virtual void adicionarMemo(const QString&) {}
};

// How a run ended.
enum class FimExecucao {
    SemCodigoTce,    // the entity has no court code: nothing ran
    MesTravado,      // the month is locked: nothing ran
    NadaMarcado,     // no item ticked
    NaoImplementado, // a ticked item is not available yet: nothing ran
    Sucesso,
    Erro, // a routine stopped or failed
};

class TDmAtualiza {
public:
    TDmAtualiza(std::shared_ptr<db::Connection> conexao, std::string exercicio,
                ProgressSink& progresso, MessageSink& sink = messages());

    // Run state.
    std::string MES1, IDPESSOA, CbEnt, CbMes;
    int TIPO_IDPESSOA = 0;
    int CbMes_Index = 0;
    bool CkAbertura = false, CkEncerramento = false;

    TelaAtualizacao* Tela = nullptr;
    std::function<bool()> VerificaOpcoes;
    // Prints a report (title, body lines); by default the lines go to a message box.
    std::function<void(const QString&, const QStringList&)> imprimirRelatorio;

    // The run. 'mes' and 'entidade' are the entries as the window lists them
    // ("03 - Março ", "001 - PREFEITURA ...").
    FimExecucao Confirmar(const QString& mes, const QString& entidade, bool CkEncerramento,
                          bool CkAbertura, int IndexMes);

    std::string IDPESSOA_RETORNAR(std::string_view CODEMP);
    void PREENCHE_TRAVA(int cod);
    // The payment-split check of the window's opening; true when it found shares to fix.
    bool VERIFICA_RATEIO_PAGAMENTO_DESCONTO();
    void Ajuda();
    void REGISTRA_SQL(const QString& sql, const QString& titulo, const QString& nota);

    // One routine by name, with the run state as it stands; false when it stopped the run.
    bool executarRotina(std::string_view nome);

    const std::string& exercicio() const { return exercicio_; }
    // Numbers given by the last routine run (first and count), for the command line.
    const ResultadoRotina& ultimoResultado() const { return ultimo_; }

private:
    bool materializarRotina(const RotinaMaterializada& rotina);
    // After a routine whose numbers other tables copy: those still holding the old numbers
    // (empty: none).
    QString dependentesDesatualizados(std::string_view rotina);

    std::shared_ptr<db::Connection> conexao_;
    std::string exercicio_;
    ProgressSink& progresso_;
    MessageSink& sink_;
    ResultadoRotina ultimo_;
};

} // namespace kavro::seq
