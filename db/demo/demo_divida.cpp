/*
 * Builds the funded-debt rows in one transaction: contracts and laws first, then the debts that
 * quote them, then a year of movements and two reversals. Dates are offsets from the context's
 * year, so the whole set moves with it. The links between tables are plain repeated values
 * (contract codes, law numbers, debt numbers with their years, ledger accounts), and a change to
 * one has to be made in each place that repeats it. The reversals find their targets by the
 * numbers the monthly loop hands out, so they depend on its order and on how many rows it writes.
 */
#include "db/demo/demo.h"
#include "db/demo/valores_demo.h"

#include "shell/cp1252.h"

#include <string>

namespace kavro::demo {
namespace {

std::string t(const char* utf8) {
    return utf8ToCp1252(utf8);
}
// Widens a plain int to the 64-bit parameter type, so literals and int expressions can sit in a
// parameter list without a cast.
db::Param inteiro(std::int64_t valor) {
    return valor;
}

constexpr std::int64_t kPrefeitura = 9101; // the city hall's court code as the updater keeps it
// Each account is written both on the debt and on its movements: this one on debts 1 and 3 and on
// the write-offs of debt 1, the next on debt 2 and its updates.
constexpr const char* kContaEmprestimo = "2221101020000000000";
constexpr const char* kContaParcelamento = "2221401010000000000";

} // namespace

// The city hall's funded debt: a loan under a contract, an instalment agreement under a term
// (another act, no contract), and a debt whose consolidation was left incomplete (the "Divida"
// check finds it); the laws in the act registry; and the movements the updater numbers for
// the debt files: an instalment written off every month, a monthly update of the agreement,
// a write-off reversed in June and an update reversed in September. 'tamanho' repeats the
// monthly instalments.
void preencherDivida(const DemoContexto& ctx) {
    const int ano = ctx.ano;
    const std::string exercicio = std::to_string(ano);
    db::Transaction tx = ctx.conexao.begin();
    // The codes are zero-padded text, and debts 1 and 3 repeat them character for character.
    tx.execute("INSERT INTO CONTRATOS (CODIGO, DTASSI) VALUES ('0000031', ?)",
               {dt(ano - 5, 3, 10)});
    tx.execute("INSERT INTO CONTRATOS (CODIGO, DTASSI) VALUES ('0000032', ?)", {dt(ano - 2, 8, 2)});

    // Numbering continues after the highest code present, or from 1 in an empty table: after 7,
    // the two laws get 8 and 9, with keys -8 and -9.
    std::int64_t codigo = 0;
    for (auto c = tx.query("SELECT COALESCE(MAX(CODIGO), 0) FROM PR_LEIATO"); c.next();)
        codigo = c.integer(0);
    auto ato = tx.prepare(
        "INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, KOLV_CODIGO, KOLV_LEIATO, KOLV_CAD, TB,"
        " TIPO, ESCOPO, TIPO_COD, ESCOPO_COD, DTLEI, ANOLEI, ANOINICIAL, EXCLUIDO_SIMAM)"
        " VALUES (?, ?, 0, ?, ?, ?, 'CADDIVIDA_FUNDADA', ?, ?, 1, 64, ?, ?, ?, 'N')");
    // The numbers and dates reappear in the debts' law fields; 1890 serves both debt 2 and debt 3.
    for (const auto& [lei, data] :
         {std::pair{1620, db::Date{ano - 5, 2, 14}}, std::pair{1890, db::Date{ano - 2, 6, 30}}}) {
        ++codigo;
        ato.execute({codigo, -codigo, inteiro(lei), std::to_string(lei),
                     t("Cadastro de Divida Fundada"), t("Lei Ordinária"),
                     t("Empréstimos/Financiamentos e Parcelamentos"), db::Timestamp{data},
                     std::to_string(data.year), exercicio});
    }

    auto divida = tx.prepare(
        "INSERT INTO DIVIDA (PKDIV, NDIV, ANODIV, EMPRESA, ORIGEM, NATUREZA, GRUPO, TIPO, LEI,"
        " LEI_DATA, OFICIO_STN, OFICIO_STN_DT, CONTRATO, NATO_OUTROS, DTATO_OUTROS, DESCRICAO,"
        " QTD_PARC, SALDO_INICIAL, SALDO_ATUAL, BALCO_PER) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?,"
        " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The amounts fit the instalments: 240000000 over 120 is 2000000, the base of the monthly
    // write-off below, and the current balance of 168000000 is 84 of them.
    divida.execute({inteiro(1), inteiro(1), std::to_string(ano - 5), std::string("1"),
                    std::string("1"), std::string("01"), std::string("02"),
                    std::to_string(1620) + "/" + std::to_string(ano - 5), dt(ano - 5, 2, 14),
                    t("OFÍCIO STN 412/") + std::to_string(ano - 5), dt(ano - 5, 4, 2),
                    std::string("0000031"), db::Null{}, db::Null{},
                    t("FINANCIAMENTO BNDES - PAVIMENTAÇÃO E DRENAGEM URBANA"), inteiro(120),
                    reais(240000000), reais(168000000), std::string(kContaEmprestimo)});
    divida.execute({inteiro(2), inteiro(2), std::to_string(ano - 2), std::string("2"),
                    std::string("2"), std::string("02"), std::string("01"), std::string("1890"),
                    dt(ano - 2, 6, 30), db::Null{}, db::Null{}, db::Null{},
                    std::string("TERMO 118/") + std::to_string(ano - 2), dt(ano - 2, 7, 15),
                    t("PARCELAMENTO DE CONTRIBUIÇÕES PREVIDENCIÁRIAS - RPPS"), inteiro(60),
                    reais(36000000), reais(28800000), std::string(kContaParcelamento)});
    // GRUPO is the null after the two "1" values; the other two debts fill it in.
    divida.execute({inteiro(3), inteiro(3), std::to_string(ano - 2), std::string("1"),
                    std::string("1"), db::Null{}, std::string("02"), std::string("1890"),
                    dt(ano - 2, 6, 30), db::Null{}, db::Null{}, std::string("0000032"), db::Null{},
                    db::Null{}, t("OPERAÇÃO DE CRÉDITO - AQUISIÇÃO DE MÁQUINAS"), inteiro(48),
                    reais(96000000), reais(72000000), std::string(kContaEmprestimo)});

    // The updater numbers each table per entity and year, in date order across the months.
    auto baixa = tx.prepare(
        "INSERT INTO PR_BAIXADIVIDA (IDPESSOA, CODIGO, ANO, MES, CODDIVIDA, ANODIVIDA, DTLAN,"
        " TIPOOPER, VALOR, SEQ_CAIXABANCO, ANO_CAIXABANCO, QTDEPARCS, BALCO, ANOBALCO, EVENTO,"
        " SEQUENCIA, IDRATEIO) VALUES (?, ?, ?, ?, 1, ?, ?, '2', ?, ?, ?, '1', ?, ?, '', ?, 0)");
    auto ingresso = tx.prepare(
        "INSERT INTO PR_INGRESSOATUALIZACAODIVIDA (IDPESSOA, CODIGO, ANO, MES, CODDIVFUND,"
        " ANODIVFUND, DTLAN, TIPOOPER, VALOR, SEQ_BANCOCAIXA, ANO_BANCOCAIXA, PARCREC, BALCO,"
        " ANO_BALCO, ORDCAIREG, SEQUENCIA) VALUES (?, ?, ?, ?, 2, ?, ?, '8', ?, NULL, ?, '0', ?,"
        " ?, 0, ?)");
    // The first two counters number their own tables, while 'movimento' runs through both, so no
    // SEQUENCIA repeats between write-offs and updates.
    std::int64_t baixas = 0, ingressos = 0, movimento = 0;
    for (int m = 1; m <= 12; ++m) {
        // Two digits, matching the '06' and '09' written in the reversals.
        const std::string mes = (m < 10 ? "0" : "") + std::to_string(m);
        for (int k = 0; k < ctx.opcoes.tamanho; ++k) {
            // Days run from 10 to 27 and start over at the nineteenth copy, so they exist in
            // February too and stay before the update on the 28th.
            const int dia = 10 + k % 18;
            baixa.execute({kPrefeitura, ++baixas, exercicio, mes, std::to_string(ano - 5),
                           dt(ano, m, dia), reais(2000000 + 137 * m), std::to_string(40 + m),
                           exercicio, std::string(kContaEmprestimo), exercicio, ++movimento});
        }
        ingresso.execute({kPrefeitura, ++ingressos, exercicio, mes, std::to_string(ano - 2),
                          dt(ano, m, 28), reais(31500 + 211 * m), exercicio,
                          std::string(kContaParcelamento), exercicio, ++movimento});
    }
    // Targets the first write-off of June: five months of 'tamanho' rows come before it, so the
    // code is 6 for a size of 1 and 16 for a size of 3. The amount repeats the loop's formula for
    // month 6, 2000822, and the 20th falls after that write-off's day 10.
    tx.execute("INSERT INTO PR_ESTORNOBAIXADIVIDA (IDPESSOA, CODIGO, ANO, MES, CODBAIXA, ANOBAIXA,"
               " DTLAN, VALOR, MOTIVO, IDRATEIO_ORIG, IDRATEIO) VALUES (?, 1, ?, '06', ?, ?, ?,"
               " ?, ?, 0, 0)",
               {kPrefeitura, exercicio, inteiro(5 * ctx.opcoes.tamanho + 1), exercicio,
                dt(ano, 6, 20), reais(2000000 + 137 * 6),
                t("PARCELA DEBITADA EM DUPLICIDADE PELO AGENTE FINANCEIRO")});
    // Updates are written once a month whatever the size, so September's is always code 9. Its
    // amount is the loop's for month 9, 33399, reversed the day after it was entered.
    tx.execute("INSERT INTO PR_INGRESSODIVIDA_ESTORNO (IDPESSOA, CODIGO, ANO, MES, CODINGRESSO,"
               " ANOINGRESSO, DTLAN, VALOR, MOTIVO) VALUES (?, 1, ?, '09', 9, ?, ?, ?, ?)",
               {kPrefeitura, exercicio, exercicio, dt(ano, 9, 29), reais(31500 + 211 * 9),
                t("ATUALIZAÇÃO CALCULADA COM ÍNDICE INCORRETO")});
    tx.commit();
}

} // namespace kavro::demo
