/*
 * Entry point of the command line: picks a command by its first argument, runs it and turns the
 * outcome into an exit code. One table holds the name, usage, help and function of the commands,
 * and both the dispatch and the help texts read it, so a new command needs an entry there.
 * Start-up has a fixed order: message handler, signals, application object, translation, layouts,
 * and only then the arguments. A stop request seen after the command has run outranks the code the
 * command returned.
 */
#include "app/cli/commands.h"
#include "engine/layout.h"

#include "shell/apperror.h"
#include "shell/encerramento.h"
#include "shell/messagesink.h"
#include "shell/traducaoqt.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>

namespace kavro::cli {

// The list is built on the first call and lives until the program ends, so references to it and
// pointers to its entries stay valid. Its order is the order in which usage prints the commands.
const std::vector<Command>& commands() {
    // An entry is name, usage, help and function. The usage text also steers commandHelp, which
    // explains --ini only when it finds "--ini" there, so a command that takes the option must
    // show it in its usage. Help texts end in a line break because commandHelp adds none.
    static const std::vector<Command> list = {
        {"demo", "demo --dir PASTA [--tamanho N] [--ano AAAA]",
         "Cria uma demonstração: os bancos de um município fictício e o seu KOLV.INI.\n"
         "  --dir PASTA         pasta a criar (não pode existir)\n"
         "  --tamanho N         tamanho do município, 1 ou mais (padrão 1)\n"
         "  --ano AAAA          exercício, de 2000 a 2100 (padrão 2024)\n",
         runDemo},
        {"info", "info --ini KOLV.INI [--offline]",
         "Mostra a configuração, os caminhos dos bancos, o cliente e as entidades.\n"
         "  --offline           só a configuração, sem abrir o banco\n",
         runInfo},
        {"gerar",
         "gerar --ini KOLV.INI --entidade 001 --mes 03 --remessa "
         "mensal|abertura|encerramento|reenvio [--arquivos A,B,...] [--saida PASTA] "
         "[--perfil ARQUIVO]",
         "Gera os arquivos da remessa de um mês de uma entidade; a tabela final mostra o\n"
         "tempo de cada arquivo ao lado das suas linhas.\n"
         "  --entidade 001      número da entidade (veja kavro-cli info)\n"
         "  --mes MM            mês de referência, 01 a 12\n"
         "  --remessa TIPO      mensal (padrão), abertura, encerramento ou reenvio\n"
         "  --arquivos A,B      só estes arquivos, com ou sem \".txt\" (veja kavro-cli\n"
         "                      arquivos); a opção repetida soma as listas\n"
         "  --saida PASTA       pasta dos arquivos (padrão: a pasta automática); os\n"
         "                      arquivos que a geração substitui são guardados antes numa\n"
         "                      pasta datada ao lado dela\n"
         "  --perfil ARQUIVO    grava num arquivo de texto (UTF-8) o tempo de cada arquivo,\n"
         "                      do mais lento ao mais rápido, com o plano que o servidor\n"
         "                      escolheu para cada consulta, para o administrador do banco\n",
         runGerar},
        {"diario",
         "diario --ini KOLV.INI --entidade 001 --de DD/MM/AAAA --ate DD/MM/AAAA [--reenvio] "
         "[--arquivos A,B] [--saida PASTA]",
         "Gera os arquivos diários de licitações (NumeroLicitacao, Licitacao e\n"
         "DadosComplementaresLicitacao) das licitações com edital no período ou marcadas\n"
         "para o mês da data inicial.\n"
         "  --entidade 001      número da entidade (veja kavro-cli info)\n"
         "  --de DD/MM/AAAA     data inicial\n"
         "  --ate DD/MM/AAAA    data final\n"
         "  --reenvio           só as licitações marcadas para o mês da data inicial\n"
         "  --arquivos A,B      só estes arquivos, com ou sem \".txt\"\n"
         "  --saida PASTA       pasta dos arquivos (padrão: a pasta do Gerador Diário)\n"
         "Os achados ficam num log próprio (kavro-cli log --modulo LID).\n",
         runDiario},
        {"arquivos",
         "arquivos [--remessa mensal|abertura|encerramento|reenvio] [--tipo-entidade N]",
         "Lista os arquivos da remessa por módulo, marcando os do tipo de remessa.\n"
         "  --remessa TIPO      mensal (padrão), abertura, encerramento ou reenvio\n"
         "  --tipo-entidade N   tipo da entidade (padrão 1)\n",
         runArquivos},
        {"log",
         "log --ini KOLV.INI [--modulo CAD|PLA|CON|LIC|TES|PAT|OBR|CTR|INT|TRB|LID [--pdf "
         "ARQUIVO]]",
         "Mostra o log de erros da última geração ou verificação de um módulo; sem --modulo,\n"
         "uma linha por módulo com a data do log e a quantidade de erros.\n"
         "  --modulo MOD        CAD, PLA, CON, LIC, TES, PAT, OBR, CTR, INT, TRB ou LID (o\n"
         "                      movimento diário de licitações)\n"
         "  --pdf ARQUIVO       grava o relatório do log em PDF\n",
         runLog},
        {"trava", "trava --ini KOLV.INI --entidade 001 [--ate MM | --liberar]",
         "Mostra ou altera a trava de sequências de uma entidade.\n"
         "  --entidade 001      número da entidade\n"
         "  --ate MM            trava até o mês MM (00 a 12)\n"
         "  --liberar           retira a trava\n"
         "  --id ID --chave C   a Chave de Liberação, quando a trava volta ou sai\n",
         runTrava},
        {"sequencias", "sequencias --ini KOLV.INI --entidade 001 [--ano AAAA]",
         "Lista o registro de sequências de uma entidade.\n"
         "  --entidade 001      número da entidade\n"
         "  --ano AAAA          exercício (padrão: o do banco)\n",
         runSequencias},
        {"sequenciar",
         "sequenciar --ini KOLV.INI --entidade 001 --mes 03 [--remessa ...] --itens "
         "all|CkLiquidacao,...",
         "Atualiza a sequência cronológica dos itens de um mês (ou de um intervalo).\n"
         "  --entidade 001      número da entidade\n"
         "  --mes MM[-MM]       mês, ou intervalo de meses (ex.: 01-12)\n"
         "  --remessa TIPO      mensal (padrão), abertura ou encerramento\n"
         "  --itens LISTA       all, ou itens separados por vírgula (ex.: CkLiquidacao);\n"
         "                      a opção repetida soma as listas\n",
         runSequenciar},
        {"verificar",
         "verificar --ini KOLV.INI --entidade 001 --mes 00|01..12 [--modulos PLA,CAD,...]",
         "Verifica as inconsistências de uma entidade e mês sem gerar arquivos: as\n"
         "conferências entre os módulos do sistema (planejamento e orçamento, empenhos e\n"
         "contabilidade, saldos dos bens, contas bancárias). Os achados ficam no log de cada\n"
         "módulo (kavro-cli log).\n"
         "  --entidade 001      número da entidade (veja kavro-cli info)\n"
         "  --mes MM            mês de referência, 01 a 12; 00 para a abertura do exercício\n"
         "  --modulos LISTA     só estes módulos, na ordem da verificação: PLA, CAD, LIC,\n"
         "                      PAT, CON, OBR, TES (padrão: todos)\n"
         "Saída: 0 sem erros, 1 inconsistências encontradas, 2 falha, 130 cancelado.\n",
         runVerificar},
        {"validar", "validar PASTA",
         "Confere os arquivos de uma pasta antes do envio ao TCE: a quantidade de campos de\n"
         "cada linha, os tipos, os tamanhos, as datas e os valores de cada campo, a\n"
         "codificação Windows-1252, o fim de linha CR LF e os arquivos que o TCE declara\n"
         "sempre vazios; com o resumo da geração (RESUMO.TXT), também os arquivos alterados\n"
         "depois dela. Nada é lido do banco.\n"
         "Saída: 0 sem inconsistências, 1 com inconsistências, 2 falha.\n",
         runValidar},
    };
    return list;
}

// Returning the code lets a caller print and leave in one statement, "return fail(...)". The
// message is passed through %s, so a percent sign inside it is printed as it is.
int fail(const std::string& message) {
    std::fprintf(stderr, "kavro-cli: %s\n", message.c_str());
    return kFailure;
}

namespace {

// The caller chooses the stream: help that was asked for goes to standard output, while a missing
// or unknown command puts the same text on standard error.
void usage(std::FILE* out) {
    std::fprintf(out, "Uso: kavro-cli <comando> [opções]\n\nComandos:\n");
    for (const auto& c : commands())
        std::fprintf(out, "  kavro-cli %s\n", c.usage);
    std::fprintf(out, "\n\"kavro-cli COMANDO --help\" explica as opções de um comando.\n"
                      "Códigos de saída: 0 sucesso, 1 concluído com achados (ou arquivos não\n"
                      "implementados), 2 falha, 130 cancelado (Ctrl-C ou SIGTERM).\n");
}

void commandHelp(const Command& c) {
    std::printf("Uso: kavro-cli %s\n\n%s", c.usage, c.help);
    // The --ini paragraph is written once here instead of in the help entries. demo, arquivos and
    // validar do not name the option in their usage and so do not get it.
    if (std::string_view(c.usage).find("--ini") != std::string_view::npos)
        std::printf("  --ini KOLV.INI      o arquivo de configuração do sistema (ou a pasta que o\n"
                    "                      contém); sem ele, KAVRO_INI ou a busca do sistema\n");
}

// Qt's own notices (a missing runtime folder of the PDF's platform, and the like) say
// nothing to a clerk and would mix with the command's output; only its failures are shown.
void mensagensDoQt(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    // Debug, information and warning messages are dropped. After a fatal one Qt ends the program
    // itself when this handler returns.
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        std::fprintf(stderr, "kavro-cli: %s\n", texto.toUtf8().constData());
}

// The name must match exactly, including case. The result points into the static list, so the
// caller must not free it; an unknown name gives nullptr.
const Command* commandNamed(const std::string& name) {
    for (const auto& c : commands())
        if (name == c.name) return &c;
    return nullptr;
}

} // namespace
} // namespace kavro::cli

