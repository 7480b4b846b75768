// The heavy asset files over a large municipality: "Bem" in the opening remittance (every
// asset acquired before the exercise) and in a month, and "MovimentacaoBem" for one month of
// a year of movements, each against isql fetching the same query in the same run. Prints
// times, ratios and the peak memory of the generating process. The assets are generated
// here, never kept.

#include "bench/bench_comum.h"
#include "bench/rodada_arquivo.h"
#include "db/suitedatabase.h"
#include "engine/layout.h"
#include "engine/tdmgerar.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace kavro;
using bench::Clock;
using bench::seconds;

namespace {

// The court's grouping table for the accounts and detailing codes the assets use.
void escreverAgrupamento(const fs::path& dados) {
    fs::create_directories(dados);
    std::ofstream f(dados / "PR_TipoAgrupamentoBem.XML", std::ios::binary);
    f << "<TipoAgrupamentoBem>\n";
    for (int d = 0; d < 50; ++d)
        f << "<ROW idTipoNaturezaBem=\"1\" idTipoCategoriaBem=\"" << 2 + d % 3
          << "\" idTipoDetalhamentoBem=\"" << 300 + d << "\" idTipoUtilizacaoBem=\"1\"/>\n";
    f << "</TipoAgrupamentoBem>\n";
}

} // namespace

int main(int argc, char** argv) {
    const long bens = argc > 1 ? std::atol(argv[1]) : 60000;
    const long movimentos = 5 * bens;
    const fs::path dir = bench::pastaNova("patrimonio");
    db::ConnectParams p = bench::baseDoExercicio(dir);
    const std::string file = p.location;
    escreverAgrupamento(dir / "dados");
    {
        auto c = createSuiteDatabase(p, SuiteDatabaseKind::Exercise);
        c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'BENCH', '2024')");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, "
                   "'PREFEITURA', '0009101', 1)");
        c->execute("INSERT INTO PT_CADBAI (CODIGO_BAI, DESCRICAO_BAI, CODIGO_TCE_BAI) VALUES "
                   "(1, 'LEILAO', '11')");
        const auto t0 = Clock::now();
        // 50 types over three accounts; one asset in ten of each year from 2015 to 2024, the
        // months in turn; a tenth without the court's sending mark.
        c->execute("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 50) DO BEGIN"
                   " INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES"
                   " (:I + 1, 'TIPO ' || :I, 300 + :I); I = I + 1; END END");
        c->execute(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(bens) +
            ") DO BEGIN INSERT INTO PT_CADPAT (CODIGO_PAT, DESCRICAO_PAT, DISCR_PAT,"
            " ENVIATCE_PAT, DATAE_PAT, CODIGO_GRU_PAT, CHAPA_PAT, CODIGO_CPL_PAT, CODIGO_TIP_PAT,"
            " ORIG_PAT, QUAN_PAT, EMPRESA_PAT, DB, SEQ_TCE) VALUES (:I + 1, 'BEM ' || :I,"
            " 'BEM PATRIMONIAL NUMERO ' || :I || ' COM DESCRICAO LONGA DE MOVEL OU EQUIPAMENTO',"
            " IIF(MOD(:I, 10) = 9, NULL, 'S'), CAST((2015 + MOD(:I, 10)) || '-' ||"
            " (1 + MOD(:I / 10, 12)) || '-' || (1 + MOD(:I, 28)) AS DATE), 1 + MOD(:I, 20),"
            " :I + 1, '12311010' || (1 + MOD(:I, 3)) || '0000000000', 1 + MOD(:I, 50), 'C',"
            " 1, 1, 0, :I + 1); I = I + 1; END END");
        // Five movements an asset: half of them in the exercise, the months in turn.
        c->execute("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " +
                   std::to_string(movimentos) +
                   ") DO BEGIN INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, EMPRESA_MOV,"
                   " DATA_MOV, SEQ_ORDCRO, TIPO_MOV, INCORPORA_MOV, VALOR_MOV, CODIGO_BAI_MOV)"
                   " VALUES (:I + 1, 1 + MOD(:I, " +
                   std::to_string(bens) +
                   "), 1, CAST(IIF(MOD(:I, 2) = 0, 2024, 2015 + MOD(:I, 9)) || '-' ||"
                   " (1 + MOD(:I / 7, 12)) || '-' || (1 + MOD(:I, 28)) AS DATE), :I + 1,"
                   " DECODE(MOD(:I, 3), 0, 'A', 1, 'T', 'B'), 'S',"
                   " IIF(MOD(:I, 5) = 0, -1, 1) * (MOD(:I, 9973) + 1) * 1.25, 1); I = I + 1;"
                   " END END");
        c->execute("CREATE INDEX IDX_BENCH_MOVBEM_DATA ON PT_MOVBEM (DATA_MOV)");
        std::printf("Bens: %ld e %ld movimentos criados em %.1f s\n", bens, movimentos,
                    seconds(t0));
    }

    struct Rodada {
        const char* layout;
        catalogo::TipoRemessa tipo;
        int mes;
        const char* nome;
    };
    const Rodada rodadas[] = {
        {"Bem", catalogo::TipoRemessa::Abertura, 1, "Bem (abertura)"},
        {"Bem", catalogo::TipoRemessa::Mensal, 3, "Bem (março)"},
        {"MovimentacaoBem", catalogo::TipoRemessa::Mensal, 3, "MovimentacaoBem (março)"},
    };
    for (const Rodada& r : rodadas) {
        const engine::ContextoRemessa contexto{"0009101", 1, r.mes, r.tipo, 1, 2024};
        const std::string script =
            bench::scriptIsql(dir, *engine::layoutsDoPrograma().encontrar(r.layout), contexto);
        for (int round = 1; round <= 3; ++round) {
            const auto a = bench::gerarUmaVez(p, dir, contexto, r.layout);
            const double isql = bench::segundosIsql(script, file);
            std::printf("%s rodada %d: %lld linhas (%s) em %.3f s; isql-fb %.3f s; razão %.2f\n",
                        r.nome, round, a.linhas, a.tamanho.toUtf8().constData(), a.segundos, isql,
                        a.segundos / isql);
        }
    }
    std::printf("Memória máxima do processo gerador: %.1f MB\n", bench::memoriaMaximaMb());
    fs::remove_all(dir);
    return 0;
}
