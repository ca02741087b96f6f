/*
 * Checks the calendar, arithmetic, formatting and parsing of DateTime, whose value is a count of
 * 100-nanosecond ticks from the start of year 1. Text is written and read under the invariant,
 * English and Russian cultures, passed explicitly except where the current culture is itself the
 * subject. Formatting and parsing are also run against each other, comparing what comes back with
 * the parts that the format kept. A bad format throws FormatError, whereas text that does not fit
 * makes the Try functions return false.
 */
#include "Engine/Values/DateTime.h"

#include <gtest/gtest.h>

#include "Tests/Engine/Values/Cultures.h"

#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// Tuesday, 5 March 2024, 14:07:09.
const DateTime kSample(2024, 3, 5, 14, 7, 9);

TEST(DateTime, ConstructionChecksTheDate) {
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // Century years are leap years only when divisible by 400, so 1900 has no 29 February and 2000
    // has one.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 0, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 0), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 60), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // The explicit 64-bit type picks the constructor that takes ticks.
    EXPECT_THROW(DateTime(std::int64_t{-1}), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTime, TicksMatchTheCommonEpochs) {
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
    EXPECT_EQ(DateTime(), DateTime::MinValue);
    EXPECT_EQ(DateTime(1, 1, 1), DateTime::MinValue);
    // 719,162 days lie between 1 January of year 1 and this date; times 864,000,000,000 ticks a
    // day that gives the number here.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime::MaxValue.Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue.Month(), 12);
    EXPECT_EQ(DateTime::MaxValue.Day(), 31);
    EXPECT_EQ(DateTime::MaxValue.Hour(), 23);
    EXPECT_EQ(DateTime::MaxValue.Millisecond(), 999);
    // The last millisecond begins 9,999 ticks before the end of the range, as a millisecond has
    // 10,000 ticks.
    EXPECT_EQ(DateTime::MaxValue, DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999));
}

TEST(DateTime, Components) {
    const DateTime t(2024, 3, 5, 14, 7, 9, 321);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 3);
    EXPECT_EQ(t.Day(), 5);
    EXPECT_EQ(t.Hour(), 14);
    EXPECT_EQ(t.Minute(), 7);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Millisecond(), 321);
    EXPECT_EQ(t.DayOfWeek(), DayOfWeek::Tuesday);
    // 31 days of January, 29 of February and 5 of March; the 29 shows that the leap day is
    // counted.
    EXPECT_EQ(t.DayOfYear(), 65);
    EXPECT_EQ(t.Date(), DateTime(2024, 3, 5));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 14, 7, 9, 321));
    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime(2024, 3, 1).DayOfYear(), 61);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(4));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 1), 31);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
    EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
}

TEST(DateTime, EveryDayRoundTripsThroughItsComponents) {
    // One less than the weekday of day 0, so that the first pass through the loop already finds
    // the expected successor.
    int previousDayOfWeek = static_cast<int>(DateTime::MinValue.DayOfWeek()) - 1;
    // Walks all days of years 1 to 9999, over 3.6 million. The weekday is checked on each of them,
    // while rebuilding the date from its components is checked on the first of each month and on
    // every 997th day.
    for (std::int64_t day = 0; day <= DateTime::MaxTicks / TimeSpan::TicksPerDay; day += 1) {
        const DateTime d(day * TimeSpan::TicksPerDay);
        const int y = d.Year(), m = d.Month(), dd = d.Day();
        if (dd == 1 || day % 997 == 0) {
            ASSERT_EQ(DateTime(y, m, dd), d) << y << "-" << m << "-" << dd;
        }
        // The remainder takes Saturday, 6, on to Sunday, 0.
        ASSERT_EQ(static_cast<int>(d.DayOfWeek()), (previousDayOfWeek + 1) % 7);
        previousDayOfWeek = static_cast<int>(d.DayOfWeek());
    }
}

