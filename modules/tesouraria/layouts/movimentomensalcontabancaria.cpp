// "MovimentoMensalContaBancaria": the month's debits and credits per bank sub-account and
// court account, the month's reversals counted under the sub-account of the movement that
// each reverses.

#include "engine/codigos.h"
#include "engine/layout.h"
#include "modules/tesouraria/saldo_conta_corrente.h"

namespace kavro::tesouraria {
namespace {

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
    .consulta =
        "SELECT Y.CONTAD, Y.BALCO_TCE, SUM(Y.DEBIT) AS DEBIT, SUM(Y.CREDI) AS CREDI FROM ("
        " SELECT M.CONTAD, M.BALCO_TCE, SUM(M.DEBIT) AS DEBIT, SUM(M.CREDI) AS CREDI"
        " FROM PR_MOVIMENTODIARIOBANCO M"
        " INNER JOIN DESCON_DETALHE T ON T.CONTA = M.CONTA AND T.CONTAD = M.CONTAD"
        " WHERE M.IDPESSOA = :ENTIDADE AND EXTRACT(YEAR FROM M.DTLAN) = :EXERCICIO"
        " AND EXTRACT(MONTH FROM M.DTLAN) = :NUMERO_MES"
        " AND COALESCE(T.BALCO_KOLV, '') NOT LIKE '3111%' GROUP BY 1, 2"
        " UNION ALL"
        " SELECT M.CONTAD, M.BALCO_TCE, SUM(E.DEBIT), SUM(E.CREDI)"
        " FROM PR_MOVIMENTODIARIOBANCOEST E INNER JOIN (SELECT DISTINCT B.ORDCAIREG, B.CONTA,"
        "  B.CONTAD, B.BALCO_TCE FROM PR_MOVIMENTODIARIOBANCO B WHERE B.IDPESSOA = :ENTIDADE) M"
        "  ON M.ORDCAIREG = E.ORDCAIREG_ORIG"
        " INNER JOIN DESCON_DETALHE T ON T.CONTA = M.CONTA AND T.CONTAD = M.CONTAD"
        " WHERE E.IDPESSOA = :ENTIDADE AND EXTRACT(YEAR FROM E.DTLAN) = :EXERCICIO"
        " AND EXTRACT(MONTH FROM E.DTLAN) = :NUMERO_MES"
        " AND COALESCE(T.BALCO_KOLV, '') NOT LIKE '3111%' GROUP BY 1, 2"
        ") Y GROUP BY Y.CONTAD, Y.BALCO_TCE ORDER BY Y.CONTAD, Y.BALCO_TCE",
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

} // namespace
} // namespace kavro::tesouraria
