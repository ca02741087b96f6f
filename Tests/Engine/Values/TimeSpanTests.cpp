/*
 * Pins down the time span type, a signed 64-bit count of ticks of 100 nanoseconds: how it is
 * built, split into parts, calculated with, printed and parsed. The constant form and the "g" and
 * "G" forms must parse back to the same tick, while custom formats are checked as output alone.
 * Results outside the 64-bit range throw std::overflow_error, a malformed format throws
 * FormatError, and malformed input text makes TryParse return false.
 */
#include "Engine/Values/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// Starts from a value that no test expects, so a TryParse that returned true without writing its
// result would show. The check is an EXPECT because the fatal ASSERT macros do not compile in a
// function that returns a value.
TimeSpan Parsed(std::string_view text) {
    TimeSpan t(12345);
    EXPECT_TRUE(TimeSpan::TryParse(text, t)) << text;
    return t;
}

TEST(TimeSpan, Factories) {
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), 864'000'000'000);
    EXPECT_EQ(TimeSpan::FromHours(1.5).Ticks(), TimeSpan::TicksPerHour * 3 / 2);
    EXPECT_EQ(TimeSpan::FromMinutes(2).Ticks(), 2 * TimeSpan::TicksPerMinute);
    // Neither 0.1 nor 0.3 has an exact binary form, yet both must land on the exact tick.
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.3).Ticks(), 3'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
    EXPECT_EQ(TimeSpan::FromTicks(7).Ticks(), 7);
    EXPECT_EQ(TimeSpan(1, 2, 3), TimeSpan::FromSeconds(3723));
    // The arguments run from days down to milliseconds. One day and 2:03 make 1563 minutes or
    // 93,780,000 ms, and 4 s 5 ms add 4005.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5), TimeSpan::FromMilliseconds(((24 + 2) * 60 + 3) * 60000.0 + 4005));
    // A part may exceed its usual range or be negative; the parts are simply summed, so 90 minutes
    // become an hour and a half.
    EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan::FromHours(1.5));
    EXPECT_EQ(TimeSpan(0, -1, 0), TimeSpan::FromMinutes(-1));
    EXPECT_EQ(TimeSpan(), TimeSpan::Zero);
    // 1e8 days are 8.64e19 ticks, beyond the 9.22e18 that fit in 64 bits. NaN and infinity below
    // are reported in the same way.
    EXPECT_THROW(TimeSpan::FromDays(1e8), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(INFINITY), std::overflow_error);
}

TEST(TimeSpan, ComponentsAndTotals) {
    const TimeSpan t(1, 2, 3, 4, 567);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 567);
    // Whole days go to Days(), so Hours() keeps the remainder, 25 - 24 = 1. The Total functions
    // below express the entire span in one unit instead, fraction included.
    EXPECT_EQ(TimeSpan::FromHours(25).Hours(), 1);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(2.5).TotalMilliseconds(), 2500.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);

    // Components of a negative span carry its sign.
    const TimeSpan n = -TimeSpan(1, 1, 2, 3, 0);
    EXPECT_EQ(n.Days(), -1);
    EXPECT_EQ(n.Hours(), -1);
    EXPECT_EQ(n.Minutes(), -2);
    EXPECT_EQ(n.Seconds(), -3);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(-12).TotalDays(), -0.5);
}

TEST(TimeSpan, ArithmeticAndComparison) {
    const TimeSpan a = TimeSpan::FromMinutes(90), b = TimeSpan::FromMinutes(30);
    EXPECT_EQ(a + b, TimeSpan::FromHours(2));
    EXPECT_EQ(a - b, TimeSpan::FromHours(1));
    EXPECT_EQ(b - a, -TimeSpan::FromHours(1));
    EXPECT_EQ(a * 2.0, TimeSpan::FromHours(3));
    EXPECT_EQ(0.5 * a, TimeSpan::FromMinutes(45));
    EXPECT_EQ(a / 3.0, b);
    EXPECT_DOUBLE_EQ(a / b, 3.0);
    EXPECT_LT(b, a);
    EXPECT_GT(a, b);
    EXPECT_LE(a, a);
    EXPECT_NE(a, b);
    EXPECT_LT(-a, TimeSpan::Zero);
    EXPECT_EQ((-a).Duration(), a);
    TimeSpan c = a;
    c += b;
    c -= TimeSpan::FromHours(2);
    EXPECT_EQ(c, TimeSpan::Zero);

    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
    // The lowest tick count has no positive counterpart in 64 bits, so negation and Duration()
    // both have to refuse it.
    EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), std::overflow_error);
    EXPECT_THROW(a / 0.0, std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue * 2.0, std::overflow_error);
}

