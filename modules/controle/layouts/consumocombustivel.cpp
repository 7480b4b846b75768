// "ConsumoCombustivel": the month's fuel consumption of the entity's vehicles, as the
// chronological updater selected and numbered it.

#include "engine/layout.h"

namespace kavro::controle {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "ConsumoCombustivel",
    .legenda = QStringLiteral("Consúmo combustível"),
    .consulta = "SELECT C.CODIGO, C.CDBEM, C.CATEGDESP, C.OBJETODESP, C.MES, C.ANO, C.QTDE"
                " FROM PR_CONSUMOCOMBUSTIVEL C"
                " WHERE C.IDPESSOA = :ENTIDADE AND C.MES = :MES AND C.ANO = :EXERCICIO"
                " ORDER BY C.CODIGO",
    .campos =
        {
            codigoEntidade(),
            numerado(N("nrConsumo", 9, "CODIGO"), atualizacao("Consumo de Combustível")),
            N("cdBem", 10, "CDBEM"),
            S("tpCategoriaDespesa", 3, "CATEGDESP"),
            S("tpObjetoDespesa", 9, "OBJETODESP"),
            N("nrMes", 2, "MES"),
            N("nrAno", 4, "ANO"),
            Q("qtConsumo", 10, "QTDE"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::controle
