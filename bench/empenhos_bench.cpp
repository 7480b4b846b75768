// The commitment and settlement-document files over a large demo year, each against isql
// fetching the same queries in the same run. The year is made by the demo generator at a
// large size (a child process builds it, so that its memory is not counted); prints the
// times of the twelve months, the ratio, the lines and the peak memory of the generating
// process.

#include "bench/bench_comum.h"
#include "bench/consulta_literal.h"
#include "db/demo/demo.h"
#include "engine/layout.h"
#include "engine/tdmgerar.h"
#include "modules/contabil/dm_liqrp.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace kavro;
using bench::Clock;
using bench::Quiet;
using bench::seconds;

// Runs in three stages: a child process builds and numbers the demo year, this process looks up
// the entity's court code, then each of the two layouts gets its own script and three timed
// rounds. A round adds up twelve separate monthly generations and sets them against one isql-fb
// run over the twelve queries.
int main(int argc, char** argv) {
    const int tamanho = argc > 1 ? std::atoi(argv[1]) : 400;
    const fs::path dir = fs::temp_directory_path() / "kavro-bench-empenhos";
    fs::remove_all(dir);
    fs::create_directories(dir / "saida");
    demo::DemoOptions o;
    o.pasta = dir / "demo";
    o.tamanho = tamanho;
    auto t0 = Clock::now();
    // The child does all the building, so its memory stays out of the RUSAGE_SELF figure read at
    // the end. The clock was started before the fork, so the creation time printed later covers
    // both building and numbering.
    if (const pid_t filho = ::fork(); filho == 0) {
        const auto r = demo::criarDemo(o);
        // As the demo command leaves it: the carried-over settlements numbered.
        db::ConnectParams p;
        p.user = o.usuario;
        p.password = o.senha;
        p.location = r.anterior.string();
        auto anterior = db::Connection::attach(p);
        // The parameters are pointed at the current year's file only after the previous year's has
        // been attached; the numbering needs both connections, and the year before o.ano.
        p.location = r.exercicio.string();
        contabil::numerarRestosPeloExercicioAnterior(db::Connection::attach(p), *anterior,
                                                     o.ano - 1);
        // Ends the child here, so that it never runs the benchmark below and does not flush stdio
        // buffers inherited from the parent.
        std::_Exit(0);
    } else {
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        // The exit code means something only after a normal exit, so a child killed by a signal is
        // tested for first.
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
            std::fprintf(stderr, "a demonstração não foi criada\n");
            return 2;
        }
    }
    std::printf("Ano de demonstração (tamanho %d) criado em %.1f s\n", tamanho, seconds(t0));
    // The year is spelled out in this path, while the contexts and the session take it from o.ano;
    // both must name the same year.
    const std::string base = (o.pasta / "KOLV_8" / "DEMO" / "ARQ2024" / "KOLV2024.FDB").string();
    db::ConnectParams p;
    p.location = base;
    p.user = o.usuario;
    p.password = o.senha;
    std::string entidade;
    {
        auto c = db::Connection::attach(p);
        auto q = c->query("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1");
        q.next();
        entidade = q.text(0);
    }

    Quiet quiet;
    SilentProgress progress;
    for (const char* arquivo : {"Empenho", "DocumentoFiscalLiquidacao"}) {
        const engine::Layout& layout = *engine::layoutsDoPrograma().encontrar(arquivo);
        const std::string script = (dir / (std::string(arquivo) + ".sql")).string();
        if (std::FILE* f = std::fopen(script.c_str(), "w")) {
            std::fprintf(f, "SET HEADING OFF;\n");
            // One statement per month, with the month's values written in, so that a single
            // isql-fb process covers the same year as the twelve generations.
            for (int mes = 1; mes <= 12; ++mes)
                std::fprintf(
                    f, "%s;\n",
                    bench::consultaLiteral(
                        layout, {entidade, 1, mes, catalogo::TipoRemessa::Mensal, 1, o.ano})
                        .c_str());
            std::fclose(f);
        }
        for (int rodada = 1; rodada <= 3; ++rodada) {
            long long linhas = 0;
            double nosso = 0;
            for (int mes = 1; mes <= 12; ++mes) {
                engine::Sessao s;
                s.conexao = db::Connection::attach(p);
                s.exercicio = std::to_string(o.ano);
                engine::TDmGerar g(s, progress, quiet);
                g.definirPasta(QString::fromStdString((dir / "saida").string()));
                g.definirContexto(entidade, 1, mes, catalogo::TipoRemessa::Mensal, 1);
                g.selecionar({arquivo});
                // Attaching and configuring stay outside the clock; only executar() is added to
                // the month's sum.
                t0 = Clock::now();
                g.executar();
                nosso += seconds(t0);
                // One file is selected, so the first entry holds the month's whole line count.
                linhas += g.CdsArquivos().front().LINHAS;
                s.conexao->close();
            }
            const std::string cmd = "isql-fb -user " + o.usuario + " -ch WIN1252 -q -i " + script +
                                    " -o /dev/null " + base;
            // This time includes starting the shell and isql-fb and attaching, which the
            // generator's time leaves out.
            t0 = Clock::now();
            if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "isql-fb falhou\n");
            const double isql = seconds(t0);
            std::printf("%s, rodada %d: 12 meses, %lld linhas em %.3f s; isql-fb %.3f s; razão "
                        "%.2f\n",
                        arquivo, rodada, linhas, nosso, isql, nosso / isql);
        }
    }
    // On Linux ru_maxrss comes in kilobytes, hence the division by 1024. It is the highest value
    // over the process's whole life, across both files and all rounds, without the child
    // processes.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("Memória máxima do processo gerador: %.1f MB\n", u.ru_maxrss / 1024.0);
    fs::remove_all(dir);
    return 0;
}
