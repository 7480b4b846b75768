/*
 * Splits a script into statements and runs them one at a time. The scanner in runScript() drops
 * comments, copies quoted text whole and hands what it has gathered to run() at each terminator.
 * run() recognises a statement by its upper-case form but sends the original text, since case
 * matters inside literals. Statements that are neither settings nor DDL share one transaction,
 * opened by the first of them and committed by COMMIT, by the next DDL statement or at the end.
 */
#include "shell/db/connection.h"

#include <cctype>
#include <optional>

namespace kavro::db {
namespace {

std::string upperTrimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    std::string out(s.substr(b, e - b));
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool startsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

bool isDdl(const std::string& upper) {
    for (std::string_view k : {"CREATE", "ALTER", "DROP", "RECREATE", "GRANT", "REVOKE", "DECLARE",
                               "COMMENT", "SET GENERATOR"})
        if (startsWith(upper, k)) return true;
    return false;
}

} // namespace

void runScript(Connection& connection, std::string_view script) {
    std::string terminator = ";";
    std::string statement;
    std::optional<Transaction> dml;
    // When a statement throws, the final call is skipped and the Transaction's destructor rolls
    // the pending work back; what was committed earlier stays.
    auto commitDml = [&] {
        if (dml && dml->isActive()) dml->commit();
        dml.reset();
    };
    auto run = [&](const std::string& text) {
        const std::string upper = upperTrimmed(text);
        if (upper.empty()) return;
        if (startsWith(upper, "SET TERM")) {
            // "SET TERM X": X is the new terminator.
            const auto pos = upper.find("TERM");
            // With ";" in force, "SET TERM ^ ;" arrives here as "SET TERM ^ ", which leaves "^".
            std::string t = upperTrimmed(std::string_view(upper).substr(pos + 4));
            terminator = t;
            return;
        }
        if (upper == "COMMIT" || upper == "COMMIT WORK") {
            commitDml();
            return;
        }
        if (startsWith(upper, "SET ")) return; // isql settings (dialect, names)
        if (isDdl(upper)) {
            // The DDL statement runs in a transaction of its own, which would not see rows still
            // uncommitted in this one.
            commitDml();
            connection.execute(text);
            return;
        }
        if (!dml) dml.emplace(connection.begin());
        dml->execute(text);
    };

    std::size_t i = 0;
    const std::size_t n = script.size();
    while (i < n) {
        const char c = script[i];
        if (c == '-' && i + 1 < n && script[i + 1] == '-') {
            // The line break itself is kept, so the words on either side stay apart.
            while (i < n && script[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && script[i + 1] == '*') {
            const auto end = script.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            const char q = c;
            statement.push_back(c);
            ++i;
            while (i < n) {
                statement.push_back(script[i]);
                if (script[i] == q) {
                    // A doubled quote is an escaped one: both characters are copied and the
                    // literal goes on.
                    if (i + 1 < n && script[i + 1] == q) {
                        statement.push_back(q);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            continue;
        }
        if (script.compare(i, terminator.size(), terminator) == 0) {
            run(statement);
            statement.clear();
            i += terminator.size();
            continue;
        }
        statement.push_back(c);
        ++i;
    }
    // The last statement needs no terminator; run() ignores blank text.
    run(statement);
    commitDml();
}

} // namespace kavro::db
