#include "tests/support/arquivos.h"

#include <QFile>

namespace kavro::test {

std::string bytesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

void RecordingSink::show(MessageKind kind, const QString& text, const QString& caption) {
    mensagens.push_back({kind, text, caption});
    shown.push_back(text);
}

bool RecordingSink::ask(const QString&, bool defaultYes, const QString&) {
    return defaultYes;
}

} // namespace kavro::test
