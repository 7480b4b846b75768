/*
 * Turns the argument vector into option values and switches, and keeps the first problem as text
 * instead of throwing. The constructor stops at that problem, allowOnly then checks the names that
 * were stored, and callers test ok() before they read values. splitList takes apart the
 * comma-separated text into which repeated list options are merged.
 */
#include "app/cli/args.h"

#include <sstream>

namespace kavro::cli {

Args::Args(const std::vector<std::string>& argv, const std::set<std::string>& switches,
           const std::set<std::string>& lists) {
    auto fail = [this](const std::string& message) {
        if (error_.empty()) error_ = message;
    };
    for (std::size_t i = 0; i < argv.size() && error_.empty(); ++i) {
        const std::string& a = argv[i];
        if (a.rfind("--", 0) != 0) {
            fail("argumento inesperado: " + a);
            break;
        }
        if (switches.count(a)) {
            flags_.insert(a);
            continue;
        }
        std::string name = a, value;
        // The cut is at the first '=', so the value may hold others: "--saida=a=b" gives "--saida"
        // and "a=b".
        if (const auto eq = a.find('='); eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
        } else if (i + 1 < argv.size()) {
            // The next argument is taken whatever it looks like; the increment keeps the loop from
            // reading it again as an option.
            value = argv[++i];
        } else {
            fail("falta o valor de " + a);
            break;
        }
        if (value.find_first_not_of(" \t") == std::string::npos) {
            fail("o valor de " + name + " está vazio");
            break;
        }
        const auto it = values_.find(name);
        if (it == values_.end())
            values_[name] = value;
        else if (lists.count(name))
            it->second += "," + value;
        else
            fail("a opção " + name + " foi informada mais de uma vez");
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
    // An earlier parse error is kept, as the stored options are incomplete after it.
    if (!error_.empty()) return;
    for (const auto& [k, v] : values_)
        if (!known.count(k)) error_ = "opção desconhecida: " + k;
    for (const auto& k : flags_)
        if (!known.count(k)) error_ = "opção desconhecida: " + k;
}

bool Args::asksForHelp(const std::vector<std::string>& argv) {
    for (const auto& a : argv)
        if (a == "--help" || a == "-h") return true;
    return false;
}

std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> items;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        const auto start = item.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        // For " ab " start is 1 and the last non-blank is at 2, so 2 - 1 + 1 = 2 characters are
        // copied.
        items.push_back(item.substr(start, item.find_last_not_of(' ') - start + 1));
    }
    return items;
}

} // namespace kavro::cli
