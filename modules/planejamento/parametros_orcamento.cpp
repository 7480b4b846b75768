/*
 * Reads the budget law from its parameter table and turns a missing or ambiguous setting into a
 * finding for the clerk.
 */
#include "modules/planejamento/parametros_orcamento.h"

namespace kavro::planejamento {

std::optional<std::int64_t> leiDoOrcamento(engine::Execucao& e, engine::AchadosArquivo& achados) {
    auto c = e.leitura().query("SELECT LEI FROM PARAMORC");
    std::optional<std::int64_t> lei;
    int linhas = 0;
    bool semLei = false;
    while (c.next()) {
        ++linhas;
        if (c.isNull(0))
            semLei = true;
        else
            lei = c.integer(0);
    }
    // The row count must be tested too: with several rows 'lei' holds the last law read, which
    // must not be used. No rows and several rows share the message that shows the count; a single
    // row with a null law gets its own.
    if (linhas == 1 && !semLei) return lei;
    achados.registrar(0,
                      linhas == 1 ? QStringLiteral("Não foi informada a lei do orçamento nos "
                                                   "parâmetros do orçamento.")
                                  : QStringLiteral("Os parâmetros do orçamento devem ter um único "
                                                   "registro; foram encontrados ") +
                                        QString::number(linhas) + ".",
                      QStringLiteral("MÓDULO CONTAS - PARÂMETROS DO ORÇAMENTO (LEI DO "
                                     "ORÇAMENTO)"));
    return std::nullopt;
}

} // namespace kavro::planejamento
