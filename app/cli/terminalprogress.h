#pragma once
// A progress line on standard error when it is a terminal; silent otherwise.

#include "shell/progresssink.h"

#include <chrono>

namespace kavro::cli {

class TerminalProgress : public ProgressSink {
public:
    TerminalProgress();
    ~TerminalProgress() override;
    void criar(const QString& modulo, const QString& titulo) override;
    void total(long long rows) override;
    void inc() override;
    void zerar() override;
    void destruir() override;

private:
    void draw(bool force);
    bool enabled_;
    QString titulo_;
    long long total_ = 0, atual_ = 0;
    std::chrono::steady_clock::time_point last_{};
};

} // namespace kavro::cli
