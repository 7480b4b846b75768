/*
 * Builds a demonstration installation on disk: databases for an exercise and the year before it, a
 * chart database, side files and an INI file. criarDemo works out the paths and refuses to go on
 * if a database is already there. It then creates each one through createAt and hands the open
 * connection to the filling routines. The INI comes last and points at the shared base folder.
 */
#include "db/demo/demo.h"

#include "db/suitedatabase.h"
#include "shell/cp1252.h"

#include <fstream>

namespace fs = std::filesystem;

namespace kavro::demo {
namespace {

// Guarantees one trailing slash: "/x/DEMO" becomes "/x/DEMO/", and a path that already ends in one
// is unchanged.
std::string folder(const fs::path& p) {
    std::string s = p.string();
    if (s.empty() || s.back() != '/') s.push_back('/');
    return s;
}

void writeIni(const fs::path& ini, const fs::path& base, int ano) {
    std::ofstream out(ini, std::ios::binary | std::ios::trunc);
    out << "[KOLV]\r\n"
        << "Ano=" << ano << "\r\n"
        << "Servidor=\r\n"
        << "SO_Servidor=LINUX\r\n"
        << "Caminho_Base_Dados=" << folder(base) << "\r\n"
        << "Diretorio_Servidor=" << folder(base) << "\r\n"
        << "Tipo=TERMINAL\r\n"
        << "\r\n[KAVRO2013]\r\n"
        << "PASTAAUTOMATICA=S\r\n";
    // A failed open leaves the stream in a failed state, so this single test covers it as well as
    // failed writes.
    if (!out) throw DemoError("Não foi possível gravar " + ini.string());
}

std::shared_ptr<db::Connection> createAt(const fs::path& file, const DemoOptions& o,
                                         SuiteDatabaseKind kind) {
    if (fs::exists(file))
        throw DemoError("A base de demonstração já existe: " + file.string() +
                        " (nada foi alterado)");
    // The error code is tested, not the return value, because create_directories also returns
    // false when the directory already exists.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) throw DemoError("Não é possível criar o diretório: " + file.parent_path().string());
    db::ConnectParams p;
    p.location = file.string();
    p.user = o.usuario;
    p.password = o.senha;
    return createSuiteDatabase(p, kind);
}

} // namespace

void preencherBaseDoExercicio(const DemoContexto& ctx) {
    preencherExercicio(ctx);
    preencherOrcamento(ctx);
    preencherLeiAto(ctx);
    preencherPessoas(ctx);
    preencherSequencias(ctx);
    preencherSelecoes(ctx);
    preencherOrgaosOficiais(ctx);
    preencherDivida(ctx);
    preencherPpa(ctx);
    preencherContabil(ctx);
    preencherEnvio(ctx);
    preencherEmpenhos(ctx);
    preencherSelecoesLiquidacao(ctx);
    preencherLdoLoa(ctx);
    preencherLoa(ctx);
    preencherAlteracoesOrcamento(ctx);
    preencherTesourariaSelecoes(ctx);
    preencherConvenios(ctx);
    preencherLicitacoes(ctx);
    preencherPatrimonio(ctx);
    preencherPagamentos(ctx);
    preencherTiposDocFinanceiro(ctx);
    preencherTesourariaArquivos(ctx);
    preencherContratos(ctx);
    preencherObras(ctx);
}

DemoResultado criarDemo(const DemoOptions& o) {
    // The same folder shape as a real installation: ...\KOLV_8\<CIDADE>\ARQ<ano>\.
    const fs::path base = fs::absolute(o.pasta) / "KOLV_8" / "DEMO";
    DemoResultado r;
    r.ini = fs::absolute(o.pasta) / "KOLV.INI";
    r.exercicio =
        base / ("ARQ" + std::to_string(o.ano)) / ("KOLV" + std::to_string(o.ano) + ".FDB");
    r.anterior =
        base / ("ARQ" + std::to_string(o.ano - 1)) / ("KOLV" + std::to_string(o.ano - 1) + ".FDB");
    r.pcasp = fs::absolute(o.pasta) / "KOLV_8" / "TABDEF" / "TCE_PCASP.FDB";
    // All three paths are tested before the first database is created, so a leftover one stops the
    // run with nothing written. For 2024 the year files are ARQ2024/KOLV2024.FDB and
    // ARQ2023/KOLV2023.FDB.
    for (const auto& f : {r.exercicio, r.anterior, r.pcasp})
        if (fs::exists(f))
            throw DemoError("A base de demonstração já existe: " + f.string() +
                            " (nada foi alterado)");

    {
        auto c = createAt(r.exercicio, o, SuiteDatabaseKind::Exercise);
        preencherBaseDoExercicio({*c, o, o.ano});
    }
    // Must follow createAt, which creates the directory these files are written to.
    escreverTabelasPatrimonio(r.exercicio.parent_path());
    gravarLeiDiarias(r.exercicio.parent_path(), o.ano);
    {
        auto c = createAt(r.anterior, o, SuiteDatabaseKind::Exercise);
        // The year is passed separately because o.ano still holds the current exercise.
        preencherExercicio({*c, o, o.ano - 1});
        preencherRestosAnterior({*c, o, o.ano - 1});
    }
    {
        auto c = createAt(r.pcasp, o, SuiteDatabaseKind::Pcasp);
        preencherPcasp(*c, o);
    }
    writeIni(r.ini, base, o.ano);
    return r;
}

} // namespace kavro::demo
