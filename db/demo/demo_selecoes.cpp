#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kavro::demo {

namespace {

using I = std::int64_t;

// The city hall's treasury: a cash account and two bank accounts; every month receipts of
// revenue, cheques paying the month's first budget commitments, a transfer between the
// banks and one from the cash to a bank. January opens with a balance line. Above the small
// demo the other settlements are paid too, the chamber's and the fund's from their own banks.
struct Tesouraria {
    std::vector<I> pagos; // a paid commitment per month, for the debt's movements
};

Tesouraria preencherTesouraria(db::Transaction& tx, const DemoContexto& ctx, int meses) {
    const int ano = ctx.ano;
    tx.execute("INSERT INTO DESCON (CONTA, EMPRESA, NOME, BALCO, BALCO_TCE, VINCODIGO) VALUES "
               "(1, 1, 'CAIXA', '31110101', '1111101', '00001')");
    tx.execute("INSERT INTO DESCON (CONTA, EMPRESA, NOME, BALCO, BALCO_TCE, VINCODIGO, BANCO, "
               "AGENCIA) VALUES (2, 1, 'BANCO DO BRASIL - MOVIMENTO', '31120101', '1112101', "
               "'00001', '001', '1234-5')");
    tx.execute("INSERT INTO DESCON (CONTA, EMPRESA, NOME, BALCO, BALCO_TCE, VINCODIGO, BANCO, "
               "AGENCIA) VALUES (3, 1, 'CAIXA ECONOMICA - FUNDEB', '31120102', '1112101', "
               "'00101', '104', '0987-1')");
    tx.execute("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV, BALCO_TCE) VALUES "
               "(1, 1, '31110101', '1111101')");
    tx.execute("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV, BALCO_TCE) VALUES "
               "(2, 1, '31120101', '1112101')");
    tx.execute("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV, BALCO_TCE) VALUES "
               "(3, 1, '31120102', '1112101')");

    // The entities' movement accounts that pay the settlements: the city hall's bank; above the
    // small demo, whose chamber and fund pay nothing, a movement account of each of them too.
    struct ContaDePagamento {
        I empresa, conta;
    };
    std::vector<ContaDePagamento> contas = {{1, 2}};
    if (ctx.opcoes.tamanho > 1) {
        auto conta = tx.prepare("INSERT INTO DESCON (CONTA, EMPRESA, NOME, BALCO, BALCO_TCE, "
                                "VINCODIGO, BANCO, AGENCIA) VALUES (?, ?, ?, ?, '1112101', "
                                "'00001', '001', '1234-5')");
        auto subconta = tx.prepare("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV, "
                                   "BALCO_TCE) VALUES (?, 1, ?, '1112101')");
        const struct {
            I empresa, conta;
            const char *nome, *balco;
        } outras[] = {{2, 6, "CAMARA - MOVIMENTO", "31120201"},
                      {3, 7, "FUNDO DE SAUDE - MOVIMENTO", "31120301"}};
        for (const auto& o : outras) {
            conta.execute({o.conta, o.empresa, std::string(o.nome), std::string(o.balco)});
            subconta.execute({o.conta, std::string(o.balco)});
            contas.push_back({o.empresa, o.conta});
        }
    }

    // Revenue allocations: a tax, the deduction from it and a deposit account.
    tx.execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE, EXTRA, VINCODIGO) VALUES "
               "(901, 1, '1112.50.1.1.01.00.00.00', '4112101', 'N', '00001')");
    tx.execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE, EXTRA, VINCODIGO) VALUES "
               "(902, 1, '9511.12.50.1.1.01.00.00', '4112101', 'N', '00001')");
    tx.execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE, EXTRA, VINCODIGO) VALUES "
               "(903, 1, '2188.01.01.00.00.00.00', '21881010', 'S', '00001')");

    std::vector<I> fichas;
    for (auto c = tx.query("SELECT FICHA FROM DESDIS WHERE EMPRESA = 1 AND EXTRA = 'N' "
                           "ORDER BY FICHA");
         c.next();)
        fichas.push_back(c.integer(0));

    auto linha = tx.prepare("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, NOME, "
                            "CHEQN, NTRANSF, ORDCRE, CHEQORD) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, "
                            "?, ?)");
    auto receita = tx.prepare("INSERT INTO RECEIT (NLANC, DTLAN, ORDCRE, FICHA, FICHADEDUZ, "
                              "VAREC, NLANC_ANULA, HISTO, CODIF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                              "NULL)");
    auto ordem = tx.prepare("INSERT INTO ORDCRE (ORDCRE, VALOR) VALUES (?, ?)");
    auto cheque = tx.prepare("INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR, CHEQN) VALUES (?, ?, "
                             "?, ?)");
    auto transferencia = tx.prepare("INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, "
                                    "CONTADORIGEM, CONTADESTINO, CONTADDESTINO, CHEQN) VALUES "
                                    "(?, ?, 1, ?, 1, ?)");
    auto estorno = tx.prepare("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, PRODU) VALUES (?, 2, "
                              "1, ?)");
    auto subordEstorno = tx.prepare("INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (?, ?, 2)");
    auto subordParcela = tx.prepare("INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (?, ?, ?)");
    auto parcelaDe =
        tx.prepare("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, PRODU) VALUES (?, ?, ?, ?)");
    auto rateioDe = tx.prepare("INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, NEMPG, "
                               "DTLAN, VALOR, CHEQN, CONTA, CONTAD, CHEQORDR) VALUES (?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, 1, ?)");
    const db::Null nada;
    I reg = 0, nlanc = 0, segundaAnterior = 0, pagoAnterior = 0;
    db::Decimal valorAnterior(0, 2);
    linha.execute({++reg, I{2}, db::Date{ano, 1, 1}, db::Decimal(125000000, 2), db::Decimal(0, 2),
                   std::string("SALDO DE BALANCO"), nada, nada, nada, nada});
    Tesouraria t;
    for (int mes = 1; mes <= meses; ++mes) {
        // Receipts: two tax collections, a deduction from the first and, from February on,
        // a reversal of the month before's second collection.
        const I ordcre = mes;
        const db::Decimal total(2500000 + mes * 1000, 2);
        ordem.execute({ordcre, total});
        linha.execute({++reg, I{2}, db::Date{ano, mes, 5}, total, db::Decimal(0, 2),
                       std::string("ARRECADACAO IPTU"), nada, nada, ordcre, nada});
        const I primeira = ++nlanc;
        receita.execute({primeira, db::Date{ano, mes, 5}, ordcre, I{901}, nada,
                         db::Decimal(2000000 + mes * 1000, 2), nada,
                         utf8ToCp1252("IPTU - ARRECADAÇÃO DO MÊS")});
        receita.execute({++nlanc, db::Date{ano, mes, 5}, ordcre, I{901}, nada,
                         db::Decimal(500000, 2), nada, std::string("IPTU - PARCELAMENTO")});
        const I segunda = nlanc;
        receita.execute({++nlanc, db::Date{ano, mes, 6}, nada, I{902}, I{901},
                         db::Decimal(-400000, 2), nada, std::string("DEDUCAO FUNDEB")});
        if (segundaAnterior)
            receita.execute({++nlanc, db::Date{ano, mes, 8}, nada, I{901}, nada,
                             db::Decimal(-500000, 2), segundaAnterior,
                             std::string("ESTORNO - PAGAMENTO EM DUPLICIDADE")});
        segundaAnterior = segunda;

        // From February on, the month before's first cheque is returned to the bank.
        if (pagoAnterior) {
            const I chq = 1000 + mes;
            estorno.execute({pagoAnterior, std::string("CHEQUE DEVOLVIDO - ESTORNO DO PAGAMENTO")});
            cheque.execute(
                {chq, chq, db::Decimal(0, 2) - valorAnterior, "CH " + std::to_string(chq)});
            subordEstorno.execute({chq, pagoAnterior});
            linha.execute({++reg, I{2}, db::Date{ano, mes, 25}, valorAnterior, db::Decimal(0, 2),
                           std::string("ESTORNO DE PAGAMENTO"), "CH " + std::to_string(chq), nada,
                           nada, chq});
        }
        pagoAnterior = 0;

        // Payments of the month's first three budget commitments of the city hall.
        int pagos = 0;
        std::vector<I> pagosDoMes;
        for (auto c = tx.query("SELECT FIRST 3 PKEMP, NEMPG, VADEM FROM DESPES WHERE EMPRESA = 1 "
                               "AND VADEM > 0 AND EXTRACT(MONTH FROM DATAE) = ? AND FICHA IN "
                               "(SELECT FICHA FROM DESDIS WHERE EMPRESA = 1 AND EXTRA = 'N') "
                               "ORDER BY PKEMP",
                               {I{mes}});
             c.next(); ++pagos) {
            const I pkemp = c.integer(0), chq = mes * 10 + pagos;
            const db::Decimal valor = c.decimal(2);
            if (pagos == 0) {
                t.pagos.push_back(pkemp);
                pagoAnterior = pkemp;
                valorAnterior = valor;
            }
            pagosDoMes.push_back(pkemp);
            cheque.execute({chq, chq, valor, "CH " + std::to_string(chq)});
            subordParcela.execute({chq, pkemp, I{1}});
            parcelaDe.execute(
                {pkemp, I{1}, I{1}, utf8ToCp1252("AQUISIÇÃO DE MATERIAL DE CONSUMO")});
            rateioDe.execute({1000 + chq, I{1}, pkemp, I{1}, c.integer(1),
                              db::Date{ano, mes, 12 + pagos}, valor, "CH " + std::to_string(chq),
                              I{2}, chq});
            linha.execute({++reg, I{2}, db::Date{ano, mes, 12 + pagos}, db::Decimal(0, 2), valor,
                           std::string("PAGAMENTO A FORNECEDOR"), "CH " + std::to_string(chq), nada,
                           nada, chq});
        }

        // Above the small demo, the month's other settlements are paid by cheque on their own
        // day from their entity's movement account, the city hall's first: about 40 payments a
        // month for every size, nearly every settlement of a large municipality. The month's
        // settlements are read by their date ("+ 0" keeps the commitment from driving the join,
        // which rebuilt the month's date bitmap for every commitment); each parcel pays the
        // settlement it was read with.
        I restantes = escalar(ctx.opcoes, 0, 40), k = 0;
        for (const ContaDePagamento& conta : contas) {
            if (restantes == 0) break;
            for (auto c = tx.query("SELECT FIRST ? L.PKEMP, L.NUMSUB, D.NEMPG, L.VADEM, L.DATAE "
                                   "FROM VIEWLIQ L JOIN DESPES D ON D.PKEMP = L.PKEMP + 0 WHERE "
                                   "D.EMPRESA = ? AND L.VADEM > 0 AND L.DATAE BETWEEN ? AND ? "
                                   "ORDER BY L.PKEMP, L.NUMSUB",
                                   {restantes + 3, conta.empresa, db::Date{ano, mes, 1},
                                    db::Date{ano, mes, db::Date::daysInMonth(ano, mes)}});
                 c.next();) {
                const I pkemp = c.integer(0), numsub = c.integer(1);
                if (std::find(pagosDoMes.begin(), pagosDoMes.end(), pkemp) != pagosDoMes.end())
                    continue;
                if (restantes == 0) break;
                --restantes;
                const I chq = 10000000 + mes * 1000000 + ++k;
                const db::Decimal valor = c.decimal(3);
                const std::string numero = "CH " + std::to_string(chq);
                cheque.execute({chq, chq, valor, numero});
                subordParcela.execute({chq, pkemp, numsub});
                parcelaDe.execute(
                    {pkemp, numsub, numsub, utf8ToCp1252("AQUISIÇÃO DE MATERIAL DE CONSUMO")});
                rateioDe.execute({chq, conta.empresa, pkemp, numsub, c.integer(2), c.date(4), valor,
                                  numero, conta.conta, chq});
                linha.execute({++reg, conta.conta, c.date(4), db::Decimal(0, 2), valor,
                               std::string("PAGAMENTO A FORNECEDOR"), numero, nada, nada, chq});
            }
        }

        // Between the banks, and from the cash to the bank: on the 20th and 21st, and above the
        // small demo two more of each a month for every size, spread over the month's days.
        const int dias = db::Date::daysInMonth(ano, mes);
        for (int vez = 0; vez < escalar(ctx.opcoes, 1, 2); ++vez) {
            const I entreBancos = vez ? 1000000 + mes * 10000 + vez * 2 - 1 : mes * 2 - 1;
            const I doCaixa = vez ? entreBancos + 1 : mes * 2;
            const db::Date ted{ano, mes, vez ? 1 + vez % dias : 20};
            const db::Date deposito{ano, mes, vez ? 1 + vez % dias : 21};
            transferencia.execute({entreBancos, I{2}, I{3}, std::string("TED")});
            linha.execute({++reg, I{2}, ted, db::Decimal(0, 2), db::Decimal(300000, 2),
                           std::string("TRANSFERENCIA FUNDEB"), nada, entreBancos, nada, nada});
            linha.execute({++reg, I{3}, ted, db::Decimal(300000, 2), db::Decimal(0, 2),
                           std::string("TRANSFERENCIA FUNDEB"), nada, entreBancos, nada, nada});
            transferencia.execute({doCaixa, I{1}, I{2}, std::string("DEPOSITO")});
            linha.execute({++reg, I{1}, deposito, db::Decimal(0, 2), db::Decimal(15000, 2),
                           std::string("DEPOSITO DO CAIXA"), nada, doCaixa, nada, nada});
            linha.execute({++reg, I{2}, deposito, db::Decimal(15000, 2), db::Decimal(0, 2),
                           std::string("DEPOSITO DO CAIXA"), nada, doCaixa, nada, nada});
        }
    }
    return t;
}

