// "VeiculoEquipamento": the vehicles of the assets acquired in the month; in January also
// those of assets acquired in earlier years.

#include "engine/layout.h"
#include "modules/patrimonio/verificacoes_patrimonio.h"

namespace kavro::patrimonio {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The court's fuel table: 'G' gasoline, 'A' alcohol, 'D' diesel, 'F' flex.
std::string combustivel(const Registro& r) {
    const std::string c = r.aparado("COMBUSTIVEL");
    if (c == "G") return "1";
    if (c == "A") return "2";
    if (c == "D") return "3";
    if (c == "F") return "26";
    return "99999";
}

std::string consulta(const ContextoRemessa& c) {
    return std::string(
               "SELECT P.CODIGO_PAT, V.CODIGO_BEM_PAR, V.ANO, V.COMBUSTIVEL, V.FIPE_CODMODELO,"
               " V.PLACA, V.RENAVAM, V.MODELO"
               " FROM VEICULO V INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = V.CODIGO_BEM_PAR"
               " WHERE P.EMPRESA_PAT = :EMPRESA AND (P.DATAE_PAT BETWEEN :INICIO_MES AND "
               ":FIM_MES") +
           (c.mes == 1 ? " OR EXTRACT(YEAR FROM P.DATAE_PAT) < :EXERCICIO" : "") +
           ") ORDER BY P.CODIGO_PAT, V.PLACA";
}

const bool registrado = registrarLayout({
    .nome = "VeiculoEquipamento",
    .legenda = QStringLiteral("Veículo Equipamento"),
    .consulta = Consulta(consulta),
    .campos =
        {
            codigoEntidade(),
            S("cdBem", 10, "CODIGO_PAT"),
            N("nrAnoFabricacao", 4, "ANO"),
            S("tpVeiculoEquipamento", 3, fixo("1")),
            S("tpCombustivel", 9, combustivel),
            S("cdFipe", 12, "FIPE_CODMODELO"),
            S("nrPlaca", 12, "PLACA"),
            S("nrRenavam", 20, "RENAVAM"),
        },
    .validarLinha = VeiculoEquipamento_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::patrimonio
