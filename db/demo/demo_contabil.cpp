/*
 * Fills the accounting side of an exercise database: the court's chart, the opening balances per
 * creditor, the year's journal and the revenue collections with their reversals. The chart goes
 * first because the balances are posted to accounts it adds. The journal and the collections are
 * independent of each other, and both grow with the demo's size. Amounts come from running numbers
 * instead of a random source, so the same starting rows and options give the same data. Two rows
 * are made inconsistent on purpose, one in May's journal and one in June's reversals, so that the
 * checks have something to find.
 */
#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <string>

namespace kavro::demo {
namespace {

// The court's chart as the city hall keeps it: the journal's accounts named, the deposit and
// realizable accounts of the opening balances, one account already sent last year.
void preencherPlano(db::Transaction& tx) {
    // Without a WHERE this rewrites all the accounts already in the chart, so it has to run before
    // the inserts below; after them it would replace their names with 'CONTA ' and the number.
    tx.execute("UPDATE CONPLA_TCE SET TITCO = 'CONTA ' || BALCO, TIPO = 'A', D_C = 'D',"
               " GRUPO = '01', IDENTIFICADOR_SUP_FINAN = 'F', TIPO_CONTROLE = 'F'");
    // The side and the group are fixed to 'D' and '01' for the four accounts, while D_C_T and
    // GRUPO_T come from the table: the deposits account gets 'D' with 'C', and '01' with '02'.
    auto conta = tx.prepare("INSERT INTO CONPLA_TCE (BALCO, TITCO, USUARIO, TIPO_CONTROLE, TIPO,"
                            " D_C, D_C_T, GRUPO, GRUPO_T, IDENTIFICADOR_SUP_FINAN, ISF_T,"
                            " ENVIADO_TCE) VALUES (?, ?, ?, 'F', ?, 'D', ?, '01', ?, ?, ?, ?)");
    // A null pointer in a field stands for SQL NULL, which differs here from an empty text.
    struct Conta {
        const char *balco, *nome, *usuario, *tipo, *dct, *grupot, *isf, *isft, *enviado;
    };
    const Conta contas[] = {
        {"1000000000000000000", "ATIVO", "T", "S", "D", "01", "F", "F", nullptr},
        {"1131101010000000000", "CRÉDITOS A RECEBER DE CURTO PRAZO", nullptr, "A", nullptr, nullptr,
         "F", nullptr, nullptr},
        {"2188101010000000000", "DEPÓSITOS DE TERCEIROS - CAUÇÕES", nullptr, "A", "C", "02", "F",
         "F", nullptr},
        {"3000000000000000000", "VARIAÇÃO PATRIMONIAL DIMINUTIVA", "T", "S", "D", "03", "P", "P",
         "S"},
    };
    auto texto = [](const char* s) { return s ? db::Param(utf8ToCp1252(s)) : db::Null{}; };
    for (const Conta& c : contas)
        conta.execute({std::string(c.balco), texto(c.nome), texto(c.usuario), texto(c.tipo),
                       texto(c.dct), texto(c.grupot), texto(c.isf), texto(c.isft),
                       texto(c.enviado)});
    // Links the old number of the two accounts that receive opening balances to the current one:
    // 1131101000000000000 becomes 1131101010000000000.
    auto correlacao =
        tx.prepare("INSERT INTO CONDIA_TCE_CORRELACAO (BALCOANTERIOR, BALCOATUAL) VALUES (?, ?)");
    correlacao.execute({std::string("1131101000000000000"), std::string("1131101010000000000")});
    correlacao.execute({std::string("2188101000000000000"), std::string("2188101010000000000")});
}

// The opening balances of the deposits and the realizable, per creditor; one deposit whose
// creditor has no document (a finding of the opening run).
void preencherSaldosIniciais(db::Transaction& tx, int ano) {
    // The sequence is taken from the table at each execution, so the rows follow whatever entries
    // are already there, and start at 1 when there are none.
    auto lancamento = tx.prepare(
        "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, EVENTO, DEBIT, CREDI, "
        "VINCODIGO, FORN_IDENT, FORN_TIPO) VALUES ((SELECT COALESCE(MAX(SEQUENCIA), 0) + 1 FROM "
        "CONDIA_TCE), 1, 0, ?, ?, '0.A.001', ?, ?, ?, ?, ?)");
    // Amounts are in cents, with one side zero; a null document or a type of 0 is stored as NULL.
    struct Saldo {
        const char* conta;
        std::int64_t debito, credito;
        const char *fonte, *documento;
        std::int64_t tipo;
    };
    const Saldo saldos[] = {
        {"2188101010000000000", 0, 1250000, "00104", "12.345.678/0001-90", 1},
        {"2188101010000000000", 0, 87550, "00104", "123.456.789-09", 2},
        {"2188101010000000000", 0, 30000, "00001", nullptr, 0},
        {"1131101010000000000", 4599990, 0, "00001", "76.543.210/0001-91", 1},
    };
    for (const Saldo& s : saldos)
        lancamento.execute({std::string(s.conta), db::Date{ano, 1, 1}, db::Decimal(s.debito, 2),
                            db::Decimal(s.credito, 2), std::string(s.fonte),
                            s.documento ? db::Param(std::string(s.documento)) : db::Null{},
                            s.tipo ? db::Param(s.tipo) : db::Null{}});
}

// The journal selection of the city hall as the chronological updater leaves it: the opening
// under "00", a few entries a day each month, the closing under "13". One entry of May carries
// a suite event the court's table lacks (a finding of "DiarioContabilidade").
void preencherDiario(db::Transaction& tx, const DemoContexto& ctx) {
    auto linha = tx.prepare(
        "INSERT INTO PR_DIARIOCONTABILIDADE (IDPESSOA, CODIGO, ANO, MES, DTLAN, TIPOMOV, ISF,"
        " BALCO, ANOAPLIC, TIPONATUR, DEBIT, CREDI, EVENTOTCE, EVENTOKOLV, LANC_FECHADO, HISTO,"
        " TIPOVARIA, SEQCONDIA_TCE) VALUES (9101, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '9999', ?, ?,"
        " ?, '99', ?)");
    const std::string ano = std::to_string(ctx.ano);
    std::int64_t codigo = 0;
    // Writes one entry as two lines, debit first and then credit, with the same amount, date,
    // event and history. Each line takes its own code, also used as its closed-entry and source
    // sequence number: the opening takes codes 1 and 2. Because both sides come from the same
    // cents, the journal stays balanced.
    auto par = [&](const std::string& mes, db::Date data, const char* tipomov, const char* debito,
                   const char* credito, const char* evento, std::int64_t centavos,
                   const char* historico) {
        for (int lado = 0; lado < 2; ++lado) {
            ++codigo;
            const db::Decimal valor(centavos, 2), zero(0, 2);
            linha.execute({codigo, ano, mes, data, std::string(tipomov),
                           std::string(lado ? "2" : "1"), std::string(lado ? credito : debito), ano,
                           std::string(lado ? "C" : "D"), lado ? zero : valor, lado ? valor : zero,
                           std::string(evento), codigo, utf8ToCp1252(historico), codigo});
        }
    };
    par("00", db::Date{ctx.ano, 1, 1}, "1", "1111101010000000000", "2111101010000000000", "100",
        1234567, "SALDO DE ABERTURA DO EXERCÍCIO");
    const char* eventos[] = {"100", "200", "300"};
    const char* historicos[] = {"EMPENHO DE MATERIAL DE CONSUMO", "LIQUIDAÇÃO DE SERVIÇOS",
                                "PAGAMENTO A FORNECEDOR"};
    // At size 1 this gives 12 entries a month, so 288 lines in the year, plus the two of the
    // opening and the two of the closing.
    const int porMes = 12 * ctx.opcoes.tamanho;
    for (int mes = 1; mes <= 12; ++mes) {
        char mm[3] = {char('0' + mes / 10), char('0' + mes % 10), 0};
        const int dias = db::Date::daysInMonth(ctx.ano, mes);
        // Days wrap around when a month has more entries than days: in April, i = 30 falls on day
        // 1 again. The amount is worked out from the last code used, before the entry takes its
        // own, and stays between 100,00 and 9.099,99; January's first entry sees code 2 and gets
        // 258,38. The unknown event depends on i alone, so there is exactly one at any size.
        for (int i = 0; i < porMes; ++i)
            par(mm, db::Date{ctx.ano, mes, 1 + i % dias}, "2", "1112101010000000000",
                "7111101010000000000", mes == 5 && i == 3 ? "9.X.999" : eventos[i % 3],
                10000 + (codigo * 7919) % 900000, historicos[i % 3]);
    }
    par("13", db::Date{ctx.ano, 12, 31}, "3", "7111101010000000000", "2111101010000000000", "300",
        4500000, "ENCERRAMENTO DO EXERCÍCIO");
}

// Revenue allocations of the city hall, their collections, reversals and a deduction every
// month, and the collection selection the updater makes of them; one reversal of June lost
// its collection (a finding of "EstornoDiarioArrecadacao").
void preencherReceitas(db::Transaction& tx, const DemoContexto& ctx) {
    // Two parent and child pairs of revenue codes; the child names its parent in CODRE_ORIGEM.
    // Allocation 2 below is kept on the child 1713.01, but its collections are written with the
    // parent's code.
    tx.execute("INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, TIPO) VALUES "
               "('1112.50.0.0.00.00.00.00', NULL, 'S')");
    tx.execute("INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, TIPO) VALUES "
               "('1112.50.0.1.00.00.00.00', '1112.50.0.0.00.00.00.00', 'A')");
    tx.execute("INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, TIPO) VALUES "
               "('1713.00.0.0.00.00.00.00', NULL, 'A')");
    tx.execute("INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, TIPO) VALUES "
               "('1713.01.0.1.00.00.00.00', '1713.00.0.0.00.00.00.00', 'A')");
    // Allocations 1 and 2 receive the collections and 3 the deductions.
    // preencherAlteracoesOrcamento re-estimates 1 and 2 by selecting these rows, so without them
    // it would insert nothing.
    tx.execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, VINCODIGO, COMPFR_STN, EXTRA) VALUES "
               "(1, 1, '1112.50.0.1.00.00.00.00', '00001', '1001', 'N')");
    tx.execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, VINCODIGO, COMPFR_STN, EXTRA) VALUES "
               "(2, 1, '1713.01.0.1.00.00.00.00', '00104', '0000', 'N')");
    tx.execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, VINCODIGO, COMPFR_STN, EXTRA) VALUES "
               "(3, 1, '9510.00.0.0.00.00.00.00', '00001', '1001', 'N')");
    auto receita = tx.prepare(
        "INSERT INTO RECEIT (NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (?, ?, ?, ?, ?)");
    auto arrecadacao = tx.prepare(
        "INSERT INTO PR_DIARIOARRECADACAO (IDPESSOA, CODIGO, ANO, MES, RECEITA, TIPOORIG,"
        " TIPOARREC, TIPODOC, DOC, DTLAN, VALOR, RECEIT) VALUES (9101, ?, ?, ?, ?, '1', '1', ?,"
        " ?, ?, ?, ?)");
    auto estorno = tx.prepare(
        "INSERT INTO PR_ESTORNODIARIOARRECADACAO (IDPESSOA, CODIGO, ANO, MES, CODORIG, DTLAN,"
        " VALOR, MOTIVO, RECEIT, RECEIT_ORIG) VALUES (9101, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const std::string ano = std::to_string(ctx.ano);
    // The treasury's collections may be there already: these lines follow them.
    std::int64_t nlanc = 0, codigo = 0, codigoEstorno = 0;
    for (auto c = tx.query("SELECT COALESCE(MAX(NLANC), 0) FROM RECEIT"); c.next();)
        nlanc = c.integer(0);
    // Only the collections grow with the size; the deduction and the reversal stay at one each a
    // month, so size 1 gives six receipt rows a month.
    const int porMes = 4 * ctx.opcoes.tamanho;
    for (int mes = 1; mes <= 12; ++mes) {
        const std::string mm = (mes < 10 ? "0" : "") + std::to_string(mes);
        // Remember the month's first collection, by its code in the selection and by its receipt
        // number, for the reversal at the end of the month.
        std::int64_t primeira = 0, primeiroLanc = 0;
        for (int i = 0; i < porMes; ++i) {
            const std::int64_t ficha = 1 + i % 2;
            // Collections fall on days 2 to 21, ahead of the deduction on the 25th and the
            // reversal on the 28th, a day that February has too.
            const db::Date data{ctx.ano, mes, 2 + i % 20};
            // From 500,00 to 20.499,99, so a collection is always larger than the 25,00 later
            // reversed from it. With no earlier receipts the first two are 500,00 and 579,19.
            const db::Decimal valor(50000 + (nlanc * 7919) % 2000000, 2);
            // The number is advanced here and reused by the next statement, which ties the
            // selection's row to its receipt; the order of the two matters.
            receita.execute({++nlanc, ficha, db::Null{}, data, valor});
            arrecadacao.execute(
                {++codigo, ano, mm,
                 std::string(ficha == 1 ? "1112.50.0.1.00.00.00.00" : "1713.00.0.0.00.00.00.00"),
                 std::string(ficha == 1 ? "2" : "3"),
                 std::string(ficha == 1 ? "12345678909" : "76543210000191"), data, valor, nlanc});
            // Codes start at 1, so 0 can mean that no collection has been noted yet.
            if (!primeira) primeira = codigo, primeiroLanc = nlanc;
        }
        // A deduction of the month on the first allocation.
        const db::Date dia25{ctx.ano, mes, 25};
        // The deduction is a positive amount on allocation 3 that names allocation 1 as the one
        // deducted from; the selection shows it under allocation 1's code with a leading 9.
        receita.execute({++nlanc, std::int64_t{3}, std::int64_t{1}, dia25, db::Decimal(15000, 2)});
        arrecadacao.execute({++codigo, ano, mm, std::string("9112.50.0.1.00.00.00.00"),
                             std::string("3"), std::string("76543210000191"), dia25,
                             db::Decimal(15000, 2), nlanc});
        // A reversal of the month's first collection.
        const db::Date dia28{ctx.ano, mes, 28};
        // The receipt carries the reversal as a negative amount, the selection as a positive one.
        // It is posted to allocation 1 because a month's first collection, at i = 0, is always on
        // it.
        receita.execute({++nlanc, std::int64_t{1}, db::Null{}, dia28, db::Decimal(-2500, 2)});
        // It names the collection it undoes, as the suite records it; June's lost it.
        if (mes != 6)
            tx.execute("UPDATE RECEIT SET NLANC_ANULA = ? WHERE NLANC = ?", {primeiroLanc, nlanc});
        // With no earlier receipts at size 1, January's collections are receipts 1 to 4, the
        // deduction 5 and the reversal 6, which points back to receipt 1 and code 1. June's stores
        // 0 for both and leaves NLANC_ANULA unset.
        estorno.execute({++codigoEstorno, ano, mm, mes == 6 ? std::int64_t{0} : primeira, dia28,
                         db::Decimal(2500, 2), utf8ToCp1252("DEVOLUÇÃO DE VALOR RECOLHIDO A MAIOR"),
                         nlanc, mes == 6 ? std::int64_t{0} : primeiroLanc});
    }
}

} // namespace

// The four parts share one transaction and are committed together at the end, so a new part
// belongs before the commit.
void preencherContabil(const DemoContexto& ctx) {
    db::Transaction tx = ctx.conexao.begin();
    preencherPlano(tx);
    preencherSaldosIniciais(tx, ctx.ano);
    preencherDiario(tx, ctx);
    preencherReceitas(tx, ctx);
    tx.commit();
}

} // namespace kavro::demo
