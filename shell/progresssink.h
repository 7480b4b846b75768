#pragma once
// The progress protocol of long work ("CRIAR", "TOTAL", "INC", "ZERAR", "DESTRUIR").
// Implementations repaint at most every few tens of milliseconds, never once per row.

#include <QString>

namespace kavro {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void criar(const QString& modulo, const QString& titulo) = 0; // "CRIAR"
    virtual void total(long long rows) = 0;                               // "TOTAL"
    virtual void inc() = 0;                                               // "INC"
    virtual void zerar() = 0;                                             // "ZERAR"
    virtual void destruir() = 0;                                          // "DESTRUIR"
    // Lets pending interface events run (repaint, the cancel button); cheap when called often.
    virtual void processEvents() {}
};

// Says nothing: for runs nobody watches.
class SilentProgress : public ProgressSink {
public:
    void criar(const QString&, const QString&) override {}
    void total(long long) override {}
    void inc() override {}
    void zerar() override {}
    void destruir() override {}
};

} // namespace kavro
