#pragma once
// A configuration the program cannot work with: a missing or unreadable "KOLV.INI", a
// value that does not convert, a folder that cannot be created. The message is shown to
// the user as it is, so it is Portuguese and names what to fix.

#include <QString>

#include <stdexcept>

namespace kavro {

class ConfigError : public std::runtime_error {
public:
    explicit ConfigError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace kavro