// The parcels of the city hall's first funded debt (the debt itself comes with the debt
// files' demo): monthly amortisations paid by the month's first cheque,
// monthly updates, a write-off without payment in March and, in June, part of the month's
// amortisation reversed (the reversal names the write-off it undoes).
void preencherParcelasDivida(db::Transaction& tx, const DemoContexto& ctx, const Tesouraria& t,
                             int meses) {
    const int ano = ctx.ano;
    tx.execute("INSERT INTO CADDIVIDA_FUNDADA (BALCO_TCE) VALUES ('2121101')");
    auto parcela = tx.prepare("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (?, 1)");
    auto mov = tx.prepare("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVMOV, PKDIVMOV_ORIG, PKDIVPARC, "
                          "TIPO_LAN, DTLAN, VALOR, DESCR, PKEMP, NUMSUB) VALUES (?, ?, ?, ?, ?, ?, "
                          "?, ?, ?)");
    const db::Null nada;
    I chave = 0;
    for (int mes = 1; mes <= meses; ++mes) {
        parcela.execute({I{mes}});
        const bool paga = static_cast<std::size_t>(mes) <= t.pagos.size();
        const I amortizacao = ++chave;
        mov.execute({amortizacao, nada, I{mes}, I{4}, db::Date{ano, mes, 12}, db::Decimal(80000, 2),
                     std::string("AMORTIZACAO"),
                     paga ? db::Param(t.pagos[static_cast<std::size_t>(mes - 1)]) : nada,
                     paga ? db::Param(I{1}) : nada});
        const I atualizacao = ++chave;
        mov.execute({atualizacao, nada, I{mes}, I{8}, db::Date{ano, mes, 28}, db::Decimal(3500, 2),
                     utf8ToCp1252("ATUALIZAÇÃO MONETÁRIA"), nada, nada});
        if (mes == 3)
            mov.execute({++chave, nada, I{mes}, I{3}, db::Date{ano, mes, 30}, db::Decimal(1000, 2),
                         std::string("CANCELAMENTO DE SALDO"), nada, nada});
        if (mes == 6)
            mov.execute({++chave, amortizacao, I{mes}, I{17}, db::Date{ano, mes, 29},
                         db::Decimal(3500, 2), utf8ToCp1252("ESTORNO DA AMORTIZAÇÃO"), nada, nada});
    }
}

