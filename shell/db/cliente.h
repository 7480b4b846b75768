#pragma once
// Whether the Firebird client can do what the configuration asks of it.

#include <optional>
#include <string>

namespace kavro::db {

// The file that is missing for the kind of access asked ("libEngine12.so" when a plain path
// needs the embedded engine); nothing when all is in place. The client library itself is
// linked into the program, so the loader refuses to start without it.
std::optional<std::string> bibliotecaAusente(bool embarcado);

} // namespace kavro::db
