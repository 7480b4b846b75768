// Renumbering a month of settlements of a large demo municipality: the updater's routine
// (its guard, start, numbering block and register row, in the routine's transaction)
// against one EXECUTE BLOCK that gives the same numbers inside the database. Prints both
// times and their ratio (target: at most 1.1).

#include "bench/bench_comum.h"
#include "db/demo/demo.h"
#include "db/suitedatabase.h"
#include "sequencing/atualiza_rotinas.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace kavro;
using bench::Clock;
using bench::seconds;

namespace {

// The same selection and order as the routine, numbering from :N.
const char* kBloco =
    "EXECUTE BLOCK (IDP VARCHAR(7) = ?, ANO INTEGER = ?, MES INTEGER = ?, N INTEGER = ?) "
    "RETURNS (TOTAL INTEGER) AS DECLARE P INTEGER; DECLARE S INTEGER; BEGIN TOTAL = 0; "
    "FOR SELECT A.PKEMP, A.NUMSUB FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
    "INNER JOIN DESDIS C ON C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
    "WHERE D.CODAUDESP = :IDP AND A.VADEM > 0 AND (C.EXTRA = 'N' OR (C.EXTRA = 'S' AND "
    "C.BALCO LIKE '3211%' AND C.RPROC = 'N')) AND EXTRACT(YEAR FROM A.DATAE) = :ANO AND "
    "EXTRACT(MONTH FROM A.DATAE) = :MES ORDER BY A.DATAE, B.NEMPG, A.NUMSUB, A.PKEMP "
    "INTO :P, :S DO BEGIN UPDATE VIEWLIQ Z SET Z.LIQSEQ_ORDCRONOL = :N WHERE Z.PKEMP = :P "
    "AND Z.NUMSUB = :S; N = N + 1; TOTAL = TOTAL + 1; END SUSPEND; END";

// Clears the numbers and reads the table once, so that neither side pays for collecting
// the old versions the reset left behind.
void limpar(db::Connection& c) {
    c.execute("UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = NULL");
    c.query("SELECT COUNT(*) FROM VIEWLIQ WHERE LIQSEQ_ORDCRONOL IS NULL").next();
}

std::int64_t assinatura(db::Connection& c) {
    auto cur = c.query("SELECT SUM(CAST(LIQSEQ_ORDCRONOL AS BIGINT) * PKEMP) FROM VIEWLIQ");
    return cur.next() ? cur.integer(0) : 0;
}

} // namespace

int main(int argc, char** argv) {
    // 40 x tamanho settlements a month, two thirds of them the city hall's.
    const int tamanho = argc > 1 ? std::atoi(argv[1]) : 3750;
    const fs::path dir = bench::pastaNova("atualiza");
    db::ConnectParams p = bench::baseDoExercicio(dir);
    auto c = createSuiteDatabase(p, SuiteDatabaseKind::Exercise);
    {
        demo::DemoOptions o;
        o.pasta = dir;
        o.tamanho = tamanho;
        const auto t0 = Clock::now();
        demo::preencherExercicio({*c, o, o.ano});
        demo::preencherOrcamento({*c, o, o.ano});
        demo::preencherSequencias({*c, o, o.ano}, 1);
        std::printf("Demo com %d liquidações por mês criada em %.1f s\n", 40 * tamanho,
                    seconds(t0));
    }

    SilentProgress progresso;
    const auto& rotina = *seq::rotinaNoLugar("ATUALIZA_VIEWLIQ_ORDCRON");
    double melhorRotina = 1e9, melhorBloco = 1e9;
    for (int rodada = 1; rodada <= 5; ++rodada) {
        limpar(*c);
        auto t0 = Clock::now();
        const auto r = seq::numerarNoLugar(rotina, {*c, "0009101", "2024", "01", progresso});
        const double tRotina = seconds(t0);
        const auto depoisRotina = assinatura(*c);

        limpar(*c);
        t0 = Clock::now();
        std::int64_t total = 0;
        {
            auto tx = c->begin();
            auto cur = tx.prepare(kBloco).open(
                {std::string("0009101"), std::int64_t{2024}, std::int64_t{1}, r.inicio});
            if (cur.next()) total = cur.integer(0);
            cur.close();
            tx.commit();
        }
        const double tBloco = seconds(t0);
        const bool iguais = assinatura(*c) == depoisRotina && total == r.linhas;
        std::printf("Rodada %d: %lld liquidações; rotina %.3f s, EXECUTE BLOCK %.3f s, razão "
                    "%.2f%s\n",
                    rodada, static_cast<long long>(r.linhas), tRotina, tBloco, tRotina / tBloco,
                    iguais ? "" : "  (NÚMEROS DIFERENTES!)");
        melhorRotina = std::min(melhorRotina, tRotina);
        melhorBloco = std::min(melhorBloco, tBloco);
    }
    std::printf("Melhor: rotina %.3f s, EXECUTE BLOCK %.3f s, razão %.2f (meta <= 1.1)\n",
                melhorRotina, melhorBloco, melhorRotina / melhorBloco);
    c.reset();
    fs::remove_all(dir);
    return 0;
}
