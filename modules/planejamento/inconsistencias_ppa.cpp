/*
 * Runs the city hall's plan checks one after another and answers whether any of them found errors.
 * The list is put together on each call: three movement checks, and three more in the opening.
 * Checks that also need a findings collector are wrapped by doArquivo, so that the loop can call
 * them all alike.
 */
#include "modules/planejamento/inconsistencias_ppa.h"

#include "modules/planejamento/verificacoes_ppa.h"

#include "engine/regra.h"

#include <functional>
#include <vector>

namespace kavro::planejamento {

using namespace engine;

namespace {

struct Rotina {
    const char* legenda; // the progress caption while it runs
    std::function<bool(Execucao&)> rodar;
};

// A whole-file check of a generator run by the checker: its findings under its own file.
template <bool (*Verificar)(Execucao&, AchadosArquivo&)>
std::function<bool(Execucao&)> doArquivo(const char* arquivo) {
    // Only the pointer to the file name is captured, so the name must outlive the function; the
    // callers pass literals.
    return [arquivo](Execucao& e) {
        AchadosArquivo achados(e.log(), arquivo, nullptr);
        return Verificar(e, achados);
    };
}

} // namespace

bool verificarPlanoPlurianual(Execucao& e) {
    if (e.contexto().tipoEntidade != 1) return false; // the plan is the city hall's
    std::vector<Rotina> rotinas{
        {"Movimento de Indicador.", MovimentoIndicador_INCONS},
        {"Movimento de Programa.", MovimentoPrograma_MSG},
        {"Movimento de Ação.", MovimentoAcao_MSG},
    };
    if (e.contexto().abertura()) {
        rotinas.push_back({"Movimento das Ações Anuais.",
                           doArquivo<MovimentoAcaoAno_INCONS>("MovimentoAcaoAno")});
        rotinas.push_back(
            {"Medida Esperada do Objetivo do Milênio.", MedidaEsperadaObjetivoMilenio_MSG5025});
        rotinas.push_back({"Programa X Indicador.",
                           doArquivo<ProgramaXIndicador_MSG_FECHAMENTO>("ProgramaXIndicador")});
    }
    bool erros = false;
    for (const auto& rotina : rotinas) {
        if (e.cancelada()) break;
        ProgressoRegra progresso(e, QString::fromUtf8(rotina.legenda));
        // The routine is called before 'erros' is looked at. With the operands swapped, the first
        // error would keep the later routines from running.
        erros = rotina.rodar(e) || erros;
    }
    return erros;
}

} // namespace kavro::planejamento
