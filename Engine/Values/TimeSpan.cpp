/*
 * Builds, combines, prints and parses signed spans held as one 64-bit count of ticks, ten million
 * to the second. Construction and arithmetic throw std::overflow_error instead of wrapping; the
 * operations on doubles share FromUnits for this. Printing first cuts the ticks into Parts, a sign
 * and unsigned magnitudes, then writes them in a constant, culture-aware or custom layout.
 * TryParse goes the other way: it collects unsigned fields, checks their ranges and only then
 * makes the signed count, returning false on bad text.
 */
#include "Engine/Values/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Values/TextDetail.h"

namespace Engine {

namespace {

using Detail::AppendDecimal;
using Detail::IsDigit;

constexpr std::uint64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
constexpr std::int64_t kMaxDays = INT64_MAX / TimeSpan::TicksPerDay;  // 10675199

[[noreturn]] void Overflow(const char* what) {
    throw std::overflow_error(std::string("TimeSpan: ") + what);
}

// Scales to ticks and rounds to the nearest, halves away from zero. NaN has its own test because
// both comparisons are false for it. operator* passes ticks as value and its factor as
// ticksPerUnit.
TimeSpan FromUnits(double value, double ticksPerUnit, const char* what) {
    const double ticks = value * ticksPerUnit;
    // 2^63 is exactly representable; every double below it rounds to a tick that fits.
    if (std::isnan(ticks) || ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0) Overflow(what);
    return TimeSpan(std::llround(ticks));
}

/// The magnitude of the span as unsigned ticks (so that MinValue has one).
std::uint64_t Magnitude(std::int64_t ticks) {
    return ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
}

// A span cut up for printing. The sign is held apart and the other fields are magnitudes: minus 90
// seconds is negative with minutes 1 and seconds 30.
struct Parts {
    bool negative;
    std::uint64_t days;
    int hours, minutes, seconds;
    std::uint32_t fraction;  // ticks below a second
};

Parts Split(std::int64_t ticks) {
    std::uint64_t m = Magnitude(ticks);
    Parts p;
    p.negative = ticks < 0;
    // Each step divides the remainder of the one before, so the units must go from large to small.
    // 90061.5 seconds gives 1 day, 1 hour, 1 minute, 1 second and a fraction of 5000000.
    p.days = m / TimeSpan::TicksPerDay;
    m %= TimeSpan::TicksPerDay;
    p.hours = static_cast<int>(m / TimeSpan::TicksPerHour);
    m %= TimeSpan::TicksPerHour;
    p.minutes = static_cast<int>(m / TimeSpan::TicksPerMinute);
    m %= TimeSpan::TicksPerMinute;
    p.seconds = static_cast<int>(m / TimeSpan::TicksPerSecond);
    p.fraction = static_cast<std::uint32_t>(m % TimeSpan::TicksPerSecond);
    return p;
}

void AppendConstant(std::string& out, const Parts& p) {
    if (p.negative) out.push_back('-');
    if (p.days != 0) {
        AppendDecimal(out, p.days);
        out.push_back('.');
    }
    AppendDecimal(out, p.hours, 2);
    out.push_back(':');
    AppendDecimal(out, p.minutes, 2);
    out.push_back(':');
    AppendDecimal(out, p.seconds, 2);
    // The fraction is written with all seven digits or not at all: half a second reads
    // 00:00:00.5000000.
    if (p.fraction != 0) {
        out.push_back('.');
        AppendDecimal(out, p.fraction, 7);
    }
}

/// Appends the first `digits` digits of a seven-digit fraction; `trim` drops trailing zeros.
void AppendFraction(std::string& out, std::uint32_t fraction, int digits, bool trim) {
    // The digits wanted (1 to 7) are cut off, not rounded: 1299999 to two digits is 12.
    std::uint64_t v = fraction / kPow10[7 - digits];
    if (trim) {
        // digits falls along with v so that the padding below still restores leading zeros:
        // 0500000 to three digits is v = 50, which becomes 5 with digits 2 and prints 05.
        while (digits > 0 && v % 10 == 0) {
            v /= 10;
            --digits;
        }
        if (digits == 0) return;
    }
    AppendDecimal(out, v, digits);
}

[[noreturn]] void BadFormat(std::string_view format, std::size_t at, std::string_view what) {
    throw FormatError("TimeSpan format \"" + std::string(format) + "\": " + std::string(what) +
                      " at position " + std::to_string(at));
}

// Walks the format in runs of one repeated character; for a number the run is its minimum width.
// p.negative is not looked at, so no sign is written. When a FormatError is thrown, out keeps what
// was appended before the bad spot.
void AppendCustom(std::string& out, const Parts& p, std::string_view format) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        switch (c) {
            case 'd':
                if (run > 8) BadFormat(format, i, "more than eight 'd'");
                AppendDecimal(out, p.days, static_cast<int>(run));
                break;
            case 'h':
            case 'm':
            case 's':
                if (run > 2) BadFormat(format, i, std::string("more than two '") + c + "'");
                AppendDecimal(out,
                              c == 'h'   ? p.hours
                              : c == 'm' ? p.minutes
                                         : p.seconds,
                              static_cast<int>(run));
                break;
            case 'f':
            case 'F':
                if (run > 7) BadFormat(format, i, std::string("more than seven '") + c + "'");
                AppendFraction(out, p.fraction, static_cast<int>(run), c == 'F');
                break;
            case '\'':
            case '"': {
                std::size_t j = i + 1;
                for (; j < format.size() && format[j] != c; ++j) {
                    if (format[j] == '\\' && j + 1 < format.size()) ++j;
                    out.push_back(format[j]);
                }
                if (j >= format.size()) BadFormat(format, i, "an unclosed quote");
                i = j + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= format.size()) BadFormat(format, i, "a '\\' with nothing to escape");
                out.push_back(format[i + 1]);
                i += 2;
                continue;
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%')
                    BadFormat(format, i, "a '%' with no specifier");
                // Steps over the '%' alone; the specifier after it is read on the next round.
                i += 1;
                continue;
            default:
                BadFormat(format, i,
                          std::string("'") + c + "' is not a specifier; quote it or escape it with '\\'");
        }
        i += run;
    }
}

