/*
 * Converts between calendar dates and day numbers, and between dates and their text. The two
 * day-number conversions use integer arithmetic, undo each other for valid dates and check nothing
 * themselves. Text input goes through parse(), which returns only dates that isValid() accepts;
 * isValid() in turn relies on daysInMonth() and the leap-year rule. A timestamp builds its text on
 * that of its date.
 */
#include "shell/db/datetime.h"

#include <cstdio>

namespace kavro::db {

// Firebird counts days from 17 November 1858 (the Modified Julian Day epoch).
Date Date::fromFirebird(std::int32_t nday) {
    // Years are counted from 1 March, so the leap day comes last in a year and the month lengths
    // follow a regular pattern. Day 0 gives j = 678882, then century 18, year 58 and month 8, day
    // 17: 17/11/1858.
    std::int64_t j = static_cast<std::int64_t>(nday) + 678882;
    std::int64_t century = (4 * j - 1) / 146097;
    j = 4 * j - 1 - 146097 * century;
    std::int64_t day = j / 4;
    j = (4 * day + 3) / 1461;
    day = 4 * day + 3 - 1461 * j;
    day = (day + 4) / 4;
    std::int64_t month = (5 * day - 3) / 153;
    day = 5 * day - 3 - 153 * month;
    day = (day + 5) / 5;
    std::int64_t year = 100 * century + j;
    // Months 0 to 9 are March to December; 10 and 11 are January and February of the next calendar
    // year.
    if (month < 10)
        month += 3;
    else {
        month -= 9;
        year += 1;
    }
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

std::int32_t Date::toFirebird() const {
    std::int64_t y = year, m = month;
    if (m > 2)
        m -= 3;
    else {
        m += 9;
        y -= 1;
    }
    const std::int64_t c = y / 100, ya = y - 100 * c;
    return static_cast<std::int32_t>((146097 * c) / 4 + (1461 * ya) / 4 + (153 * m + 2) / 5 + day +
                                     1721119 - 2400001);
}

bool Date::isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int Date::daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Answering 0 days makes isValid() refuse every day of a month out of range.
    if (m < 1 || m > 12) return 0;
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

bool Date::isValid() const {
    return year >= 1 && year <= 9999 && day >= 1 && day <= daysInMonth(year, month);
}

std::string Date::toText() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", day, month, year);
    return buf;
}

std::optional<Date> Date::parse(std::string_view text) {
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int k = 0;
    for (char c : text) {
        if (c == '/') {
            if (++k > 2) return std::nullopt;
        } else if (c >= '0' && c <= '9') {
            // The limit of four digits also keeps the int from overflowing.
            if (++digits[k] > 4) return std::nullopt;
            parts[k] = parts[k] * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    if (k != 2 || digits[0] == 0 || digits[1] == 0 || digits[2] == 0 || digits[0] > 2 ||
        digits[1] > 2)
        return std::nullopt;
    Date d{parts[2], parts[1], parts[0]};
    // "5/3/24" is 2024 and "5/3/99" is 2099; a three-digit year stays as written.
    if (digits[2] <= 2) d.year += 2000; // two-digit years, as the Windows short date reads them
    if (!d.isValid()) return std::nullopt;
    return d;
}

std::string Timestamp::toText() const {
    if (hour == 0 && minute == 0 && second == 0 && fraction == 0) return date.toText();
    char buf[16];
    std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", hour, minute, second);
    return date.toText() + buf;
}

} // namespace kavro::db
