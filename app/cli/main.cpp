#include "app/cli/commands.h"

#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/traducaoqt.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>

namespace kavro::cli {

const std::vector<Command>& commands() {
    static const std::vector<Command> list = {
        {"demo", "demo --dir PASTA [--tamanho N] [--ano AAAA]", runDemo},
        {"info", "info --ini KOLV.INI [--offline]", runInfo},
        {"gerar",
         "gerar --ini KOLV.INI --entidade 001 --mes 03 --remessa "
         "mensal|abertura|encerramento|reenvio [--arquivos A,B,...] [--saida PASTA]",
         runGerar},
        {"arquivos",
         "arquivos [--remessa mensal|abertura|encerramento|reenvio] [--tipo-entidade N]",
         runArquivos},
        {"log", "log --ini KOLV.INI --modulo CAD|PLA|CON|LIC|TES|PAT|OBR|CTR|INT [--pdf ARQUIVO]",
         runLog},
        {"trava", "trava --ini KOLV.INI --entidade 001 [--ate MM | --liberar]", runTrava},
        {"sequencias", "sequencias --ini KOLV.INI --entidade 001 [--ano AAAA]", runSequencias},
        {"sequenciar",
         "sequenciar --ini KOLV.INI --entidade 001 --mes 03 [--remessa ...] --itens "
         "all|CkLiquidacao,...",
         runSequenciar},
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
    for (const auto& c : commands())
        std::fprintf(stderr, "  kavro-cli %s\n", c.usage);
}

} // namespace
} // namespace kavro::cli

int main(int argc, char** argv) {
    using namespace kavro::cli;
    // "log" draws its PDF report with fonts, which needs a GUI application; the offscreen
    // platform lets it run without a display. Every other command stays a core application.
    const bool relatorio = argc > 1 && std::string_view(argv[1]) == "log";
    if (relatorio && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        relatorio ? std::make_unique<QGuiApplication>(argc, argv)
                  : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName("kavro-cli");
    kavro::carregarTraducaoQt(*app);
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
            // What no command expected is explained as the desktop program would, on stderr.
            kavro::AppException(e);
            return kFailure;
        }
    }
    if (name != "--help" && name != "ajuda")
        std::fprintf(stderr, "Comando desconhecido: %s\n\n", name.c_str());
    usage();
    return kFailure;
}
