#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <algorithm>

namespace kavro::demo {

// Commitments and their settlements month by month (the settlements of a month scale with
// 'tamanho'), commitment and settlement reversals, works, agreement additives, expense
// authorisers and asset movements: what the chronological updater numbers. None of them is
// numbered yet. A realistic fault: a discount share of a payment without its revenue record.
void preencherSequencias(const DemoContexto& ctx, int mesesComMovimento) {
    db::Transaction tx = ctx.conexao.begin();
    const int fichas = 40 * ctx.opcoes.tamanho;
    const int porMes = 40 * ctx.opcoes.tamanho;
    auto empenho = tx.prepare("INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, DATAE, VADEM, "
                              "TPEM, ELEMENTO) VALUES (?, (SELECT EMPRESA FROM DESDIS WHERE "
                              "FICHA = ?), ?, ?, ?, ?, ?, '39')");
    auto liquidacao = tx.prepare(
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM) VALUES (?, ?, ?, ?, ?)");
    std::int64_t pkemp = 0;
    for (int mes = 1; mes <= mesesComMovimento; ++mes) {
        const int dias = db::Date::daysInMonth(ctx.ano, mes);
        for (int i = 0; i < porMes; ++i) {
            ++pkemp;
            const std::int64_t ficha = 1 + (pkemp * 7) % fichas;
            const db::Date data{ctx.ano, mes, 1 + i % dias};
            const db::Decimal valor(10000 + (pkemp * 7919) % 5000000, 2);
            empenho.execute(
                {pkemp, ficha, ficha, pkemp, db::Date{ctx.ano, mes, 1}, valor, std::string("OR")});
            liquidacao.execute({pkemp, std::int64_t{1}, db::Null{}, data, valor});
            // One settlement in twenty is partly reversed a few days later.
            if (pkemp % 20 == 0)
                liquidacao.execute({pkemp, std::int64_t{2}, std::int64_t{1},
                                    db::Date{ctx.ano, mes, std::min(dias, data.day + 3)},
                                    db::Decimal(-1000, 2)});
            // One commitment in fifty is annulled in the same month.
            if (pkemp % 50 == 0) {
                const std::int64_t anulacao = 900000000 + pkemp;
                empenho.execute({anulacao, ficha, ficha, anulacao,
                                 db::Date{ctx.ano, mes, std::min(dias, 25)}, db::Decimal(-5000, 2),
                                 std::string("AN")});
            }
        }
    }

    auto obra = tx.prepare("INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DESCRICAO, DATA, DATAINI) "
                           "VALUES (?, 1, ?, ?, ?)");
    const char* obras[] = {"PAVIMENTAÇÃO DA RUA DAS ACÁCIAS", "REFORMA DA ESCOLA JOÃO XXIII",
                           "CONSTRUÇÃO DA UNIDADE BÁSICA DE SAÚDE DO BAIRRO SÃO JOSÉ"};
    for (int i = 0; i < 3; ++i)
        obra.execute({std::int64_t{i + 1}, utf8ToCp1252(obras[i]), db::Date{ctx.ano, 1 + i, 10},
                      db::Date{ctx.ano, 1 + i, 15}});

    tx.execute("INSERT INTO CADCONV (CONVENIO, EMPRESA, OBJETO) VALUES (1, 1, ?)",
               {utf8ToCp1252("TRANSPORTE ESCOLAR - CONVÊNIO ESTADUAL")});
    auto aditivo =
        tx.prepare("INSERT INTO CADCONVADITAMENTO (CONVENIO, ADITAMENTO, DTLAN) VALUES (1, ?, ?)");
    aditivo.execute({std::int64_t{1}, db::Date{ctx.ano, 2, 5}});
    aditivo.execute({std::int64_t{2}, db::Date{ctx.ano, 2, 5}}); // same day: same number
    aditivo.execute({std::int64_t{3}, db::Date{ctx.ano, 6, 12}});

    auto autorizador = tx.prepare("INSERT INTO TABAUTORIZADOR (CODIGO, CPF, NOME, PODER, ORGAO, "
                                  "UNIDADE, DTINI) VALUES (?, ?, ?, '1', ?, '001', ?)");
    autorizador.execute({std::int64_t{101}, std::string("123.456.789-09"),
                         utf8ToCp1252("JOSÉ ANTÔNIO PEREIRA"), std::string("01"),
                         db::Date{ctx.ano, 1, 2}});
    autorizador.execute({std::int64_t{102}, std::string("987.654.321-00"),
                         utf8ToCp1252("MARIA DA CONCEIÇÃO SOUZA"), std::string("02"),
                         db::Date{ctx.ano, 1, 2}});

    tx.execute("INSERT INTO PT_CADPAT (CODIGO_PAT, DESCRICAO_PAT, ENVIATCE_PAT) VALUES (1, ?, 'S')",
               {utf8ToCp1252("VEÍCULO UTILITÁRIO")});
    tx.execute("INSERT INTO PT_CADPAT (CODIGO_PAT, DESCRICAO_PAT, ENVIATCE_PAT) VALUES (2, ?, 'N')",
               {utf8ToCp1252("MESA DE ESCRITÓRIO")});
    auto movimento = tx.prepare("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, EMPRESA_MOV, "
                                "DATA_MOV) VALUES (?, ?, 1, ?)");
    for (int i = 1; i <= 6; ++i)
        movimento.execute({std::int64_t{i}, std::int64_t{1 + i % 2}, db::Date{ctx.ano, i, 3 + i}});

    tx.execute("INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, "
               "FICHAREC) VALUES (1, 1, 1, 1, ?, 12.50, 'DESCONTO INSS', NULL)",
               {db::Date{ctx.ano, 1, 20}});
    tx.commit();
}

} // namespace kavro::demo
