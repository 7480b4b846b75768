// A whole month of a municipality: every file of the monthly preset, as `kavro-cli gerar`
// writes them, against (a) isql-fb running the same queries one after another with the same
// values and (b) the floor: the same queries fetched through our own database layer with the
// rows discarded (no formatting, no checks, no writing). The demo municipality is built once
// by `kavro-cli demo` at the given size and numbered by `kavro-cli sequenciar` up to the
// month, then kept in the temporary folder for the next run of the same size; every run
// starts from a copy of that numbered database, since a run marks rows as sent.
//
// Prints the three totals, the ratios, the peak memory of the generating process (the
// `kavro-cli gerar` child) and the ten slowest files with their time, lines, ratios and plan.

#include "bench/bench_comum.h"
#include "bench/consulta_literal.h"
#include "engine/catalogo.h"
#include "engine/layout.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace kavro;
using bench::Clock;
using bench::seconds;

namespace {

const char* const kUsuario = "NRXKOLV8";

// Runs 'argv' as a child process, its output into 'saida'; answers its exit code, its wall
// time and its peak resident size in megabytes.
struct Filho {
    int codigo = -1;
    double segundos = 0, memoriaMb = 0;
};
Filho executar(const std::vector<std::string>& argv, const fs::path& saida) {
    Filho r;
    std::fflush(stdout); // what is printed so far is not the child's to print again
    const auto t0 = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (std::FILE* f = std::freopen(saida.c_str(), "w", stdout)) ::dup2(fileno(f), 2);
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        std::_Exit(127);
    }
    int estado = 0;
    rusage u{};
    ::wait4(pid, &estado, 0, &u);
    r.segundos = seconds(t0);
    r.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    r.memoriaMb = static_cast<double>(u.ru_maxrss) / 1024.0;
    return r;
}

// One file of the run as the profile of `kavro-cli gerar --perfil` gives it.
struct Arquivo {
    std::string nome; // layout name, without ".txt"
    double nosso = 0, isql = -1, piso = 0;
    long long linhas = 0;
    std::string planos;
};

// "Empenho.txt  1,25 s  123 linha(s)  Gerado" followed by the plan lines, indented.
std::vector<Arquivo> lerPerfil(const fs::path& perfil) {
    std::vector<Arquivo> r;
    std::ifstream in(perfil);
    for (std::string l; std::getline(in, l);) {
        if (l.empty()) continue;
        if (l[0] == ' ') {
            if (!r.empty()) r.back().planos += l + "\n";
            continue;
        }
        const auto txt = l.find(".txt  ");
        if (txt == std::string::npos || l.find(" linha(s)") == std::string::npos) continue;
        Arquivo a;
        a.nome = l.substr(0, txt);
        std::string resto = l.substr(txt + 6);
        std::replace(resto.begin(), resto.end(), ',', '.');
        std::istringstream campos(resto);
        std::string unidade;
        campos >> a.nosso >> unidade >> a.linhas;
        r.push_back(a);
    }
    return r;
}

engine::ContextoRemessa contextoDoMes(const std::string& entidade, int mes) {
    return {entidade, 1, mes, catalogo::TipoRemessa::Mensal, 1, 2024};
}

// The queries a file reads, with the run's values written in; empty when one of its values
// has no literal form (that file has no isql side).
std::vector<std::string> consultasLiterais(const engine::Layout& layout,
                                           const engine::ContextoRemessa& ctx) {
    std::vector<std::string> r;
    try {
        for (const auto& passo : layout.passos())
            if (!passo.linhas) r.push_back(bench::consultaLiteral(passo.consulta, ctx));
    } catch (const std::exception&) {
        r.clear();
    }
    return r;
}

