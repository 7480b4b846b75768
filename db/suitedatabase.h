#pragma once
// Creation of the stand-in suite databases from the scripts under db/.

#include "shell/db/connection.h"

#include <memory>
#include <string>

namespace kavro {

enum class SuiteDatabaseKind {
    Exercise, // "KOLV<ano>.FDB"
    Pcasp,    // "TCE_PCASP.FDB"
};

// Creates the database file at 'params.location' (which must not exist) with every table
// and procedure the product relies on, and answers the open connection.
std::shared_ptr<db::Connection> createSuiteDatabase(const db::ConnectParams& params,
                                                    SuiteDatabaseKind kind);

// A fingerprint of the scripts of a kind, to tell whether a cached copy is current.
std::string suiteSchemaFingerprint(SuiteDatabaseKind kind);

} // namespace kavro
