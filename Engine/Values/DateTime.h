#pragma once

// A date and time of day in ticks of 100 nanoseconds since 0001-01-01 00:00 (proleptic
// Gregorian calendar), years 1 to 9999. There is one kind, local time, and no
// time zone: converting the wall clock is the clock's business, not this type's.
//
// Format strings (ToString(format, culture), and "{0:...}" in Engine::Format).
// One letter is a standard format:
//   d short date    D long date    t short time    T long time
//   f D + t         F D + T        g d + t         G d + T (the general form, the default)
//   M or m month and day           Y or y year and month
//   o or O round trip "2024-03-05T14:07:09.0000000"   s sortable "2024-03-05T14:07:09"
//   u "2024-03-05 14:07:09Z"       r or R "Tue, 05 Mar 2024 14:07:09 GMT" (the last four invariant)
// Anything longer is custom: d dd (day), ddd dddd (day name), M MM (month), MMM MMMM (month name,
// in the genitive where the format also has a day number, as Russian needs), y yy yyy yyyy (year),
// h hh (12-hour), H HH (24-hour), m mm, s ss, f to fffffff (fraction), F to FFFFFFF (the same
// without trailing zeros, and without a '.' before it when nothing is left), t (first letter of
// AM/PM) tt (AM/PM), g (era), K (nothing: no kinds), / (the culture's date separator), : (its time
// separator), 'text' and "text" (literal), \c (literal character), %c (one specifier alone, as
// "%d"). Other characters are copied. "z" (time zone offset) is a FormatError, as is any unknown
// one-letter format.
//
// The general forms, "G", by culture:
//   invariant  MM/dd/yyyy HH:mm:ss    "03/05/2024 14:07:09"
//   en-US      M/d/yyyy h:mm:ss tt    "3/5/2024 2:07:09 PM"
//   ru-RU      dd.MM.yyyy H:mm:ss     "05.03.2024 14:07:09"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Values/Culture.h"
#include "Engine/Values/FormatError.h"
#include "Engine/Values/TimeSpan.h"

namespace Engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    /// 0001-01-01 00:00:00, the zero date-time (also what DateTime() is).
    static const DateTime MinValue;
    /// 9999-12-31 23:59:59.9999999.
    static const DateTime MaxValue;

    constexpr DateTime() = default;
    /// Throws std::out_of_range for ticks outside [0, MaxTicks].
    explicit DateTime(std::int64_t ticks);
    /// Throws std::out_of_range for an invalid date or time (month 13, 30 February, hour 24...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    constexpr std::int64_t Ticks() const { return _ticks; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    Engine::DayOfWeek DayOfWeek() const;
    /// 1 to 366.
    int DayOfYear() const;

    /// The same day at midnight.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, UncheckedTag{}); }
    /// The time since midnight.
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    // Each throws std::out_of_range when the result leaves years 1 to 9999. The fractional ones
    // round to the nearest tick.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    /// Whole months; the day is kept but capped to the new month's length (31 Jan + 1 = 29 Feb).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    /// 28 to 31; throws std::out_of_range for a month outside 1-12 or a year outside 1-9999.
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(-b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }

    /// The general form "G" of the current culture.
    std::string ToString() const;
    /// The general form "G" of the culture.
    std::string ToString(const Culture& culture) const;
    /// A standard or custom format (see the top of this header); throws FormatError if malformed.
    std::string ToString(std::string_view format, const Culture& culture = Culture::Current()) const;
    /// ToString(format, culture) appended to out; an empty format is "G".
    void AppendTo(std::string& out, std::string_view format, const Culture& culture) const;

    /// Reads the culture's general form ("G", with or without seconds) or its date alone, as
    /// ToString(culture) writes them, and also the long date forms and ISO 8601
    /// ("2024-03-05", "2024-03-05 14:07", "2024-03-05T14:07:09.1234567"). It is lenient as a
    /// person would be: one or two digits for day, month and hour, any case for names and AM/PM,
    /// a 24-hour time without AM/PM in en-US, two-digit years (00-49 are 20xx). Whitespace around
    /// is ignored. A date that does not exist (30 February) fails. On failure returns false and
    /// leaves `out` alone.
    static bool TryParse(std::string_view text, const Culture& culture, DateTime& out);
    /// Reads text that matches the format exactly (standard or custom, digits counted strictly:
    /// "dd" wants two). Parts the format lacks are those of MinValue (year 1, January, day 1).
    /// Throws FormatError for a malformed format.
    static bool TryParseExact(std::string_view text, std::string_view format, const Culture& culture,
                              DateTime& out);

private:
    struct UncheckedTag {};
    constexpr DateTime(std::int64_t ticks, UncheckedTag) : _ticks(ticks) {}

    std::int64_t _ticks = 0;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{MaxTicks, UncheckedTag{}};

}  // namespace Engine
