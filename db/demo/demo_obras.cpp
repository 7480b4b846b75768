#include "db/demo/demo.h"

#include "db/demo/valores_demo.h"

namespace kavro::demo {

// The city hall's public works: the paving of the Rua das Acácias (January, built under the
// Avenida Central contract's company, one inspector), the school reform (February) and the
// health unit (March, a construction with two inspectors), each with its technical data, its
// asset and its authorising document; the drainage gallery started two years before and the
// sports court of the year before, declared at the opening. Follow-ups of March to June: a
// measurement, a stoppage for rain, another kind of visit and the completion of the paving.
// A March works commitment pays the health unit; the health unit carries out a plan action of
// the guidelines law of the exercise.
void preencherObras(const DemoContexto& ctx) {
    const int ano = ctx.ano;
    db::Transaction tx = ctx.conexao.begin();
    auto dados = tx.prepare(
        "UPDATE CADOBRA SET NUMERO = ?, ANO = ?, QUANT = ?, VALOR = ?, PRAZO = ?, CATEGORIA = ?,"
        " TIPO = ?, UNIDADE = ?, REG_EXEC = ?, COD_TCE = '4128001', CODBEM = ?,"
        " CODLEI_DIVERSAS = 1 WHERE SEQUENCIAL = ?");
    const std::string aa = "/" + std::to_string(ano);
    dados.execute({"1" + aa, n(ano), reais(320000), reais(41500000), n(120), s("1 - PAVIMENTAÇÃO"),
                   std::string("1| 03 - PAVIMENTAÇÃO"), std::string("M2 - METRO QUADRADO"),
                   s("01 - EMPREITADA POR PREÇO GLOBAL"), n(90001), n(1)});
    dados.execute({"2" + aa, n(ano), reais(85000), reais(18900000), n(90), s("4 - REFORMA"),
                   std::string("2| 01 - EDIFICAÇÃO"), std::string("M2"),
                   s("02 - EMPREITADA POR PREÇO UNITÁRIO"), n(90002), n(2)});
    dados.execute({"3" + aa, n(ano), reais(42000), reais(96000000), n(240), s("2 - CONSTRUÇÃO"),
                   std::string("2| 01 - EDIFICAÇÃO"), std::string("M2"),
                   s("01 - EMPREITADA POR PREÇO GLOBAL"), n(90003), n(3)});

    auto anterior = tx.prepare(
        "INSERT INTO CADOBRA (SEQUENCIAL, NUMERO, EMPRESA, ANO, DESCRICAO, DATA, DATAINI,"
        " QUANT, VALOR, PRAZO, CATEGORIA, TIPO, UNIDADE, REG_EXEC, COD_TCE, CODBEM,"
        " INTERVENCAO_ANT) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, '2 - CONSTRUÇÃO', '1| 04',"
        " 'ML', '01', '4128002', ?, ?)");
    anterior.execute({n(4), "4/" + std::to_string(ano - 2), n(ano - 2),
                      s("GALERIA DE ÁGUAS PLUVIAIS DA RUA XV"), dt(ano - 2, 5, 3),
                      dt(ano - 2, 5, 10), reais(60000), reais(35000000), n(300), n(80001),
                      std::string("12")});
    anterior.execute({n(5), "9/" + std::to_string(ano - 1), n(ano - 1),
                      s("QUADRA POLIESPORTIVA DO JARDIM AMÉRICA"), dt(ano - 1, 8, 1),
                      dt(ano - 1, 8, 20), reais(80000), reais(42000000), n(180), n(80002),
                      std::string("3")});

    auto fiscal =
        tx.prepare("INSERT INTO CADOBRAFISCAL (NUMOBRA, NUMFISCAL, ART) VALUES (?, ?, ?)");
    fiscal.execute({n(1), n(1), std::string("PR-2024.0012-3")});
    fiscal.execute({n(2), n(2), std::string("PR-2024.0031-7")});
    fiscal.execute({n(3), n(1), std::string("PR-2024.0044-1")});
    fiscal.execute({n(3), n(2), std::string("PR-2024.0045-0")});

    auto medicao = tx.prepare(
        "INSERT INTO CADOBRAMEDICAO (MEDICAO, NUMOBRA, SEQMEDOBRA, DTMED, TIPOMED, PERCMED, OBS,"
        " NUMFISCAL1, TIPOPARALISACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    medicao.execute({n(9001), n(1), n(1), dt(ano, 3, 18), std::string("M"), reais(3500),
                     s("BASE E SUB-BASE CONCLUÍDAS EM 35% DA EXTENSÃO"), n(1), nulo()});
    medicao.execute({n(9002), n(1), n(2), dt(ano, 4, 22), std::string("P"), nulo(),
                     s("CHUVAS INTENSAS: SERVIÇOS SUSPENSOS"), n(1), std::string("1")});
    medicao.execute({n(9003), n(3), n(1), dt(ano, 5, 6), std::string("O"), nulo(),
                     s("VISTORIA DA VIGILÂNCIA SANITÁRIA"), n(2), nulo()});
    medicao.execute({n(9004), n(1), n(3), dt(ano, 6, 28), std::string("C"), reais(10000),
                     s("OBRA CONCLUÍDA E RECEBIDA"), n(1), nulo()});

    // The works above the small demo's: reforms with their inspector and a measurement at the
    // end of the month they began.
    for (int k = 1; k <= obrasAlemDaPequena(ctx.opcoes); ++k) {
        const std::int64_t sequencial = kPrimeiraObraAlem + k;
        const int mes = 1 + (k - 1) % 12;
        dados.execute({std::to_string(sequencial) + aa, n(ano), reais(85000 + k * 100),
                       reais(18900000 + k * 10000), n(90), s("4 - REFORMA"),
                       std::string("2| 01 - EDIFICAÇÃO"), std::string("M2"),
                       s("02 - EMPREITADA POR PREÇO UNITÁRIO"), n(90000 + sequencial),
                       n(sequencial)});
        fiscal.execute(
            {n(sequencial), n(2),
             "PR-" + std::to_string(ano) + "." + std::to_string(100000 + k).substr(1) + "-0"});
        medicao.execute({n(100000 + k), n(sequencial), n(1), dt(ano, mes, 28), std::string("M"),
                         reais(2000), s("MEDIÇÃO MENSAL DOS SERVIÇOS"), n(2), nulo()});
    }

    tx.execute("INSERT INTO CONTRATOS_OBRA (CODOBRA, CONTRATO) VALUES (1, ?)", {"22" + aa});
    tx.execute("INSERT INTO CADOBRA_ACOES (CODOBRA, CODACAO, CODLEI) SELECT FIRST 1 3, CODACAO,"
               " CODLEI FROM PPA_ACOES WHERE EMPRESA = 1 AND CODLEI = 2 ORDER BY CODACAO");
    // The health unit's works commitment: the first budget commitment of March.
    tx.execute("UPDATE DESPES SET ELEMENTO = '51', CODOBRA = 3 WHERE PKEMP = (SELECT MIN(P.PKEMP)"
               " FROM DESPES P INNER JOIN DESDIS D ON D.FICHA = P.FICHA WHERE D.EMPRESA = 1"
               " AND D.EXTRA = 'N' AND P.VADEM > 0 AND P.DATAE BETWEEN ? AND ?)",
               {dt(ano, 3, 1), dt(ano, 3, 31)});
    tx.commit();
}

} // namespace kavro::demo
