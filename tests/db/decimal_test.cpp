/*
 * Checks the two value types that carry amounts and days between Firebird and the screen: Decimal,
 * an integer with a scale, and Date. Both are parsed strictly and rendered in the Brazilian form,
 * and a failed parse gives an empty result.
 */
#include "shell/db/datetime.h"
#include "shell/db/decimal.h"

#include <gtest/gtest.h>

using kavro::db::Date;
using kavro::db::Decimal;

TEST(Decimal, ParsesAndRendersLocaleText) {
    struct Case {
        const char* in;
        const char* text;
        const char* fixed2;
    } cases[] = {
        {"1234,5", "1234,5", "1234.50"},
        {"-12,3", "-12,3", "-12.30"},
        {"0", "0", "0.00"},
        {"0,005", "0,005", "0.01"},
        {"-0,005", "-0,005", "-0.01"},
        {"12,0000", "12", "12.00"},
        {" 7 ", "7", "7.00"},
        {"-0,0000", "0", "0.00"},
        {"922337203685477,5807", "922337203685477,5807", "922337203685477.58"},
    };
    // toText drops trailing zeros and the sign of zero, while toFixed writes a dot and rounds
    // halves away from zero: -0,005 gives -0.01.
    for (const auto& c : cases) {
        auto d = Decimal::parse(c.in);
        ASSERT_TRUE(d) << c.in;
        EXPECT_EQ(d->toText(), c.text) << c.in;
        EXPECT_EQ(d->toFixed(2), c.fixed2) << c.in;
    }
    for (const char* bad : {"", " ", "-", "1.5", "1,2,3", "abc", "1e5", ","})
        EXPECT_FALSE(Decimal::parse(bad)) << bad;
}

TEST(Decimal, ArithmeticKeepsEveryDigit) {
    const Decimal a{12345678901234, 4}; // 1234567890,1234
    const Decimal b{1, 1};              // 0,1
    // The scales are aligned first: 0,1 becomes 1000 units at scale 4, and 12345678901234 + 1000
    // gives 1234567890,2234.
    EXPECT_EQ((a + b).toText(), "1234567890,2234");
    EXPECT_EQ((b - a).toText(), "-1234567890,0234");
    EXPECT_LT(b, a);
    EXPECT_EQ(Decimal(10, 1), Decimal(1, 0));
    EXPECT_EQ(Decimal(-25, 1).rescaled(0).units(), -3); // half away from zero
}

TEST(Date, FirebirdDayNumbersAndText) {
    // Firebird's day zero is 17 November 1858.
    EXPECT_EQ((Date{1858, 11, 17}.toFirebird()), 0);
    // A leap day, a year's last day and a date before 1900 must survive the round trip.
    for (Date d : {Date{2024, 2, 29}, Date{2000, 1, 1}, Date{1899, 12, 30}, Date{2024, 12, 31}})
        EXPECT_EQ(Date::fromFirebird(d.toFirebird()), d);
    EXPECT_EQ((Date{2024, 3, 5}.toText()), "05/03/2024");
    EXPECT_EQ(Date::parse("5/3/2024"), (Date{2024, 3, 5}));
    for (const char* bad :
         {"", "2024-03-05", "31/02/2024", "05/03", "05/03/2024 10:00", "aa/bb/cccc"})
        EXPECT_FALSE(Date::parse(bad)) << bad;
}
