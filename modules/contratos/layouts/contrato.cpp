// "Contrato": the contracts and price-registration minutes signed in the month, with their
// terms, fines, guarantee and value.

#include "engine/layout.h"
#include "modules/contratos/contratos_comum.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The detailed number is the court's since 2013; older contracts are written as they are.
void Contrato_MSG(const Registro& r, Achados& achados) {
    // Contracts of 2012 and before leave here, so neither check below applies to them; 2013 is the
    // first year tested.
    if (r.inteiro("ANO") <= 2012) return;
    const std::string numero = r.aparado("CONTRATONUM");
    if (numero.empty())
        achados.registrar(QStringLiteral("O Número Detalhado do Contrato não pode ser vazio."),
                          localContrato(r));
    // An empty number contains no slash, so a row gets at most one of the two findings. A number
    // typed as "12/2024" is reported here.
    if (numero.find('/') != std::string::npos)
        achados.registrar(
            QStringLiteral("O Número Detalhado do Contrato possui caracter inválido."),
            localContrato(r));
}

std::string tipoMulta(const Registro& r) {
    // The order sets the priority: a contract with both fines filled gives "1", and "2" needs the
    // rescission fine to be empty. With neither filled the result is "3".
    if (!r.aparado("MULTA_RESCISORIA").empty()) return "1";
    if (!r.aparado("MULTA_INADIMPLENCIA").empty()) return "2";
    return "3";
}

// The guarantee's court code; 99 for any other (or none), described as "OUTRAS GARANTIAS".
std::string tipoGarantia(const Registro& r) {
    const std::string garantia = r.aparado("GARANT");
    static constexpr std::pair<const char*, const char*> kGarantias[] = {
        {"CA", "1"}, {"TI", "2"}, {"SE", "3"}, {"FI", "4"}, {"SG", "5"}};
    // The comparison is on the whole text and is case-sensitive: "FI" gives "4", while "fi" or an
    // empty column falls through to "99".
    for (const auto& [codigo, tipo] : kGarantias)
        if (garantia == codigo) return tipo;
    return "99";
}

// The initialiser of this constant performs the registration, so the layout is registered during
// static initialisation with no explicit call. The query text is joined at that moment too, and
// the leading std::string is needed because two plain character pointers cannot be added.
const bool registrado = registrarLayout({
    .nome = "Contrato",
    .legenda = QStringLiteral("Contrato"),
    .consulta = std::string("SELECT DISTINCT ") + kColunasContrato +
                ", A.DTASSI, A.OBJETO, A.VIGENI, A.VIGENF, A.REGEXE, A.SUBCON,"
                " IIF(A.TIPOCO = 3, 'S', 'N') AS FORNECIMENTO, A.TIPOFORPAG,"
                " A.MULTA_RESCISORIA, A.MULTA_INADIMPLENCIA, A.GARANT,"
                " COALESCE(A.VALCON, 0) AS VALCON" +
                kContratosDaEntidade + " WHERE" + kContratosDoMes +
                " ORDER BY A.ANO, A.DTASSI, A.CODIGO",
    .campos = {identificacaoContrato(), DTRACO("dtAssinatura", 10, "DTASSI"),
               S("dsObjeto", 1500, "OBJETO"), DTRACO("dtInicioVigencia", 10, "VIGENI"),
               DTRACO("dtFimVigencia", 10, "VIGENF"), S("tpRegimeExecucao", 2, "REGEXE"),
               S("flSubcontratacao", 1, "SUBCON"), S("flCessao", 1, fixo("N")),
               S("flFornecimento", 1, "FORNECIMENTO"), S("tpFormaPagamento", 2, "TIPOFORPAG"),
               S("tpMulta", 2, tipoMulta), S("dsOutrasMultas", 1500, fixo("")),
               S("tpGarantia", 2, tipoGarantia),
               S("dsGarantia", 250,
                 [](const Registro& r) {
                     // Asks tipoGarantia again instead of reading GARANT, so the description is
                     // filled exactly when tpGarantia is "99".
                     return std::string(tipoGarantia(r) == "99" ? "OUTRAS GARANTIAS" : "");
                 }),
               V("vlContrato", 16, "VALCON")},
    .validarLinha = Contrato_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