TEST(DateTime, Arithmetic) {
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime(2024, 12, 31, 23).AddHours(1), DateTime(2025, 1, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).AddMinutes(-1), DateTime(2023, 12, 31, 23, 59));
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1.5), DateTime(2024, 1, 1, 0, 0, 1, 500));
    EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(250), DateTime(2024, 1, 1, 0, 0, 0, 250));
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(0.5), DateTime(2024, 1, 1, 12));
    // When the target month is too short the day is cut to its last one, and the time of day is
    // kept: 31 March 8:00 less one month is 29 February 8:00. AddYears treats 29 February the same
    // way.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 31, 8).AddMonths(-1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 11, 15).AddMonths(3), DateTime(2025, 2, 15));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));

    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_EQ(DateTime(2024, 2, 1) - DateTime(2024, 3, 1), TimeSpan::FromDays(-29));
    EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan::FromHours(36), DateTime(2024, 1, 2, 12));
    EXPECT_EQ(DateTime(2024, 1, 1) - TimeSpan::FromHours(1), DateTime(2023, 12, 31, 23));
    DateTime t(2024, 1, 1);
    t += TimeSpan::FromDays(1);
    EXPECT_EQ(t, DateTime(2024, 1, 2));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
    EXPECT_GT(DateTime::MaxValue, kSample);

    EXPECT_THROW(DateTime::MinValue.AddTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddDays(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddHours(-1), std::out_of_range);
    // 1e300 days and NaN fit no 64-bit tick count, and converting such a double to an integer is
    // undefined in C++, so they have to be caught before the conversion.
    EXPECT_THROW(kSample.AddDays(1e300), std::out_of_range);
    EXPECT_THROW(kSample.AddDays(std::nan("")), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddYears(-1), std::out_of_range);
    EXPECT_THROW(kSample.AddYears(1'000'000), std::out_of_range);
}

TEST(DateTime, GeneralFormByCulture) {
    EXPECT_EQ(kSample.ToString(Inv()), "03/05/2024 14:07:09");
    EXPECT_EQ(kSample.ToString(En()), "3/5/2024 2:07:09 PM");
    EXPECT_EQ(kSample.ToString(Ru()), "05.03.2024 14:07:09");
    // On the 12-hour clock hour 0 is written as 12 AM and hour 12 as 12 PM; a plain remainder by
    // 12 would print 0 for both.
    EXPECT_EQ(DateTime(2024, 3, 5).ToString(En()), "3/5/2024 12:00:00 AM");
    EXPECT_EQ(DateTime(2024, 3, 5, 12, 0, 0).ToString(En()), "3/5/2024 12:00:00 PM");
    EXPECT_EQ(DateTime(2024, 12, 25, 9, 5, 3).ToString(En()), "12/25/2024 9:05:03 AM");
    // The Russian pattern has a single H, so the hour is not padded although day and month are.
    EXPECT_EQ(DateTime(2024, 12, 25, 9, 5, 3).ToString(Ru()), "25.12.2024 9:05:03");
    EXPECT_EQ(kSample.ToString("G", En()), kSample.ToString(En()));
    EXPECT_EQ(kSample.ToString("", Ru()), kSample.ToString(Ru()));
}

TEST(DateTime, CurrentCultureIsTheDefault) {
    // The current culture is shared by the process, so the one found here is put back at the end.
    // The checks use EXPECT, which carries on after a failure and so still reaches that line.
    const Culture& saved = Culture::Current();
    Culture::SetCurrent(Ru());
    EXPECT_EQ(kSample.ToString(), "05.03.2024 14:07:09");
    EXPECT_EQ(kSample.ToString("d"), "05.03.2024");
    Culture::SetCurrent(En());
    EXPECT_EQ(kSample.ToString(), "3/5/2024 2:07:09 PM");
    Culture::SetCurrent(saved);
}

