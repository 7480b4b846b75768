#pragma once
// The message sink of the unattended screenshot run: every question gets its default answer
// and the messages are kept, so that no box waits for a click.

#include "shell/messagesink.h"

#include <QStringList>

namespace kavro::gui {

class RespostasAutomaticas : public MessageSink {
public:
    QStringList mostradas;
    void show(MessageKind, const QString& text, const QString&) override { mostradas << text; }
    bool ask(const QString&, bool defaultYes, const QString&) override { return defaultYes; }
};

} // namespace kavro::gui
