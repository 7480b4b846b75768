/*
 * Draws one progress line on standard error, rewriting it in place. criar sets the title and
 * resets the counts, total gives the row count, inc advances, and destruir erases the line. Those
 * that start or reset something redraw at once; inc is held back by the clock.
 */
#include "app/cli/terminalprogress.h"

#include <unistd.h>

#include <cstdio>

namespace kavro::cli {

TerminalProgress::TerminalProgress() : enabled_(::isatty(2) == 1) {}

TerminalProgress::~TerminalProgress() {
    // Erases a line still showing when destruir was not called, as after an exception.
    if (enabled_ && !titulo_.isEmpty()) std::fputs("\r\033[K", stderr);
}

void TerminalProgress::criar(const QString& modulo, const QString& titulo) {
    titulo_ = modulo + QStringLiteral(" - ") + titulo;
    atual_ = total_ = 0;
    draw(true);
}

void TerminalProgress::total(long long rows) {
    total_ = rows;
    draw(true);
}

void TerminalProgress::inc() {
    ++atual_;
    // The clock is read once every 256 rows; the line is redrawn at most 20 times a second.
    if ((atual_ & 255) == 0) draw(false);
}

void TerminalProgress::zerar() {
    atual_ = 0;
    draw(true);
}

void TerminalProgress::destruir() {
    if (enabled_) std::fputs("\r\033[K", stderr);
    titulo_.clear();
}

void TerminalProgress::draw(bool force) {
    if (!enabled_) return;
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - last_ < std::chrono::milliseconds(50)) return;
    last_ = now;
    const QByteArray t = titulo_.left(50).toUtf8();
    // Without a total there is no bar, which also avoids dividing by zero.
    if (total_ > 0) {
        const int width = 30;
        // min stops the bar at 30 when more rows come than announced. 50 of 200 gives 7 marks and
        // 23 spaces.
        const int done = static_cast<int>(width * std::min(atual_, total_) / total_);
        std::fprintf(stderr, "\r\033[K%-50s [%.*s%*s] %lld/%lld", t.constData(), done,
                     "##############################", width - done, "", atual_, total_);
    } else {
        std::fprintf(stderr, "\r\033[K%-50s %lld registros", t.constData(), atual_);
    }
    std::fflush(stderr);
}

} // namespace kavro::cli
