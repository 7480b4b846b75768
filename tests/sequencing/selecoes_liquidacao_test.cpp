// Settled quantities, their reversals and the reversed fiscal documents of settlements.

#include "sequencing/registro.h"
#include "shell/cp1252.h"
#include "tests/sequencing/selecoes_fixture.h"

using namespace kavro;
using kavro::test::Selecoes;
using V = std::vector<std::string>;

namespace {

// March of the city hall: a settlement of a commitment won in a tender (three items, two of
// one classification), one without tender, the chamber's, one outside the budget, one of
// February; a reversal of the first with its item, invoice and documents; a reversal of a
// settlement that has no quantities.
class Liquidacoes : public Selecoes {
protected:
    void SetUp() override {
        Selecoes::SetUp();
        for (const char* sql : {
                 "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'N')",
                 "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (2, 2, 'N')",
                 "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (3, 1, 'S', "
                 "'21880101')",
                 "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (4, 1, 'S', "
                 "'32110101')",
                 "INSERT INTO DESFOR (CODIF, CODTIP, INSMF) VALUES (5, '1', "
                 "'45.997.418/0001-53')",
                 "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC) VALUES (1, 9001)",
                 "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (9001, 5)",
                 "INSERT INTO CADUNIMEDIDA (SIGLA, NOME, TCEMT_COD) VALUES ('UN', 'UNIDADE', 1)",
                 "INSERT INTO CADUNIMEDIDA (SIGLA, NOME) VALUES ('KG', 'QUILO')",
                 "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NUMLIC, CODIF) VALUES (100, 1, 7, 1, 5)",
                 "INSERT INTO DESPES (PKEMP, FICHA, NEMPG) VALUES (101, 4, 3)",
                 "INSERT INTO DESPES (PKEMP, FICHA, NEMPG) VALUES (102, 2, 1)",
                 "INSERT INTO DESPES (PKEMP, FICHA, NEMPG) VALUES (103, 3, 2)",
                 "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PRODU, LIQSEQ_ORDCRONOL) "
                 "VALUES (100, 1, '2024-03-05', 300, 'PAPEL A4', 4)",
                 "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (101, 1, "
                 "'2024-03-05', 50, 'SERVICO')",
                 "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (101, 2, '2024-01-10', "
                 "5)",
                 "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (102, 1, '2024-03-02', "
                 "10)",
                 "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (103, 1, '2024-03-02', "
                 "10)",
                 "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (100, 2, '2024-02-10', "
                 "20)",
                 "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (100, "
                 "3, 1, '2024-03-20', -30, 'DEVOLUCAO')",
                 "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (101, "
                 "3, 2, '2024-03-21', -5, 'SEM QUANTIDADES')",
                 "INSERT INTO VIEWLIQ_ITEM VALUES (100, 1, 1, 10, 20, 'UN', '1', '1', '3', '1')",
                 "INSERT INTO VIEWLIQ_ITEM VALUES (100, 1, 2, 2.5, 100, 'UN', '1', '1', '3', '1')",
                 "INSERT INTO VIEWLIQ_ITEM VALUES (100, 1, 3, 1, 180, 'KG', '3', '10', NULL, NULL)",
                 "INSERT INTO VIEWLIQ_ITEM VALUES (101, 1, 1, 1, 50, 'UN', '999', '99999', NULL, "
                 "NULL)",
                 "INSERT INTO VIEWLIQ_ITEM VALUES (102, 1, 1, 1, 10, 'UN', '1', '1', NULL, NULL)",
                 "INSERT INTO VIEWLIQ_ITEM VALUES (103, 1, 1, 1, 10, 'UN', '1', '1', NULL, NULL)",
                 "INSERT INTO VIEWLIQ_ITEM VALUES (100, 2, 1, 1, 20, 'UN', '1', '1', NULL, NULL)",
                 "INSERT INTO VIEWLIQ_ITEM VALUES (100, 3, 1, 1.5, 30, 'UN', '1', '1', '3', '1')",
                 "INSERT INTO VIEWLIQ_ITEM VALUES (101, 3, 1, 1, 5, 'UN', '999', '99999', NULL, "
                 "NULL)",
                 // The reversal's documents: an invoice without series, another document,
                 // one of type 1 and a positive one (neither reversed); an invoice of a
                 // settlement that reverses nothing.
                 "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, TIPOSERIE, SERIE, DTLAN, VALOR) VALUES "
                 "(100, 3, '000123', '1', NULL, '2024-03-20', -30)",
                 "INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, TIPOSERIE, "
                 "SERIE, DATADOC, VALORDOC) VALUES (100, 3, '03', 'RPA-1', '1', 'U', "
                 "'2024-03-19', -10)",
                 "INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, TIPOSERIE, "
                 "SERIE, DATADOC, VALORDOC) VALUES (100, 3, '1', 'X', '1', 'U', '2024-03-19', "
                 "-10)",
                 "INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, TIPOSERIE, "
                 "SERIE, DATADOC, VALORDOC) VALUES (100, 3, '03', 'Y', '1', 'U', '2024-03-19', 10)",
                 "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, TIPOSERIE, SERIE, DTLAN, VALOR) VALUES "
                 "(100, 1, '000999', '1', 'A1', '2024-03-05', -1)",
             })
            c->execute(sql);
        c->execute("INSERT INTO CADLIC (NUMLIC, EMPRESA, NUMPRO, ANO, LICIT) VALUES (9001, 1, 15, "
                   "2024, ?)",
                   {utf8ToCp1252("PREGÃO ELETRÔNICO")});
    }
};

// Items summed per settlement and classification, with the tender, its winner and the
// court's unit; numbered after the register's number of the earlier months, the same on a
// re-run; the chamber's, the extra-budget and February's settlements left out.
TEST_F(Liquidacoes, SettledQuantitiesContinueFromTheRegister) {
    seq::GRAVA_ULTSEQ(*c, "0009101", "2024", 40, "02", "LIQUIDACAOQUANTITATIVAEMPENHO");
    const std::string sql =
        "SELECT SEQ, ANO, MES, PKEMP, NUMSUB, CATEG_DESP, OBJETO_DESP, IDPESSOA_LIC, NUMPRO_LIC, "
        "ANO_LIC, MODALI_LIC, LOTE_LIC, ITEM_LIC, TIPODOC_VENCEDOR, DOC_VENCEDOR, UNIDMED, QTDE, "
        "VLITEM, VLDESCO, HISTO_ITEM FROM PR_VIEWLIQ_QUANT ORDER BY SEQ";
    const V esperado{
        "41|2024|03|100|1|1|1|0009101|15|2024|6|1|3|3|45997418000153|1|12,5|120|0|PAPEL A4",
        "42|2024|03|100|1|3|10|0009101|15|2024|6|||3|45997418000153|0|1|180|0|PAPEL A4",
        "43|2024|03|101|1|999|99999|||||||||1|1|50|0|SERVICO"};
    EXPECT_EQ(rodar("ATUALIZA_VIEWLIQQUANT", "03").linhas, 3);
    EXPECT_EQ(linhas(sql), esperado);
    EXPECT_EQ(rodar("ATUALIZA_VIEWLIQQUANT", "03").inicio, 41);
    EXPECT_EQ(linhas(sql), esperado);
    EXPECT_EQ(seq::lerRegistro(*c, "9101", "LIQUIDACAOQUANTITATIVAEMPENHO").back().ultseq, 43);
}

// A reversed item points at the row of the same classification of the settlement it
// reverses (never once per row of that settlement); a reversal of a settlement without
// quantities gives no row.
TEST_F(Liquidacoes, ReversedQuantitiesPointAtTheReversedRow) {
    rodar("ATUALIZA_VIEWLIQQUANT", "03");
    seq::GRAVA_ULTSEQ(*c, "0009101", "2024", 6, "01", "ESTORNOLIQUIDACAOQUANTITATIVAEMPENHO");
    const std::string sql = "SELECT SEQ, ANO, MES, SEQORIG, ANOORIG, PKEMP, NUMSUB, ITEM, QTDE, "
                            "VLITEM, VLDESCO, MOTIVO FROM PR_VIEWLIQ_QUANTEST ORDER BY SEQ";
    const V esperado{"7|2024|03|1|2024|100|3|1|1,5|30|0|DEVOLUCAO"};
    EXPECT_EQ(rodar("ATUALIZA_VIEWLIQQUANTEST", "03").linhas, 1);
    EXPECT_EQ(linhas(sql), esperado);
    rodar("ATUALIZA_VIEWLIQQUANTEST", "03");
    EXPECT_EQ(linhas(sql), esperado);
}

// Negative invoices and documents (other than type 1) of the month's reversals, by date,
// against the reversed settlement's number; an invoice without series is "NINF".
TEST_F(Liquidacoes, ReversedDocumentsByDate) {
    c->execute("INSERT INTO PR_ESTORNODOCUMENTOFISCALLIQUID (IDPESSOA, ANO, MES, CODIGO) VALUES "
               "(9101, '2024', '02', 8)");
    const std::string sql =
        "SELECT CODIGO, ANO, MES, LIQSEQ, ANOLIQSEQ, IDPESSOAORIGEM, TIPODOC, NRDOCUMENTO, "
        "TIPOSERIE, DESCR_TIPOSERIE, VLESTORNO, PKEMP, NUMSUB, TABELA FROM "
        "PR_ESTORNODOCUMENTOFISCALLIQUID WHERE MES = '03' ORDER BY CODIGO";
    const V esperado{"9|2024|03|4|2024|0009101|03|RPA-1|1|U|10|100|3|VIEWLIQ_DOCFISCAL",
                     "10|2024|03|4|2024|0009101|01|000123|1|NINF|30|100|3|NOTA"};
    EXPECT_EQ(rodar("ATUALIZA_DOCUMENTOFISCAL_EST", "03").linhas, 2);
    EXPECT_EQ(linhas(sql), esperado);
    rodar("ATUALIZA_DOCUMENTOFISCAL_EST", "03");
    EXPECT_EQ(linhas(sql), esperado);
}

} // namespace
