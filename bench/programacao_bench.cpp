// "ProgramacaoFinanceira" over a large journal: the month's programming movements are read
// from the court's view of the journal, 1,000,000 entries of ten months by default (one in
// ten on the programming accounts), in January (with both schedules) and in March, each against
// isql fetching the same query in the same run. Prints times, ratios and the peak memory of
// the generating process. The year is generated here, never kept.

#include "bench/bench_comum.h"
#include "bench/rodada_arquivo.h"
#include "db/suitedatabase.h"
#include "engine/layout.h"
#include "engine/tdmgerar.h"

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
    const fs::path dir = bench::pastaNova("programacao");
    db::ConnectParams p = bench::baseDoExercicio(dir);
    const std::string file = p.location;
    {
        auto c = createSuiteDatabase(p, SuiteDatabaseKind::Exercise);
        c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'BENCH', '2024')");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, "
                   "'PREFEITURA', '0009101', 1)");
        c->execute("INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, TB, ESCOPO_COD, ANOINICIAL,"
                   " EXCLUIDO_SIMAM) VALUES (1, -1, 0, 'CAD_LEISDIVERSAS', 7, '2024', 'N')");
        const auto t0 = Clock::now();
        // Ten months of equal size over 200 sources; one entry in ten on the programming
        // accounts with the programming kind, the rest ordinary entries of other accounts.
        c->execute(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE M INTEGER; BEGIN WHILE (I < " +
            std::to_string(linhas) +
            ") DO BEGIN M = 1 + MOD(I, 10); INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO,"
            " DATAE, DEBIT, CREDI, VINCODIGO) VALUES (:I + 1, 1, IIF(MOD(:I / 10, 10) = 0, 4, 2),"
            " IIF(MOD(:I / 10, 10) = 0, IIF(MOD(:I, 2) = 0, '7231102010000000000',"
            " '7231103010000000000'), '11' || LPAD(MOD(:I, 500), 3, '0') || '01010000000000'),"
            " DATEADD(MOD(:I / 10, 28) DAY TO CAST('2024-' || :M || '-01' AS DATE)),"
            " IIF(MOD(:I, 2) = 0, (MOD(:I, 99991) + 1) * 0.37, 0),"
            " IIF(MOD(:I, 2) = 1, (MOD(:I, 99991) + 1) * 0.37, 0),"
            " LPAD(MOD(:I / 20, 200) + 1, 5, '0')); I = I + 1; END END");
        c->execute("EXECUTE BLOCK AS DECLARE F INTEGER = 1; BEGIN WHILE (F <= 200) DO BEGIN"
                   " INSERT INTO CRODES (EMPRESA, VINCODIGO, VJANEIRO, VFEVEREIRO, VMARCO,"
                   " VABRIL, VMAIO, VJUNHO, VJULHO, VAGOSTO, VSETEMBRO, VOUTUBRO, VNOVEMBRO,"
                   " VDEZEMBRO) VALUES (1, LPAD(:F, 5, '0'), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,"
                   " 12); F = F + 1; END END");
        std::printf("Diário com %ld lançamentos criado em %.1f s\n", linhas, seconds(t0));
    }

    const engine::Layout& layout = *engine::layoutsDoPrograma().encontrar("ProgramacaoFinanceira");
    for (int mes : {1, 3}) {
        const engine::ContextoRemessa contexto{"0009101", 1,   mes, catalogo::TipoRemessa::Mensal,
                                               1,         2024};
        const std::string script = bench::scriptIsql(dir, layout, contexto);
        for (int round = 1; round <= 3; ++round) {
            const auto r = bench::gerarUmaVez(p, dir, contexto, "ProgramacaoFinanceira");
            const double isql = bench::segundosIsql(script, file);
            std::printf("ProgramacaoFinanceira mês %02d rodada %d: %lld linhas (%s) em %.3f s; "
                        "isql-fb %.3f s; razão %.2f\n",
                        mes, round, r.linhas, r.tamanho.toUtf8().constData(), r.segundos, isql,
                        r.segundos / isql);
        }
    }
    std::printf("Memória máxima do processo gerador: %.1f MB\n", bench::memoriaMaximaMb());
    fs::remove_all(dir);
    return 0;
}
