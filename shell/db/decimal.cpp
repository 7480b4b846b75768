/*
 * Does decimal arithmetic on a 64-bit count of units and a scale: 12,50 is 1250 units at scale 2.
 * Addition, subtraction and comparison first bring both operands to the larger scale through
 * rescaled(), and toFixed() uses it to round before writing digits. toText() then trims what
 * toFixed() wrote. Scaling up beyond 64 bits throws std::overflow_error, so a comparison can throw
 * as well.
 */
#include "shell/db/decimal.h"

#include <algorithm>
#include <stdexcept>

namespace kavro::db {
namespace {

// n must not exceed 18: 10^19 no longer fits in 64 bits.
constexpr std::int64_t pow10(int n) {
    std::int64_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

void align(Decimal& a, Decimal& b) {
    if (a.scale() < b.scale())
        a = a.rescaled(b.scale());
    else if (b.scale() < a.scale())
        b = b.rescaled(a.scale());
}

} // namespace

std::optional<Decimal> Decimal::parse(std::string_view text, char decimalSeparator) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t units = 0;
    int scale = 0;
    bool seenSeparator = false, seenDigit = false;
    for (char c : text) {
        if (c == decimalSeparator && !seenSeparator) {
            seenSeparator = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        // Tested before multiplying, so that too large a number is refused instead of overflowing.
        if (units > (INT64_MAX - (c - '0')) / 10) return std::nullopt;
        units = units * 10 + (c - '0');
        seenDigit = true;
        if (seenSeparator) ++scale;
    }
    // "12," passes as 12, but a lone separator does not.
    if (!seenDigit || scale > 18) return std::nullopt;
    return Decimal(negative ? -units : units, scale);
}

Decimal Decimal::rescaled(int scale) const {
    if (scale == scale_) return *this;
    if (scale > scale_) {
        const std::int64_t f = pow10(scale - scale_);
        if (units_ > INT64_MAX / f || units_ < INT64_MIN / f)
            throw std::overflow_error("valor decimal fora do intervalo");
        return {units_ * f, scale};
    }
    const std::int64_t f = pow10(scale_ - scale);
    std::int64_t q = units_ / f, r = units_ % f;
    if (r < 0) r = -r;
    // For -1,25 to one decimal, q is -12 and r is 5; 10 >= 10 moves q to -13, that is -1,3.
    if (r * 2 >= f) q += units_ < 0 ? -1 : 1;
    return {q, scale};
}

std::string Decimal::toFixed(int decimals, char decimalSeparator) const {
    const Decimal d = rescaled(decimals);
    // Negating as unsigned also works for INT64_MIN, whose magnitude no int64 can hold.
    std::uint64_t mag = d.units_ < 0 ? 0 - static_cast<std::uint64_t>(d.units_)
                                     : static_cast<std::uint64_t>(d.units_);
    std::string digits = std::to_string(mag);
    // 5 units at two decimals become "005", which is then split into "0" and "05".
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string out;
    out.reserve(digits.size() + 2);
    if (d.units_ < 0) out.push_back('-');
    out.append(digits, 0, digits.size() - decimals);
    if (decimals > 0) {
        out.push_back(decimalSeparator);
        out.append(digits, digits.size() - decimals, std::string::npos);
    }
    return out;
}

std::string Decimal::toText(char decimalSeparator) const {
    std::string s = toFixed(scale_, decimalSeparator);
    if (scale_ > 0) {
        // The separator stops the loop, so only zeros of the fraction go: "100,00" ends as "100".
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == decimalSeparator) s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

Decimal operator+(Decimal a, Decimal b) {
    align(a, b);
    return {a.units_ + b.units_, a.scale_};
}

Decimal operator-(Decimal a, Decimal b) {
    align(a, b);
    return {a.units_ - b.units_, a.scale_};
}

std::strong_ordering operator<=>(Decimal a, Decimal b) {
    align(a, b);
    return a.units_ <=> b.units_;
}

} // namespace kavro::db
