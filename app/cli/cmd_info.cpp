/*
 * Prints how the configuration resolves, then what the connected database says about the client
 * and its entities, and warns about missing indexes. With --offline it stops after the
 * configuration part, before the client data and the connection are used.
 */
#include "app/cli/commands.h"
#include "app/cli/session.h"

#include "engine/indicesuite.h"
#include "shell/configerror.h"

#include <cstdio>

namespace kavro::cli {

int runInfo(const std::vector<std::string>& argv) {
    Args a(argv, {"--offline"});
    a.allowOnly({"--ini", "--offline"});
    if (!a.ok()) return fail(a.error());
    const bool offline = a.flag("--offline");
    // The second argument is false for --offline, telling openSession what kind of session is
    // wanted.
    auto dm = openSession(a.value("--ini", ""), !offline);
    if (!dm) return kFailure;

    const auto& cfg = dm->config();
    std::printf("Configuração: %s\n", dm->ini().path().toUtf8().constData());
    std::printf("Modo: %s\n", cfg.isServerMode() ? "servidor" : "local (Firebird embarcado)");
    // Resolving a folder or database may throw a ConfigError; lines already printed stay, and the
    // command ends with its message.
    try {
        for (const char* code : {"B", "BA", "D", "TB", "TD"})
            std::printf("  %-3s %s\n", code, cfg.resolve(code).toUtf8().constData());
        std::printf("Bases:\n  Atual:    %s\n  Anterior: %s\n  PCASP:    %s\n",
                    cfg.mainDatabase().toUtf8().constData(),
                    cfg.previousDatabase().toUtf8().constData(),
                    cfg.pcaspDatabase().toUtf8().constData());
        std::printf("Pasta de arquivos (VarLocalServidor): %s\n",
                    dm->VarLocalServidor.toUtf8().constData());
    } catch (const ConfigError& e) {
        return fail(e.message().toStdString());
    }
    // What follows needs the database.
    if (offline) return kOk;

    auto& cli = dm->CadCli();
    std::printf("\nCliente:   %s\n", utf8(cli.FCLNT1).c_str());
    std::printf("EXERC:     %s\n", cli.FExercicio.c_str());
    std::printf("Estado:    %s\n", cli.FEstado.c_str());
    std::printf("Entidades:\n");
    // An entity without a code gets a placeholder, so that its column is not left blank.
    for (const auto& e : dm->entidades().todas())
        std::printf("  %s  %-7s  tipo %d  %s\n", e.numero().c_str(),
                    e.codaudesp.empty() ? "(sem código)" : e.codaudesp.c_str(), e.tipo,
                    utf8(e.nome).c_str());

    // The indexes are looked up in a read-only snapshot, so this check changes nothing in the
    // database.
    auto leitura = dm->Conexao()->begin(db::TxMode::SnapshotReadOnly);
    const auto ausentes = engine::indicesAusentes(leitura);
    // Missing indexes slow the generation down but do not prevent it, so the exit code stays kOk.
    if (!ausentes.empty()) {
        std::printf("\nAviso: a base não tem estes índices, e sem eles a geração de um mês "
                    "pode levar minutos\nnum município grande (peça ao administrador do banco "
                    "que os crie):\n");
        for (const auto& i : ausentes) {
            std::string colunas;
            // The separator goes before each column but the first: A and B give "A, B".
            for (auto c : i.colunas)
                colunas += (colunas.empty() ? "" : ", ") + std::string(c);
            std::printf("  %s (%s): %s\n", std::string(i.tabela).c_str(), colunas.c_str(),
                        std::string(i.uso).c_str());
        }
    }
    return kOk;
}

} // namespace kavro::cli
