#pragma once
// The command line's options: "--name value" pairs and "--flag" switches.
//
// A value is never empty: "--saida ''" would silently mean the current folder and
// "--arquivos ''" nothing at all. An option given twice is refused, except the lists
// ("--arquivos A --arquivos B"), whose values are merged as one comma-separated list.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kavro::cli {

class Args {
public:
    // 'switches' names the options that take no value, 'lists' those whose repeats merge.
    Args(const std::vector<std::string>& argv, const std::set<std::string>& switches,
         const std::set<std::string>& lists = {});

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::optional<std::string> value(const std::string& name) const;
    std::string value(const std::string& name, const std::string& fallback) const;
    bool flag(const std::string& name) const { return flags_.count(name) > 0; }
    // Fails (ok() false) when an option outside 'known' was given.
    void allowOnly(const std::set<std::string>& known);

    // Whether "--help" or "-h" is among the arguments.
    static bool asksForHelp(const std::vector<std::string>& argv);

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
    std::string error_;
};

// The items of a comma-separated list, without blanks around them and without empty ones.
std::vector<std::string> splitList(const std::string& list);

} // namespace kavro::cli
