#pragma once
// A whole remittance as the user asks for it: entity, month, kind and files, checked and
// run in module order, with the journal lock when any file had findings. The generator
// window and the command line both call it.

#include "engine/salvaguarda.h"
#include "engine/tdmgerar.h"
#include "shell/entidades.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kavro::engine {

struct PedidoRemessa {
    int empresa = 0;
    int mes = 1;
    catalogo::TipoRemessa tipo = catalogo::TipoRemessa::Mensal;
    // The files to generate (and the box-less files that follow them); the kind's preset,
    // with the files every run writes, when absent.
    std::optional<std::vector<std::string>> arquivos;
    QString pasta; // output folder
};

// The run cannot start; the message is the one to show the user.
class RemessaRecusada : public std::runtime_error {
public:
    explicit RemessaRecusada(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

struct ResultadoRemessa {
    bool cancelada = false;
    bool existeErro = false;
    // What must be numbered before the month can go: files with unnumbered rows were written
    // empty, and the journal lock was left where it was, so that the updater can still run.
    PendenciasNumeracao numeracao;
    // Where the files this run replaced were kept (empty folder: nothing needed keeping).
    Salvaguarda anteriores;
};

// Output folder of the automatic choice: VarLocalServidor + "001" + sep + year + month + sep.
QString pastaAutomatica(const QString& varLocalServidor, int empresa, const std::string& exercicio,
                        int mes);

// Files a request generates, in catalogue order; unknown names are refused.
std::vector<std::string_view> arquivosDoPedido(const PedidoRemessa& pedido, int tipoEntidade);

// Checks the request, fills the engine's context, keeps the files the run will replace and
// runs it. RemessaRecusada for an entity without court code, a re-send month without
// tenders or previous files that could not be kept; GeracaoError when a file fails. 'r' is
// filled as the run goes, so after a failure it still tells where the previous files are.
void gerarRemessa(TDmGerar& g, const Entidades& entidades, const PedidoRemessa& pedido,
                  ResultadoRemessa& r);
inline ResultadoRemessa gerarRemessa(TDmGerar& g, const Entidades& entidades,
                                     const PedidoRemessa& pedido) {
    ResultadoRemessa r;
    gerarRemessa(g, entidades, pedido, r);
    return r;
}

} // namespace kavro::engine