// Fuel issued to two vehicles of the city hall every month, and to one of the chamber.
void preencherCombustivel(db::Transaction& tx, const DemoContexto& ctx, int meses) {
    tx.execute("INSERT INTO PT_CADPAT (CODIGO_PAT, DESCRICAO_PAT, ENVIATCE_PAT) VALUES (9001, "
               "'CAMINHAO CACAMBA', 'S')");
    tx.execute("INSERT INTO PT_CADPAT (CODIGO_PAT, DESCRICAO_PAT, ENVIATCE_PAT) VALUES (9002, "
               "'AMBULANCIA', 'S')");
    tx.execute("INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR) VALUES ('ABC1D23', 1)");
    tx.execute("INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR) VALUES ('CAM4E56', 9001)");
    tx.execute("INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR) VALUES ('AMB7F89', 9002)");
    tx.execute("INSERT INTO CADEST (CADPRO, DISC1, TIPOPRO, TIPOCOMB) VALUES ('001.001', "
               "'GASOLINA COMUM', 'C', 'G')");
    tx.execute("INSERT INTO CADEST (CADPRO, DISC1, TIPOPRO, TIPOCOMB) VALUES ('001.002', "
               "'OLEO DIESEL S10', 'C', 'D')");
    tx.execute("INSERT INTO CADEST (CADPRO, DISC1, TIPOPRO, TIPOCOMB) VALUES ('002.001', "
               "'PAPEL A4', 'M', NULL)");
    auto requi = tx.prepare("INSERT INTO REQUI (REQUI, EMPRESA, DTPAG, SAID, COMP) VALUES (?, ?, "
                            "?, 'S', NULL)");
    auto item = tx.prepare("INSERT INTO ICADREQ (REQUI, ITEM, CADPRO, PLACA, QUAN2) VALUES (?, "
                           "?, ?, ?, ?)");
    for (int mes = 1; mes <= meses; ++mes) {
        const I prefeitura = mes * 10, camara = mes * 10 + 1;
        requi.execute({prefeitura, I{1}, db::Date{ctx.ano, mes, 7}});
        item.execute({prefeitura, I{1}, std::string("001.001"), std::string("ABC1D23"),
                      db::Decimal(40000 + mes * 125, 3)});
        item.execute({prefeitura, I{2}, std::string("001.002"), std::string("CAM4E56"),
                      db::Decimal(120500, 3)});
        item.execute({prefeitura, I{3}, std::string("001.002"), std::string("CAM4E56"),
                      db::Decimal(60250, 3)});
        item.execute({prefeitura, I{4}, std::string("002.001"), std::string("ABC1D23"),
                      db::Decimal(10000, 3)});
        requi.execute({camara, I{2}, db::Date{ctx.ano, mes, 9}});
        item.execute(
            {camara, I{1}, std::string("001.001"), std::string("AMB7F89"), db::Decimal(35000, 3)});
    }
}

