#pragma once
// A progress that cancels the run after a number of rows, as the window's button would.

#include "shell/progresssink.h"

#include <atomic>

namespace kavro::test {

class CancelaApos : public SilentProgress {
public:
    std::atomic<int>* parar = nullptr; // the run's stop flag
    int apos = -1;                     // rows before the cancel; -1 never
    int vistos = 0;
    void inc() override {
        if (++vistos == apos && parar) *parar = 1;
    }
};

} // namespace kavro::test