TEST(TimeSpan, ConstantText) {
    EXPECT_EQ(TimeSpan::Zero.ToString(), "00:00:00");
    // In the constant form the days appear when they are not zero, set off by a dot. The fraction
    // follows the same rule and then has all seven digits. One minus in front covers the whole
    // text.
    EXPECT_EQ(TimeSpan::FromHours(25).ToString(), "1.01:00:00");
    EXPECT_EQ(TimeSpan::FromHours(-25).ToString(), "-1.01:00:00");
    EXPECT_EQ(TimeSpan::FromSeconds(-90).ToString(), "-00:01:30");
    EXPECT_EQ(TimeSpan::FromMilliseconds(1500).ToString(), "00:00:01.5000000");
    EXPECT_EQ(TimeSpan::FromTicks(1).ToString(), "00:00:00.0000001");
    EXPECT_EQ(TimeSpan::FromTicks(-1).ToString(), "-00:00:00.0000001");
    EXPECT_EQ(TimeSpan(123, 4, 5, 6, 7).ToString(), "123.04:05:06.0070000");
    EXPECT_EQ(TimeSpan::FromDays(2).ToString(), "2.00:00:00");
    EXPECT_EQ(TimeSpan(23, 59, 59).ToString(), "23:59:59");
    EXPECT_EQ(TimeSpan::MaxValue.ToString(), "10675199.02:48:05.4775807");
    // One tick further from zero than MaxValue, hence the final 8 instead of 7.
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
}

TEST(TimeSpan, ConstantTextRoundTrips) {
    const TimeSpan samples[] = {TimeSpan::Zero,
                                TimeSpan::FromHours(25),
                                TimeSpan::FromHours(-25),
                                TimeSpan::FromTicks(1),
                                TimeSpan::FromTicks(-9'999'999),
                                TimeSpan(3, 23, 59, 59, 999),
                                TimeSpan::FromSeconds(59.25),
                                TimeSpan::MaxValue,
                                TimeSpan::MinValue,
                                TimeSpan::FromTicks(1234567890123456789)};
    for (const TimeSpan& t : samples) {
        TimeSpan back;
        ASSERT_TRUE(TimeSpan::TryParse(t.ToString(), back)) << t.ToString();
        EXPECT_EQ(back, t) << t.ToString();
        // The "g" form joins the days with a colon: 25 hours come out as "1:1:00:00" and are read
        // back as four parts.
        ASSERT_TRUE(TimeSpan::TryParse(t.ToString("g", Culture::Invariant()), back)) << t.ToString("g");
        EXPECT_EQ(back, t);
        ASSERT_TRUE(TimeSpan::TryParse(t.ToString("G", Culture::Invariant()), back)) << t.ToString("G");
        EXPECT_EQ(back, t);
    }
}

