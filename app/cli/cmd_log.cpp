/*
 * Shows the error logs left by earlier runs, as a summary of the modules, a listing of one module
 * or a PDF report. The module decides the path: without one resumir prints a line for each log
 * entry, with one the log is loaded and goes to listar or to the PDF. The exit code tells findings
 * from a clean log, so scripts can test it without reading the text.
 */
#include "app/cli/commands.h"
#include "app/cli/session.h"

#include "engine/relatorio/relatoriologerros.h"
#include "engine/visualizadorlog.h"
#include "shell/apperror.h"
#include "shell/cp1252.h"

#include <QDateTime>

#include <cstdio>

namespace kavro::cli {
namespace {

// Carriage returns separate the lines inside a text. Each becomes a line break and four spaces, so
// continuation lines stay indented under their entry.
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

// One line per module: where the last generation or check left findings. Exit 1 when any
// module has findings.
int resumir(const QString& pastaDados) {
    bool algum = false;
    // The loop goes on after a module with findings, so the summary is complete whatever it meets.
    for (const auto& entrada : engine::todasEntradasLog()) {
        const auto resumo = engine::resumirLog(pastaDados, entrada);
        std::string situacao;
        switch (resumo.estado) {
        // A missing log is reported in its line but does not change the exit code.
        case engine::EstadoLog::NaoEncontrado:
            situacao = "sem log";
            break;
        case engine::EstadoLog::Vazio:
            situacao = "sem erros";
            break;
        case engine::EstadoLog::ComErros:
            situacao = std::to_string(resumo.achados) + " erro(s)";
            algum = true;
            break;
        }
        // The 19 dashes are as wide as "dd/MM/yyyy HH:mm:ss", which keeps the last column in place
        // when no date is known.
        const std::string quando =
            resumo.gravado.isValid() ? resumo.gravado.toString("dd/MM/yyyy HH:mm:ss").toStdString()
                                     : std::string(19, '-');
        // Padded by characters, not bytes, so that accented names keep the columns aligned.
        std::printf("%-3s  %s  %s  %s\n", entrada.sigla.toUtf8().constData(),
                    entrada.legenda.leftJustified(34).toUtf8().constData(), quando.c_str(),
                    situacao.c_str());
    }
    return algum ? kFindings : kOk;
}

} // namespace

// The error-log viewer of the command line: the module's last log, listed or as the PDF of
// the printed report; without a module, one line per module.
int runLog(const std::vector<std::string>& argv) {
    Args a(argv, {});
    a.allowOnly({"--ini", "--modulo", "--pdf"});
    if (!a.ok()) return fail(a.error());
    const auto modulo = a.value("--modulo");
    // Stays null when no module was given; below, that selects the summary.
    const engine::EntradaLog* entrada = nullptr;
    if (modulo) {
        // The module is looked up before the session is opened, so a mistyped name is answered
        // without connecting.
        entrada = engine::entradaLog(QString::fromStdString(*modulo));
        if (!entrada)
            return fail("módulo desconhecido: " + *modulo +
                        " (use um de: " + engine::siglasLog().toStdString() + ")");
    } else if (a.value("--pdf")) {
        // The report covers a single module, so --pdf alone is refused instead of being ignored.
        return fail("--pdf pede --modulo " + engine::siglasLog().toStdString());
    }
    auto dm = openSession(a.value("--ini", ""));
    if (!dm) return kFailure;
    if (!entrada) {
        try {
            return resumir(dm->config().dataFolder());
        } catch (const engine::LogLoadError& e) {
            // A log that exists but cannot be read is shown as an application error and counts as
            // failure, not as findings.
            AppException(e);
            return kFailure;
        }
    }

    engine::LogErros log;
    try {
        // Just ComErros goes on to the output below. A missing log gives kFailure and an empty one
        // kOk, so an empty report is not written.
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
        // The listing worked, but the log has errors, and the exit code tells that.
        return kFindings;
    }
    auto& cli = dm->CadCli();
    // The client's texts come from the database in Windows-1252 and are converted for the report.
    const engine::DadosCliente cliente{fromCp1252(cli.FCLNT1), fromCp1252(cli.FENDERECO),
                                       fromCp1252(cli.FCNPJ)};
    // The last run's summary closes the report.
    const auto resumo = engine::lerResumo(dm->config().dataFolder());
    // Without a summary of the last run a null pointer is passed.
    if (!engine::salvarPdfLogErros(QString::fromStdString(*pdf), log, cliente,
                                   QDateTime::currentDateTime(), resumo ? &*resumo : nullptr))
        return fail("não foi possível gravar " + *pdf);
    std::printf("%s: %zu erro(s) em %s\n", entrada->legenda.toUtf8().constData(),
                log.linhas().size(), pdf->c_str());
    // Writing the PDF does not turn the findings into success: the code is the same as for the
    // listing.
    return kFindings;
}

} // namespace kavro::cli
