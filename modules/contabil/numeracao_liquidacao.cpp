/*
 * Decides, row by row, who numbers a settlement: the SQL term marks the row while it is selected,
 * and the origin function reads that mark back from colunaJanela.
 */
#include "modules/contabil/numeracao_liquidacao.h"

namespace kavro::contabil {

std::string numeradaNaJanela(const char* liquidacao) {
    // With exercise 2024, EXTRA 'S' and RPROC 'N', DATAE in 2023 gives 'S' and in 2024 'N'.
    return std::string(
               " IIF(D.EXTRA = 'S' AND (COALESCE(D.RPROC, '') <> 'N' OR EXTRACT(YEAR FROM ") +
           liquidacao + ".DATAE) < :EXERCICIO), 'S', 'N')";
}

engine::OrigemPorLinha origemLiquidacao(std::string colunaJanela, std::string colunaMes) {
    return [colunaJanela = std::move(colunaJanela),
            colunaMes = std::move(colunaMes)](const engine::Registro& r) {
        if (r.aparado(colunaJanela) == "S") return engine::janela(kJanelaLiquidacaoRAP);
        return engine::atualizacao("Liquidação", colunaMes);
    };
}

QString identificacaoLiquidacao(const engine::Registro& r) {
    return QStringLiteral("EMPENHO Nº ") + r.mensagem("NEMPG") + QStringLiteral(" LIQUIDAÇÃO Nº ") +
           r.mensagem("NUMSUB");
}

} // namespace kavro::contabil
