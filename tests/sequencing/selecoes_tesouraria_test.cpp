// The bank movements: each bank line of the month classified by its origin.

#include "sequencing/atualiza.h"
#include "tests/sequencing/selecoes_fixture.h"

#include <set>

using namespace kavro;
using kavro::test::Selecoes;
using V = std::vector<std::string>;

namespace {

TEST_F(Selecoes, BankMovementsByOrigin) {
    // Accounts 1 to 3 belong to entity 1 and account 9 to entity 2. Of the nine ORDCAI lines,
    // three must yield no movement: REG 2 on the cash account, REG 8 with the opening balance, and
    // REG 9 on the other entity's account.
    for (const char* sql : {
             "INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)",
             "INSERT INTO DESCON (CONTA, EMPRESA) VALUES (2, 1)",
             "INSERT INTO DESCON (CONTA, EMPRESA) VALUES (3, 1)",
             "INSERT INTO DESCON (CONTA, EMPRESA) VALUES (9, 2)",
             "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV) VALUES (1, 1, '311101')",
             "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV) VALUES (2, 1, '311201')",
             "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV) VALUES (3, 1, '311202')",
             "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV) VALUES (9, 1, '311201')",
             "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, "
             "CONTADDESTINO) VALUES (1, 1, 1, 2, 1)",
             "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, "
             "CONTADDESTINO) VALUES (2, 2, 1, 3, 1)",
             "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE, EXTRA) VALUES (901, 1, "
             "'1112', '4112', 'N')",
             "INSERT INTO ORDCRE (ORDCRE, VALOR) VALUES (1, 32)",
             "INSERT INTO RECEIT (NLANC, DTLAN, ORDCRE, FICHA, VAREC) VALUES (1, '2024-05-03', "
             "1, 901, 32)",
             "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'N')",
             "INSERT INTO DESPES (PKEMP, FICHA, NEMPG) VALUES (100, 1, 7)",
             "INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR) VALUES (1, 1, 40)",
             "INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR) VALUES (2, 2, 5)",
             "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (1, 100, 1)",
             "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (2, 100, 1)",
             "INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHA, VALOR, COMP) VALUES (100, 1, 901, 5, "
             "'S')",
             // From the cash to the bank (the cash line is not a bank line), between banks.
             "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, NTRANSF) VALUES (1, 2, 1, "
             "'2024-05-01', 10, 1)",
             "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, NTRANSF) VALUES (2, 1, 1, "
             "'2024-05-01', 10, 1)",
             "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, NTRANSF) VALUES (3, 2, 1, "
             "'2024-05-02', 20, 2)",
             "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, NTRANSF) VALUES (4, 3, 1, "
             "'2024-05-02', 20, 2)",
             // A receipt with a negative credit: the debit takes it.
             "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, ORDCRE) VALUES (5, 2, "
             "1, '2024-05-03', 30, -2, 1)",
             "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, CHEQORD) VALUES (6, 2, 1, "
             "'2024-05-04', 40, 1)",
             // A cheque that only settles the retention: its sum, as a debit.
             "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, CHEQORD, CHEQN) VALUES (7, "
             "2, 1, '2024-05-05', 5, 2, 'DESCONTO')",
             "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, NOME) VALUES (8, 2, 1, "
             "'2024-05-01', 99, 'Saldo de Balanco')",
             "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, NTRANSF) VALUES (9, 9, 1, "
             "'2024-05-01', 10, 2)",
         })
        c->execute(sql);
    // The first two fields show CODIGO running without gaps while ORDCAIREG skips the excluded
    // lines. REG 5 gives 30 - (-2) = 32 as debit and 0 as credit; REG 7 turns its credit of 5 into
    // a debit of 5 with DESCONTO S. A transfer from the cash gets TIPOOPER 19, while both sides of
    // the one between banks get 5.
    const V esperado{"1|1|19|10|0|N|0|N", "2|3|5|0|20|N|0|N",   "3|4|5|20|0|N|0|N",
                     "4|5|1|32|0|N|0|N",  "5|6|3|0|40|N|100|N", "6|7|3|5|0|S|100|N"};
    const std::string sql = "SELECT CODIGO, ORDCAIREG, TIPOOPER, DEBIT, CREDI, DESCONTO, PKEMP, "
                            "CONSIGNA FROM PR_MOVIMENTODIARIOBANCO ORDER BY CODIGO";
    EXPECT_EQ(rodar("ATUALIZA_MOVIMENTODIARIOCONTABANCARIA", "05").linhas, 6);
    EXPECT_EQ(linhas(sql), esperado);
    // The second run must replace the month and start again at 1; appending would give twelve
    // rows, and a counter that kept going would start at 7.
    rodar("ATUALIZA_MOVIMENTODIARIOCONTABANCARIA", "05");
    EXPECT_EQ(linhas(sql), esperado);
}

} // namespace

