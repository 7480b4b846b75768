/*
 * Converts text between Windows-1252 bytes, UTF-8 and Qt's UTF-16, with single code points as the
 * meeting ground. The public functions walk their input character by character and leave the
 * mapping to encode() and decode(), which share the kHigh table for bytes 0x80 to 0x9F. Malformed
 * or unmappable input raises no error: it comes out as "?".
 */
#include "shell/cp1252.h"

#include <array>
#include <unordered_map>

namespace kavro {
namespace {

// Code points of bytes 0x80 to 0x9F; the five undefined bytes map to themselves.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t decode(unsigned char b) {
    return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b;
}

// Outside 0x80 to 0x9F a byte equals its code point. The rest goes through kHigh reversed, so
// U+20AC gives 0x80, while U+0080, absent from the table, gives "?".
char encode(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    static const std::unordered_map<char32_t, char> reverse = [] {
        std::unordered_map<char32_t, char> m;
        for (int i = 0; i < 32; ++i)
            m[kHigh[i]] = static_cast<char>(0x80 + i);
        return m;
    }();
    const auto it = reverse.find(cp);
    return it == reverse.end() ? '?' : it->second;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

std::string utf8ToCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        int len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        // The lead byte gives its low bits and each continuation byte adds six: E2 82 AC starts at
        // 2, becomes 0x82, then 0x20AC.
        char32_t cp = len == 4 ? b & 0x07 : len == 3 ? b & 0x0F : b & 0x1F;
        bool ok = len > 1 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(ok ? encode(cp) : '?');
        i += ok ? len : 1;
    }
    return out;
}

std::string cp1252ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (char c : s)
        appendUtf8(out, decode(static_cast<unsigned char>(c)));
    return out;
}

std::string toCp1252(const QString& text) {
    std::string out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Skipping the second half makes a surrogate pair one "?" instead of two.
        if (c.isHighSurrogate() && i + 1 < text.size()) {
            ++i; // outside the Basic Multilingual Plane: never in Windows-1252
            out.push_back('?');
            continue;
        }
        out.push_back(encode(c.unicode()));
    }
    return out;
}

QString fromCp1252(std::string_view s) {
    QString out;
    out.resize(static_cast<qsizetype>(s.size()));
    QChar* d = out.data();
    for (char c : s)
        *d++ = QChar(static_cast<char16_t>(decode(static_cast<unsigned char>(c))));
    return out;
}

} // namespace kavro
