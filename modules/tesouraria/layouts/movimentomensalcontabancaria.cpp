// "MovimentoMensalContaBancaria": the month's debits and credits per bank sub-account and
// court account, the month's reversals counted under the sub-account of the movement that
// each reverses.

#include "engine/codigos.h"
#include "engine/layout.h"
#include "modules/tesouraria/saldo_conta_corrente.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The court wants the totals without sign.
FonteCampo semSinal(const char* coluna) {
    return [coluna](const Registro& r) {
        std::string v = r.texto(coluna);
        std::erase(v, '-');
        return v;
    };
}

const bool registrado = registrarLayout({
    .nome = "MovimentoMensalContaBancaria",
    .legenda = QStringLiteral("Movimento Mensal Conta Bancária"),
    // The month's rows by the updater's month (indexed); a reversal takes the account of the
    // movement that it reverses, found by that movement's treasury line (its index alone: the
    // entity's month index would be combined in for every reversal).
    .consulta =
        "SELECT Y.CONTAD, Y.BALCO_TCE, SUM(Y.DEBIT) AS DEBIT, SUM(Y.CREDI) AS CREDI FROM ("
        " SELECT M.CONTA, M.CONTAD, M.BALCO_TCE, M.DEBIT, M.CREDI"
        " FROM PR_MOVIMENTODIARIOBANCO M WHERE M.IDPESSOA = :ENTIDADE AND M.ANO = :EXERCICIO"
        " AND M.MES = :MES"
        " UNION ALL"
        " SELECT (SELECT FIRST 1 B.CONTA FROM PR_MOVIMENTODIARIOBANCO B"
        "  WHERE B.ORDCAIREG = E.ORDCAIREG_ORIG AND B.IDPESSOA + 0 = E.IDPESSOA),"
        " (SELECT FIRST 1 B.CONTAD FROM PR_MOVIMENTODIARIOBANCO B"
        "  WHERE B.ORDCAIREG = E.ORDCAIREG_ORIG AND B.IDPESSOA + 0 = E.IDPESSOA),"
        " (SELECT FIRST 1 B.BALCO_TCE FROM PR_MOVIMENTODIARIOBANCO B"
        "  WHERE B.ORDCAIREG = E.ORDCAIREG_ORIG AND B.IDPESSOA + 0 = E.IDPESSOA),"
        " E.DEBIT, E.CREDI FROM PR_MOVIMENTODIARIOBANCOEST E WHERE E.IDPESSOA = :ENTIDADE"
        " AND E.ANO = :EXERCICIO AND E.MES = :MES"
        ") Y WHERE EXISTS (SELECT 1 FROM DESCON_DETALHE T WHERE T.CONTA = Y.CONTA"
        " AND T.CONTAD = Y.CONTAD AND COALESCE(T.BALCO_KOLV, '') NOT LIKE '3111%')"
        " GROUP BY Y.CONTAD, Y.BALCO_TCE ORDER BY Y.CONTAD, Y.BALCO_TCE",
    .campos =
        {
            codigoEntidade(),
            S("nrContaBancariaFonte", 10, "CONTAD"),
            camposContaTexto("BALCO_TCE"),
            N("nrAnoAplicacao", 4, exercicio),
            N("nrMes", 2, mes),
            N("nrAnoConta", 4, exercicio),
            V("vlCredito", 16, semSinal("CREDI")),
            V("vlDebito", 16, semSinal("DEBIT")),
        },
    .ajudaNoLog = ajudaSaldoContaCorrente,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
