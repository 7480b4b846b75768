#include "app/cli/commands.h"

#include "shell/messagesink.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

namespace kavro::cli {

const std::vector<Command>& commands() {
    static const std::vector<Command> list = {
        {"demo", "demo --dir PASTA [--tamanho N] [--ano AAAA]", runDemo},
        {"info", "info --ini KOLV.INI [--offline]", runInfo},
        {"gerar",
         "gerar --ini KOLV.INI --entidade 001 --mes 03 --remessa "
         "mensal|abertura|encerramento|reenvio [--arquivos A,B,...] [--saida PASTA]",
         runGerar},
        {"arquivos", "arquivos [--remessa mensal|abertura|encerramento|reenvio] [--tipo-entidade N]",
         runArquivos},
        {"log", "log --ini KOLV.INI --modulo CAD|PLA|CON|LIC|TES|PAT|OBR|CTR|INT [--pdf ARQUIVO]",
         runLog},
        {"trava", "trava --ini KOLV.INI --entidade 001 [--ate MM | --liberar]", runTrava},
        {"sequencias", "sequencias --ini KOLV.INI --entidade 001 [--ano AAAA]", runSequencias},
    };
    return list;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "kavro-cli: %s\n", message.c_str());
    return kFailure;
}

namespace {

void usage() {
    std::fprintf(stderr, "Uso: kavro-cli <comando> [opções]\n\nComandos:\n");
    for (const auto& c : commands()) std::fprintf(stderr, "  kavro-cli %s\n", c.usage);
}

} // namespace
} // namespace kavro::cli

int main(int argc, char** argv) {
    using namespace kavro::cli;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("kavro-cli");
    if (argc < 2) {
        usage();
        return kFailure;
    }
    const std::string name = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& c : commands()) {
        if (name != c.name) continue;
        try {
            return c.run(args);
        } catch (const std::exception& e) {
            return fail(e.what());
        }
    }
    if (name != "--help" && name != "ajuda") std::fprintf(stderr, "Comando desconhecido: %s\n\n", name.c_str());
    usage();
    return kFailure;
}