/// Reads 1 to maxDigits digits at text[i].
bool ReadNumber(std::string_view text, std::size_t& i, int maxDigits, std::uint64_t& value, int& digits) {
    // The limits passed in this file (8, 7 and 2 digits) keep value far from overflow. One digit
    // too many fails here instead of being left for the caller.
    value = 0;
    digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        if (++digits > maxDigits) return false;
        value = value * 10 + static_cast<std::uint64_t>(text[i++] - '0');
    }
    return digits > 0;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Arguments may be negative or beyond their usual range, as only the total counts: (0, 90, 0)
    // is 1:30:00. Int arguments cannot overflow the 64-bit sum, but the multiplication by ticks
    // could, so the check comes first.
    const std::int64_t total = std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds;
    if (total > INT64_MAX / TicksPerSecond || total < INT64_MIN / TicksPerSecond) Overflow("too long");
    _ticks = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t total = ((std::int64_t{days} * 24 + hours) * 60 + minutes) * std::int64_t{60'000} +
                               std::int64_t{seconds} * 1000 + milliseconds;
    if (total > INT64_MAX / TicksPerMillisecond || total < INT64_MIN / TicksPerMillisecond)
        Overflow("too long");
    _ticks = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, double(TicksPerDay), "FromDays out of range");
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, double(TicksPerHour), "FromHours out of range");
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, double(TicksPerMinute), "FromMinutes out of range");
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, double(TicksPerSecond), "FromSeconds out of range");
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, double(TicksPerMillisecond), "FromMilliseconds out of range");
}

TimeSpan TimeSpan::Duration() const {
    // INT64_MIN has no positive counterpart in 64 bits, so negating it would be undefined.
    if (_ticks == INT64_MIN) Overflow("the duration of MinValue does not fit");
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t r;
    if (__builtin_add_overflow(a._ticks, b._ticks, &r)) Overflow("sum out of range");
    return TimeSpan(r);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a._ticks, b._ticks, &r)) Overflow("difference out of range");
    return TimeSpan(r);
}

TimeSpan operator-(TimeSpan a) {
    if (a._ticks == INT64_MIN) Overflow("negating MinValue");
    return TimeSpan(-a._ticks);
}

TimeSpan operator*(TimeSpan a, double factor) {
    // A double holds ticks exactly up to 2^53, about 10,425 days; beyond that the low ticks may be
    // rounded.
    return FromUnits(static_cast<double>(a._ticks), factor, "product out of range");
}

TimeSpan operator/(TimeSpan a, double divisor) {
    if (divisor == 0.0 || std::isnan(divisor)) Overflow("division by zero or NaN");
    // The quotient is already in ticks, so the factor 1.0 leaves FromUnits just the rounding and
    // the range check: 10 ticks / 4 is 2.5, which becomes 3.
    return FromUnits(static_cast<double>(a._ticks) / divisor, 1.0, "quotient out of range");
}

std::string TimeSpan::ToString() const {
    std::string out;
    // The longest constant form is that of INT64_MIN ticks, -10675199.02:48:05.4775808, at 26
    // characters.
    out.reserve(26);
    AppendConstant(out, Split(_ticks));
    return out;
}

std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const {
    std::string out;
    AppendTo(out, format, culture);
    return out;
}

