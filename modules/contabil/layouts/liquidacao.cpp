// "Liquidacao": the month's settlements, with the CPF of the user who settled each.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"
#include "modules/contabil/numeracao_liquidacao.h"
#include "shell/util_texto.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Both the written field and Liquidacao_MSG take the CPF from here, so the check tests exactly the
// text the court would receive. Changing the cleaning in only one of them would break that match.
std::string liquidante(const Registro& r) {
    return util::Documento_Sem_Pontuacao(r.aparado("CPF"));
}

void Liquidacao_MSG(const Registro& r, Achados& achados) {
    if (!util::Texto_Em_Branco(liquidante(r))) return;
    achados.registrar(QStringLiteral("CPF/CNPJ não informado."),
                      QStringLiteral("MÓDULO KOLV8 PRINCIPAL - CADASTRO DE USUÁRIOS DO SISTEMA\r"
                                     " (NOME LIQUIDANTE: ") +
                          r.mensagem("LOGIN") + QStringLiteral(" EMPENHO Nº ") +
                          r.mensagem("NEMPG") + ")");
}

// The opening reports only the settlements of processed payables.
std::string consulta(const ContextoRemessa& c) {
    // The LEFT JOIN keeps a settlement whose user has no row in SENHA; its CPF then comes back
    // null and Liquidacao_MSG can report it, where an inner join would drop the settlement
    // silently. VADEM > 0 complements the VADEM < 0 of the reversals layout, so a zero amount goes
    // to neither file.
    return std::string("SELECT L.LIQSEQ_ORDCRONOL, EXTRACT(YEAR FROM L.DATAE) AS ANOLIQ, P.NEMPG,"
                       " EXTRACT(YEAR FROM P.DATAE) AS ANOEMP, L.DATAE, L.LOGIN, U.CPF, L.VADEM, "
                       "L.NUMSUB,") +
           numeradaNaJanela("L") + " AS NA_JANELA" + kLiquidacaoEmpenho +
           " LEFT JOIN SENHA U ON U.LOGIN_NUMERO = L.LOGIN_NUMERO WHERE" + kLiquidacaoDoMes +
           " AND L.VADEM > 0" +
           (c.abertura() ? " AND (D.RPROC = 'S' OR P.NPROCLIQUID = 'S')" : "") +
           " ORDER BY L.LIQSEQ_ORDCRONOL, L.PKEMP, L.NUMSUB";
}

// The query is passed as a function because its text depends on the run: the opening adds the
// condition on processed payables, which a string fixed at registration could not do.
const bool registrado = registrarLayout({
    .nome = "Liquidacao",
    .legenda = QStringLiteral("Contábil"),
    .consulta = Consulta(consulta),
    .campos = {codigoEntidade(),
               numerado(N("nrLiquidacao", 9, "LIQSEQ_ORDCRONOL"), origemLiquidacao("NA_JANELA")),
               N("nrAnoLiquidacao", 4, "ANOLIQ"), codigoEntidade("idPessoaLiquidacao"),
               N("nrEmpenho", 9, "NEMPG"), N("nrAnoEmpenho", 4, "ANOEMP"),
               codigoEntidade("idPessoaEmitente"), DTRACO("dtLiquidacao", 10, "DATAE"),
               S("nrDocumentoLiquidante", 15, liquidante), V("vlLiquidacao", 16, "VADEM")},
    .validarLinha = Liquidacao_MSG,
    .identificarLinha = identificacaoLiquidacao,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