// The plan's goals, a goal alteration and a programme alteration by the alteration law of
// April, the actions' yearly goals and resources, their projects and units.
void preencherPlanejamento(db::Transaction& tx) {
    tx.execute("UPDATE PPA_CADASTRO SET ANOFIM = CAST(CAST(ANOINI AS INTEGER) + 3 AS VARCHAR(4)), "
               "JUSTIFICA = 'PLANO PLURIANUAL DO MUNICIPIO' WHERE ANOINI IS NOT NULL");
    tx.execute("UPDATE PPA_PROGRAMA SET JUSTIF = 'MELHORAR A GESTAO DOS SERVICOS PUBLICOS'");
    tx.execute("UPDATE TABPROGRAMA SET CLASSIF = 1, OBJETIVO = NOME, TCE_PUBLICO = '1'");
    tx.execute("UPDATE PPA_ACOES SET META1 = 10, META2 = 12, META3 = 14, META4 = 16, "
               "ANO1 = 100000, ANO2 = 110000, ANO3 = 121000, ANO4 = 133100, NATUREZA = '01'");
    tx.execute("INSERT INTO CADUNIMEDIDA (SIGLA, NOME, TCEMT_COD) VALUES ('UN', 'UNIDADE', 1)");
    tx.execute("INSERT INTO CADUNIMEDIDA (SIGLA, NOME, TCEMT_COD) VALUES ('%', 'PERCENTUAL', 5)");
    tx.execute("INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, UNIDADE, PRODUTO_TCE) "
               "SELECT DISTINCT A.PROJATIV, 'ACAO ' || A.PROJATIV, SUBSTRING(A.PROJATIV FROM 1 "
               "FOR 1), 'UN', 1 FROM PPA_ACOES A WHERE A.PROJATIV IS NOT NULL");
    auto meta = tx.prepare("INSERT INTO PPA_METAS (CODMETA, CODPROG, CODLEI, TIPO_LANC, "
                           "DESCRICAO, TIPOINDIC, NATURINDIC, INDICER, UNIDADE) VALUES (?, ?, ?, "
                           "?, ?, 1, '01', ?, ?)");
    meta.execute({I{1}, I{1}, I{1}, std::string("NV"), std::string("TAXA DE ATENDIMENTO"),
                  db::Decimal(8500, 2), std::string("%")});
    meta.execute({I{2}, I{2}, I{1}, std::string("NV"), std::string("ESCOLAS REFORMADAS"),
                  db::Decimal(1200, 2), std::string("UN")});
    meta.execute({I{3}, I{1}, I{3}, std::string("IN"), std::string("UNIDADES DE SAUDE"),
                  db::Decimal(300, 2), std::string("UN")});
    tx.execute("INSERT INTO PPA_METAALT (CODALT, CODMETA, CODPROG, CODLEI, SITUACAO, INDICER) "
               "VALUES (1, 1, 1, 3, NULL, 90)");
    tx.execute("INSERT INTO PPA_PROGALT (CODALT, CODPROG, CODLEI, SITUACAO) VALUES (1, 1, 3, "
               "NULL)");
}

} // namespace

void preencherSelecoes(const DemoContexto& ctx, int mesesComMovimento) {
    db::Transaction tx = ctx.conexao.begin();
    const Tesouraria t = preencherTesouraria(tx, ctx, mesesComMovimento);
    preencherParcelasDivida(tx, ctx, t, mesesComMovimento);
    preencherCombustivel(tx, ctx, mesesComMovimento);
    preencherPlanejamento(tx);
    tx.commit();
}

} // namespace kavro::demo
