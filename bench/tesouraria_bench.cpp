// The bank-movement and payment files over a large year: "MovimentoDiarioContaBancaria" and
// "MovimentoMensalContaBancaria" (the month's movements with the reversals of earlier ones) for
// one month of a bank-movement selection of 1,000,000 rows (100,000 a month over ten months,
// one reversal in a hundred), and "Pagamento" for one month of a payment selection of as many
// rows (100,000 a month, every payment numbered and paying a numbered settlement), each against
// isql fetching the same query in the same run. Prints times, ratios and the peak memory of the
// generating process. The year is generated here, never kept.

#include "bench/bench_comum.h"
#include "bench/rodada_arquivo.h"
#include "db/suitedatabase.h"
#include "engine/layout.h"
#include "engine/tdmgerar.h"
#include "shell/cp1252.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace kavro;
using bench::Clock;
using bench::seconds;

int main(int argc, char** argv) {
    const long linhas = argc > 1 ? std::atol(argv[1]) : 1000000;
    const long pagamentos = argc > 2 ? std::atol(argv[2]) : linhas;
    const fs::path dir = bench::pastaNova("tesouraria");
    db::ConnectParams p = bench::baseDoExercicio(dir);
    const std::string file = p.location;
    {
        auto c = createSuiteDatabase(p, SuiteDatabaseKind::Exercise);
        c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'BENCH', '2024')");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, "
                   "'PREFEITURA', '0009101', 1)");
        const auto t0 = Clock::now();
        // 40 bank accounts of 5 sub-accounts each; ten months of equal size.
        c->execute("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 200) DO BEGIN"
                   " INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV, BALCO_TCE) VALUES"
                   " (1 + :I / 5, 1 + MOD(:I, 5), '31120101', '11111' || LPAD(MOD(:I, 7), 2, '0')"
                   " || '010000000000'); I = I + 1; END END");
        c->execute(utf8ToCp1252(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE M INTEGER; DECLARE C INTEGER;"
            " BEGIN WHILE (I < " +
            std::to_string(linhas) +
            ") DO BEGIN M = 1 + MOD(I, 10); C = MOD(I / 10, 200);"
            " INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES, CONTA, CONTAD,"
            " BALCO_TCE, ANOAPLIC, DTLAN, TIPOOPER, DEBIT, CREDI, DESCONTO, ORDCAIREG) VALUES"
            " (9101, :I / 10 + 1, '2024', LPAD(:M, 2, '0'), 1 + :C / 5, 1 + MOD(:C, 5),"
            " '11111' || LPAD(MOD(:C, 7), 2, '0') || '010000000000', '2024',"
            " DATEADD(MOD(:I / 10, 28) DAY TO CAST('2024-' || :M || '-01' AS DATE)),"
            " IIF(MOD(:I, 2) = 0, '1', '3'), IIF(MOD(:I, 2) = 0, (MOD(:I, 99991) + 1) * 0.37, 0),"
            " IIF(MOD(:I, 2) = 1, (MOD(:I, 99991) + 1) * 0.37, 0), 'N', :I + 1);"
            " IF (MOD(:I, 100) = 1 AND :M > 1) THEN"
            " INSERT INTO PR_MOVIMENTODIARIOBANCOEST (IDPESSOA, CODIGO, ANO, MES, CODORIG,"
            " ANOORIG, DTLAN, DEBIT, CREDI, MOTIVO, ORDCAIREG, ORDCAIREG_ORIG) VALUES (9101,"
            " :I / 100 + 1, '2024', LPAD(:M, 2, '0'), :I / 10, '2024', CAST('2024-' || :M ||"
            " '-28' AS DATE), 0, -1.00, 'ESTORNO', -:I, :I - 9);"
            " I = I + 1; END END"));
        std::printf("Movimentos bancários: %ld linhas criadas em %.1f s\n", linhas, seconds(t0));
        // Payments of ten months of equal size, half through the bank, half of the rest by
        // cash, the others retentions without a movement; each settlement paid by ten rows.
        const auto t1 = Clock::now();
        c->execute(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE M INTEGER; DECLARE T INTEGER;"
            " BEGIN WHILE (I < " +
            std::to_string(pagamentos) +
            ") DO BEGIN M = 1 + MOD(I, 10); T = IIF(MOD(I, 2) = 0, 2, 1 + 2 * MOD(I / 2, 2));"
            " INSERT INTO PR_PAGAMENTOS (IDPESSOA, CODIGO, ANO, MES, TIPOOPER, SEQLIQ, ANOLIQ,"
            " IDPESSOALIQ, DTLAN, VALOR, SEQ_CAIXABANCO, ANO_CAIXABANCO, TIPODOCRESP, DOCRESP)"
            " VALUES (9101, :I + 1, '2024', LPAD(:M, 2, '0'), :T, :I / 10 + 1, '2024', '0009101',"
            " DATEADD(MOD(:I / 10, 28) DAY TO CAST('2024-' || :M || '-01' AS DATE)),"
            " (MOD(:I, 99991) + 1) * 0.37, IIF(:T = 3, 0, :I / 10 + 1), '2024', '2',"
            " '12345678909'); I = I + 1; END END");
        std::printf("Pagamentos: %ld linhas criadas em %.1f s\n", pagamentos, seconds(t1));
    }

    const engine::ContextoRemessa contexto{"0009101", 1, 3, catalogo::TipoRemessa::Mensal, 1, 2024};
    for (const char* layout :
         {"MovimentoDiarioContaBancaria", "MovimentoMensalContaBancaria", "Pagamento"}) {
        const std::string script =
            bench::scriptIsql(dir, *engine::layoutsDoPrograma().encontrar(layout), contexto);
        for (int round = 1; round <= 3; ++round) {
            const auto r = bench::gerarUmaVez(p, dir, contexto, layout);
            const double isql = bench::segundosIsql(script, file);
            std::printf("%s rodada %d: %lld linhas (%s) em %.3f s; isql-fb %.3f s; razão %.2f\n",
                        layout, round, r.linhas, r.tamanho.toUtf8().constData(), r.segundos, isql,
                        r.segundos / isql);
        }
    }
    std::printf("Memória máxima do processo gerador: %.1f MB\n", bench::memoriaMaximaMb());
    fs::remove_all(dir);
    return 0;
}
