/*
 * Checks the files of one folder, prints each finding and then a count. It opens no session: the
 * folder is its whole input. The exit code tells apart no findings, findings, and a check that
 * could not be done.
 */
#include "app/cli/commands.h"

#include "engine/validacaoarquivos.h"

#include <QDir>
#include <QSet>

#include <cstdio>

namespace kavro::cli {

// The pre-upload check: the folder's files against the layouts the program writes them from.
int runValidar(const std::vector<std::string>& argv) {
    // The folder must be the first word, so one starting with "--" counts as a missing folder.
    // What follows goes to Args with an empty list of allowed options.
    if (argv.empty() || argv.front().rfind("--", 0) == 0)
        return fail("informe a pasta dos arquivos: kavro-cli validar PASTA");
    Args a(std::vector<std::string>(argv.begin() + 1, argv.end()), {});
    a.allowOnly({});
    if (!a.ok()) return fail(a.error());
    const QString pasta = QDir(QString::fromLocal8Bit(argv.front().c_str())).absolutePath();

    engine::ResultadoValidacao r;
    try {
        r = engine::validarPasta(pasta);
    } catch (const engine::ValidacaoError& e) {
        return fail(e.what());
    }
    std::printf("Pasta: %s\n%s\n\n", pasta.toUtf8().constData(), r.origem.toUtf8().constData());
    // A set, so a file with several findings counts once.
    QSet<QString> comAchados;
    for (const auto& achado : r.achados) {
        std::printf("%s\n", achado.texto().toUtf8().constData());
        comAchados.insert(achado.arquivo);
    }
    if (r.limpo()) {
        std::printf("%d arquivo(s) conferido(s): nenhuma inconsistência. A pasta pode ser "
                    "enviada.\n",
                    r.arquivosConferidos);
        return kOk;
    }
    std::printf("\n%d arquivo(s) conferido(s): %zu inconsistência(s) em %lld arquivo(s). Corrija "
                "antes de enviar.\n",
                r.arquivosConferidos, r.achados.size(), static_cast<long long>(comAchados.size()));
    return kFindings;
}

} // namespace kavro::cli
