#pragma once
// The daily generator's engine (`TDmEmpenhosWeb`): the daily tender files of one entity for a
// range of days, or the tenders it marked for the month of the first day. The window and the
// command line both call it.

#include "engine/tdmgerar.h"
#include "engine/visualizadorlog.h"
#include "shell/entidades.h"

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>
#include <vector>

namespace kavro::licitacoes {

// The daily findings' own log: the monthly tender log ("ERROLOG_LIC.XML") is kept.
inline constexpr const char* kLogDiario = engine::kLogLicitacoesDiario;

struct PedidoDiario {
    int empresa = 0;
    std::optional<db::Date> inicio, fim; // `_INI`, `_FIM`
    bool reenvio = false;                // "REENVIO DE LICITAÇÃO"
    QString pasta;                       // `_EdPasta`
    // The files whose boxes are checked; the three when absent.
    std::optional<std::vector<std::string>> arquivos;
};

// Statuses of the result row.
enum StatusDiario { kDiarioGerado = 1, kDiarioComErros = 2, kDiarioNaoGerado = 3 };

struct ResultadoDiario {
    int STATUS = kDiarioNaoGerado;
    QString DESCRICAO = QStringLiteral("Módulo Licitação");
    bool cancelada = false;
    bool Errado = false;       // at least one finding
    int contador = 0;          // files written
    QStringList ListaArquivos; // full paths of the files written
};

// The run cannot start; the message is the one to show.
class DiarioRecusado : public std::runtime_error {
public:
    explicit DiarioRecusado(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

class TDmEmpenhosWeb {
public:
    TDmEmpenhosWeb(engine::Sessao sessao, ProgressSink& progresso, MessageSink& mensagens);

    // `_Gerar`. DiarioRecusado without an entity, a day, a court code, with a range that ends
    // before it starts, an unknown file, or a re-send month without marked tenders;
    // GeracaoError when a file fails.
    ResultadoDiario _Gerar(const Entidades& entidades, const PedidoDiario& pedido);

    void cancelar() { gerador_.cancelar(); }
    std::atomic<int>& pararProgresso() { return gerador_.pararProgresso(); }
    const engine::TDmGerar& gerador() const { return gerador_; }
    const QString& sqlRegistrado() const { return gerador_.sqlRegistrado(); }

private:
    engine::TDmGerar gerador_;
};

// The daily generator's output folder, "CAMINHOARQ" of section "KAVRO" of "KAVROPARAM.INI" in
// the exercise's data folder; empty when never chosen.
QString pastaDiario(const QString& pastaDados);
// Keeps the folder for the next time (ConfigError when the file cannot be written).
void gravarPastaDiario(const QString& pastaDados, const QString& pasta);

// The text of a date field that counts as empty ("  /  /    ", "30/12/1899", "00/00/0000" ...).
bool dataVazia(const QString& texto);

} // namespace kavro::licitacoes
