#pragma once
// Exact decimal amounts as Firebird stores them: a 64-bit integer and a scale.
// Money and quantities never pass through floating point.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavro::db {

class Decimal {
public:
    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t units, int scale) : units_(units), scale_(scale) {}
    static constexpr Decimal fromInteger(std::int64_t v) { return {v, 0}; }

    // Reads "1234,56", "-0,5", "12" ('decimalSeparator' is the only separator accepted).
    static std::optional<Decimal> parse(std::string_view text, char decimalSeparator = ',');

    std::int64_t units() const { return units_; }
    int scale() const { return scale_; }
    bool isNegative() const { return units_ < 0; }

    // Same value with 'scale' decimals, rounding half away from zero when digits are dropped.
    Decimal rescaled(int scale) const;

    // Locale text as the suite's database layer renders it: decimal comma, no thousands
    // separator, trailing zeros of the fraction dropped ("1234,5", "12", "-0,75").
    std::string toText(char decimalSeparator = ',') const;
    // Fixed number of decimals, always at least one integer digit ("0.00", "-12.30").
    std::string toFixed(int decimals, char decimalSeparator = '.') const;

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend std::strong_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

private:
    std::int64_t units_ = 0;
    int scale_ = 0;
};

} // namespace kavro::db
