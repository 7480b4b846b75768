// "RenunciaReceitaLDO": the revenue waivers of the budget guidelines law, each waiver once for
// each of the three years the law covers.

#include "engine/formatovalor.h"
#include "engine/layout.h"
#include "modules/planejamento/atos_planejamento.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

void RenunciaReceitaLDO_MSG(const Registro& r, Achados& achados) {
    const db::Decimal valor = r.decimal("VALOR");
    if (!valor.isNegative()) return;
    achados.registrar(QStringLiteral("ERRO 152: O valor da Renúncia apresenta valor negativo "),
                      QStringLiteral("MÓDULO PPA - CADASTRO DE ANEXOS DA LDO (RENÚNCIA ") +
                          r.mensagem("COD") + QStringLiteral(" COM VALOR ") + valorMensagem(valor) +
                          ")");
}

// One pass over the waivers for each year of the law: its value column and its year.
std::string passo(int i) {
    return "SELECT " + std::to_string(i) + " AS PASSO, CAST(:EXERCICIO AS INTEGER) + " +
           std::to_string(i - 1) + " AS ANO_REFERENCIA, R.COD, R.SETOR, R.COMPE, R.VANO" +
           std::to_string(i) + " AS VALOR FROM LDO_RENUNCIA R WHERE R.ANO = :EXERCICIO";
}

const bool registrado = registrarLayout({
    .nome = "RenunciaReceitaLDO",
    .legenda = QStringLiteral("Renúncia de Receita da LDO."),
    .consulta = "SELECT " + std::string(planejamento::kAtoLdo) + " AS ATO, X.* FROM (" + passo(1) +
                " UNION ALL " + passo(2) + " UNION ALL " + passo(3) + ") X ORDER BY X.PASSO, X.COD",
    .campos =
        {
            codigoEntidade(),
            S("nrLeiAto", 7, "ATO"),
            N("nrAnoReferencia", 4, "ANO_REFERENCIA"),
            N("cdTributo", 3, fixo("999")),
            S("cdRenuncia", 3, "COD"),
            S("dsSetor", 250, "SETOR"),
            V("vlRenuncia", 16, "VALOR"),
            S("dsCompensacao", 250, "COMPE"),
        },
    .validarLinha = RenunciaReceitaLDO_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
