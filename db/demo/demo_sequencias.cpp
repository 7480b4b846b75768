#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kavro::demo {

namespace {

// Plan actions of the city hall: new actions of a programme the guidelines do not repeat
// (not correlated) and of one they do, one of a miscellaneous law, and an alteration law
// that starts in April, includes two actions and alters two. The actions take the organ,
// unit and project of existing appropriations, so the budget files list nothing new.
void preencherAcoesNaoCorrelacionadas(db::Transaction& tx, const DemoContexto& ctx) {
    const int ano = ctx.ano;
    tx.execute("UPDATE PPA_CADASTRO SET DTENVIO = ? WHERE CODLEI = 1", {db::Date{ano - 3, 8, 31}});
    tx.execute("UPDATE PPA_CADASTRO SET DTENVIO = ? WHERE CODLEI = 2", {db::Date{ano - 1, 4, 15}});
    tx.execute("INSERT INTO PPA_CADASTRO (CODLEI, LEI, MODULO, TIPO_LANC, DTLEI, DTPUBL, DTINIALT, "
               "ANOINI, DTENVIO) VALUES (3, '2140', 'PPA', 'AL', ?, ?, ?, ?, ?)",
               {db::Date{ano, 3, 20}, db::Date{ano, 3, 22}, db::Date{ano, 4, 1},
                std::to_string(ano - 2), db::Date{ano, 2, 28}});

    struct Dotacao {
        std::string orgao, unidade, projativ, programa;
    };
    std::vector<Dotacao> dotacoes;
    for (auto c = tx.query("SELECT ORGAO, UNIDADE, PROJATIV, PROGRAMA FROM DESDIS WHERE "
                           "EMPRESA = 1 AND EXTRA = 'N' AND PROGRAMA IS NOT NULL ORDER BY FICHA");
         c.next();)
        dotacoes.push_back({c.text(0), c.text(1), c.text(2), c.text(3)});
    if (dotacoes.empty()) return;

    // Programme 1 is not correlated with the guidelines, programme 2 is.
    auto programa = tx.prepare("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, CODLEI, CODLEI_LDO, "
                               "TIPO_LANC, PPA, LDO) VALUES (?, ?, 1, 2, 'NV', 'S', ?)");
    programa.execute({std::int64_t{1}, dotacoes[0].programa, std::string("N")});
    programa.execute({std::int64_t{2}, dotacoes[0].programa, std::string("S")});

    auto acao = tx.prepare("INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, PROGRAMA, "
                           "PROJATIV, FUNCAO, SUBFUNCAO, ORGAO, UNIDADE, TIPO_LANC, "
                           "CODLEI_DIVERSAS) VALUES (?, ?, ?, 1, ?, ?, '04', '122', ?, ?, ?, ?)");
    const int novas = 8 * ctx.opcoes.tamanho;
    for (int i = 0; i < novas + 2; ++i) {
        const Dotacao& d = dotacoes[static_cast<std::size_t>(i) % dotacoes.size()];
        const bool incluida = i >= novas;
        const std::int64_t codprog = i % 4 == 3 ? 2 : 1;
        const std::int64_t codlei = incluida ? 3 : 1 + i % 2;
        // One action belongs to the programming instrument (a miscellaneous law).
        const db::Param diversas = i == 5 ? db::Param(std::int64_t{1}) : db::Param(db::Null{});
        acao.execute({std::int64_t{101 + i}, codprog, codlei, d.programa, d.projativ, d.orgao,
                      d.unidade, std::string(incluida ? "IN" : "NV"), diversas});
    }
    auto alteracao = tx.prepare("INSERT INTO PPA_ACAOALT (CODALT, CODACAO, CODPROG, CODLEI, "
                                "SITUACAO, NATUREZA) VALUES (?, ?, 1, 3, ?, '01')");
    alteracao.execute({std::int64_t{1}, std::int64_t{101}, db::Null{}});
    alteracao.execute({std::int64_t{2}, std::int64_t{102}, std::string("EX")});
}

// The court's journal: a handful of entries a day on the city hall's accounts, the
// chamber's budget-control entries, the opening in January and the closing in December.
// Equal event and date make the closing-entry groups of the journal's numbering.
void preencherDiarioFechamento(db::Transaction& tx, const DemoContexto& ctx,
                               int mesesComMovimento) {
    const char* contas[] = {"1111101", "1112101", "2111101", "5110101", "6111101", "7111101"};
    auto conta = tx.prepare("INSERT INTO CONPLA_TCE (BALCO) VALUES (?)");
    for (const char* c : contas)
        conta.execute({std::string(c)});
    auto lancamento =
        tx.prepare("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, EVENTO, DEBIT, "
                   "CREDI, VINCODIGO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '00001')");
    std::int64_t seq = 0;
    auto par = [&](std::int64_t ug, std::int64_t ie, const char* debito, const char* credito,
                   db::Date data, const char* evento, std::int64_t centavos) {
        lancamento.execute({++seq, ug, ie, std::string(debito), data, std::string(evento),
                            db::Decimal(centavos, 2), db::Decimal(0, 2)});
        lancamento.execute({++seq, ug, ie, std::string(credito), data, std::string(evento),
                            db::Decimal(0, 2), db::Decimal(centavos, 2)});
    };
    par(1, 0, "1111101", "2111101", db::Date{ctx.ano, 1, 1}, "0.A.001", 12345678);
    // A large municipality's journal: about 84,000 lines a month.
    const int porMes = escalar(ctx.opcoes, 6, 105);
    const char* eventos[] = {"1.D.001", "1.D.002", "2.R.001"};
    for (int mes = 1; mes <= mesesComMovimento; ++mes) {
        const int dias = db::Date::daysInMonth(ctx.ano, mes);
        for (int i = 0; i < porMes; ++i)
            par(1, 5, "1112101", "7111101", db::Date{ctx.ano, mes, 1 + (i / 2) % dias},
                eventos[i % 3], 10000 + (seq * 7919) % 900000);
        par(2, 5, "5110101", "6111101", db::Date{ctx.ano, mes, 10}, "1.D.001", 250000);
    }
    if (mesesComMovimento == 12)
        par(1, 31, "7111101", "2111101", db::Date{ctx.ano, 12, 31}, "9.E.001", 4500000);
}

} // namespace