TEST(DateTime, StandardFormats) {
    EXPECT_EQ(kSample.ToString("d", En()), "3/5/2024");
    EXPECT_EQ(kSample.ToString("d", Ru()), "05.03.2024");
    EXPECT_EQ(kSample.ToString("d", Inv()), "03/05/2024");
    EXPECT_EQ(kSample.ToString("D", En()), "Tuesday, March 5, 2024");
    // The month stands beside a day number and takes the genitive, "марта"; the "y" format below
    // has no day and writes "март".
    EXPECT_EQ(kSample.ToString("D", Ru()), "5 марта 2024 г.");
    EXPECT_EQ(kSample.ToString("D", Inv()), "Tuesday, 05 March 2024");
    EXPECT_EQ(kSample.ToString("t", En()), "2:07 PM");
    EXPECT_EQ(kSample.ToString("t", Ru()), "14:07");
    EXPECT_EQ(kSample.ToString("T", En()), "2:07:09 PM");
    EXPECT_EQ(kSample.ToString("g", En()), "3/5/2024 2:07 PM");
    EXPECT_EQ(kSample.ToString("f", En()), "Tuesday, March 5, 2024 2:07 PM");
    EXPECT_EQ(kSample.ToString("F", Ru()), "5 марта 2024 г. 14:07:09");
    EXPECT_EQ(kSample.ToString("M", En()), "March 5");
    EXPECT_EQ(kSample.ToString("m", Ru()), "5 марта");
    EXPECT_EQ(kSample.ToString("Y", En()), "March 2024");
    EXPECT_EQ(kSample.ToString("y", Ru()), "март 2024 г.");
    // The formats o, s, u and R look the same in every culture, which is why they are asked for
    // with the Russian one. "o" writes all seven fraction digits, down to a single tick.
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, 120).ToString("o", Ru()), "2024-03-05T14:07:09.1200000");
    EXPECT_EQ(kSample.ToString("s", Ru()), "2024-03-05T14:07:09");
    // The Z here and the GMT of "R" are fixed text: the hour stays 14, with no conversion between
    // time zones.
    EXPECT_EQ(kSample.ToString("u", Ru()), "2024-03-05 14:07:09Z");
    EXPECT_EQ(kSample.ToString("R", Ru()), "Tue, 05 Mar 2024 14:07:09 GMT");
    // A single letter is looked up as a standard format, so an unknown one is an error rather than
    // literal text.
    for (const char* bad : {"U", "Q", "x", "K"})
        EXPECT_THROW(kSample.ToString(bad, En()), FormatError) << bad;
}

TEST(DateTime, CustomFormats) {
    const DateTime t(2024, 3, 5, 14, 7, 9, 45);
    EXPECT_EQ(t.ToString("yyyy-MM-dd", Inv()), "2024-03-05");
    EXPECT_EQ(t.ToString("dd.MM.yy", Inv()), "05.03.24");
    EXPECT_EQ(t.ToString("HH:mm", Inv()), "14:07");
    EXPECT_EQ(t.ToString("H:m:s", Inv()), "14:7:9");
    EXPECT_EQ(t.ToString("hh:mm tt", En()), "02:07 PM");
    EXPECT_EQ(t.ToString("h:mm t", En()), "2:07 P");
    EXPECT_EQ(t.ToString("HH:mm:ss.fff", Inv()), "14:07:09.045");
    // F drops trailing zeros where f keeps them. With no fraction at all, as in the next check,
    // the point before it goes too.
    EXPECT_EQ(t.ToString("HH:mm:ss.FFF", Inv()), "14:07:09.045");
    EXPECT_EQ(kSample.ToString("HH:mm:ss.FFF", Inv()), "14:07:09");
    EXPECT_EQ(t.ToString("ddd d MMM", En()), "Tue 5 Mar");
    EXPECT_EQ(t.ToString("dddd", Ru()), "вторник");
    EXPECT_EQ(t.ToString("MMMM", Ru()), "март");
    // The pattern decides the case of the month name: with a day number it is "марта", without one
    // "март".
    EXPECT_EQ(t.ToString("dd MMMM", Ru()), "05 марта");
    EXPECT_EQ(t.ToString("MMMM yyyy", Ru()), "март 2024");
    EXPECT_EQ(DateTime(2024, 5, 1).ToString("d MMM", Ru()), "1 мая");
    EXPECT_EQ(t.ToString("yyyy'-'MM", Ru()), "2024-03");
    EXPECT_EQ(t.ToString("'Day' d", En()), "Day 5");
    // After the C++ escapes the pattern is \d\a\y d: each backslash makes the next letter literal,
    // and the last d is the day.
    EXPECT_EQ(t.ToString("\\d\\a\\y d", En()), "day 5");
    // The percent sign marks a lone letter as a custom format; a bare "d" would give the whole
    // short date.
    EXPECT_EQ(t.ToString("%d", En()), "5");
    EXPECT_EQ(t.ToString("%M", En()), "3");
    EXPECT_EQ(t.ToString("%y", En()), "24");
    // More y's set a minimum width, so year 5 is padded to 0005, 005 and 05.
    EXPECT_EQ(DateTime(5, 1, 1).ToString("yyyy yyy yy y", Inv()), "0005 005 05 5");
    EXPECT_EQ(t.ToString("MM/dd/yyyy", Ru()), "03.05.2024");  // '/' is the culture's separator
    EXPECT_EQ(t.ToString("MM'/'dd", Ru()), "03/05");
    EXPECT_EQ(t.ToString("yyyy g", En()), "2024 A.D.");
    // Cyrillic letters are no format letters and pass through without quotes.
    EXPECT_EQ(t.ToString("год: yyyy", Ru()), "год: 2024");
    // Among the errors are a quote left open, a backslash or percent sign with nothing after it,
    // and runs that are too long: a tick is the seventh decimal of a second, so eight f's ask for
    // more than there is.
    for (const char* bad : {"HH:mm z", "yyyy 'open", "dd\\", "%", "%%", "hhh", "ffffffff"}) {
        EXPECT_THROW(t.ToString(bad, En()), FormatError) << bad;
    }
}

