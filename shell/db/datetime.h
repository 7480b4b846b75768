#pragma once
// Calendar dates and timestamps as the suite stores them, and their text forms.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavro::db {

struct Date {
    int year = 0, month = 0, day = 0;

    // Firebird's day number (days since 17 November 1858) and back.
    static Date fromFirebird(std::int32_t dayNumber);
    std::int32_t toFirebird() const;

    // "DD/MM/YYYY", the form in which the database layer renders a date.
    std::string toText() const;
    // Reads "D/M/YYYY" or "DD/MM/YYYY"; nothing else.
    static std::optional<Date> parse(std::string_view text);
    bool isValid() const;
    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    friend auto operator<=>(const Date&, const Date&) = default;
};

struct Timestamp {
    Date date;
    int hour = 0, minute = 0, second = 0, fraction = 0; // fraction in 1/10000 s

    // "DD/MM/YYYY HH:MM:SS", or the date alone at midnight.
    std::string toText() const;
    friend auto operator<=>(const Timestamp&, const Timestamp&) = default;
};

} // namespace kavro::db
