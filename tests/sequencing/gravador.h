#pragma once
// A message sink that records what would have been shown.

#include "shell/messagesink.h"

#include <vector>

namespace kavro::test {

struct MensagemGravada {
    MessageKind kind;
    QString text, caption;
};

class GravadorMensagens : public MessageSink {
public:
    void show(MessageKind kind, const QString& text, const QString& caption) override {
        mensagens.push_back({kind, text, caption});
    }
    bool ask(const QString&, bool defaultYes, const QString&) override { return defaultYes; }
    std::vector<MensagemGravada> mensagens;
};

} // namespace kavro::test
