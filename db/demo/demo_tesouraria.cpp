/*
 * Fills the demo database with treasury data for a number of months: transfers to the chamber,
 * petty expenses paid from the cash and then reversed, and reversals and advances on other
 * accounts. The public entry point opens one transaction, picks one budget appropriation and hands
 * both to the helpers, so nothing is committed until the last of them has finished. Each helper
 * prepares its statements once and runs them month by month. Rows of different tables are tied
 * together by keys computed from the month, not read back from the database, so the offsets must
 * stay disjoint. Suppliers, appropriations, revenue record 903 and the earlier cheques must
 * already be there.
 */
#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <string>

namespace kavro::demo {

namespace {

using I = std::int64_t;

// Keys far above those of the other parts of the demo.
constexpr I kEmpenho = 960000000;
constexpr I kChave = 960000;

// The monthly transfer to the chamber, paid by cheque from the movement account.
void preencherRepasses(db::Transaction& tx, const DemoContexto& ctx, int meses, I ficha) {
    auto transf = tx.prepare("INSERT INTO TRANSFENTIDADE (TRANSFENTIDADE, ENTIDADEORIGEM, "
                             "ENTIDADEDESTINO, CONTAORIGEM, CONTADORIGEM, VALOR, TIPODOCFINAN, "
                             "CHEQUE) VALUES (?, 1, 2, 2, 1, ?, '2', ?)");
    auto empenho = tx.prepare("INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, DATAE, VADEM, "
                              "TPEM, TRANSFENTIDADE, PRODU) VALUES (?, 1, ?, ?, ?, ?, 'OR', ?, ?)");
    auto cheque = tx.prepare("INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR, CHEQN, TIPODOCFINAN) "
                             "VALUES (?, ?, ?, ?, '2')");
    auto subord = tx.prepare("INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (?, ?, 1)");
    auto linha = tx.prepare("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, NOME, "
                            "CHEQN, CHEQORD) VALUES (?, 2, 1, ?, 0, ?, ?, ?, ?)");
    // Above the small demo, one more transfer a month for every size, on the same days.
    const int porMes = escalar(ctx.opcoes, 1, 1);
    for (int mes = 1; mes <= meses; ++mes)
        for (int vez = 0; vez < porMes; ++vez) {
            // The first transfer of a month keeps the short key and further ones move to a wider
            // range: March gives 960003 for vez 0 and 9603002 for vez 2. The month is multiplied
            // by 1000, so vez must stay below 1000 or it runs into the next month's keys.
            const I chave = vez ? kChave * 10 + mes * 1000 + vez : kChave + mes;
            const I pkemp = vez ? kEmpenho + 1000000 + mes * 1000 + vez : kEmpenho + mes;
            const db::Decimal valor(12000000, 2);
            const std::string doc = "TED " + std::to_string(chave);
            transf.execute({chave, valor, doc});
            empenho.execute({pkemp, ficha, pkemp, db::Date{ctx.ano, mes, 2}, valor, chave,
                             utf8ToCp1252("REPASSE DO DUODÉCIMO À CÂMARA")});
            // The same key serves as cheque and as payment order, which is how the SUBORD row
            // below leads from the cheque to the commitment.
            cheque.execute({chave, chave, valor, doc});
            subord.execute({chave, pkemp});
            linha.execute({chave, db::Date{ctx.ano, mes, 20}, valor,
                           utf8ToCp1252("REPASSE DUODÉCIMO"), doc, chave});
        }
}

// A petty expense paid from the cash every month with the ISS retained on it, the cheque
// returned the next day; the retention goes to the deposit account, and from February the
// month before's retention is partly given back.
void preencherCaixaEDepositos(db::Transaction& tx, const DemoContexto& ctx, int meses, I ficha) {
    // The upsert leaves a single row 9100 whether or not one existed. The update after it only
    // links revenue record 903 to that row; it does not create the record.
    tx.execute("UPDATE OR INSERT INTO EXTRA (EXTRA, CODIF) VALUES (9100, (SELECT MIN(CODIF) "
               "FROM DESFOR)) MATCHING (EXTRA)");
    tx.execute("UPDATE RECDIS SET FICHA_EXTRA = 9100 WHERE FICHA = 903");
    auto empenho = tx.prepare("INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, DATAE, VADEM, "
                              "TPEM, CODIF, PRODU) VALUES (?, 1, ?, ?, ?, ?, 'OR', (SELECT "
                              "MIN(CODIF) FROM DESFOR), ?)");
    auto liquidacao =
        tx.prepare("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (?, 1, ?, ?)");
    auto parcela = tx.prepare("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, NUMLIQ, PRODU) VALUES "
                              "(?, ?, ?, ?, ?)");
    auto retencao = tx.prepare("INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHA, VALOR, COMP) VALUES "
                               "(?, 1, 903, ?, 'S')");
    auto cheque = tx.prepare("INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR, CHEQN, TIPODOCFINAN) "
                             "VALUES (?, ?, ?, ?, '1')");
    auto subord = tx.prepare("INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (?, ?, ?)");
    auto rateio = tx.prepare("INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, NEMPG, "
                             "DTLAN, VALOR, CHEQN, CONTA, CONTAD, CHEQORDR) VALUES (?, 1, ?, ?, "
                             "?, ?, ?, ?, 1, 1, ?)");
    auto linha = tx.prepare("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, NOME, "
                            "CHEQN, CHEQORD, ORDCRE) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?)");
    auto ordem = tx.prepare("INSERT INTO ORDCRE (ORDCRE, VALOR) VALUES (?, ?)");
    auto receita = tx.prepare("INSERT INTO RECEIT (NLANC, DTLAN, ORDCRE, FICHA, PKEMP, NUMSUB, "
                              "VAREC, NLANC_ANULA, HISTO) VALUES (?, ?, ?, 903, ?, ?, ?, ?, ?)");
    const db::Null nada;
    // The amounts are in cents with two decimals: 300.00 gross less 15.00 retained leaves 285.00,
    // the value of the cheque, the split row and the cash line.
    const db::Decimal zero(0, 2), valor(30000, 2), iss(1500, 2);
    for (int mes = 1; mes <= meses; ++mes) {
        const I pkemp = kEmpenho + 100 + mes, chave = kChave + 100 + mes;
        // The names differ but the receipt order and the revenue entry share the cheque's number,
        // each in its own table. In February chave is 960102 and devolvido 960152.
        const I devolvido = chave + 50, ordcre = chave, nlanc = chave;
        empenho.execute({pkemp, ficha, pkemp, db::Date{ctx.ano, mes, 3}, valor,
                         utf8ToCp1252("SUPRIMENTO DE FUNDOS - DESPESAS MIÚDAS")});
        liquidacao.execute({pkemp, db::Date{ctx.ano, mes, 4}, valor});
        parcela.execute({pkemp, I{1}, nada, I{1}, std::string("PAGAMENTO EM ESPECIE")});
        // The second parcel is the reversal: it points to parcel 1 through NUMSUBA and has no
        // settlement of its own, while parcel 1 carries settlement 1.
        parcela.execute({pkemp, I{2}, I{1}, nada, std::string("CHEQUE DEVOLVIDO")});
        retencao.execute({pkemp, iss});
        const std::string doc = "CX " + std::to_string(chave);
        cheque.execute({chave, chave, valor - iss, doc});
        subord.execute({chave, pkemp, I{1}});
        rateio.execute(
            {chave, pkemp, I{1}, pkemp, db::Date{ctx.ano, mes, 8}, valor - iss, doc, chave});
        linha.execute({chave, I{1}, db::Date{ctx.ano, mes, 8}, zero, valor - iss,
                       std::string("PAGAMENTO EM ESPECIE"), doc, chave, nada});
        // Returned the next day: the reversal cheque and its split row.
        cheque.execute({devolvido, devolvido, zero - (valor - iss), doc});
        subord.execute({devolvido, pkemp, I{2}});
        // The split row repeats the payment's document with -285.00 and leaves CHEQORDR null,
        // where the payment's row names its cheque.
        rateio.execute({devolvido, pkemp, I{2}, pkemp, db::Date{ctx.ano, mes, 9},
                        zero - (valor - iss), doc, nada});
        linha.execute({devolvido, I{1}, db::Date{ctx.ano, mes, 9}, valor - iss, zero,
                       std::string("ESTORNO DE PAGAMENTO"), doc, devolvido, nada});
        // The retention received on the deposit account.
        ordem.execute({ordcre, iss});
        // This line hangs on the receipt order instead of a cheque. REG is shared with the payment
        // and reversal lines, so it takes 25 above the first, halfway to the second.
        linha.execute({chave + 25, I{2}, db::Date{ctx.ano, mes, 8}, iss, zero,
                       std::string("RETENCAO ISS"), nada, nada, ordcre});
        receita.execute({nlanc, db::Date{ctx.ano, mes, 8}, ordcre, pkemp, I{1}, iss, nada,
                         utf8ToCp1252("ISS RETIDO - SUPRIMENTO DE FUNDOS")});
        // January has no earlier retention to give back. In February entry 960152 records -5.00
        // against 960101, January's entry, since nlanc - 1 is the previous month's number.
        if (mes > 1)
            receita.execute({nlanc + 50, db::Date{ctx.ano, mes, 15}, nada, nada, nada,
                             db::Decimal(-500, 2), nlanc - 1,
                             utf8ToCp1252("DEVOLUÇÃO DE RETENÇÃO INDEVIDA")});
    }
}

// The cheques returned to the bank (the demo's payments) get their reversal split rows, and
// an advance account of the surplus rule receives a monthly repayment order.
void preencherEstornosERealizavel(db::Transaction& tx, const DemoContexto& ctx, int meses) {
    // The limit of 2000 keeps out the returned cheques of the petty expenses, which are negative
    // too but already have split rows. The ID comes from the cheque alone, 1500 giving 971500, so
    // a cheque with two parcels or two cash lines would produce the same ID twice.
    tx.execute("INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, "
               "CHEQN, CONTA, CONTAD) SELECT 970000 + Q.CHEQORD, 1, S.PKEMP, S.NUMSUB, E.NEMPG, "
               "O.DTLAN, Q.VALOR, Q.CHEQN, O.CONTA, O.CONTAD FROM CHEQORD Q INNER JOIN SUBORD S "
               "ON S.ORDPG = Q.ORDPG INNER JOIN ORDCAI O ON O.CHEQORD = Q.CHEQORD INNER JOIN "
               "DESPES E ON E.PKEMP = S.PKEMP WHERE Q.VALOR < 0 AND Q.CHEQORD < 2000");
    tx.execute("UPDATE OR INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES "
               "('1131101', 'F') MATCHING (BALCO)");
    // Unlike the account above, this is a plain insert, so record 905 must not exist beforehand.
    tx.execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE, EXTRA, VINCODIGO) VALUES "
               "(905, 1, '1131.01.01.00.00.00.00', '1131101', 'S', '00001')");
    auto ordem = tx.prepare("INSERT INTO ORDCRE (ORDCRE, VALOR) VALUES (?, ?)");
    auto linha = tx.prepare("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, NOME, "
                            "ORDCRE) VALUES (?, 3, 1, ?, 0, ?, ?, ?)");
    auto receita = tx.prepare("INSERT INTO RECEIT (NLANC, DTLAN, ORDCRE, FICHA, VAREC, HISTO, "
                              "CODIF) VALUES (?, ?, ?, 905, ?, ?, (SELECT MIN(CODIF) FROM "
                              "DESFOR))");
    for (int mes = 1; mes <= meses; ++mes) {
        const I chave = kChave + 300 + mes;
        // The value grows by 1.00 a month, from 451.00 in January to 462.00 in December, which
        // tells the months apart.
        const db::Decimal valor(45000 + mes * 100, 2);
        ordem.execute({chave, valor});
        linha.execute({chave, db::Date{ctx.ano, mes, 18}, valor,
                       std::string("ADIANTAMENTO A SERVIDOR"), chave});
        receita.execute({chave, db::Date{ctx.ano, mes, 18}, chave, valor,
                         std::string("ADIANTAMENTO DE VIAGEM")});
    }
}

} // namespace

void preencherTesourariaSelecoes(const DemoContexto& ctx, int mesesComMovimento) {
    db::Transaction tx = ctx.conexao.begin();
    I ficha = 0;
    // MIN without grouping returns exactly one row, so the loop body runs once. Appropriations
    // numbered 9000 or more are left out of the choice.
    for (auto c = tx.query("SELECT MIN(FICHA) FROM DESDIS WHERE EMPRESA = 1 AND EXTRA = 'N' AND "
                           "FICHA < 9000");
         c.next();)
        ficha = c.integer(0);
    preencherRepasses(tx, ctx, mesesComMovimento, ficha);
    preencherCaixaEDepositos(tx, ctx, mesesComMovimento, ficha);
    preencherEstornosERealizavel(tx, ctx, mesesComMovimento);
    tx.commit();
}

} // namespace kavro::demo
