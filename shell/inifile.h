#pragma once
// The suite's INI files ("KOLV.INI"): Windows-1252 text, section and key names matched
// without regard to case, as the Windows profile functions the suite was written with do.
//
// Reading follows those functions: lines are trimmed, ";" starts a comment line, the first
// section of a name and the first key of a name win, "key=" is present and empty, and a
// value enclosed in matching single or double quotes loses them. Writing rewrites the file
// in place, touching only the line of the key (or adding one), so comments, order and the
// other programs' settings survive.

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace kavro {

class IniFile {
public:
    // Reads the file; ConfigError when it is missing or cannot be read.
    static IniFile open(const QString& path);
    // Parses Windows-1252 bytes; 'path' is where writeString() saves them.
    static IniFile fromBytes(const QByteArray& cp1252, const QString& path = {});

    const QString& path() const { return path_; }
    // The file's bytes as read (line endings kept), to judge its encoding.
    QByteArray bytes() const;

    bool contains(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = {}) const;

    // Sets the key and saves the file at once; ConfigError when the value cannot be stored
    // (a line break, a character outside Windows-1252) or the file cannot be written.
    void writeString(const QString& section, const QString& key, const QString& value);

private:
    struct Line {
        std::string text; // Windows-1252, without its line ending
        std::string eol;  // "\r\n", "\n" or "" on a last line without one
    };
    struct Position {
        int sectionLine = -1;   // header of the section, -1 when absent
        int keyLine = -1;       // line of the key, -1 when absent
        int lastEntryLine = -1; // last non-blank line of the section
    };

    Position find(const QString& section, const QString& key) const;
    std::string lineEnding() const;
    void save(const std::vector<Line>& lines) const;

    QString path_;
    std::vector<Line> lines_;
};

} // namespace kavro
