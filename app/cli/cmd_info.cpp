#include "app/cli/commands.h"

namespace kavro::cli {

int runInfo(const std::vector<std::string>&) { return fail("ainda não disponível"); }

} // namespace kavro::cli
