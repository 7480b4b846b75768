/*
 * Looks for the engine file in the plugin folder that the Firebird client itself reports, and only
 * for embedded access.
 */
#include "shell/db/cliente.h"

#include <firebird/Interface.h>

#include <filesystem>

namespace kavro::db {

std::optional<std::string> bibliotecaAusente(bool embarcado) {
    if (!embarcado) return std::nullopt;
#ifdef _WIN32
    const char* motor = "engine12.dll";
#else
    const char* motor = "libEngine12.so";
#endif
    const char* plugins = Firebird::fb_get_master_interface()->getConfigManager()->getDirectory(
        Firebird::IConfigManager::DIR_PLUGINS);
    std::error_code ec;
    // Passing an error code makes a folder that cannot be examined count as a missing engine
    // instead of throwing.
    if (plugins && std::filesystem::exists(std::filesystem::path(plugins) / motor, ec))
        return std::nullopt;
    return std::string(motor);
}

} // namespace kavro::db
