// The sent marks' cost: "LeiAto" over 20,000 acts with the marks, against the same run with
// the marks switched off, and against that run followed by one bulk UPDATE marking the same
// rows (the least a mark can cost: the floor). Every run starts from a fresh copy of the same
// unmarked database, so that none pays for another's row versions.

#include "bench/bench_comum.h"
#include "db/suitedatabase.h"
#include "engine/tdmgerar.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace kavro;

namespace {

// Processor time of this process (the embedded engine runs inside it): less disturbed than the
// wall clock when other work shares the machine.
double cpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

class Quiet : public MessageSink {
public:
    void show(MessageKind, const QString&, const QString&) override {}
    bool ask(const QString&, bool d, const QString&) override { return d; }
};

// The rows "LeiAto" writes, marked by one statement: its query's own condition.
constexpr const char* kMarcarEmMassa =
    "UPDATE PR_LEIATO L SET L.ENVIADO_TCE = 'S'"
    " WHERE COALESCE(NULLIF(TRIM(L.EXCLUIDO_SIMAM), ''), 'N') = 'N'"
    " AND COALESCE(NULLIF(TRIM(L.ENVIADO_TCE), ''), 'N') <> 'S'";

enum class Marcas { Desligadas, DoArquivo, EmMassaDepois };

// Processor time of the run; 'marcadas' receives the rows marked once it is over.
double gerar(db::ConnectParams p, const fs::path& dir, Marcas marcas, long long& linhas,
             long long& marcadas) {
    const fs::path copia = dir / "COPIA.FDB";
    fs::copy_file(p.location, copia, fs::copy_options::overwrite_existing);
    p.location = copia.string();
    Quiet quiet;
    SilentProgress progress;
    engine::Sessao s;
    s.conexao = db::Connection::attach(p);
    s.exercicio = "2024";
    s.marcarEnviados = marcas == Marcas::DoArquivo;
    engine::TDmGerar g(s, progress, quiet);
    g.definirPasta(QString::fromStdString((dir / "saida").string()));
    g.definirContexto("0009101", 1, 1, catalogo::TipoRemessa::Mensal, 1);
    g.selecionar({"LeiAto"});
    const double t0 = cpu();
    g.executar();
    if (marcas == Marcas::EmMassaDepois) {
        db::Transaction tx = s.conexao->begin();
        tx.execute(kMarcarEmMassa);
        tx.commit();
    }
    const double t = cpu() - t0;
    linhas = g.CdsArquivos().front().LINHAS;
    {
        auto q = s.conexao->query("SELECT COUNT(*) FROM PR_LEIATO WHERE ENVIADO_TCE = 'S'");
        q.next();
        marcadas = q.integer(0);
    }
    s.conexao->close();
    return t;
}

} // namespace

int main(int argc, char** argv) {
    const long atos = argc > 1 ? std::atol(argv[1]) : 20000;
    const fs::path dir = bench::pastaNova("marcas");
    db::ConnectParams p = bench::baseDoExercicio(dir);
    {
        auto c = createSuiteDatabase(p, SuiteDatabaseKind::Exercise);
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, "
                   "'PREFEITURA', '0009101', 1)");
        c->execute(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= " + std::to_string(atos) +
            ") DO BEGIN INSERT INTO PR_LEIATO (CODIGO, KOLV_LEIATO, TIPO_COD, ESCOPO_COD,"
            " DTLEI, ANOLEI, ANOINICIAL, EXCLUIDO_SIMAM, ENVIADO_TCE, PK_PR_LEIATO, DB)"
            " VALUES (:I, MOD(:I, 9000) + 1, 6, 62, '2023-05-04', '2023', '2024', 'N',"
            " 'N', :I, 0); I = I + 1; END END");
        c->close();
    }
    for (int round = 1; round <= 3; ++round) {
        long long com = 0, sem = 0, massa = 0, mCom = 0, mSem = 0, mMassa = 0;
        const double tSem = gerar(p, dir, Marcas::Desligadas, sem, mSem);
        const double tCom = gerar(p, dir, Marcas::DoArquivo, com, mCom);
        const double tMassa = gerar(p, dir, Marcas::EmMassaDepois, massa, mMassa);
        std::printf("rodada %d: %lld atos com marcas %.3f s de CPU; %lld sem marcas %.3f s "
                    "(razão %.2f); sem marcas + UPDATE em massa %.3f s (razão %.2f)\n",
                    round, com, tCom, sem, tSem, tCom / tSem, tMassa, tCom / tMassa);
        if (mCom != com || mMassa != massa || mSem != 0)
            std::printf("  marcas divergentes: %lld pelo arquivo, %lld em massa, %lld desligadas\n",
                        mCom, mMassa, mSem);
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("Memória máxima do processo: %.1f MB\n", u.ru_maxrss / 1024.0);
    fs::remove_all(dir);
    return 0;
}
