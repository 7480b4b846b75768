#include "app/cli/commands.h"

namespace kavro::cli {

int runSequenciar(const std::vector<std::string>&) { return fail("comando ainda não disponível"); }

} // namespace kavro::cli