TEST(DateTime, GeneralFormRoundTripsInEveryCulture) {
    // The samples sit on the edges of the formats: a leap day, both ends of the year range, noon,
    // midnight, and half past midnight, which English writes as 12:30 AM.
    const DateTime samples[] = {kSample,
                                DateTime(2024, 2, 29),
                                DateTime(2024, 12, 31, 23, 59, 59),
                                DateTime(1, 1, 1),
                                DateTime(9999, 12, 31, 23, 59, 59),
                                DateTime(2000, 1, 1, 12, 0, 0),
                                DateTime(1999, 7, 4, 0, 30, 5)};
    for (const Culture* c : {&Inv(), &En(), &Ru()}) {
        for (const DateTime& t : samples) {
            DateTime back;
            ASSERT_TRUE(DateTime::TryParse(t.ToString(*c), *c, back))
                << t.ToString(*c) << " in " << c->Name();
            EXPECT_EQ(back, t) << t.ToString(*c);
            ASSERT_TRUE(DateTime::TryParse(t.ToString("d", *c), *c, back)) << t.ToString("d", *c);
            // The short date carries no time, so midnight comes back; "g" below carries hours and
            // minutes but loses the seconds.
            EXPECT_EQ(back, t.Date());
            ASSERT_TRUE(DateTime::TryParse(t.ToString("g", *c), *c, back)) << t.ToString("g", *c);
            EXPECT_EQ(back, t.Date().AddMinutes(t.Hour() * 60 + t.Minute()));
            ASSERT_TRUE(DateTime::TryParse(t.ToString("F", *c), *c, back)) << t.ToString("F", *c);
            EXPECT_EQ(back, t);
        }
    }
}

