// "HodometroHorimetro": the first and last meter readings of the month of each vehicle in use
// of the run's entity, from the issued requisitions of the exercise. A vehicle without its
// asset is written and reported in every entity's file, since it belongs to none.

#include "engine/layout.h"
#include "engine/ret.h"
#include "modules/controle/verificacoes_controle.h"

namespace kavro::controle {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The readings of the vehicle's issued requisitions in the exercise.
const std::string kLeituras = " FROM ICADREQ I INNER JOIN REQUI R ON R.REQUI = I.REQUI"
                              " WHERE I.PLACA = V.PLACA AND R.SAID = 'S'"
                              " AND EXTRACT(YEAR FROM R.DTPAG) = :EXERCICIO";

const std::string kConsulta =
    "SELECT V.PLACA, V.MODELO, V.CODIGO_BEM_PAR, V.HORIMETRO,"
    " COALESCE(V.KMINICIAL, 0) AS KMINICIAL,"
    " (SELECT MIN(I.KM)" +
    kLeituras +
    " AND R.DTPAG = (SELECT MAX(R2.DTPAG) FROM ICADREQ I2"
    "   INNER JOIN REQUI R2 ON R2.REQUI = I2.REQUI WHERE I2.PLACA = V.PLACA AND R2.SAID = 'S'"
    "   AND EXTRACT(YEAR FROM R2.DTPAG) = :EXERCICIO AND R2.DTPAG < :INICIO_MES)) AS KMULTIMODIA,"
    " (SELECT MAX(I.KM)" +
    kLeituras +
    " AND R.DTPAG BETWEEN :INICIO_MES AND :FIM_MES) AS KMMES,"
    " (SELECT MAX(I.KM)" +
    kLeituras +
    " AND R.DTPAG < :INICIO_MES) AS KMANTES"
    " FROM VEICULO V LEFT JOIN PT_CADPAT P ON P.CODIGO_PAT = V.CODIGO_BEM_PAR"
    " WHERE (V.BAIXADO = 'N' OR V.BAIXADO IS NULL)"
    " AND (V.CODIGO_BEM_PAR IS NULL OR (P.EMPRESA_PAT = :EMPRESA AND P.DATAE_PAT <= :FIM_MES))"
    " ORDER BY V.CODIGO_BEM_PAR, V.PLACA";

bool positivo(const Registro& r, std::string_view coluna) {
    return !r.nulo(coluna) && r.decimal(coluna) > db::Decimal(0, 0);
}

db::Decimal inicial(const Registro& r) {
    if (r.contexto().mes != 1 && positivo(r, "KMULTIMODIA")) return r.decimal("KMULTIMODIA");
    return r.decimal("KMINICIAL");
}

db::Decimal leituraFinal(const Registro& r) {
    if (positivo(r, "KMMES")) return r.decimal("KMMES");
    if (positivo(r, "KMANTES")) return r.decimal("KMANTES");
    return r.decimal("KMINICIAL");
}

// V 14, except that a zero reading is written "0".
std::string leitura(db::Decimal valor) {
    if (valor == db::Decimal(0, 0)) return "0";
    return Ret("V", valor.toText(), 14);
}

const bool registrado = registrarLayout({
    .nome = "HodometroHorimetro",
    .legenda = QStringLiteral("Hodômetro Horímetro"),
    .consulta = kConsulta,
    .campos =
        {
            codigoEntidade(),
            N("cdBem", 10, "CODIGO_BEM_PAR"),
            S("cdHodometroHorimetro", 9, fixo("1")),
            N("nrMes", 2, mes),
            N("nrAno", 4, exercicio),
            S("tpMedidor", 2,
              [](const Registro& r) { return r.aparado("HORIMETRO") == "S" ? "2" : "1"; }),
            Bruto("vlInicial", [](const Registro& r) { return leitura(inicial(r)); }),
            Bruto("vlFinal", [](const Registro& r) { return leitura(leituraFinal(r)); }),
            Bruto("vlFator", fixo("0.00")),
            Bruto("dsObservacao", fixo("")),
        },
    .validarLinha = HodometroHorimetro_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::controle
