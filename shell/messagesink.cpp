/*
 * Keeps one current sink as a pointer it does not own, so an installed sink must outlive its use.
 * While the pointer is null, messages() hands out the standard-error fallback, which answers
 * questions with the caller's default.
 */
#include "shell/messagesink.h"

#include <cstdio>

namespace kavro {
namespace {

class StderrSink : public MessageSink {
public:
    void show(MessageKind kind, const QString& text, const QString& caption) override {
        QString t = text;
        // A bare "\r" would send a terminal's cursor back to overwrite the same line.
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const char* tag = kind == MessageKind::Error     ? "Erro"
                          : kind == MessageKind::Warning ? "Atenção"
                                                         : "Informação";
        std::fprintf(stderr, "%s: %s\n", caption.isEmpty() ? tag : caption.toUtf8().constData(),
                     t.toUtf8().constData());
    }
    bool ask(const QString&, bool defaultYes, const QString&) override { return defaultYes; }
};

StderrSink fallback;
MessageSink* current = nullptr;

} // namespace

MessageSink& messages() {
    return current ? *current : fallback;
}
void setMessageSink(MessageSink* sink) {
    current = sink;
}

} // namespace kavro
