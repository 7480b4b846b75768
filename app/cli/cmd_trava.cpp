#include "app/cli/commands.h"

namespace kavro::cli {

int runTrava(const std::vector<std::string>&) { return fail("comando ainda não disponível"); }

} // namespace kavro::cli
