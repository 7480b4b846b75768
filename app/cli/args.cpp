#include "app/cli/args.h"

namespace kavro::cli {

Args::Args(const std::vector<std::string>& argv, const std::set<std::string>& switches) {
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        if (a.rfind("--", 0) != 0) {
            error_ = "argumento inesperado: " + a;
            return;
        }
        if (switches.count(a)) {
            flags_.insert(a);
            continue;
        }
        const auto eq = a.find('=');
        if (eq != std::string::npos) {
            values_[a.substr(0, eq)] = a.substr(eq + 1);
        } else if (i + 1 < argv.size()) {
            values_[a] = argv[++i];
        } else {
            error_ = "falta o valor de " + a;
            return;
        }
    }
}

std::optional<std::string> Args::value(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string Args::value(const std::string& name, const std::string& fallback) const {
    return value(name).value_or(fallback);
}

void Args::allowOnly(const std::set<std::string>& known) {
    if (!error_.empty()) return;
    for (const auto& [k, v] : values_)
        if (!known.count(k)) error_ = "opção desconhecida: " + k;
    for (const auto& k : flags_)
        if (!known.count(k)) error_ = "opção desconhecida: " + k;
}

} // namespace kavro::cli
