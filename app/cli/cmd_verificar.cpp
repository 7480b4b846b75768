/*
 * Runs the consistency checks of an entity and month and prints one line of outcome per module.
 * The options are turned into a month and a set of modules before the session opens; the entity
 * found there completes the context given to the checker. While it runs, a stop signal can cancel
 * it. Cancellation, findings and success then each have their own exit code.
 */
#include "app/cli/commands.h"
#include "app/cli/session.h"
#include "app/cli/terminalprogress.h"

#include "engine/inconsistencias.h"
#include "engine/sessaotdm.h"
#include "shell/apperror.h"
#include "shell/encerramento.h"

#include <QString>

#include <cctype>
#include <cstdio>
#include <set>

namespace kavro::cli {

// The inconsistency checker: the court's cross-checks of an entity and month, no file written;
// the findings go to each module's log (kavro-cli log).
int runVerificar(const std::vector<std::string>& argv) {
    Args a(argv, {}, {"--modulos"});
    a.allowOnly({"--ini", "--entidade", "--mes", "--modulos"});
    if (!a.ok()) return fail(a.error());
    const auto entidade = a.value("--entidade");
    if (!entidade) return fail("informe --entidade (ex.: --entidade 001)");
    const std::string mesTexto = a.value("--mes", "");
    // The digits are tested before stoi, which therefore cannot throw. "00" passes; "3" and "13"
    // do not.
    const bool mesValido =
        mesTexto.size() == 2 && std::isdigit(static_cast<unsigned char>(mesTexto[0])) &&
        std::isdigit(static_cast<unsigned char>(mesTexto[1])) && std::stoi(mesTexto) <= 12;
    if (!mesValido)
        return fail("informe o mês de 01 a 12, ou 00 para a abertura do exercício: --mes 03");
    const int mes = std::stoi(mesTexto);

    // A set, so a module named twice is checked once, and the order typed on the command line is
    // not kept.
    std::set<engine::ModuloInconsistencia> modulos;
    QStringList siglas;
    for (const auto& m : engine::modulosInconsistencia())
        siglas << QString::fromLatin1(m.sigla.data(), static_cast<qsizetype>(m.sigla.size()));
    if (const auto lista = a.value("--modulos")) {
        for (const auto& s : splitList(*lista)) {
            const auto* m = engine::moduloInconsistenciaPorSigla(s);
            if (!m)
                return fail("módulo desconhecido: " + s + " (use " +
                            siglas.join(QLatin1Char(',')).toStdString() + ")");
            modulos.insert(m->id);
        }
        // A list that splits into nothing is refused; without this test the check would run on an
        // empty set.
        if (modulos.empty()) return fail("--modulos não nomeia nenhum módulo");
    } else {
        for (const auto& m : engine::modulosInconsistencia())
            modulos.insert(m.id);
    }

    auto dm = openSession(a.value("--ini", ""));
    if (!dm) return kFailure;
    const Entidade* e = entidadeDoArgumento(*dm, *entidade);
    if (!e) return kFailure;
    // Trimmed first, so a code made of spaces counts as missing.
    if (QString::fromStdString(e->codaudesp).trimmed().isEmpty())
        return fail("Entidade não possui Código do Órgão do TCE cadastrado no sistema");

    engine::ContextoRemessa contexto;
    contexto.entidade = e->codaudesp;
    contexto.empresa = e->empresa;
    contexto.tipoEntidade = e->tipo;
    // 00 becomes month 1 with type Abertura, while 01 is month 1 with type Mensal; the type alone
    // tells them apart.
    contexto.mes = mes == 0 ? 1 : mes;
    contexto.tipo = mes == 0 ? catalogo::TipoRemessa::Abertura : catalogo::TipoRemessa::Mensal;

    // Declared before v, which uses it: locals are destroyed in reverse order, so progress
    // outlives v.
    TerminalProgress progress;
    engine::TDmVerificar v(engine::sessaoDe(*dm), progress);
    v.definirContexto(contexto);
    // The pointer handed over comes from v, so it is taken back with nullptr both after a normal
    // return and in the handler, before v is destroyed.
    encerramento::cancelarAoReceber(&v.pararProgresso());
    bool erros = false;
    try {
        erros = v.verificar(modulos);
    } catch (const std::exception& ex) {
        encerramento::cancelarAoReceber(nullptr);
        std::fprintf(stderr, "kavro-cli: %s\n", textoDoErro(ex).toUtf8().constData());
        return kFailure;
    }
    encerramento::cancelarAoReceber(nullptr);

    for (const auto& r : v.resultados()) {
        const char* situacao =
            r.situacao == engine::SituacaoModulo::ErrosEncontrados ? "Erros Encontrados"
            : r.situacao == engine::SituacaoModulo::SemErros       ? "Sem Erros"
                                                             : "não implementado nesta versão";
        std::printf("%-22s %s\n", r.legenda.toUtf8().constData(), situacao);
    }
    // A cancelled check says only that: what it did not reach was not checked.
    if (v.cancelado()) {
        std::printf("\nAnálise cancelada pelo usuário!\n");
        return kCancelled;
    }
    // Tested after cancellation, so a cancelled run that had already found errors exits with 130
    // and not 1.
    if (erros) {
        std::printf("\nInconsistências encontradas!\nVerifique o relatório de Log de erros "
                    "(kavro-cli log).\n");
        return kFindings;
    }
    std::printf("\nVerificação concluída sem erros.\n");
    return kOk;
}

} // namespace kavro::cli
