#pragma once
// What every benchmark of a court file needs: a wall-clock stopwatch, a message sink that
// answers every question with its default, and the peak memory of this process.

#include "shell/messagesink.h"

#include <sys/resource.h>

#include <chrono>

namespace kavro::bench {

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

} // namespace kavro::bench
