// Read speed of our Firebird layer against isql on the same query, same run.

#include "db/suitedatabase.h"
#include "shell/db/connection.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace kavro;
using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time during a run cannot distort the result.
static double seconds(Clock::time_point a) {
    return std::chrono::duration<double>(Clock::now() - a).count();
}

// Times three things in turn on one database: creating it from the scripts, copying its file, and
// reading LEITURA back three times through the layer and through isql-fb.
int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
    const fs::path dir = fs::temp_directory_path() / "kavro-bench-leitura";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "BENCH.FDB").string();

    db::ConnectParams p;
    p.location = file;
    p.user = "SYSDBA";
    auto t0 = Clock::now();
    auto c = createSuiteDatabase(p, SuiteDatabaseKind::Exercise);
    std::printf("Base nova a partir dos scripts: %.3f s\n", seconds(t0));
    c->execute("CREATE TABLE LEITURA (ID INTEGER, NOME VARCHAR(60), VALOR NUMERIC(18,2), "
               "QTD NUMERIC(18,4), DATA DATE, CODIGO CHAR(7), OBS VARCHAR(100))");
    // The \x escapes are Windows-1252 bytes for the accented letters; the character after each
    // must not be a hex digit, or it would join the escape. Row 365, for example, gets VALOR
    // 500.05, the date 2024-01-01 again and CODIGO '0000365'.
    c->execute("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(rows) +
               ") DO BEGIN INSERT INTO LEITURA VALUES (:I, 'FORNECEDOR N\xDAMERO ' || :I, "
               ":I * 1.37, :I / 7.0, DATEADD(MOD(:I, 365) DAY TO DATE '2024-01-01'), "
               "LPAD(MOD(:I, 9999999), 7, '0'), 'OBSERVA\xC7\xC3O DO REGISTRO ' || :I); I = I + 1; "
               "END END");
    // Closed before the file is copied, so that the copy is not taken under an open connection.
    c->close();

    // Template copy, as each test does.
    t0 = Clock::now();
    fs::copy_file(file, dir / "COPIA.FDB");
    std::printf("Cópia da base (%.1f MB): %.3f s\n", fs::file_size(file) / 1e6, seconds(t0));

    const std::string sql = "SELECT ID, NOME, VALOR, QTD, DATA, CODIGO, OBS FROM LEITURA";
    for (int round = 1; round <= 3; ++round) {
        auto conn = db::Connection::attach(p);
        t0 = Clock::now();
        auto r = conn->query(sql);
        std::size_t bytes = 0;
        long n = 0;
        while (r.next()) {
            // Asks for every column as text, so that converting the values is part of the measured
            // time. The 7 must match the columns in the SELECT above.
            for (int i = 0; i < 7; ++i)
                bytes += r.text(i).size();
            ++n;
        }
        const double ours = seconds(t0);
        conn->close();

        const std::string script = (dir / "q.sql").string();
        std::FILE* f = std::fopen(script.c_str(), "w");
        std::fprintf(f, "SET HEADING OFF;\n%s;\n", sql.c_str());
        std::fclose(f);
        const std::string cmd =
            "isql-fb -user SYSDBA -ch WIN1252 -q -i " + script + " -o /dev/null " + file;
        t0 = Clock::now();
        if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "isql-fb falhou\n");
        const double isql = seconds(t0);
        // With 1,000,000 rows, 2.0 s for the layer and 4.0 s for isql-fb print 500000 linhas/s and
        // a ratio of 0.50.
        std::printf("rodada %d: camada %ld linhas em %.3f s (%.0f linhas/s, %zu bytes); "
                    "isql-fb %.3f s; razão camada/isql %.2f\n",
                    round, n, ours, n / ours, bytes, isql, ours / isql);
    }
    fs::remove_all(dir);
    return 0;
}
