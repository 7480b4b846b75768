/*
 * Builds a database by running the compiled-in scripts of the chosen kind in list order, and
 * hashes the names and texts of those same scripts into 16 hex digits. Both functions read
 * scriptsOf, so the fingerprint covers what creation runs.
 */
#include "db/suitedatabase.h"

#include "db/schemascripts.h"
#include "shell/cp1252.h"

#include <functional>

namespace kavro {
namespace {

const std::vector<dbscripts::Script>& scriptsOf(SuiteDatabaseKind kind) {
    return kind == SuiteDatabaseKind::Pcasp ? dbscripts::pcaspScripts() : dbscripts::suiteScripts();
}

} // namespace

std::shared_ptr<db::Connection> createSuiteDatabase(const db::ConnectParams& params,
                                                    SuiteDatabaseKind kind) {
    // Ours to rebuild from the scripts at any time: no page waits on the disk.
    auto connection = db::Connection::create(params, 8192, db::WriteMode::Async);
    for (const auto& script : scriptsOf(kind))
        db::runScript(*connection, utf8ToCp1252(script.text));
    return connection;
}

std::string suiteSchemaFingerprint(SuiteDatabaseKind kind) {
    std::size_t h = 1469598103934665603ull;
    for (const auto& script : scriptsOf(kind)) {
        // The shifted h ties each step to what came before, so two scripts trading places also
        // change the result.
        h ^= std::hash<std::string_view>{}(script.name) + 0x9e3779b97f4a7c15ull + (h << 6);
        h ^= std::hash<std::string_view>{}(script.text) + 0x9e3779b97f4a7c15ull + (h << 6);
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%016zx", h);
    return buf;
}

} // namespace kavro