// Appends without clearing out. The culture supplies just the decimal separator of "g" and "G".
// With '.' as separator, 1 day 2:03:04.5 is 1:2:03:04.5 under "g" and 1:02:03:04.5000000 under
// "G". Anything not matched whole here, a lone "h" included, is read as a custom format.
void TimeSpan::AppendTo(std::string& out, std::string_view format, const Culture& culture) const {
    const Parts p = Split(_ticks);
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        AppendConstant(out, p);
    } else if (format == "g") {
        if (p.negative) out.push_back('-');
        if (p.days != 0) {
            AppendDecimal(out, p.days);
            out.push_back(':');
        }
        AppendDecimal(out, p.hours);
        out.push_back(':');
        AppendDecimal(out, p.minutes, 2);
        out.push_back(':');
        AppendDecimal(out, p.seconds, 2);
        if (p.fraction != 0) {
            out.append(culture.DecimalSeparator());
            // The fraction is not zero here, so trimming leaves at least one digit after the
            // separator.
            AppendFraction(out, p.fraction, 7, true);
        }
    } else if (format == "G") {
        if (p.negative) out.push_back('-');
        AppendDecimal(out, p.days);
        out.push_back(':');
        AppendDecimal(out, p.hours, 2);
        out.push_back(':');
        AppendDecimal(out, p.minutes, 2);
        out.push_back(':');
        AppendDecimal(out, p.seconds, 2);
        out.append(culture.DecimalSeparator());
        AppendDecimal(out, p.fraction, 7);
    } else {
        AppendCustom(out, p, format);
    }
}

// Assigns out on success only. The separators decide what the numbers mean: "5" is five days,
// "5:30" is five hours and thirty minutes, "1:2:3:4" is one day, 2:03:04. Hours stop at 23, so
// "24:00" fails.
bool TimeSpan::TryParse(std::string_view text, TimeSpan& out) {
    const std::string_view s = Detail::Trim(text);
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (negative) ++i;

    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    std::uint64_t first;
    int digits;
    // Which field this number belongs to is known only once the text after it is seen.
    if (!ReadNumber(s, i, 8, first, digits)) return false;
    auto at = [&](char c) { return i < s.size() && s[i] == c; };
    auto readTwo = [&](std::uint64_t& v) { return ReadNumber(s, i, 2, v, digits); };
    auto readFraction = [&] {
        if (!ReadNumber(s, i, 7, fraction, digits)) return false;
        // Scales to ticks by the digits read: ".5" is 5 * 10^6 = 5000000, ".05" is 5 * 10^5 =
        // 500000.
        fraction *= kPow10[7 - digits];
        return true;
    };

    if (i == s.size()) {
        days = first;      // "d"
    } else if (at('.')) {  // "d.hh:mm[:ss[.fffffff]]"
        ++i;
        days = first;
        if (!readTwo(hours) || !at(':')) return false;
        ++i;
        if (!readTwo(minutes)) return false;
        if (at(':')) {
            ++i;
            if (!readTwo(seconds)) return false;
            if (at('.')) {
                ++i;
                if (!readFraction()) return false;
            }
        }
    } else if (at(':')) {
        ++i;
        bool haveSeconds = true;
        // digits still counts first here; the readers below overwrite it.
        if (digits > 2) {
            // Only "d:hh:mm:ss" may start with a long number.
            days = first;
            if (!readTwo(hours) || !at(':')) return false;
            ++i;
            if (!readTwo(minutes) || !at(':')) return false;
            ++i;
            if (!readTwo(seconds)) return false;
        } else {
            std::uint64_t second, third;
            if (!readTwo(second)) return false;
            if (at(':')) {
                ++i;
                if (!readTwo(third)) return false;
                if (at(':')) {  // "d:hh:mm:ss"
                    ++i;
                    days = first, hours = second, minutes = third;
                    if (!readTwo(seconds)) return false;
                } else {  // "hh:mm:ss"
                    hours = first, minutes = second, seconds = third;
                }
            } else {  // "hh:mm"
                hours = first, minutes = second;
                // This shape takes no fraction: the '.' of "1:30.5" stays unread and fails the
                // end-of-text test below.
                haveSeconds = false;
            }
        }
        if (haveSeconds && at('.')) {
            ++i;
            if (!readFraction()) return false;
        }
    } else {
        return false;
    }
    if (i != s.size()) return false;
    if (hours > 23 || minutes > 59 || seconds > 59 || days > static_cast<std::uint64_t>(kMaxDays))
        return false;

    // With the fields checked, the sum stays below kMaxDays + 1 days, about 9.22e18 ticks, so it
    // cannot wrap in 64 unsigned bits.
    const std::uint64_t magnitude = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                                    seconds * TicksPerSecond + fraction;
    // The negative side reaches one tick further, so the printed form of INT64_MIN ticks parses
    // back.
    const std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0);
    if (magnitude > limit) return false;
    out =
        TimeSpan(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
    return true;
}

}  // namespace Engine
