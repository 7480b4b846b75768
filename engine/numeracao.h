#pragma once
// The numbers a court file carries that the suite does not keep (the chronological updater's
// or a completion window's): a row without its number blocks the whole file, so that the court
// never receives a line numbered zero, and the run tells the clerk what to run before
// generating again.

#include "engine/achados.h"
#include "engine/campo.h"
#include "engine/contexto.h"
#include "engine/registro.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace kavro::engine {

// What must run (or be filled) before the file can be generated again.
struct PendenciaNumeracao {
    int mes = 0;     // the updater's month; 0 for a window
    QString item;    // the updater item's caption; empty for a window
    QString janela;  // the window's menu path; empty for an updater item
    QString remessa; // the journal's "Abertura de Exercício" or "Encerramento de Exercício"
    // The month first: the updater runs the months in ascending order.
    bool operator<(const PendenciaNumeracao& o) const {
        return std::tie(mes, item, janela, remessa) < std::tie(o.mes, o.item, o.janela, o.remessa);
    }
};
using PendenciasNumeracao = std::set<PendenciaNumeracao>;

// The origin of a row that carries no number: a kind of row that never has one (a payment
// that moved neither cash nor bank has no movement number). Its field is written as its
// source gives it, with no finding.
OrigemNumero semNumero();

// A number that is missing: NULL, blank or zero ("0", "000000000", "0,00").
bool numeroAusente(const std::optional<std::string>& valor);

// The numbered fields of one reading, checked row by row.
class ConferenciaNumeracao {
public:
    // 'identificar' names a row for the clerk; empty: the values of its fields.
    ConferenciaNumeracao(const ListaCampos& campos, const ContextoRemessa& contexto,
                         std::function<QString(const Registro&)> identificar = {});
    bool vazia() const { return numerados_.empty(); }
    // Records one finding for each numbered field the row lacks and adds what must run to
    // 'pendencias'. Answers true when every number is there.
    bool conferir(const Registro& registro, Achados& achados, PendenciasNumeracao& pendencias);

private:
    const ListaCampos& campos_;
    const ContextoRemessa& contexto_;
    std::function<QString(const Registro&)> identificar_;
    std::vector<const Campo*> numerados_;
};

// The instruction the error log and the run's end give for one pending source:
// "execute Atualizar Seq. Arquivos, item Liquidação, mês 01" or
// "preencha os números em Módulo Contábil >> Liquid. de RAP".
QString instrucao(const PendenciaNumeracao& p);
// Every instruction, the updater's months in ascending order (the order it must run them in),
// the windows last.
QStringList instrucoes(const PendenciasNumeracao& pendencias);
// The end of a run that found unnumbered rows, for a message box ("\r" between lines): what
// was held back and what to run, in order.
QString avisoNumeracao(const PendenciasNumeracao& pendencias);

} // namespace kavro::engine
