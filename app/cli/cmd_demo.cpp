#include "app/cli/commands.h"

#include "db/demo/demo.h"
#include "shell/apperror.h"
#include "shell/db/dberror.h"

#include <cstdio>

namespace kavro::cli {

int runDemo(const std::vector<std::string>& argv) {
    Args a(argv, {});
    a.allowOnly({"--dir", "--tamanho", "--ano"});
    if (!a.ok()) return fail(a.error());
    const auto dir = a.value("--dir");
    if (!dir) return fail("informe a pasta da demonstração: --dir PASTA");
    demo::DemoOptions o;
    o.pasta = *dir;
    try {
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
        return kOk;
    } catch (const demo::DemoError& e) {
        return fail(e.what());
    } catch (const db::DbError& e) {
        return fail("erro do banco de dados ao criar a demonstração: " +
                    textoDoErro(e).toStdString());
    }
}

} // namespace kavro::cli
