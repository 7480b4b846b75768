#pragma once
// What the benchmarks share: the wall clock since a moment, and a message sink that says
// nothing and takes every default answer.

#include "shell/messagesink.h"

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

} // namespace kavro::bench
