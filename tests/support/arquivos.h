#pragma once
// Small helpers the tests share: the exact bytes of a written file, and message sinks that
// record what the program said or answer for the user.

#include "shell/messagesink.h"

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace kavro::test {

// The whole file, byte for byte (empty when it cannot be read).
std::string bytesOf(const QString& path);
std::string bytesOf(const std::filesystem::path& path);

// Records every message and answers questions with their default.
class RecordingSink : public MessageSink {
public:
    struct Mensagem {
        MessageKind kind;
        QString text;
        QString caption;
    };
    std::vector<Mensagem> mensagens;
    std::vector<QString> shown; // the texts alone, in order

    void show(MessageKind kind, const QString& text, const QString& caption) override;
    bool ask(const QString& question, bool defaultYes, const QString& caption) override;
};

} // namespace kavro::test
