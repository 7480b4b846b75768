/*
 * Creates the demonstration databases in a given folder and then numbers the processed payables'
 * settlements in the new exercise. The options are checked before anything is created. The
 * numbering reads the results of the creation, so it has to come second.
 */
#include "app/cli/commands.h"

#include "db/demo/demo.h"
#include "modules/contabil/dm_liqrp.h"
#include "shell/apperror.h"
#include "shell/db/dberror.h"

#include <cstdio>

namespace kavro::cli {

namespace {

// What the clerk does first in the carried-over settlement window ("&Atualizar Sequências"):
// the processed payables' settlements take their numbers from the previous exercise.
int numerarRestosProcessados(const demo::DemoOptions& o, const demo::DemoResultado& r) {
    // Both databases are opened with the user and password of the options that created them.
    auto abrir = [&o](const std::filesystem::path& banco) {
        db::ConnectParams p;
        p.location = banco.string();
        p.user = o.usuario;
        p.password = o.senha;
        return db::Connection::attach(p);
    };
    auto anterior = abrir(r.anterior);
    // The previous exercise is the year before the one asked for: with --ano 2024 the numbering
    // works from 2023.
    return contabil::numerarRestosPeloExercicioAnterior(abrir(r.exercicio), *anterior, o.ano - 1);
}

} // namespace

int runDemo(const std::vector<std::string>& argv) {
    Args a(argv, {});
    a.allowOnly({"--dir", "--tamanho", "--ano"});
    if (!a.ok()) return fail(a.error());
    const auto dir = a.value("--dir");
    if (!dir) return fail("informe a pasta da demonstração: --dir PASTA");
    demo::DemoOptions o;
    o.pasta = *dir;
    try {
        // stoi throws on text that starts with no number and on one too large for an int; both end
        // in the message below.
        o.tamanho = std::stoi(a.value("--tamanho", "1"));
        o.ano = std::stoi(a.value("--ano", "2024"));
    } catch (const std::exception&) {
        return fail("--tamanho e --ano devem ser números");
    }
    if (o.tamanho < 1 || o.ano < 2000 || o.ano > 2100)
        return fail("--tamanho deve ser 1 ou mais e --ano um exercício de 2000 a 2100");
    try {
        const auto r = demo::criarDemo(o);
        std::printf("Demonstração criada.\n  Configuração: %s\n  Exercício:    %s\n"
                    "  Anterior:     %s\n  PCASP:        %s\n",
                    r.ini.c_str(), r.exercicio.c_str(), r.anterior.c_str(), r.pcasp.c_str());
        // The numbering runs while this call's arguments are evaluated, inside the try, so a
        // database error in it is reported below, after the paths were printed.
        std::printf("  Liquidações de RAP processados numeradas pelo exercício anterior: %d\n",
                    numerarRestosProcessados(o, r));
        return kOk;
    } catch (const demo::DemoError& e) {
        return fail(e.what());
    } catch (const db::DbError& e) {
        return fail("erro do banco de dados ao criar a demonstração: " +
                    textoDoErro(e).toStdString());
    }
}

} // namespace kavro::cli
