#pragma once
// One round of a court file's benchmark: the layout's own query written for isql-fb (run
// values in), and the file generated once through the engine, timed.

#include "bench/bench_comum.h"
#include "bench/consulta_literal.h"
#include "engine/layout.h"
#include "engine/tdmgerar.h"
#include "shell/progresssink.h"

#include <QString>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace kavro::bench {

// "<dir>/q.sql": the layout's query with the run's values, for segundosIsql().
inline std::string scriptIsql(const std::filesystem::path& dir, const engine::Layout& layout,
                              const engine::ContextoRemessa& contexto) {
    const std::string script = (dir / "q.sql").string();
    if (std::FILE* f = std::fopen(script.c_str(), "w")) {
        std::fprintf(f, "SET HEADING OFF;\n%s;\n", consultaLiteral(layout, contexto).c_str());
        std::fclose(f);
    }
    return script;
}

struct ArquivoGerado {
    double segundos = 0;
    long long linhas = 0;
    QString tamanho;
};

// The file generated once into "<dir>/saida" on a connection of its own, closed afterwards;
// the accounting plan's database, when given, is opened only if the file reads it.
inline ArquivoGerado gerarUmaVez(const db::ConnectParams& p, const std::filesystem::path& dir,
                                 const engine::ContextoRemessa& contexto, const char* layout,
                                 const db::ConnectParams* planoContas = nullptr) {
    Quiet quiet;
    SilentProgress progress;
    engine::Sessao s;
    s.conexao = db::Connection::attach(p);
    std::shared_ptr<db::Connection> pcasp;
    if (planoContas)
        s.conexaoPcasp = [&]() -> db::Connection& {
            if (!pcasp) pcasp = db::Connection::attach(*planoContas);
            return *pcasp;
        };
    s.exercicio = "2024";
    s.pastaDados = QString::fromStdString((dir / "dados").string());
    engine::TDmGerar g(s, progress, quiet);
    g.definirPasta(QString::fromStdString((dir / "saida").string()));
    g.definirContexto(contexto.entidade, contexto.empresa, contexto.mes, contexto.tipo,
                      contexto.tipoEntidade);
    g.selecionar({layout});
    const auto t0 = Clock::now();
    g.executar();
    ArquivoGerado r;
    r.segundos = seconds(t0);
    s.conexao->close();
    if (pcasp) pcasp->close();
    const auto& a = g.CdsArquivos().front();
    r.linhas = a.LINHAS;
    r.tamanho = a.TAMANHO;
    return r;
}

} // namespace kavro::bench
