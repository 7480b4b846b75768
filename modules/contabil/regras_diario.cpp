/*
 * Reads two totals within one run and logs a finding when they differ, telling the caller which
 * case occurred.
 */
#include "modules/contabil/regras_diario.h"

#include "engine/achados.h"
#include "engine/regra.h"

namespace kavro::contabil {

bool compararComDiario(engine::Execucao& execucao, std::string_view arquivo,
                       const ComparacaoDiario& c) {
    const db::Decimal modulo = engine::somaDaConsulta(execucao, c.modulo);
    const db::Decimal contabilizado = engine::somaDaConsulta(execucao, c.diario);
    if (modulo == contabilizado) return false;
    engine::AchadosArquivo achados(execucao.log(), arquivo, nullptr);
    // The journal's total is appended after arg(), so descricao must end just where that amount
    // belongs.
    achados.registrar(0,
                      c.descricao.arg(engine::formatoMoeda(modulo)) +
                          engine::formatoMoeda(contabilizado) + c.aposSegundo,
                      c.resolver);
    return true;
}

} // namespace kavro::contabil
