// Fuel consumption, revenue collection and its reversals, funded debt.

#include "sequencing/registro.h"
#include "tests/sequencing/selecoes_fixture.h"

using namespace kavro;
using kavro::test::Selecoes;
using V = std::vector<std::string>;

namespace {

// Each fixture here fills a fresh small municipality with a few source rows, runs one or more
// materialising routines by name through `rodar`, and compares the produced table, read back as
// text, with literal rows. The seed rows mix lines that must be taken with near misses that must
// be left out, so an expected row count also proves the exclusions. Where a routine copies numbers
// another one assigned, the test must run that one first, or the fixture must insert the numbered
// row by hand. `SetUp` in each class has to call the base version before its inserts, because that
// opens the connection `c`.
class Combustivel : public Selecoes {
protected:
    void SetUp() override {
        Selecoes::SetUp();
        for (
            const char* sql :
            {"INSERT INTO PT_CADPAT (CODIGO_PAT, ENVIATCE_PAT) VALUES (7, 'S')",
             "INSERT INTO PT_CADPAT (CODIGO_PAT, ENVIATCE_PAT) VALUES (3, 'S')",
             "INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR) VALUES ('AAA', 7)",
             "INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR) VALUES ('BBB', 3)",
             "INSERT INTO CADEST (CADPRO, TIPOPRO, TIPOCOMB) VALUES ('G', 'C', 'G')",
             "INSERT INTO CADEST (CADPRO, TIPOPRO, TIPOCOMB) VALUES ('D', 'C', 'D')",
             "INSERT INTO CADEST (CADPRO, TIPOPRO, TIPOCOMB) VALUES ('P', 'M', NULL)",
             // The city hall: issued, issued and not transferred, a transfer, not issued.
             "INSERT INTO REQUI (REQUI, EMPRESA, DTPAG, SAID, COMP) VALUES (1, 1, "
             "'2024-03-02', 'S', NULL)",
             "INSERT INTO REQUI (REQUI, EMPRESA, DTPAG, SAID, COMP) VALUES (2, 1, "
             "'2024-03-20', 'S', 'N')",
             "INSERT INTO REQUI (REQUI, EMPRESA, DTPAG, SAID, COMP) VALUES (3, 1, "
             "'2024-03-20', 'S', 'T')",
             "INSERT INTO REQUI (REQUI, EMPRESA, DTPAG, SAID, COMP) VALUES (4, 1, "
             "'2024-03-20', 'N', NULL)",
             // The chamber's fuel is not the city hall's.
             "INSERT INTO REQUI (REQUI, EMPRESA, DTPAG, SAID, COMP) VALUES (5, 2, "
             "'2024-03-20', 'S', NULL)",
             "INSERT INTO ICADREQ (REQUI, ITEM, CADPRO, PLACA, QUAN2) VALUES (1, 1, 'G', 'AAA', "
             "10.5)",
             "INSERT INTO ICADREQ (REQUI, ITEM, CADPRO, PLACA, QUAN2) VALUES (1, 2, 'D', 'AAA', 3)",
             "INSERT INTO ICADREQ (REQUI, ITEM, CADPRO, PLACA, QUAN2) VALUES (1, 3, 'P', 'AAA', "
             "100)",
             "INSERT INTO ICADREQ (REQUI, ITEM, CADPRO, PLACA, QUAN2) VALUES (2, 1, 'G', 'AAA', "
             "1.25)",
             "INSERT INTO ICADREQ (REQUI, ITEM, CADPRO, PLACA, QUAN2) VALUES (2, 2, 'D', 'BBB', 7)",
             "INSERT INTO ICADREQ (REQUI, ITEM, CADPRO, PLACA, QUAN2) VALUES (3, 1, 'G', 'BBB', "
             "50)",
             "INSERT INTO ICADREQ (REQUI, ITEM, CADPRO, PLACA, QUAN2) VALUES (4, 1, 'G', 'BBB', "
             "60)",
             "INSERT INTO ICADREQ (REQUI, ITEM, CADPRO, PLACA, QUAN2) VALUES (5, 1, 'G', 'BBB', "
             "70)"})
            c->execute(sql);
    }
};

// Per asset and fuel, numbered by asset then fuel; the chamber's and the transfers'
// fuel left out; a re-run gives the same rows.
TEST_F(Combustivel, OnlyTheEntityNumberedByAssetAndFuel) {
    // Asset 3 comes first although its vehicle was inserted second. Asset 7 burned 10.5 of 'G' on
    // requisition 1 and 1.25 on requisition 2, which gives 11,75 with the decimal comma of the
    // text form. Its 100 of product 'P' is absent because that product has TIPOPRO 'M'. In the
    // third column 'G' reads as 1 and 'D' as 3.
    const V esperado{"1|3|3|7", "2|7|1|11,75", "3|7|3|3"};
    // The filter on the entity lets the same query be repeated after the chamber's run without
    // picking up the chamber's row.
    const std::string sql = "SELECT CODIGO, CDBEM, OBJETODESP, QTDE FROM PR_CONSUMOCOMBUSTIVEL "
                            "WHERE IDPESSOA = 9101 ORDER BY CODIGO";
    EXPECT_EQ(rodar("ATUALIZA_CONSUMOCOMBUSTIVEL", "03").linhas, 3);
    EXPECT_EQ(linhas(sql), esperado);
    // The second run must replace the month's rows. If it added to them, the query would return
    // six rows, and if it went on counting from its own result, the numbers would start at 4.
    rodar("ATUALIZA_CONSUMOCOMBUSTIVEL", "03");
    EXPECT_EQ(linhas(sql), esperado);
    // The chamber has one issued requisition, number 5 with 70 of 'G', hence one row. Running it
    // must not delete or renumber the rows of the city hall, which the next line reads again.
    EXPECT_EQ(rodar("ATUALIZA_CONSUMOCOMBUSTIVEL", "03", "0009102").linhas, 1);
    EXPECT_EQ(linhas(sql), esperado);
}

class Arrecadacao : public Selecoes {
protected:
    void SetUp() override {
        Selecoes::SetUp();
        for (const char* sql :
             {"INSERT INTO CADCLI (CGC) VALUES ('12.345.678/0001-90')",
              "INSERT INTO DESFOR (CODIF, CODTIP, INSMF) VALUES (1, '2', '123.456.789-09')",
              "INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, TIPO) VALUES ('1112.50.1.1', '1112.50', "
              "'A')",
              "INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, TIPO) VALUES ('1112.50', NULL, 'A')",
              "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (1, 1, '1112.50.1.1', "
              "'N')",
              "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (2, 1, '9511.12.50', 'N')",
              "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (3, 1, '1913.00', 'N')",
              "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (4, 2, '1112.50', 'N')",
              "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (5, 1, '1112.50', 'S')",
              "INSERT INTO RECEIT (NLANC, DTLAN, FICHA, VAREC, CODIF) VALUES (10, '2024-02-03', "
              "1, 100, 1)",
              "INSERT INTO RECEIT (NLANC, DTLAN, FICHA, VAREC) VALUES (11, '2024-02-01', 3, 50)",
              "INSERT INTO RECEIT (NLANC, DTLAN, FICHA, FICHADEDUZ, VAREC) VALUES (12, "
              "'2024-02-02', 2, 1, -20)",
              "INSERT INTO RECEIT (NLANC, DTLAN, FICHA, VAREC) VALUES (13, '2024-02-02', 4, 70)",
              "INSERT INTO RECEIT (NLANC, DTLAN, FICHA, VAREC) VALUES (14, '2024-02-02', 5, 70)",
              // Reversals in March: of line 10, and of a line never collected.
              "INSERT INTO RECEIT (NLANC, DTLAN, FICHA, VAREC, NLANC_ANULA, HISTO) VALUES (20, "
              "'2024-03-05', 1, -30, 10, 'ESTORNO')",
              "INSERT INTO RECEIT (NLANC, DTLAN, FICHA, VAREC, NLANC_ANULA, HISTO) VALUES (21, "
              "'2024-03-06', 1, -5, 99, 'SEM ORIGEM')"})
            c->execute(sql);
    }
};

// Budget lines under the court's code (the origin code unless it is synthetic), the
// deduction under the deducted allocation's code with a leading 9 and a positive amount;
// the payer from the supplier, else the client.
TEST_F(Arrecadacao, CollectionsAndDeductions) {
    // Five receipts are dated February, but 13 is on the chamber's allocation and 14 on an
    // extra-budgetary one, which leaves three.
    EXPECT_EQ(rodar("ATUALIZA_DIARIOARRECADACAO", "02").linhas, 3);
    EXPECT_EQ(linhas("SELECT CODIGO, RECEIT, RECEITA, TIPOORIG, TIPODOC, DOC, VALOR FROM "
                     "PR_DIARIOARRECADACAO ORDER BY CODIGO"),
              (V{"1|11|1913.00|2|3|12345678000190|50", "2|12|9112.50.1.1|1|3|12345678000190|20",
                 "3|10|1112.50|1|2|12345678909|100"}));
}

// A reversal finds its collection by the line it names; one whose collection is missing
// is kept with origin 0 and the user is told which.
TEST_F(Arrecadacao, ReversalsAndTheOneWithoutOrigin) {
    rodar("ATUALIZA_DIARIOARRECADACAO", "02");
    const auto r = rodar("ATUALIZA_ESTORNODIARIOARRECADACAO", "03");
    EXPECT_EQ(linhas("SELECT CODIGO, CODORIG, RECEIT, RECEIT_ORIG, VALOR, MOTIVO FROM "
                     "PR_ESTORNODIARIOARRECADACAO ORDER BY CODIGO"),
              (V{"1|3|20|10|30|ESTORNO", "2|0|21|99|5|SEM ORIGEM"}));
    // An assertion that stops the test, since the next line indexes the first warning and would
    // read past an empty list.
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_TRUE(r.avisos[0].endsWith(QStringLiteral("lançamentos: 21")))
        << r.avisos[0].toStdString();
}

class Divida : public Selecoes {
protected:
    void SetUp() override {
        Selecoes::SetUp();
        for (const char* sql :
             {"INSERT INTO DIVIDA (NDIV, EMPRESA, PKDIV, ANODIV, BALCO_PER) VALUES (17, 1, 1, "
              "'2019', '2121101')",
              "INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (1, 1)",
              "INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (2, 1)",
              "INSERT INTO DESCON (CONTA, EMPRESA) VALUES (2, 1)",
              "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV) VALUES (2, 1, '3112')",
              "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, VALOR, CONTA, CONTAD, "
              "CHEQORDR) VALUES (5, 1, 40, 1, 80, 2, 1, 9)",
              "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, CHEQORD) VALUES (300, 2, 1, "
              "'2024-03-12', 80, 9)",
              "INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, ANO, MES, CODIGO, ORDCAIREG) VALUES "
              "(9101, '2024', '03', 55, 300)",
              // An amortisation paid by the cheque, an update, write-offs of kinds 3, 6 and 9
              // without payment, an update's reversal.
              "INSERT INTO DIVIDA_PARCELA_MOV (PKDIVMOV, PKDIVPARC, TIPO_LAN, DTLAN, VALOR, "
              "PKEMP, NUMSUB) VALUES (1, 1, 4, '2024-03-12', 80, 40, 1)",
              "INSERT INTO DIVIDA_PARCELA_MOV (PKDIVMOV, PKDIVPARC, TIPO_LAN, DTLAN, VALOR) "
              "VALUES (2, 1, 8, '2024-03-10', 3)",
              "INSERT INTO DIVIDA_PARCELA_MOV (PKDIVMOV, PKDIVPARC, TIPO_LAN, DTLAN, VALOR) "
              "VALUES (3, 2, 3, '2024-03-20', 10)",
              "INSERT INTO DIVIDA_PARCELA_MOV (PKDIVMOV, PKDIVPARC, TIPO_LAN, DTLAN, VALOR) "
              "VALUES (4, 2, 6, '2024-03-20', 11)",
              "INSERT INTO DIVIDA_PARCELA_MOV (PKDIVMOV, PKDIVPARC, TIPO_LAN, DTLAN, VALOR) "
              "VALUES (5, 2, 9, '2024-03-21', 12)",
              "INSERT INTO DIVIDA_PARCELA_MOV (PKDIVMOV, PKDIVMOV_ORIG, PKDIVPARC, TIPO_LAN, "
              "DTLAN, VALOR, DESCR) VALUES (6, 2, 1, 17, '2024-03-25', 3, 'ESTORNO')"})
            c->execute(sql);
    }
};

// The same movements seen by three routines, run in this order because the reversal of an inflow
// needs the code that the inflow routine gave it.
TEST_F(Divida, InflowsWriteOffsAndReversals) {
    EXPECT_EQ(rodar("ATUALIZA_INGRESSO_DIVIDA_2019", "03").linhas, 2);
    // The update of the 10th precedes the amortisation of the 12th, so movement 2 gets code 1 and
    // movement 1 gets code 2. Only the amortisation has a payment behind it and carries 55 and
    // 300; the update shows zeros in both columns.
    EXPECT_EQ(linhas("SELECT CODIGO, SEQUENCIA, TIPOOPER, VALOR, SEQ_BANCOCAIXA, ORDCAIREG, "
                     "CODDIVFUND, PARCREC FROM PR_INGRESSOATUALIZACAODIVIDA ORDER BY CODIGO"),
              (V{"1|2|3|3|0|0|17|1", "2|1|2|80|55|300|17|1"}));
    // Write-offs without a payment split row are kept, with type 5 and no number.
    EXPECT_EQ(rodar("ATUALIZA_BAIXADIVIDA2019", "03").linhas, 4);
    // The amortisation appears here as well, now as -80, beside the three write-offs of the second
    // instalment. Their bank number is null, not 0, which is why those rows end in a bare
    // separator.
    EXPECT_EQ(linhas("SELECT CODIGO, SEQUENCIA, TIPOOPER, VALOR, SEQ_CAIXABANCO FROM "
                     "PR_BAIXADIVIDA ORDER BY CODIGO"),
              (V{"1|1|2|-80|55", "2|3|5|-10|", "3|4|5|-11|", "4|5|5|-12|"}));
    // Movement 6 names movement 2 as its origin, and movement 2 was given inflow code 1 above, so
    // CODINGRESSO is 1. The amount comes out negative.
    rodar("ATUALIZA_ESTORNO_INGRESSO_DIVIDA_2019", "03");
    EXPECT_EQ(linhas("SELECT CODIGO, CODINGRESSO, ANOINGRESSO, VALOR, MOTIVO FROM "
                     "PR_INGRESSODIVIDA_ESTORNO"),
              (V{"1|1|2024|-3|ESTORNO"}));
}

// Without the month's bank movements the debt routines are skipped, leaving everything.
TEST_F(Divida, SkippedWithoutTheBankMovements) {
    c->execute("DELETE FROM PR_MOVIMENTODIARIOBANCO");
    // A marker row in the very month that is run. A routine that deleted before checking its
    // precondition would remove it, so finding code 7 afterwards shows that the check comes first.
    c->execute("INSERT INTO PR_BAIXADIVIDA (IDPESSOA, ANO, MES, CODIGO) VALUES (9101, '2024', "
               "'03', 7)");
    const auto r = rodar("ATUALIZA_BAIXADIVIDA2019", "03");
    EXPECT_TRUE(r.pulada);
    EXPECT_EQ(r.mensagem, QStringLiteral("Execute a atualização de sequência de Movimento Diário "
                                         "de Conta Bancária para o mês."));
    EXPECT_EQ(linhas("SELECT CODIGO FROM PR_BAIXADIVIDA"), V{"7"});
}

} // namespace
