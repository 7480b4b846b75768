/*
 * Opens the data module for the commands and finds the entity they name. Both steps report their
 * own failure through fail and answer nullptr, so a caller just returns kFailure without printing
 * again.
 */
#include "app/cli/session.h"

#include "app/cli/commands.h"
#include "dbsession/sessaoprincipal.h"
#include "shell/apperror.h"
#include "shell/configerror.h"
#include "shell/configlocator.h"
#include "shell/cp1252.h"

#include <cstdio>

namespace kavro::cli {

// A command passes "" when --ini is absent; configOverride then keeps what fromEnvironment put
// there.
QString configPath(const std::string& iniOption) {
    ConfigLocatorInputs in = ConfigLocatorInputs::fromEnvironment();
    if (!iniOption.empty()) in.configOverride = QString::fromLocal8Bit(iniOption.c_str());
    return locateConfigFile(in);
}

// Exceptions of other types than these three go on to the caller.
std::unique_ptr<TDM> openSession(const std::string& iniOption, bool connect) {
    try {
        return dbsession::abrirTDM(configPath(iniOption), connect);
    } catch (const StartupError& e) {
        QString m = e.message();
        // On a terminal a bare carriage return would make the next line overwrite this one.
        m.replace('\r', '\n');
        fail(e.caption().toStdString() + ": " + m.toStdString());
    } catch (const ConfigError& e) {
        fail(e.message().toStdString());
    } catch (const db::DbError& e) {
        fail("erro do banco de dados: " + textoDoErro(e).toStdString());
    }
    return nullptr;
}

const Entidade* entidadeDoArgumento(TDM& dm, const std::string& argumento) {
    // "1", "001" and "0001" all give 1. The limit of four digits keeps stoi within range.
    const bool digitos = !argumento.empty() && argumento.size() <= 4 &&
                         argumento.find_first_not_of("0123456789") == std::string::npos;
    if (!digitos) {
        fail("entidade inválida: " + argumento + " (use três dígitos, ex.: --entidade 001)");
        return nullptr;
    }
    const Entidade* e = dm.entidades().porNumero(std::stoi(argumento));
    if (!e) fail("entidade " + argumento + " não encontrada");
    return e;
}

std::string utf8(const std::string& cp1252) {
    return cp1252ToUtf8(cp1252);
}

void ConsoleSink::show(MessageKind, const QString& text, const QString&) {
    QString t = text;
    t.replace('\r', '\n');
    std::fprintf(stderr, "%s\n", t.toUtf8().constData());
}

} // namespace kavro::cli
