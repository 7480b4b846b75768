// "SaldoExercicioAnteriorContaDeposito" and "SaldoExercicioAnteriorRealizavel": the opening
// balances of the financial deposit and realizable accounts, per source and creditor, as the
// journal's opening entries hold them. Sent only with the opening of January.

#include "modules/contabil/saldoexercicioanterior_comum.h"

#include "engine/codigos.h"

namespace kavro::contabil::saldo_anterior {

using namespace engine;

// The caller's condition lands inside the inner select, so it must use the alias D and be complete
// in itself. Comparing :MES with '01' empties the result in other months. Punctuation is stripped
// from the document before grouping, so "12.345-6" and "123456" add up to one balance; a creditor
// type other than 1 or 2 becomes null. ABS drops the side of the balance: debits of 100.00 and
// credits of 250.00 give 150.00.
std::string consulta(const char* contas) {
    return std::string(
               "SELECT X.VINCODIGO, X.BALCO, X.DOCUMENTO, X.TIPO_CREDOR,"
               " ABS(SUM(X.DEBIT) - SUM(X.CREDI)) AS SALDO FROM ("
               " SELECT D.VINCODIGO, D.BALCO,"
               "  REPLACE(REPLACE(REPLACE(COALESCE(D.FORN_IDENT, ''), '.', ''), '-', ''), '/', '')"
               "  AS DOCUMENTO,"
               "  CASE D.FORN_TIPO WHEN 1 THEN '3' WHEN 2 THEN '2' END AS TIPO_CREDOR,"
               "  CAST(D.DEBIT AS NUMERIC(18,2)) AS DEBIT, CAST(D.CREDI AS NUMERIC(18,2)) AS CREDI"
               " FROM CONDIA_TCE D INNER JOIN CONPLA_TCE C ON C.BALCO = D.BALCO"
               " WHERE D.UG = (SELECT FIRST 1 E.EMPRESA FROM TABEMPRESA E"
               "  WHERE E.CODAUDESP = :ENTIDADE)"
               " AND D.IE IN (0, 1) AND EXTRACT(YEAR FROM D.DATAE) = (SELECT MEXER FROM CADCLI)"
               " AND C.IDENTIFICADOR_SUP_FINAN = 'F' AND ") +
           contas +
           " AND :MES = '01') X"
           " GROUP BY X.VINCODIGO, X.BALCO, X.DOCUMENTO, X.TIPO_CREDOR"
           " ORDER BY X.VINCODIGO, X.BALCO, X.DOCUMENTO";
}

// The finding is recorded under the file being written.
void SaldoExercicioAnterior_MSG(const Registro& r, Achados& achados) {
    // A null document arrives here as empty, because the query coalesces it. The check only
    // records the finding; it does not remove the row.
    if (!r.aparado("DOCUMENTO").empty()) return;
    achados.registrar(QStringLiteral("Fornecedor não informado no lançamento contábil ou não "
                                     "possui CPF/CNPJ em seu cadastro."),
                      QStringLiteral("MÓDULO DIÁRIO/RAZÃO - LANÇAMENTOS INICIAIS\r (CONTA "
                                     "CONTÁBIL: ") +
                          r.mensagem("BALCO") + ")");
}

// The source is the one field the caller supplies. Its year is the exercise minus one, while the
// application and account years are the exercise itself: for 2024, nrAnoFonte is 2023 and
// nrAnoConta 2024.
ListaCampos campos(FonteCampo fonte) {
    return {
        codigoEntidade(),
        S("nrSaldo", 9, [](const Registro& r) { return std::to_string(r.sequencia()); }),
        N("nrAnoAplicacao", 4, exercicio),
        S("cdFonte", 5, std::move(fonte)),
        N("nrAnoFonte", 4,
          [](const Registro& r) { return std::to_string(r.contexto().exercicio - 1); }),
        camposConta("BALCO"),
        N("nrAnoConta", 4, exercicio),
        S("tpDocumentoCredor", 2, "TIPO_CREDOR"),
        S("nrDocumentoCredor", 15, "DOCUMENTO"),
        V("vlSaldo", 16, "SALDO"),
    };
}

bool naAbertura(Execucao& execucao) {
    return execucao.contexto().abertura();
}

} // namespace kavro::contabil::saldo_anterior
