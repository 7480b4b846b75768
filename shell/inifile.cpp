/*
 * Reads and changes INI files in Windows-1252, leaving the lines it does not change byte for byte
 * as they were. fromBytes() splits the content into lines that keep their own endings, and bytes()
 * joins them again. Lookups go through find(), which scans and decodes the lines afresh, so
 * nothing parsed is cached. writeString() edits a copy of the lines, has save() replace the file
 * and only then adopts the copy.
 */
#include "shell/inifile.h"

#include "shell/configerror.h"
#include "shell/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace kavro {
namespace {

struct Entry {
    QString key;
    QString value;
};

std::optional<QString> sectionName(const QString& trimmed) {
    if (!trimmed.startsWith(QLatin1Char('['))) return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    // Without a "]" the rest of the line is the name: "[Geral" and "[Geral] x" both give "Geral".
    const qsizetype end = close < 0 ? trimmed.size() : close;
    return trimmed.mid(1, end - 1).trimmed();
}

QString unquoted(const QString& value) {
    // The length check keeps a lone quote from being taken as both ends of a pair.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

std::optional<Entry> entry(const QString& trimmed) {
    if (trimmed.startsWith(QLatin1Char(';'))) return std::nullopt;
    const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
    // The first "=" divides, so "a=b=c" has the value "b=c". A line without "=", or with nothing
    // before it, is no entry.
    if (eq <= 0) return std::nullopt;
    // Spaces are trimmed before the quotes come off, so spaces inside the quotes survive.
    return Entry{trimmed.left(eq).trimmed(), unquoted(trimmed.mid(eq + 1).trimmed())};
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString decoded(const std::string& cp1252) {
    return fromCp1252(cp1252).trimmed();
}

} // namespace

IniFile IniFile::open(const QString& path) {
    QFile file(path);
    if (!QFileInfo::exists(path))
        throw ConfigError(QStringLiteral("Arquivo de configuração não encontrado: ") + path);
    if (!file.open(QIODevice::ReadOnly))
        throw ConfigError(QStringLiteral("Não é possível ler o arquivo de configuração: ") + path);
    const QByteArray bytes = file.readAll();
    // readAll() has no way to report a failure and may return only part of the file.
    if (file.error() != QFileDevice::NoError)
        throw ConfigError(QStringLiteral("Não é possível ler o arquivo de configuração: ") + path);
    return fromBytes(bytes, path);
}

IniFile IniFile::fromBytes(const QByteArray& cp1252, const QString& path) {
    IniFile ini;
    ini.path_ = path;
    qsizetype start = 0;
    while (start < cp1252.size()) {
        qsizetype nl = cp1252.indexOf('\n', start);
        Line line;
        if (nl < 0) {
            // A last line without a line break keeps an empty eol, so bytes() does not add one.
            line.text = cp1252.mid(start).toStdString();
            start = cp1252.size();
        } else {
            line.text = cp1252.mid(start, nl - start).toStdString();
            line.eol = "\n";
            if (!line.text.empty() && line.text.back() == '\r') {
                line.text.pop_back();
                line.eol = "\r\n";
            }
            start = nl + 1;
        }
        ini.lines_.push_back(std::move(line));
    }
    return ini;
}

QByteArray IniFile::bytes() const {
    QByteArray all;
    for (const Line& line : lines_)
        all += QByteArray::fromStdString(line.text + line.eol);
    return all;
}

// Locates the key and, in the same pass, the place where a new key of that section would go.
// Callers take a negative line as not found.
IniFile::Position IniFile::find(const QString& section, const QString& key) const {
    Position pos;
    bool inside = false;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const QString trimmed = decoded(lines_[i].text);
        if (const auto name = sectionName(trimmed)) {
            // Only the first section of a name counts, as in the Windows profile functions.
            if (inside) break;
            if (pos.sectionLine < 0 && sameName(*name, section)) {
                inside = true;
                pos.sectionLine = i;
                pos.lastEntryLine = i;
            }
            continue;
        }
        if (!inside || trimmed.isEmpty()) continue;
        pos.lastEntryLine = i;
        // Of duplicate keys in the section, the first one counts.
        if (pos.keyLine < 0) {
            if (const auto e = entry(trimmed); e && sameName(e->key, key)) pos.keyLine = i;
        }
    }
    return pos;
}

bool IniFile::contains(const QString& section, const QString& key) const {
    return find(section, key).keyLine >= 0;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const int line = find(section, key).keyLine;
    if (line < 0) return defaultValue;
    // find() reports a key line only where entry() succeeded, so there is a value to read. "x="
    // yields the empty text, not the default.
    return entry(decoded(lines_[line].text))->value;
}

std::string IniFile::lineEnding() const {
    // The suite's files are written on Windows; a file of ours follows what it already has.
    for (const Line& line : lines_)
        if (!line.eol.empty()) return line.eol;
    return "\r\n";
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    // A line break would split the value, and its remainder would be read back as a separate line,
    // perhaps as another entry or section.
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
        throw ConfigError(QStringLiteral("Valor com quebra de linha não pode ser gravado em ") +
                          path_ + QStringLiteral(": ") + section + QStringLiteral("/") + key);
    const std::string encodedValue = toCp1252(value);
    // Decoding the result and comparing it catches characters that were lost in the encoding.
    if (fromCp1252(encodedValue) != value)
        throw ConfigError(QStringLiteral("Valor com caracteres fora do Windows-1252 não pode ser "
                                         "gravado em ") +
                          path_ + QStringLiteral(": ") + section + QStringLiteral("/") + key);

    // The object changes only once the file holds the change.
    std::vector<Line> updated = lines_;
    const std::string eol = lineEnding();
    const Position pos = find(section, key);
    if (pos.keyLine >= 0) {
        // Keep the key as the file spells it.
        const auto e = entry(decoded(updated[pos.keyLine].text));
        // Spaces around "=" and quotes are not kept: "Nome = 'x'" set to y becomes "Nome=y". The
        // line's ending stays.
        updated[pos.keyLine].text = toCp1252(e->key) + "=" + encodedValue;
    } else {
        std::vector<Line> added;
        if (pos.sectionLine < 0)
            added.push_back({toCp1252(QStringLiteral("[") + section + "]"), eol});
        added.push_back({toCp1252(key) + "=" + encodedValue, eol});
        // A new section goes to the end of the file. In an empty file this is -1, so the insertion
        // starts at 0.
        const int after =
            pos.sectionLine < 0 ? static_cast<int>(updated.size()) - 1 : pos.lastEntryLine;
        // Without this, the new text would run on from a last line that had no ending.
        if (after >= 0 && updated[after].eol.empty()) updated[after].eol = eol;
        updated.insert(updated.begin() + (after + 1), added.begin(), added.end());
    }
    save(updated);
    lines_ = std::move(updated);
}

void IniFile::save(const std::vector<Line>& lines) const {
    // QSaveFile writes to a temporary file and replaces the target at commit(); when an exception
    // leaves before that, the old file remains.
    QSaveFile file(path_);
    const QString failure =
        QStringLiteral("Não é possível gravar o arquivo de configuração: ") + path_;
    if (path_.isEmpty() || !file.open(QIODevice::WriteOnly)) throw ConfigError(failure);
    for (const Line& line : lines) {
        // The results of write() go unchecked because QSaveFile remembers an error and commit()
        // then fails.
        file.write(line.text.data(), static_cast<qint64>(line.text.size()));
        file.write(line.eol.data(), static_cast<qint64>(line.eol.size()));
    }
    if (!file.commit()) throw ConfigError(failure);
}

} // namespace kavro