TEST(TimeSpan, ParsesTheInvariantForms) {
    // The number of parts decides what they mean: one is days, two are hours and minutes, three
    // add seconds, and four joined by colons begin with days. A dot after the first number also
    // marks days, so "1.02:03" is one day, 2 hours and 3 minutes.
    EXPECT_EQ(Parsed("5"), TimeSpan::FromDays(5));
    EXPECT_EQ(Parsed("-5"), TimeSpan::FromDays(-5));
    EXPECT_EQ(Parsed("1:30"), TimeSpan::FromMinutes(90));
    EXPECT_EQ(Parsed("01:02:03"), TimeSpan(1, 2, 3));
    EXPECT_EQ(Parsed("1:2:3"), TimeSpan(1, 2, 3));
    EXPECT_EQ(Parsed("1.02:03:04"), TimeSpan(1, 2, 3, 4));
    EXPECT_EQ(Parsed("1.02:03"), TimeSpan(1, 2, 3, 0));
    EXPECT_EQ(Parsed("1:02:03:04"), TimeSpan(1, 2, 3, 4));
    EXPECT_EQ(Parsed("1:02:03:04.5"), TimeSpan(1, 2, 3, 4, 500));
    EXPECT_EQ(Parsed("00:00:01.5"), TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(Parsed("00:00:00.0000001"), TimeSpan(1));
    EXPECT_EQ(Parsed("-00:01:30"), TimeSpan::FromSeconds(-90));
    EXPECT_EQ(Parsed("  01:00:00\t"), TimeSpan::FromHours(1));
    EXPECT_EQ(Parsed("10675199.02:48:05.4775807"), TimeSpan::MaxValue);
}

TEST(TimeSpan, RejectsMalformedOrOutOfRangeText) {
    // Hours stop at 23, minutes and seconds at 59. A fraction has one to seven digits and needs
    // seconds before it, so "1:30.5" fails. Spaces may stand around the text but not inside it,
    // and a plus sign is refused. "10675200" is a day count just past MaxValue.
    for (const char* text : {"",
                             " ",
                             "-",
                             "abc",
                             "1.",
                             "1:",
                             ":30",
                             "24:00",
                             "00:60",
                             "00:00:60",
                             "1.24:00:00",
                             "1:2:3:4:5",
                             "00:00:00.12345678",
                             "00:00:00.",
                             "1:30.5",
                             "10675200",
                             "10675199.02:48:05.4775808",
                             "+1:00",
                             "1 :00",
                             "1: 00",
                             "001:00",
                             "1:2:3x",
                             "1..2:00",
                             "--1"}) {
        TimeSpan t(42);
        EXPECT_FALSE(TimeSpan::TryParse(text, t)) << '"' << text << '"';
        // A failed parse must leave the caller's value as it was.
        EXPECT_EQ(t, TimeSpan(42)) << text;
    }
    TimeSpan min;
    // The same digits without the minus are refused above, so the sign has to count when the range
    // is checked.
    EXPECT_TRUE(TimeSpan::TryParse("-10675199.02:48:05.4775808", min));
    EXPECT_EQ(min, TimeSpan::MinValue);
}

TEST(TimeSpan, StandardFormats) {
    const Culture& inv = Culture::Invariant();
    const Culture& ru = Culture::Get("ru-RU");
    const TimeSpan t = TimeSpan::FromHours(25);
    EXPECT_EQ(t.ToString("c", inv), "1.01:00:00");
    // "g" leaves out zero days and trailing zeros of the fraction, while "G" keeps the days and
    // all seven digits. The decimal sign comes from the culture, a comma for ru-RU.
    EXPECT_EQ(t.ToString("g", inv), "1:1:00:00");
    EXPECT_EQ(t.ToString("G", inv), "1:01:00:00.0000000");
    EXPECT_EQ(TimeSpan::FromSeconds(61.5).ToString("g", inv), "0:01:01.5");
    EXPECT_EQ(TimeSpan::FromSeconds(61.5).ToString("g", ru), "0:01:01,5");
    EXPECT_EQ(TimeSpan::FromSeconds(61.5).ToString("G", ru), "0:00:01:01,5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(-61).ToString("g", inv), "-0:01:01");
}

TEST(TimeSpan, CustomFormats) {
    const Culture& inv = Culture::Invariant();
    // A custom format prints components, not totals: 25 hours give 01 for hh, and the day is lost
    // unless d is asked for. Separators have to be escaped with a backslash or put in quotes.
    EXPECT_EQ(TimeSpan::FromHours(25).ToString("hh\\:mm\\:ss", inv), "01:00:00");
    EXPECT_EQ(TimeSpan::FromSeconds(90).ToString("mm\\:ss", inv), "01:30");
    EXPECT_EQ(TimeSpan::FromSeconds(90).ToString("m\\:ss", inv), "1:30");
    EXPECT_EQ(TimeSpan::FromHours(25).ToString("d\\.hh", inv), "1.01");
    EXPECT_EQ(TimeSpan::FromHours(25).ToString("dd' days 'hh' h'", inv), "01 days 01 h");
    EXPECT_EQ(TimeSpan::FromHours(25).ToString("%h", inv), "1");
    EXPECT_EQ(TimeSpan::FromHours(5).ToString("h", inv), "5");
    EXPECT_EQ(TimeSpan::FromMilliseconds(1234).ToString("ss\\.fff", inv), "01.234");
    EXPECT_EQ(TimeSpan::FromMilliseconds(1500).ToString("ss\\.FFF", inv), "01.5");
    // F drops trailing zeros, but the dot is a literal of its own and stays behind.
    EXPECT_EQ(TimeSpan::FromMilliseconds(1000).ToString("ss\\.FFF", inv), "01.");
    EXPECT_EQ(TimeSpan::FromTicks(1234567).ToString("fffffff", inv), "1234567");
    EXPECT_EQ(TimeSpan::FromTicks(1234567).ToString("ff", inv), "12");
    EXPECT_EQ(TimeSpan::FromDays(3).ToString("dddd", inv), "0003");
    EXPECT_EQ(TimeSpan::FromMinutes(-90).ToString("hh\\:mm", inv), "01:30");  // no sign in custom formats
    EXPECT_EQ(TimeSpan::FromMinutes(-90).ToString("\\-hh\\:mm", inv), "-01:30");
    EXPECT_EQ(TimeSpan::FromSeconds(5).ToString("\"s=\"s", inv), "s=5");

    // Each of these breaks one rule: a bare colon, space or unknown letter, too many repeats
    // (three h, nine d, eight f), a backslash with nothing after it, an open quote, or a percent
    // sign without a specifier.
    for (const char* bad :
         {"hh:mm", "hhh", "ddddddddd", "ffffffff", "hh\\", "'open", "%", "%%", "x", "hh mm"}) {
        EXPECT_THROW(TimeSpan::FromHours(1).ToString(bad, inv), FormatError) << bad;
    }
}

}  // namespace
}  // namespace Engine
