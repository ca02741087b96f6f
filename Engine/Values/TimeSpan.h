#pragma once

// A signed length of time in ticks of 100 nanoseconds.
//
// Text: ToString() is the invariant constant form "[-][d.]hh:mm:ss[.fffffff]": the days and their
// point only when there are whole days, the seven fraction digits only when there is a fraction.
// So 25 hours read "1.01:00:00" and minus 90 seconds "-00:01:30". TryParse reads it back.
//
// Format strings (ToString(format, culture), and "{0:...}" in Engine::Format):
//   "c" (or "t", "T", empty)  the constant form above
//   "g"  [-][d:]h:mm:ss[.FFFFFFF]   short: days only when there are some, fraction trimmed
//   "G"  [-]d:hh:mm:ss.fffffff      long: always days and seven fraction digits
//   (g and G put the culture's decimal separator before the fraction.)
// or a custom format of: d to dddddddd (whole days, padded), h hh (hours 0-23), m mm, s ss,
// f to fffffff (fraction digits), F to FFFFFFF (the same without trailing zeros), 'text' or
// "text" (literal), \c (a literal character), %c (one specifier alone, as "%h"). Anything else is
// a FormatError: write "hh\:mm\:ss" (in C++ source "hh\\:mm\\:ss"), not "hh:mm:ss".
// A custom format shows magnitudes only; the sign of a negative span is not written.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Values/Culture.h"
#include "Engine/Values/FormatError.h"

namespace Engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    static const TimeSpan Zero;
    /// -10675199.02:48:05.4775808 and 10675199.02:48:05.4775807.
    static const TimeSpan MinValue, MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    /// Components may be negative or exceed their usual range (90 minutes is fine); throws
    /// std::overflow_error when the total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // Rounded to the nearest tick; NaN or a value out of range throws std::overflow_error.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    // Components carry the span's sign: for -1.01:02:03, Days() is -1 and Hours() -1.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    /// 0 to 23 (or -23 to 0 for a negative span).
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// The absolute length. Throws std::overflow_error for MinValue.
    TimeSpan Duration() const;

    friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;

    // Arithmetic throws std::overflow_error when the result does not fit.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a);
    friend TimeSpan operator*(TimeSpan a, double factor);
    friend TimeSpan operator*(double factor, TimeSpan a) { return a * factor; }
    /// Throws std::overflow_error for a zero or NaN divisor.
    friend TimeSpan operator/(TimeSpan a, double divisor);
    friend double operator/(TimeSpan a, TimeSpan b) { return static_cast<double>(a._ticks) / b._ticks; }
    TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }

    /// The constant form "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    /// A standard or custom format (see the top of this header); throws FormatError if malformed.
    std::string ToString(std::string_view format, const Culture& culture = Culture::Current()) const;
    /// ToString(format, culture), appended to out.
    void AppendTo(std::string& out, std::string_view format, const Culture& culture) const;

    /// Reads "[-]d", "[-][d.]hh:mm[:ss[.fffffff]]" and "[-]d:hh:mm:ss[.fffffff]" with optional
    /// whitespace around; hours 0-23, minutes and seconds 0-59, at most seven fraction digits.
    /// On failure returns false and leaves `out` alone.
    static bool TryParse(std::string_view text, TimeSpan& out);

private:
    std::int64_t _ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

}  // namespace Engine