namespace {

// Stands in for the screen: an item counts as ticked when the test has put it in marcados, so each
// call can choose its own set of routines.
class TelaBanco : public seq::TelaAtualizacao {
public:
    std::set<seq::Item> marcados;
    bool marcado(seq::Item i) const override { return marcados.count(i) > 0; }
};

// Renumbering the bank movements tells which copies of their numbers are now stale: the
// debt tables of the month or later, unless they run in the same run.
TEST_F(Selecoes, BankRenumberingNamesTheTablesLeftWithOldNumbers) {
    kavro::test::GravadorMensagens msgs;
    TelaBanco tela;
    seq::TDmAtualiza dm(c, "2024", progresso, msgs);
    // Only a pointer is stored, so tela is declared before dm and outlives it.
    dm.Tela = &tela;
    // Runs one confirmation with the given month and ticks, and returns only the messages that
    // open with the stale-number prefix; other messages do not affect the comparison.
    auto avisos = [&](const char* mes, std::set<seq::Item> itens) {
        tela.marcados = std::move(itens);
        // Without clearing, the April warning would still be in the list when the March case is
        // checked.
        msgs.mensagens.clear();
        dm.Confirmar(QString::fromUtf8(mes), QStringLiteral("001 - PREFEITURA"), false, false, 0);
        QStringList r;
        for (const auto& m : msgs.mensagens)
            if (m.text.startsWith(seq::kMsgDependentesBanco)) r << m.text;
        return r;
    };
    // A single debt row in April is enough to hold a copied number; the three cases below place
    // the run after, on and before that month.
    c->execute("INSERT INTO PR_BAIXADIVIDA (IDPESSOA, ANO, MES, CODIGO) VALUES (9101, '2024', "
               "'04', 1)");
    using seq::Item;
    // Renumbering May cannot touch numbers copied in April, so no warning is expected.
    EXPECT_EQ(avisos("05 - Maio ", {Item::CkDiario_Banco}), QStringList{});
    // The run's own month counts as affected, and the message must name the table left behind.
    EXPECT_EQ(
        avisos("04 - Abril", {Item::CkDiario_Banco}),
        QStringList{seq::kMsgDependentesBanco + QStringLiteral("\"Baixa de Dívida Fundada\".")});
    // April is later than March, so the debt row would go stale, but its routine is ticked in the
    // same run and the warning is dropped.
    EXPECT_EQ(avisos("03 - Março ", {Item::CkDiario_Banco, Item::CkBaixaDivida}), QStringList{});
}

} // namespace

