#pragma once
// How the core speaks to a person without knowing who listens: message boxes in the
// desktop program, standard error and flags in the command line, recorders in tests.

#include <QString>

namespace kavro {

enum class MessageKind { Information, Warning, Error };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Texts use "\r" as their line break, as the suite's message boxes do.
    virtual void show(MessageKind kind, const QString& text, const QString& caption = {}) = 0;
    // A Yes/No question; 'defaultYes' is the answer of a caller that cannot ask.
    virtual bool ask(const QString& question, bool defaultYes, const QString& caption = {}) = 0;
};

// The sink of the running program (the desktop or the command line installs its own);
// falls back to standard error and default answers.
MessageSink& messages();
void setMessageSink(MessageSink* sink);

} // namespace kavro