int main(int argc, char** argv) {
    using namespace kavro::cli;
    // Comes before the application object, so that messages from its construction are filtered
    // too.
    qInstallMessageHandler(mensagensDoQt);
    // Ctrl-C and SIGTERM cancel; before any thread exists, so that none ever takes them.
    kavro::encerramento::instalar();
    // "log" draws its PDF report with fonts, which needs a GUI application; the offscreen
    // platform lets it run without a display. Every other command stays a core application.
    const bool relatorio = argc > 1 && std::string_view(argv[1]) == "log";
    // Must be set before the application is built, because QGuiApplication chooses its platform in
    // the constructor. A platform already named in the environment is kept.
    if (relatorio && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both kinds are held through the base class, whose virtual destructor ends either one
    // properly. Qt keeps a reference to argc, which is why main's own variable is passed and not a
    // temporary copy.
    const std::unique_ptr<QCoreApplication> app =
        relatorio ? std::make_unique<QGuiApplication>(argc, argv)
                  : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName("kavro-cli");
    kavro::carregarTraducaoQt(*app);
    // This runs ahead of the argument tests, so a refused layout exits with 2 even when only help
    // was asked for.
    try {
        // A refused layout declaration stops the program before it touches any month.
        kavro::engine::layoutsDoPrograma();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kavro-cli: %s\n", e.what());
        return kFailure;
    }
    // Guards the lines below: with no arguments argc is 1, and argv + 2 would lie past argv +
    // argc.
    if (argc < 2) {
        usage(stderr);
        return kFailure;
    }
    // Read after the application is built, since Qt may take options of its own out of argv and
    // lower argc.
    const std::string name = argv[1];
    // Holds what follows the command name: "trava --ate 03" runs runTrava with "--ate" and "03".
    std::vector<std::string> args(argv + 2, argv + argc);
    // "ajuda gerar" explains one command. "ajuda" alone, or with an unknown name, prints the whole
    // list, and both forms exit with 0.
    if (name == "--help" || name == "-h" || name == "ajuda") {
        const Command* c = args.empty() ? nullptr : commandNamed(args.front());
        if (c)
            commandHelp(*c);
        else
            usage(stdout);
        return kOk;
    }
    const Command* c = commandNamed(name);
    if (!c) {
        std::fprintf(stderr, "Comando desconhecido: %s\n\n", name.c_str());
        usage(stderr);
        return kFailure;
    }
    // Tested before the command runs, so its help can be read without a database or the options it
    // otherwise requires.
    if (Args::asksForHelp(args)) {
        commandHelp(*c);
        return kOk;
    }
    // Starts as a failure because a command that throws assigns nothing; the program then exits
    // with 2 after the error is shown.
    int code = kFailure;
    try {
        code = c->run(args);
    } catch (const std::exception& e) {
        // What no command expected is explained as the desktop program would, on stderr.
        kavro::AppException(e);
    }
    // Replaces the command's own code, even a success: a command that returns 0 after Ctrl-C was
    // pressed still exits with 130.
    if (kavro::encerramento::pedido()) {
        std::fprintf(stderr, "kavro-cli: cancelado.\n");
        return kCancelled;
    }
    return code;
}
