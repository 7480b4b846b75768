#include "app/cli/commands.h"
#include "app/cli/session.h"

#include "engine/relatorio/relatoriologerros.h"
#include "engine/visualizadorlog.h"
#include "shell/apperror.h"
#include "shell/cp1252.h"

#include <cstdio>

namespace kavro::cli {
namespace {

std::string linhaDeTerminal(QString texto) {
    texto.replace('\r', "\n    ");
    return texto.toStdString();
}

void listar(const engine::LogErros& log) {
    for (const auto& e : log.linhas()) {
        std::printf("Arquivo: %s  Linha: %d  (%s %s)\n", e.ARQUIVO.toUtf8().constData(), e.LINHA,
                    e.DATA.toString("dd/MM/yyyy").toUtf8().constData(),
                    e.HORA.toString("HH:mm:ss").toUtf8().constData());
        std::printf("  Descrição do Erro: %s\n", linhaDeTerminal(e.DESCRICAO).c_str());
        std::printf("  Como Resolver:     %s\n", linhaDeTerminal(e.RESOLVER).c_str());
    }
    std::printf("%zu erro(s).\n", log.linhas().size());
}

} // namespace

// The error-log viewer of the command line: the module's last log, listed or as the PDF of
// the printed report.
int runLog(const std::vector<std::string>& argv) {
    Args a(argv, {});
    a.allowOnly({"--ini", "--modulo", "--pdf"});
    if (!a.ok()) return fail(a.error());
    const auto* entrada = engine::entradaLog(QString::fromStdString(a.value("--modulo", "")));
    if (!entrada) return fail("informe --modulo CAD|PLA|CON|LIC|TES|PAT|OBR|CTR|INT");
    auto dm = openSession(a.value("--ini", ""));
    if (!dm) return kFailure;

    engine::LogErros log;
    try {
        switch (engine::abrirEntradaLog(dm->config().dataFolder(), *entrada, log)) {
        case engine::EstadoLog::NaoEncontrado:
            return kFailure;
        case engine::EstadoLog::Vazio:
            return kOk;
        case engine::EstadoLog::ComErros:
            break;
        }
    } catch (const engine::LogLoadError& e) {
        AppException(e);
        return kFailure;
    }

    const auto pdf = a.value("--pdf");
    if (!pdf) {
        listar(log);
        return kFindings;
    }
    auto& cli = dm->CadCli();
    const engine::DadosCliente cliente{fromCp1252(cli.FCLNT1), fromCp1252(cli.FENDERECO),
                                       fromCp1252(cli.FCNPJ)};
    if (!engine::salvarPdfLogErros(QString::fromStdString(*pdf), log, cliente))
        return fail("não foi possível gravar " + *pdf);
    std::printf("%s: %zu erro(s) em %s\n", entrada->legenda.toUtf8().constData(),
                log.linhas().size(), pdf->c_str());
    return kFindings;
}

} // namespace kavro::cli