TEST(DateTime, ParsingIsLenientAsAPersonWouldBe) {
    DateTime t;
    ASSERT_TRUE(DateTime::TryParse("3/5/2024", En(), t));
    EXPECT_EQ(t, DateTime(2024, 3, 5));
    // A 24-hour time without AM or PM is accepted even though the English pattern uses the 12-hour
    // clock.
    ASSERT_TRUE(DateTime::TryParse("03/05/2024 14:07", En(), t));
    EXPECT_EQ(t, DateTime(2024, 3, 5, 14, 7));
    ASSERT_TRUE(DateTime::TryParse("3/5/2024 2:07 pm", En(), t));
    EXPECT_EQ(t, DateTime(2024, 3, 5, 14, 7));
    ASSERT_TRUE(DateTime::TryParse("  3/5/2024 12:00:00 AM ", En(), t));
    EXPECT_EQ(t, DateTime(2024, 3, 5));
    // A two-digit year is placed in a century, here 24 in 2024.
    ASSERT_TRUE(DateTime::TryParse("3/5/24", En(), t));
    EXPECT_EQ(t, DateTime(2024, 3, 5));
    ASSERT_TRUE(DateTime::TryParse("5.3.2024", Ru(), t));
    EXPECT_EQ(t, DateTime(2024, 3, 5));
    ASSERT_TRUE(DateTime::TryParse("05.03.2024 9:05", Ru(), t));
    EXPECT_EQ(t, DateTime(2024, 3, 5, 9, 5));
    // Month names match whatever their case, beyond ASCII as well.
    ASSERT_TRUE(DateTime::TryParse("5 МАРТА 2024", Ru(), t));
    EXPECT_EQ(t, DateTime(2024, 3, 5));
    ASSERT_TRUE(DateTime::TryParse("tuesday, march 5, 2024", En(), t));
    EXPECT_EQ(t, DateTime(2024, 3, 5));
    // The year-first form with dashes is read under any of the three cultures, whatever its own
    // order and separator.
    ASSERT_TRUE(DateTime::TryParse("2024-03-05", Ru(), t));
    EXPECT_EQ(t, DateTime(2024, 3, 5));
    ASSERT_TRUE(DateTime::TryParse("2024-03-05 14:07:09", En(), t));
    EXPECT_EQ(t, kSample);
    ASSERT_TRUE(DateTime::TryParse("2024-03-05T14:07:09.1234567", Inv(), t));
    // Seven fraction digits are exactly a count of ticks, so none is lost.
    EXPECT_EQ(t, kSample.AddTicks(1234567));

    // English reads the month first, so 13/1 names month 13. Hour 13 contradicts AM, 3/5 lacks a
    // year, and 5 March 2024 was a Tuesday, so a wrong weekday is refused rather than ignored.
    for (const char* bad : {"", "garbage", "2/30/2024", "13/1/2024", "3/5/2024 13:00:00 AM", "3/5/2024 25:00",
                            "3/5/2024 10:60", "3/5", "3/5/2024 x", "Monday, March 5, 2024", "3-5-2024"}) {
        // A failed parse must leave its output as it was, so the variable starts at a date that
        // none of the texts contains.
        DateTime kept(2001, 2, 3);
        EXPECT_FALSE(DateTime::TryParse(bad, En(), kept)) << bad;
        EXPECT_EQ(kept, DateTime(2001, 2, 3));
    }
    EXPECT_FALSE(DateTime::TryParse("31.02.2024", Ru(), t));
    // The slash is not the Russian date separator, so the text is refused rather than read as 3
    // May.
    EXPECT_FALSE(DateTime::TryParse("3/5/2024", Ru(), t));
}

TEST(DateTime, ParseExact) {
    DateTime t;
    ASSERT_TRUE(DateTime::TryParseExact("2024-03-05", "yyyy-MM-dd", Inv(), t));
    EXPECT_EQ(t, DateTime(2024, 3, 5));
    // MM demands two digits and the trailing space below is not skipped, unlike in TryParse.
    EXPECT_FALSE(DateTime::TryParseExact("2024-3-05", "yyyy-MM-dd", Inv(), t));
    EXPECT_FALSE(DateTime::TryParseExact("2024-03-05 ", "yyyy-MM-dd", Inv(), t));
    ASSERT_TRUE(DateTime::TryParseExact("14:07", "HH:mm", Inv(), t));
    // Parts that the format does not mention come from 1 January of year 1, not from today's date.
    EXPECT_EQ(t, DateTime(1, 1, 1, 14, 7));
    ASSERT_TRUE(DateTime::TryParseExact("2:07 PM", "h:mm tt", En(), t));
    EXPECT_EQ(t, DateTime(1, 1, 1, 14, 7));
    ASSERT_TRUE(DateTime::TryParseExact("05 марта 2024", "dd MMMM yyyy", Ru(), t));
    EXPECT_EQ(t, DateTime(2024, 3, 5));
    EXPECT_FALSE(
        DateTime::TryParseExact("Wed 5 Mar 2024", "ddd d MMM yyyy", En(), t));  // 5 March was a Tuesday
    // A faulty format throws even from a Try function; the false result is kept for text that does
    // not match.
    EXPECT_THROW(DateTime::TryParseExact("1", "z", En(), t), FormatError);
    // Twelve digits overflow a 32-bit year, and the parse has to fail rather than wrap round to
    // some other number.
    EXPECT_FALSE(DateTime::TryParseExact("123456789012", "yyyyyyyyyyyy", En(), t));
    EXPECT_EQ(DateTime(2024, 1, 1).ToString("yyyyyy", En()), "002024");

    const DateTime precise = kSample.AddTicks(1234567);
    ASSERT_TRUE(DateTime::TryParseExact(precise.ToString("o", Ru()), "o", Ru(), t));
    EXPECT_EQ(t, precise);
    // "G" writes whole seconds, so the extra 1,234,567 ticks are gone and the original sample
    // comes back.
    ASSERT_TRUE(DateTime::TryParseExact(precise.ToString("G", En()), "G", En(), t));
    EXPECT_EQ(t, kSample);
}

}  // namespace
}  // namespace Engine
