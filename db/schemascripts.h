#pragma once
// The SQL of the stand-in suite databases, compiled into the programs.

#include <string_view>
#include <vector>

namespace kavro::dbscripts {

struct Script {
    std::string_view name; // file name, e.g. "010_suite.sql"
    std::string_view text; // UTF-8, as in the source tree
};

const std::vector<Script>& suiteScripts(); // the exercise database
const std::vector<Script>& pcaspScripts(); // "TCE_PCASP.FDB"

} // namespace kavro::dbscripts
