/*
 * Prints the sequence register of one entity for one year, below a line with the state of its
 * lock. The options are checked before the session opens, so a wrong one costs no connection. The
 * entity is then looked up in that session, and the lock and the register are read over its
 * connection.
 */
#include "app/cli/commands.h"
#include "app/cli/session.h"

#include "sequencing/registro.h"
#include "sequencing/trava.h"
#include "shell/apperror.h"

#include <cstdio>

namespace kavro::cli {

int runSequencias(const std::vector<std::string>& argv) {
    Args a(argv, {});
    a.allowOnly({"--ini", "--entidade", "--ano"});
    if (!a.ok()) return fail(a.error());
    const auto entidade = a.value("--entidade");
    if (!entidade) return fail("informe --entidade (ex.: --entidade 001)");

    auto dm = openSession(a.value("--ini", ""));
    if (!dm) return kFailure;
    try {
        const Entidade* e = entidadeDoArgumento(*dm, *entidade);
        if (!e) return kFailure;
        const int empresa = e->empresa;
        // The register is read by codaudesp, so an entity without one is refused before any query.
        if (e->codaudesp.empty())
            return fail("Entidade não possui Código do Órgão do TCE cadastrado no sistema");
        // Without --ano the year is the session's FExercicio.
        const std::string ano = a.value("--ano", dm->CadCli().FExercicio);

        auto& conexao = *dm->Conexao();
        std::printf("Entidade: %s - %s (TCE %s)  Ano: %s\n", e->numero().c_str(),
                    utf8(e->nome).c_str(), e->codaudesp.c_str(), ano.c_str());
        std::printf("%s\n", seq::PREENCHE_TRAVA(conexao, empresa).toUtf8().constData());
        const auto linhas = seq::lerRegistro(conexao, e->codaudesp, {}, ano);
        // An empty register is a normal answer: it exits with 0.
        if (linhas.empty()) {
            std::printf("Nenhuma sequência registrada.\n");
            return kOk;
        }
        std::printf("%-38s %-3s %10s\n", "TABELA", "MES", "ULTSEQ");
        for (const auto& l : linhas)
            std::printf("%-38s %-3s %10lld\n", l.tabela.c_str(), l.mes.c_str(),
                        static_cast<long long>(l.ultseq));
        return kOk;
    } catch (const std::exception& ex) {
        return fail(textoDoErro(ex).toStdString());
    }
}

} // namespace kavro::cli
