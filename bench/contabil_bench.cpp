// The journal files over a large year: "DiarioContabilidade" and "MovimentoContabilMensal" for
// one month of a journal selection of 1,000,000 lines (100,000 a month over ten months), each
// against isql fetching the same query in the same run. Prints times, ratios and the peak
// memory of the generating process. The year is generated here, never kept.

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
#include <variant>

namespace fs = std::filesystem;
using namespace kavro;
using bench::Clock;
using bench::seconds;

int main(int argc, char** argv) {
    const long linhas = argc > 1 ? std::atol(argv[1]) : 1000000;
    const fs::path dir = bench::pastaNova("contabil");
    db::ConnectParams p = bench::baseDoExercicio(dir);
    const std::string file = p.location;
    db::ConnectParams pp = p;
    pp.location = (dir / "TCE_PCASP.FDB").string();
    {
        auto c = createSuiteDatabase(pp, SuiteDatabaseKind::Pcasp);
        c->execute("INSERT INTO EVENTO (UF, ANO, EVENTO, EVENTO_TCE, CODIGOAUDESP) SELECT 'PR',"
                   " 2024, '1.A.' || LPAD(R, 3, '0'), '9999', LPAD(R, 4, '0') FROM (SELECT"
                   " RDB$RELATION_ID AS R FROM RDB$RELATIONS)");
    }
    {
        auto c = createSuiteDatabase(p, SuiteDatabaseKind::Exercise);
        c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'BENCH', '2024')");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, "
                   "'PREFEITURA', '0009101', 1)");
        const auto t0 = Clock::now();
        // Ten months of equal size; debit and credit lines alternate over 500 accounts, events
        // over 50 suite events of which one in a thousand lines has none in the court's table.
        c->execute(utf8ToCp1252(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE M INTEGER; BEGIN WHILE (I < " +
            std::to_string(linhas) +
            ") DO BEGIN M = 1 + MOD(I, 10); INSERT INTO PR_DIARIOCONTABILIDADE (IDPESSOA,"
            " CODIGO, ANO, MES, DTLAN, TIPOMOV, ISF, BALCO, ANOAPLIC, TIPONATUR, DEBIT, CREDI,"
            " EVENTOTCE, EVENTOKOLV, LANC_FECHADO, HISTO, TIPOVARIA) VALUES (9101, :I + 1, '2024',"
            " LPAD(:M, 2, '0'), DATEADD(MOD(:I / 10, 28) DAY TO CAST('2024-' || :M || '-01' AS"
            " DATE)), '2', IIF(MOD(:I, 3) = 0, '2', '1'), '11' || LPAD(MOD(:I, 500), 3, '0') ||"
            " '01010000000000', '2024', IIF(MOD(:I, 2) = 0, 'D', 'C'), IIF(MOD(:I, 2) = 0,"
            " (MOD(:I, 99991) + 1) * 0.37, 0), IIF(MOD(:I, 2) = 1, (MOD(:I, 99991) + 1) * 0.37,"
            " 0), '9999', IIF(MOD(:I / 10, 1000) = 999, '9.X.999', '1.A.' || LPAD(MOD(:I, 50) + 1, "
            "3,"
            " '0')), :I / 2 + 1, 'LANÇAMENTO CONTÁBIL DO DIÁRIO Nº ' || :I, '99'); I = I + 1;"
            " END END"));
        std::printf("Seleção do diário com %ld linhas criada em %.1f s\n", linhas, seconds(t0));
    }

    const engine::ContextoRemessa contexto{"0009101", 1, 3, catalogo::TipoRemessa::Mensal, 1, 2024};
    for (const char* layout : {"DiarioContabilidade", "MovimentoContabilMensal"}) {
        const std::string script =
            bench::scriptIsql(dir, *engine::layoutsDoPrograma().encontrar(layout), contexto);
        for (int round = 1; round <= 3; ++round) {
            const auto r = bench::gerarUmaVez(p, dir, contexto, layout, &pp);
            const double isql = bench::segundosIsql(script, file);
            engine::LogErros log;
            log.carregar(QString::fromStdString((dir / "dados" / "ERROLOG_CON.XML").string()));
            std::printf("%s rodada %d: %lld linhas (%s, achados %zu) em %.3f s; isql-fb %.3f s; "
                        "razão %.2f\n",
                        layout, round, r.linhas, r.tamanho.toUtf8().constData(),
                        log.linhas().size(), r.segundos, isql, r.segundos / isql);
        }
    }
    std::printf("Memória máxima do processo gerador: %.1f MB\n", bench::memoriaMaximaMb());
    fs::remove_all(dir);
    return 0;
}
