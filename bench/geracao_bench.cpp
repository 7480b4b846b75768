// Generation of one court file over a large table, against isql fetching the same query.
// Prints times, the ratio and the peak memory of the generating process.

#include "bench/bench_comum.h"
#include "db/suitedatabase.h"
#include "engine/tdmgerar.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace kavro;
using bench::Clock;
using bench::seconds;

// Fills DESDIS with the requested number of rows, writes the comparison query to a script once,
// then runs three rounds against that unchanged data. Each round times the generator first and
// isql-fb second, so the table is loaded only once and its loading never enters the ratio.
int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
    const fs::path dir = bench::pastaNova("geracao");
    db::ConnectParams p = bench::baseDoExercicio(dir);
    const std::string file = p.location;
    {
        auto c = createSuiteDatabase(p, SuiteDatabaseKind::Exercise);
        c->execute(
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 'PREFEITURA', "
            "'0009101', 1)");
        // Started after the schema and the entity row exist, so the printed time is that of
        // loading the rows alone.
        auto t0 = Clock::now();
        // Every row its own group: 100 programmes x 10000 projects; one in a thousand lacks its
        // source.
        c->execute(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(rows) +
            ") DO BEGIN INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, "
            "SUBFUNCAO, PROGRAMA, PROJATIV, VINCODIGO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, "
            "COMPFR_STN, DOTAC, EXTRA) VALUES (:I, 1, '1', LPAD(MOD(:I, 7) + 1, 2, '0'), '001', "
            "'04', '122', LPAD(:I / 10000, 4, '0'), LPAD(MOD(:I, 10000), 4, '0'), "
            "IIF(MOD(:I, 1000) = 999, NULL, '00101'), '3', '3', '90', '39', '0000', "
            "(MOD(:I, 100000) + 1) * 1.37, 'N'); I = I + 1; END END");
        std::printf("Base de %ld dotações criada em %.1f s\n", rows, seconds(t0));
    }

    // Written out by hand, not taken from the layout: if the query behind PrevisaoInicialDespesa
    // changes, this text must follow, or the ratio compares different work. The filters drop none
    // of the loaded rows, since EXTRA is 'N' and DOTAC starts at 1.37. Row 10999, for example, has
    // programme '0001', project '0999', a null VINCODIGO and a DOTAC of 11000 * 1.37 = 15070.
    const std::string sql =
        "SELECT D.UNIDADE, D.ORGAO, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, D.VINCODIGO,"
        " D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO, D.COMPFR_STN, SUM(D.DOTAC) AS DOTAC"
        " FROM DESDIS D INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
        " WHERE E.CODAUDESP = '0009101' AND COALESCE(D.EXTRA, 'N') = 'N' AND D.DOTAC <> 0"
        " GROUP BY D.UNIDADE, D.ORGAO, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, D.VINCODIGO,"
        " D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO, D.COMPFR_STN";
    const std::string script = (dir / "q.sql").string();
    if (std::FILE* f = std::fopen(script.c_str(), "w")) {
        std::fprintf(f, "SET HEADING OFF;\n%s;\n", sql.c_str());
        std::fclose(f);
    }

    bench::Quiet quiet;
    SilentProgress progress;
    for (int round = 1; round <= 3; ++round) {
        // Each round gets its own session, connection and generator, all set up before the clock
        // starts.
        engine::Sessao s;
        s.conexao = db::Connection::attach(p);
        s.exercicio = "2024";
        engine::TDmGerar g(s, progress, quiet);
        g.definirPasta(QString::fromStdString((dir / "saida").string()));
        g.definirContexto("0009101", 1, 1, catalogo::TipoRemessa::Mensal, 1);
        g.selecionar({"PrevisaoInicialDespesa"});
        auto t0 = Clock::now();
        g.executar();
        const double ours = seconds(t0);
        s.conexao->close();
        // Refers to the entry of the only selected file; it is read in the printf below, while g
        // is still alive.
        const auto& r = g.CdsArquivos().front();

        // Output goes to /dev/null, so isql-fb still fetches and formats the rows but the
        // terminal's speed does not count.
        const std::string cmd =
            "isql-fb -user SYSDBA -ch WIN1252 -q -i " + script + " -o /dev/null " + file;
        t0 = Clock::now();
        // A failure is reported but does not stop the round: its line is still printed, with a
        // ratio that then means nothing.
        if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "isql-fb falhou\n");
        const double isql = seconds(t0);
        // The log's entry is looked up with count() before at(), so a run that left no entry
        // prints 0. A ratio under 1 means the generator was faster: 1.5 s against 2.0 s gives
        // 0.75.
        std::printf(
            "rodada %d: geração %lld linhas (%s, log com achados: %zu) em %.3f s; isql-fb %.3f s; "
            "razão %.2f\n",
            round, r.LINHAS, r.TAMANHO.toUtf8().constData(),
            static_cast<std::size_t>(
                g.tagsMenu().count("ERROLOG_PLA.XML") ? g.tagsMenu().at("ERROLOG_PLA.XML") : 0),
            ours, isql, ours / isql);
    }
    std::printf("Memória máxima do processo gerador: %.1f MB\n", bench::memoriaMaximaMb());
    fs::remove_all(dir);
    return 0;
}
