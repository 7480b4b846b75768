/*
 * Reads whole files as raw bytes and records messages for later checks, keeping text unchanged in
 * both.
 */
#include "tests/support/arquivos.h"

#include <QFile>

#include <fstream>
#include <iterator>

namespace kavro::test {

std::string bytesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    // The length is passed because the content may hold zero bytes.
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A stream that did not open yields no characters, hence an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RecordingSink::show(MessageKind kind, const QString& text, const QString& caption) {
    mensagens.push_back({kind, text, caption});
    shown.push_back(text);
}

bool RecordingSink::ask(const QString&, bool defaultYes, const QString&) {
    return defaultYes;
}

} // namespace kavro::test