// Commitments and their settlements month by month (the settlements of a month scale with
// 'tamanho'), commitment and settlement reversals, works, agreement additives, expense
// authorisers, asset movements, plan actions not correlated with the guidelines and the
// court's journal: what the chronological updater numbers. None of them is numbered yet.
// A realistic fault: a discount share of a payment without its revenue record.
void preencherSequencias(const DemoContexto& ctx, int mesesComMovimento) {
    db::Transaction tx = ctx.conexao.begin();
    const int fichas = dotacoesDoOrcamento(ctx.opcoes);
    // The small demo's forty commitments a month, each settled once; above them, twenty more a
    // month for every size, each settled twice (40 x tamanho settlements a month in all).
    const int porMes = escalar(ctx.opcoes, 40, 20);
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
            const std::int64_t centavos = 10000 + (pkemp * 7919) % 5000000;
            const db::Decimal valor(centavos, 2);
            empenho.execute({pkemp, ficha, ficha, pkemp, db::Date{ctx.ano, mes, 1},
                             i >= 40 ? db::Decimal(2 * centavos, 2) : valor, std::string("OR")});
            liquidacao.execute({pkemp, std::int64_t{1}, db::Null{}, data, valor});
            std::int64_t parcelas = 1;
            if (i >= 40)
                liquidacao.execute({pkemp, ++parcelas, db::Null{},
                                    db::Date{ctx.ano, mes, std::min(dias, data.day + 1)}, valor});
            // One settlement in twenty is partly reversed a few days later.
            if (pkemp % 20 == 0)
                liquidacao.execute({pkemp, parcelas + 1, std::int64_t{1},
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
    // Above the small demo, one more work for every size, begun in the months in turn.
    for (int k = 1; k <= obrasAlemDaPequena(ctx.opcoes); ++k) {
        const int mes = 1 + (k - 1) % 12;
        obra.execute({kPrimeiraObraAlem + k, utf8ToCp1252(obras[k % 3]), db::Date{ctx.ano, mes, 10},
                      db::Date{ctx.ano, mes, 15}});
    }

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

    preencherAcoesNaoCorrelacionadas(tx, ctx);
    preencherDiarioFechamento(tx, ctx, mesesComMovimento);

    // An INSS retention withheld from the first parcel of commitment 1 and kept on the deposit
    // allocation: no cash or bank movement of its own.
    tx.execute("INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, "
               "FICHAREC) VALUES (1, 1, 1, 1, ?, 12.50, 'DESCONTO INSS', 903)",
               {db::Date{ctx.ano, 1, 20}});
    tx.commit();
}

} // namespace kavro::demo