// The floor of one file: its queries prepared, opened and fetched to the end in one
// read-only transaction, the rows discarded.
double piso(db::Connection& c, const engine::Layout& layout, const engine::ContextoRemessa& ctx) {
    const auto t0 = Clock::now();
    db::Transaction tx = c.begin(db::TxMode::SnapshotReadOnly);
    for (const auto& passo : layout.passos()) {
        if (passo.linhas) continue;
        const engine::SqlPosicional sql = passo.consulta.para(ctx);
        db::Statement st = tx.prepare(sql.texto);
        for (db::Cursor cur = st.open(sql.valores(ctx)); cur.next();) {
        }
    }
    tx.commit();
    return seconds(t0);
}

} // namespace

int main(int argc, char** argv) {
    const int tamanho = argc > 1 ? std::atoi(argv[1]) : 400;
    const int mes = argc > 2 ? std::atoi(argv[2]) : 3;
    if (tamanho < 1 || mes < 1 || mes > 12) {
        std::fprintf(stderr, "uso: bench_mes [tamanho] [mês]\n");
        return 2;
    }
    char mm[3];
    std::snprintf(mm, sizeof mm, "%02d", mes);
    const std::string cli = KAVRO_CLI;
    const fs::path cache =
        fs::temp_directory_path() / ("kavro-bench-mes-" + std::to_string(tamanho) + "-" + mm);
    const fs::path ini = cache / "demo" / "KOLV.INI";
    const fs::path base = cache / "demo" / "KOLV_8" / "DEMO" / "ARQ2024" / "KOLV2024.FDB";
    const fs::path limpa = cache / "KOLV2024-numerada.FDB";

    if (!fs::exists(limpa)) {
        fs::remove_all(cache);
        fs::create_directories(cache);
        const Filho demo = executar(
            {cli, "demo", "--dir", (cache / "demo").string(), "--tamanho", std::to_string(tamanho)},
            cache / "demo.txt");
        if (demo.codigo != 0) {
            std::fprintf(stderr, "kavro-cli demo falhou (%s)\n", (cache / "demo.txt").c_str());
            return 2;
        }
        std::printf("kavro-cli demo --tamanho %d: %.1f s, pico %.1f MB\n", tamanho, demo.segundos,
                    demo.memoriaMb);
        const Filho seq = executar({cli, "sequenciar", "--ini", ini.string(), "--entidade", "001",
                                    "--mes", std::string("01-") + mm, "--itens", "all"},
                                   cache / "sequenciar.txt");
        if (seq.codigo != 0 && seq.codigo != 1) {
            std::fprintf(stderr, "kavro-cli sequenciar falhou (%s)\n",
                         (cache / "sequenciar.txt").c_str());
            return 2;
        }
        std::printf("kavro-cli sequenciar --mes 01-%s --itens all: %.1f s\n", mm, seq.segundos);
        fs::copy_file(base, limpa);
    } else {
        std::printf("Demonstração numerada reaproveitada: %s\n", limpa.c_str());
    }
    fs::copy_file(limpa, base, fs::copy_options::overwrite_existing);

    db::ConnectParams p;
    p.location = base.string();
    p.user = kUsuario;
    p.password = "wqzt";
    std::string entidade;
    {
        auto c = db::Connection::attach(p);
        auto q = c->query("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1");
        q.next();
        entidade = q.text(0);
    }
    const engine::ContextoRemessa ctx = contextoDoMes(entidade, mes);
    const auto preset = catalogo::selecao(catalogo::TipoRemessa::Mensal, 1);

    // (a) isql-fb: the month's queries one after another in one script, then the slowest
    // files' own scripts below. Run first: it reads the database as it came from the updater.
    std::map<std::string, std::vector<std::string>> literais;
    int semLiteral = 0;
    {
        std::ofstream script(cache / "mes.sql");
        script << "SET HEADING OFF;\n";
        for (auto nome : preset) {
            const auto* layout = engine::layoutsDoPrograma().encontrar(nome);
            if (!layout) continue;
            auto& qs = literais[std::string(nome)];
            qs = consultasLiterais(*layout, ctx);
            if (qs.empty() && !layout->passos().empty()) ++semLiteral;
            for (const auto& q : qs)
                script << q << ";\n";
        }
    }
    const double isqlTotal = bench::segundosIsql((cache / "mes.sql").string(), base.string());

    // (b) the floor, file by file, in this process.
    std::map<std::string, double> pisos;
    double pisoTotal = 0;
    {
        auto c = db::Connection::attach(p);
        for (auto nome : preset) {
            const auto* layout = engine::layoutsDoPrograma().encontrar(nome);
            if (!layout) continue;
            const double t = piso(*c, *layout, ctx);
            pisos[std::string(nome)] = t;
            pisoTotal += t;
        }
        c->close();
    }

    // The month as the command writes it, in its own process (its peak memory is the run's).
    const fs::path saida = cache / "saida", perfil = cache / "perfil.txt";
    fs::remove_all(saida);
    const Filho gerar =
        executar({cli, "gerar", "--ini", ini.string(), "--entidade", "001", "--mes", mm,
                  "--remessa", "mensal", "--saida", saida.string(), "--perfil", perfil.string()},
                 cache / "gerar.txt");
    if (gerar.codigo != 0 && gerar.codigo != 1) {
        std::fprintf(stderr, "kavro-cli gerar falhou (%s)\n", (cache / "gerar.txt").c_str());
        return 2;
    }
    std::vector<Arquivo> arquivos = lerPerfil(perfil);
    const std::size_t escritos = arquivos.size();
    long long linhas = 0;
    double somaArquivos = 0;
    for (auto& a : arquivos) {
        linhas += a.linhas;
        somaArquivos += a.nosso;
        a.piso = pisos.count(a.nome) ? pisos[a.nome] : 0;
    }
    std::stable_sort(arquivos.begin(), arquivos.end(),
                     [](const Arquivo& x, const Arquivo& y) { return x.nosso > y.nosso; });
    if (arquivos.size() > 10) arquivos.resize(10);
    for (auto& a : arquivos) {
        const auto& qs = literais[a.nome];
        if (qs.empty()) continue;
        const fs::path s = cache / (a.nome + ".sql");
        std::ofstream script(s);
        script << "SET HEADING OFF;\n";
        for (const auto& q : qs)
            script << q << ";\n";
        script.close();
        a.isql = bench::segundosIsql(s.string(), base.string());
    }

    std::printf("\nMês %s, tamanho %d: %zu arquivos escritos (do preset mensal de %zu), %lld "
                "linhas\n",
                mm, tamanho, escritos, preset.size(), linhas);
    std::printf("  kavro-cli gerar (processo inteiro): %.2f s (soma dos arquivos %.2f s)\n",
                gerar.segundos, somaArquivos);
    std::printf("  (a) isql-fb, as mesmas consultas em sequência: %.2f s; razão %.2f%s\n",
                isqlTotal, gerar.segundos / isqlTotal,
                semLiteral ? " (arquivos sem forma literal ficam de fora)" : "");
    if (semLiteral) std::printf("      %d arquivo(s) sem forma literal\n", semLiteral);
    std::printf("  (b) piso, as mesmas consultas pela nossa camada, linhas descartadas: %.2f s; "
                "razão %.2f\n",
                pisoTotal, gerar.segundos / pisoTotal);
    std::printf("  Memória máxima do processo gerador: %.1f MB\n", gerar.memoriaMb);
    std::printf("  Metas: mês < 30 s no tamanho grande, <= 0,9x (a), <= 1,1x (b), pico <= 110 "
                "MB\n");
    std::printf("\nOs dez arquivos mais lentos:\n");
    for (const auto& a : arquivos) {
        std::printf("  %-36s %8.2f s %9lld linhas  piso %.2f s (%.2fx)", a.nome.c_str(), a.nosso,
                    a.linhas, a.piso, a.piso > 0 ? a.nosso / a.piso : 0.0);
        if (a.isql >= 0)
            std::printf("  isql-fb %.2f s (%.2fx)\n", a.isql, a.nosso / a.isql);
        else
            std::printf("  isql-fb -\n");
        std::printf("%s", a.planos.c_str());
    }
    return 0;
}
