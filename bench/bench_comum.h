#pragma once
// What every benchmark of a court file needs: a fresh folder with the exercise database's
// place in it, a wall-clock stopwatch, a message sink that answers every question with its
// default, and the peak memory of this process.

#include "shell/db/connection.h"
#include "shell/messagesink.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kavro::bench {

// "<temporary folder>/kavro-bench-<nome>", emptied, with its "saida" folder for the files.
inline std::filesystem::path pastaNova(const std::string& nome) {
    const auto dir = std::filesystem::temp_directory_path() / ("kavro-bench-" + nome);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "saida");
    return dir;
}

// The embedded engine's parameters of the exercise database in 'dir'.
inline db::ConnectParams baseDoExercicio(const std::filesystem::path& dir) {
    db::ConnectParams p;
    p.location = (dir / "KOLV2024.FDB").string();
    p.user = "SYSDBA";
    return p;
}

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::time_point a) {
    return std::chrono::duration<double>(Clock::now() - a).count();
}

class Quiet : public MessageSink {
public:
    void show(MessageKind, const QString&, const QString&) override {}
    bool ask(const QString&, bool d, const QString&) override { return d; }
};

// The largest resident size the process reached, in megabytes.
inline double memoriaMaximaMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The seconds isql-fb takes to fetch, over the embedded engine, what the script in 'script'
// asks of the database 'arquivo', its output discarded.
inline double segundosIsql(const std::string& script, const std::string& arquivo) {
    const std::string cmd =
        "isql-fb -user SYSDBA -ch WIN1252 -q -i " + script + " -o /dev/null " + arquivo;
    const auto t0 = Clock::now();
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "isql-fb falhou\n");
    return seconds(t0);
}

} // namespace kavro::bench