namespace {

// A reversed cheque points at the entity's movement of the parcel it reverses; a returned
// retention at the discount movement of its parcel, or at none.
TEST_F(Selecoes, BankReversalsPointAtTheirMovements) {
    for (const char* sql : {
             "INSERT INTO DESCON (CONTA, EMPRESA) VALUES (2, 1)",
             "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV) VALUES (2, 1, '311201')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'N')",
             "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, PRODU) VALUES (100, 1, 7, 'LIMPEZA')",
             "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE, EXTRA) VALUES (901, 1, "
             "'1112', '4112', 'N')",
             "INSERT INTO DESSUB (PKEMP, NUMSUB, PRODU) VALUES (100, 1, 'PAGO')",
             "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, PRODU) VALUES (100, 2, 1, 'DEVOLVIDO')",
             "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, PRODU) VALUES (100, 3, 9, 'SEM ORIGEM')",
             "INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHA, VALOR, COMP) VALUES (100, 2, 901, 5, "
             "'S')",
             "INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHA, VALOR, COMP) VALUES (100, 3, 901, 2, "
             "'S')",
             // The movements of parcel 1, the other entity's copy of the same parcel.
             "INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, ANO, MES, CODIGO, PKEMP, NUMSUB, "
             "DESCONTO, ORDCAIREG) VALUES (9101, '2024', '04', 7, 100, 1, 'N', 50)",
             "INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, ANO, MES, CODIGO, PKEMP, NUMSUB, "
             "DESCONTO, ORDCAIREG) VALUES (9101, '2024', '04', 8, 100, 1, 'S', 51)",
             "INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, ANO, MES, CODIGO, PKEMP, NUMSUB, "
             "DESCONTO, ORDCAIREG) VALUES (9102, '2024', '04', 99, 100, 1, 'N', 52)",
             "INSERT INTO PR_MOVIMENTODIARIOBANCOEST (IDPESSOA, ANO, MES, CODIGO) VALUES (9101, "
             "'2024', '04', 4)",
             // The reversed cheque of parcel 2, the two returned retentions.
             "INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR) VALUES (3, 3, -40)",
             "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (3, 100, 2)",
             "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CHEQORD) VALUES (60, 2, 1, "
             "'2024-05-10', 40, 3)",
             "INSERT INTO ORDCRE (ORDCRE, VALOR) VALUES (2, -5)",
             "INSERT INTO ORDCRE (ORDCRE, VALOR) VALUES (3, -2)",
             "INSERT INTO RECEIT (NLANC, DTLAN, ORDCRE, FICHA, PKEMP, NUMSUB, VAREC) VALUES (2, "
             "'2024-05-08', 2, 901, 100, 2, -5)",
             "INSERT INTO RECEIT (NLANC, DTLAN, ORDCRE, FICHA, PKEMP, NUMSUB, VAREC) VALUES (3, "
             "'2024-05-08', 3, 901, 100, 3, -2)",
             "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, ORDCRE) VALUES (62, 2, "
             "1, '2024-05-08', 0, 2, 3)",
             "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, ORDCRE) VALUES (61, 2, "
             "1, '2024-05-08', 0, 5, 2)",
         })
        c->execute(sql);
    const std::string sql = "SELECT CODIGO, CODORIG, DEBIT, CREDI, MOTIVO, NUMSUB, CHEQORD, "
                            "ORDCAIREG, ORDCAIREG_ORIG FROM PR_MOVIMENTODIARIOBANCOEST WHERE MES "
                            "= '05' ORDER BY CODIGO";
    // Numbers follow the date, then REG: 61 and 62 on the 8th, 60 on the 10th. The retention of 61
    // finds discount movement 8, the cheque of 60 finds movement 7, and 62 leaves both origin
    // fields blank. Movement 99 fits the cheque's parcel too but belongs to the other entity.
    // MOTIVO comes from the parcel's PRODU for retentions and from the commitment's, LIMPEZA, for
    // the cheque.
    const V esperado{"5|8|0|5|DEVOLVIDO|2|0|61|51", "6||0|2|SEM ORIGEM|3|0|62|",
                     "7|7|40|0|LIMPEZA|2|3|60|50"};
    EXPECT_EQ(rodar("ATUALIZA_MOVIMENTODIARIOCONTABANCARIAEST", "05").linhas, 3);
    EXPECT_EQ(linhas(sql), esperado);
    // A repeat must give 5 to 7 again, not 8 to 10, so the month's own old rows may not count when
    // the first number is chosen.
    rodar("ATUALIZA_MOVIMENTODIARIOCONTABANCARIAEST", "05");
    EXPECT_EQ(linhas(sql), esperado);

    // A failure on the last row leaves the month's rows and the register as they were.
    const auto registro = linhas("SELECT * FROM PR_SEQGERENCIA");
    // SET TERM lets the trigger body contain semicolons. The division by zero fires only for
    // ORDCAIREG 60, the row with the highest number, so the failure is meant to come after the
    // other rows have been written.
    db::runScript(*c, "SET TERM ^ ;\n"
                      "CREATE TRIGGER FALHA_ESTORNO FOR PR_MOVIMENTODIARIOBANCOEST BEFORE INSERT "
                      "AS BEGIN IF (NEW.ORDCAIREG = 60) THEN NEW.CODIGO = 1 / 0; END^\n"
                      "SET TERM ; ^\n");
    // The mark tells the old rows from rewritten ones, which would otherwise look identical. The
    // trigger acts on inserts only, so this update does not set it off.
    c->execute("UPDATE PR_MOVIMENTODIARIOBANCOEST SET MOTIVO = 'ANTES'");
    EXPECT_ANY_THROW(rodar("ATUALIZA_MOVIMENTODIARIOCONTABANCARIAEST", "05"));
    // Still finding ANTES on all three rows proves that the removal of the old month was undone
    // together with the partial inserts.
    EXPECT_EQ(linhas("SELECT CODIGO, MOTIVO FROM PR_MOVIMENTODIARIOBANCOEST WHERE MES = '05' "
                     "ORDER BY CODIGO"),
              (V{"5|ANTES", "6|ANTES", "7|ANTES"}));
    // The snapshot was taken after the last successful run, so a register change that outlived the
    // failed run would show here.
    EXPECT_EQ(linhas("SELECT * FROM PR_SEQGERENCIA"), registro);
}

} // namespace
