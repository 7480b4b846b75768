/*
 * Runs the daily generation for one entity and a range of dates, then prints a table of the files
 * and turns the outcome into an exit code. Arguments are checked before the session is opened, and
 * the request is filled in before the generator is built. The generator keeps the folder and the
 * file list, which are printed even when the run was cut short by an unexpected error.
 */
#include "app/cli/commands.h"
#include "app/cli/session.h"
#include "app/cli/terminalprogress.h"

#include "engine/sessaotdm.h"
#include "modules/licitacoes/tdmempenhosweb.h"
#include "shell/apperror.h"
#include "shell/encerramento.h"

#include <QDir>

#include <cstdio>

namespace kavro::cli {
namespace {

// "DD/MM/AAAA", a real day.
std::optional<db::Date> data(const std::string& texto) {
    // The length and the slashes are tested first, so "1/3/2024" is refused however the parser
    // would read it. The size test also has to precede the indexing.
    if (texto.size() != 10 || texto[2] != '/' || texto[5] != '/') return std::nullopt;
    const auto d = db::Date::parse(texto);
    if (!d || !d->isValid()) return std::nullopt;
    return d;
}

} // namespace

int runDiario(const std::vector<std::string>& argv) {
    Args a(argv, {"--reenvio"}, {"--arquivos"});
    a.allowOnly({"--ini", "--entidade", "--de", "--ate", "--saida", "--reenvio", "--arquivos"});
    if (!a.ok()) return fail(a.error());
    const auto entidade = a.value("--entidade");
    if (!entidade) return fail("informe --entidade (ex.: --entidade 001)");
    const auto de = a.value("--de"), ate = a.value("--ate");
    if (!de) return fail("informe a data inicial: --de DD/MM/AAAA");
    if (!ate) return fail("informe a data final: --ate DD/MM/AAAA");
    // Each date is parsed here but judged below, so that the message can name the one that is
    // wrong.
    const auto inicio = data(*de), fim = data(*ate);
    if (!inicio) return fail("data inicial inválida (DD/MM/AAAA): " + *de);
    if (!fim) return fail("data final inválida (DD/MM/AAAA): " + *ate);

    auto dm = openSession(a.value("--ini", ""));
    if (!dm) return kFailure;
    const Entidade* e = entidadeDoArgumento(*dm, *entidade);
    if (!e) return kFailure;

    const engine::Sessao sessao = engine::sessaoDe(*dm);
    licitacoes::PedidoDiario pedido;
    pedido.empresa = e->empresa;
    pedido.inicio = inicio;
    pedido.fim = fim;
    pedido.reenvio = a.flag("--reenvio");
    // Without --arquivos the request's list stays unset, which is different from an empty list.
    if (const auto lista = a.value("--arquivos")) {
        pedido.arquivos = splitList(*lista);
        // A value such as "," passes the parser, as it is not blank, but holds no item.
        if (pedido.arquivos->empty()) return fail("--arquivos não nomeia nenhum arquivo");
    }
    if (const auto saida = a.value("--saida")) {
        // A relative folder is resolved against the current directory, and the path is handed over
        // with a closing slash.
        pedido.pasta = QDir(QString::fromLocal8Bit(saida->c_str())).absolutePath() + "/";
    } else {
        try {
            pedido.pasta = licitacoes::pastaDiario(sessao.pastaDados);
        } catch (const std::exception& erro) {
            return fail(textoDoErro(erro).toStdString());
        }
        // The configured folder may come back empty without an exception; the user is then asked
        // for --saida.
        if (pedido.pasta.isEmpty())
            return fail("informe a pasta dos arquivos: --saida PASTA (nenhuma pasta foi "
                        "escolhida no Gerador Diário)");
    }

    TerminalProgress progress;
    ConsoleSink sink;
    licitacoes::TDmEmpenhosWeb g(sessao, progress, sink);
    // Ctrl-C and SIGTERM stop the run at its next row, as in "gerar".
    encerramento::cancelarAoReceber(&g.pararProgresso());
    licitacoes::ResultadoDiario r;
    int code = kOk;
    try {
        r = g._Gerar(dm->entidades(), pedido);
    } catch (const licitacoes::DiarioRecusado& recusa) {
        // The handler lets go of the generator's flag before this early return destroys the
        // generator.
        encerramento::cancelarAoReceber(nullptr);
        return fail(recusa.mensagem().toStdString());
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "kavro-cli: %s\n", textoDoErro(erro).toUtf8().constData());
        // There is no return here: the table below still shows how far the files got, and the code
        // is returned after it.
        code = kFailure;
    }
    encerramento::cancelarAoReceber(nullptr);

    std::printf("Pasta: %s\n\n", g.gerador().pasta().toUtf8().constData());
    // Pads by characters and converts to UTF-8 afterwards, so accented names do not shift the
    // columns.
    auto col = [](const QString& t, int w) { return t.leftJustified(w).toUtf8(); };
    std::printf("%s %s %9s %10s\n", col("Status", 18).constData(), col("Arquivo", 42).constData(),
                "Linhas", "Tamanho");
    for (const auto& f : g.gerador().CdsArquivos())
        std::printf("%s %s %9lld %10s\n", col(engine::descricaoStatus(f.STATUS), 18).constData(),
                    col(f.ARQUIVO, 42).constData(), f.LINHAS, f.TAMANHO.toUtf8().constData());
    // This comes before the tests of r, which was never assigned if the run threw.
    if (code == kFailure) return code;
    if (r.cancelada) {
        std::printf("\nProgresso Cancelado\n");
        return kCancelled;
    }
    // Having nothing to generate counts as success for the exit code.
    if (r.STATUS == licitacoes::kDiarioNaoGerado) {
        std::printf("\nNenhum arquivo gerado.\n");
        return kOk;
    }
    if (r.Errado) {
        std::printf("\nArquivo gerado com erro!\nVerifique o relatório de Log de erros "
                    "(kavro-cli log --modulo LID).\n");
        return kFindings;
    }
    std::printf("\nArquivos gerados com sucesso.\n");
    return kOk;
}

} // namespace kavro::cli
