#pragma once
// The command line's options: "--name value" pairs and "--flag" switches.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kavro::cli {

class Args {
public:
    // 'switches' names the options that take no value.
    Args(const std::vector<std::string>& argv, const std::set<std::string>& switches);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::optional<std::string> value(const std::string& name) const;
    std::string value(const std::string& name, const std::string& fallback) const;
    bool flag(const std::string& name) const { return flags_.count(name) > 0; }
    // Fails (ok() false) when an option outside 'known' was given.
    void allowOnly(const std::set<std::string>& known);

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
    std::string error_;
};

} // namespace kavro::cli
