/*
 * Converts between tick counts from 0001-01-01, calendar fields and text. A date-time is one
 * number: whole days of ticks go through the day-number functions to become year, month and day,
 * and the remainder is the time of day. Formatting and parsing share one path at the start, in
 * which a one-letter format expands to custom patterns and Tokenizer splits these into specifiers
 * and literal text. AppendCustom then writes each token, while Parser matches each against the
 * text and gathers fields that Build checks and turns into ticks. Range errors throw
 * std::out_of_range and malformed formats throw FormatError, but text that does not match only
 * gives false.
 */
#include "Engine/Values/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "Engine/Values/TextDetail.h"

namespace Engine {

namespace {

using Detail::AppendDecimal;
using Detail::IsDigit;
using Detail::IsSpace;

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;

// The formats that are the same in every culture.
constexpr std::string_view kRoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
// The separators are quoted because a bare ':' stands for the culture's time separator.
constexpr std::string_view kSortablePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view kUniversalPattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
// 'GMT' has to be quoted, or its M would be read as a month.
constexpr std::string_view kRfc1123Pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";

[[noreturn]] void OutOfRange(const std::string& what) {
    throw std::out_of_range("DateTime: " + what);
}

// ---- The calendar (after Howard Hinnant's days_from_civil and civil_from_days) ----

/// Days from 0001-01-01 to the date, which must be valid.
std::int64_t DayNumber(int year, int month, int day) {
    // Years are counted from March here, so January and February belong to the year before. That
    // puts the leap day at the very end of a year, where it does not shift the months after it.
    const int y = year - (month <= 2);
    const int era = y / 400;  // y >= 0
    const int yoe = y - era * 400;
    // Days before the month within a year that starts in March: the months from March repeat a
    // pattern of 153 days in five months. March gives 2 / 5 = 0, April 155 / 5 = 31, May 308 / 5 =
    // 61.
    const int doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 306 days lie between 0000-03-01 and 0001-01-01. For
    // 0001-01-01 itself, era is 0 and doe is 306, so the result is 0; 0001-03-01 has doe 365 and
    // gives 59, which is 31 + 28.
    return std::int64_t{era} * 146097 + doe - 306;
}

// A calendar date with month and day counted from 1.
struct Civil {
    int year, month, day;
};

// The inverse of DayNumber, without loops. Day 59 gives z = 365, yoe = 1, doy = 0 and mp = 0,
// which is 1 March of year 1.
Civil FromDayNumber(std::int64_t dayNumber) {
    const std::int64_t z = dayNumber + 306;  // days since 0000-03-01
    const std::int64_t era = z / 146097;
    const int doe = static_cast<int>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the year of the era. On
    // the last day, 146096, this is (146096 - 100 + 4 - 1) / 365 = 399; without the corrections it
    // would be 400.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int day = doy - (153 * mp + 2) / 5 + 1;
    // `mp` counts from March as 0, so 10 and 11 are January and February, which the next line
    // moves into the following calendar year.
    const int month = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yoe + era * 400) + (month <= 2), month, day};
}

bool LeapYear(int year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int MonthLength(int year, int month) {
    constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table unchecked, so callers must make sure that it is 1 to 12.
    return month == 2 && LeapYear(year) ? 29 : kLengths[month - 1];
}

bool ValidDate(int year, int month, int day) {
    // The order of the tests matters: MonthLength is reached only once the month is known to be in
    // range.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= MonthLength(year, month);
}

// Adds a possibly fractional number of units to `base`, which must already be a valid tick count,
// and returns the checked sum.
std::int64_t CheckedTicks(std::int64_t base, double units, double ticksPerUnit, const char* what) {
    const double delta = units * ticksPerUnit;
    // Tested while still a double. NaN would pass a plain comparison, and a huge value would not
    // fit std::llround's result; after this bound the addition below cannot overflow either.
    if (std::isnan(delta) || std::fabs(delta) > static_cast<double>(DateTime::MaxTicks)) {
        OutOfRange(std::string(what) + " leaves years 1 to 9999");
    }
    const std::int64_t result = base + std::llround(delta);
    if (result < 0 || result > DateTime::MaxTicks) OutOfRange(std::string(what) + " leaves years 1 to 9999");
    return result;
}

// ---- Format strings ----

[[noreturn]] void BadFormat(std::string_view format, std::string_view what) {
    throw FormatError("DateTime format \"" + std::string(format) + "\": " + std::string(what));
}

// The letters and signs that have a meaning in a custom format. 'z' is among them so that it is
// refused with a message and not copied as text.
bool IsSpecifier(char c) {
    switch (c) {
        case 'd':
        case 'f':
        case 'F':
        case 'g':
        case 'h':
        case 'H':
        case 'K':
        case 'm':
        case 'M':
        case 's':
        case 't':
        case 'y':
        case 'z':
        case ':':
        case '/':
            return true;
        default:
            return false;
    }
}

// One piece of a format. `literal` is a view into the format string, which must therefore outlive
// the token; `quoted` also covers text escaped with a backslash.
struct Token {
    char specifier;  // 0 for literal text
    int count;
    std::string_view literal;
    bool quoted;
};

/// Splits a custom format into specifier runs and literal text.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view format) : _format(format) {}

    // Reads the next token and returns false at the end of the format. `_i` and `_quote` carry the
    // position from call to call, so a quoted text may come out as several tokens. Malformed
    // quoting or escaping throws.
    bool Next(Token& token) {
        const std::string_view f = _format;
        // The previous call stopped at an escape inside quotes, so reading goes on in the same
        // quoted text.
        if (_quote != 0) return NextQuoted(token);
        if (_i >= f.size()) return false;
        const char c = f[_i];
        if (c == '\'' || c == '"') {
            _quote = c;
            ++_i;
            return NextQuoted(token);
        }
        if (c == '\\') {
            if (_i + 1 >= f.size()) BadFormat(f, "a '\\' with nothing to escape at the end");
            // A whole code point is taken, so that an escaped non-ASCII character is not cut in
            // the middle of its UTF-8 bytes.
            std::size_t n = Detail::FirstCodePoint(f.substr(_i + 1)).size();
            token = {0, 1, f.substr(_i + 1, n), true};
            _i += 1 + n;
            return true;
        }
        if (c == '%') {
            // '%' writes nothing itself. It is there to make a single specifier longer than one
            // character, since "d" alone is a standard format while "%d" is the day number.
            if (_i + 1 >= f.size() || f[_i + 1] == '%') BadFormat(f, "a '%' with no specifier after it");
            ++_i;
            return Next(token);
        }
        if (IsSpecifier(c)) {
            int run = 1;
            // Letters are counted as a run, so "yyyy" is one token of 4. ':' and '/' stand for one
            // separator each, and "//" gives two tokens.
            if (c != ':' && c != '/') {
                while (_i + run < f.size() && f[_i + run] == c)
                    ++run;
            }
            token = {c, run, {}, false};
            _i += run;
            return true;
        }
        // The first character is known to be ordinary, so the literal has at least one character
        // and the tokenizer always moves on.
        std::size_t end = _i + 1;
        while (end < f.size() && !IsSpecifier(f[end]) && f[end] != '\'' && f[end] != '"' && f[end] != '\\' &&
               f[end] != '%') {
            ++end;
        }
        token = {0, 1, f.substr(_i, end - _i), false};
        _i = end;
        return true;
    }

private:
    bool NextQuoted(Token& token) {
        const std::string_view f = _format;
        std::size_t end = _i;
        // Only the quote character that opened the text closes it, so a double quote may stand
        // inside single quotes.
        while (end < f.size() && f[end] != _quote && f[end] != '\\')
            ++end;
        if (end >= f.size()) BadFormat(f, "an unclosed quote");
        token = {0, 1, f.substr(_i, end - _i), true};
        // For 'a\'b' the calls give "a", then the escaped quote, then "b"; `_quote` stays set
        // until the closing quote is found.
        if (f[end] == '\\') {
            if (end + 1 >= f.size()) BadFormat(f, "an unclosed quote");
            // Emit the text before the escape now and the escaped character next time.
            if (end == _i) {
                std::size_t n = Detail::FirstCodePoint(f.substr(end + 1)).size();
                token.literal = f.substr(end + 1, n);
                _i = end + 1 + n;
                return true;
            }
            _i = end;
            return true;
        }
        _i = end + 1;
        _quote = 0;
        return true;
    }

    std::string_view _format;
    std::size_t _i = 0;
    char _quote = 0;
};

/// Whether the format has a day number (d or dd), which makes month names genitive.
bool HasDayNumber(std::string_view format) {
    Tokenizer tokens(format);
    Token t;
    while (tokens.Next(t)) {
        // Three or more d's are a day name and do not count: "d MMMM" has a day number, "dddd,
        // MMMM" has none.
        if (t.specifier == 'd' && t.count <= 2) return true;
    }
    return false;
}

// The parts of a date-time that formatting needs. `dayOfWeek` runs from 0 for Sunday, and
// `fraction` is the rest of the second in ticks, read as seven decimal digits.
struct Fields {
    int year, month, day, hour, minute, second, dayOfWeek;
    std::uint32_t fraction;
};

Fields FieldsOf(const DateTime& dt) {
    const std::int64_t ticks = dt.Ticks();
    // The calendar conversion is done once here; Year(), Month() and Day() would each repeat it.
    const Civil c = FromDayNumber(ticks / kTicksPerDay);
    return {c.year,
            c.month,
            c.day,
            dt.Hour(),
            dt.Minute(),
            dt.Second(),
            static_cast<int>(dt.DayOfWeek()),
            static_cast<std::uint32_t>(ticks % TimeSpan::TicksPerSecond)};
}

void AppendCustom(std::string& out, const Fields& v, std::string_view format, const Culture& culture) {
    constexpr std::uint32_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    // Looked up ahead because the day number may come after the month. It walks the whole format,
    // so bad quoting throws before this call has appended anything.
    const bool genitive = HasDayNumber(format);
    Tokenizer tokens(format);
    Token t;
    while (tokens.Next(t)) {
        const int n = t.count;
        switch (t.specifier) {
            case 0:
                out.append(t.literal);
                break;
            case 'd':
                if (n <= 2) {
                    AppendDecimal(out, v.day, n);
                } else {
                    out.append(n == 3 ? culture.AbbreviatedDayName(v.dayOfWeek)
                                      : culture.DayName(v.dayOfWeek));
                }
                break;
            case 'M':
                if (n <= 2) {
                    AppendDecimal(out, v.month, n);
                } else if (n == 3) {
                    out.append(genitive ? culture.AbbreviatedMonthGenitiveName(v.month)
                                        : culture.AbbreviatedMonthName(v.month));
                } else {
                    out.append(genitive ? culture.MonthGenitiveName(v.month) : culture.MonthName(v.month));
                }
                break;
            case 'y':
                if (n <= 2) {
                    // One or two y's keep the last two digits of the year, so 2024 is written from
                    // 24.
                    AppendDecimal(out, v.year % 100, n);
                } else {
                    AppendDecimal(out, v.year, n);
                }
                break;
            case 'h':
                if (n > 2) BadFormat(format, "more than two 'h'");
                // The 12-hour clock has no 0: midnight and noon both read 12, and 13 reads 1.
                AppendDecimal(out, v.hour % 12 == 0 ? 12 : v.hour % 12, n);
                break;
            case 'H':
            case 'm':
            case 's':
                if (n > 2) BadFormat(format, std::string("more than two '") + t.specifier + "'");
                AppendDecimal(out, t.specifier == 'H' ? v.hour : t.specifier == 'm' ? v.minute : v.second, n);
                break;
            case 'f':
            case 'F': {
                if (n > 7) BadFormat(format, std::string("more than seven '") + t.specifier + "'");
                // Cuts digits off and does not round: a fraction of 1239999 under "fff" is divided
                // by 10000 and gives 123. The check above keeps 7 - n from going below 0.
                std::uint32_t digits = v.fraction / kPow10[7 - n];
                int count = n;
                if (t.specifier == 'F') {
                    // 'F' drops trailing zeros: 120 under "FFF" becomes 12 with a count of 2.
                    while (count > 0 && digits % 10 == 0)
                        digits /= 10, --count;
                    if (count == 0) {
                        // With no digits left, the point written just before would dangle, so
                        // "ss.FFF" gives only the seconds when the fraction is zero.
                        if (!out.empty() && out.back() == '.') out.pop_back();
                        break;
                    }
                }
                AppendDecimal(out, digits, count);
                break;
            }
            case 't': {
                const std::string_view designator =
                    v.hour < 12 ? culture.AMDesignator() : culture.PMDesignator();
                // A single 't' takes the first character of the designator, "A" or "P" in English.
                // In ru-RU both designators are empty and nothing is added.
                out.append(n == 1 ? Detail::FirstCodePoint(designator) : designator);
                break;
            }
            case 'g':
                out.append(culture.EraName());
                break;
            // Date-times have no time zone, so there is nothing to write.
            case 'K':
                break;
            case 'z':
                // BadFormat does not return, so control never falls into the next case.
                BadFormat(format, "'z' (a time zone offset) is not supported: date-times have no time zone");
            case ':':
                out.append(culture.TimeSeparator());
                break;
            case '/':
                out.append(culture.DateSeparator());
                break;
        }
    }
}

/// The custom pattern(s) of a one-letter standard format, joined by a space if two.
struct Standard {
    std::string_view first, second;
    const Culture* culture;
};

// Shared by formatting and parsing, so both read a letter the same way. Letters are case-sensitive
// where the cases differ: 'd' is the short date and 'D' the long one. An unknown letter throws
// FormatError.
Standard ExpandStandard(char letter, std::string_view format, const Culture& c) {
    switch (letter) {
        case 'd':
            return {c.ShortDatePattern(), {}, &c};
        case 'D':
            return {c.LongDatePattern(), {}, &c};
        case 'f':
            return {c.LongDatePattern(), c.ShortTimePattern(), &c};
        case 'F':
            return {c.LongDatePattern(), c.LongTimePattern(), &c};
        case 'g':
            return {c.ShortDatePattern(), c.ShortTimePattern(), &c};
        case 'G':
            return {c.ShortDatePattern(), c.LongTimePattern(), &c};
        case 'M':
        case 'm':
            return {c.MonthDayPattern(), {}, &c};
        case 'Y':
        case 'y':
            return {c.YearMonthPattern(), {}, &c};
        case 't':
            return {c.ShortTimePattern(), {}, &c};
        case 'T':
            return {c.LongTimePattern(), {}, &c};
        case 'O':
        case 'o':
            // The fixed formats switch to the invariant culture, so the same date-time gives the
            // same text whatever culture was passed.
            return {kRoundTripPattern, {}, &Culture::Invariant()};
        case 's':
            return {kSortablePattern, {}, &Culture::Invariant()};
        case 'u':
            return {kUniversalPattern, {}, &Culture::Invariant()};
        case 'R':
        case 'r':
            // The pattern has day and month names, which must come out in English.
            return {kRfc1123Pattern, {}, &Culture::Invariant()};
        case 'U':
            BadFormat(format, "\"U\" (universal full form) needs a time zone, which date-times do not have");
        default:
            BadFormat(format,
                      "not a standard format; for a single custom specifier write '%' before it, as \"%d\"");
    }
}

// ---- Parsing ----

struct Parsed {
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1, dayOfWeek = -1;
    int designator = -1;  // 0 AM, 1 PM
    bool twelveHour = false;
    std::uint32_t fraction = 0;
};

// Matches text against patterns token by token. Position and `result` carry over from one Match to
// the next, so a date pattern and a time pattern can be matched in turn. After a failed match both
// are left partly filled, and the parser should be discarded. Lenient mode relaxes spaces, digit
// counts and name forms.
class Parser {
public:
    Parser(std::string_view text, const Culture& culture, bool lenient)
        : _text(text), _culture(culture), _lenient(lenient) {}

    /// Matches the pattern from the current position.
    bool Match(std::string_view pattern) {
        const bool genitive = HasDayNumber(pattern);
        (void)genitive;  // parsing accepts both forms
        Tokenizer tokens(pattern);
        Token t;
        while (tokens.Next(t)) {
            if (!MatchToken(t, pattern)) return false;
        }
        return true;
    }

    bool AtEnd() {
        if (_lenient) SkipSpaces();
        return _i == _text.size();
    }

    Parsed result;

private:
    void SkipSpaces() {
        while (_i < _text.size() && IsSpace(_text[_i]))
            ++_i;
    }

    // Reads up to maxDigits digits and succeeds if there are at least minDigits. `count` tells the
    // caller how many were read, which the value alone cannot show: "05" and "5" are both 5.
    bool Digits(int minDigits, int maxDigits, int& value, int* count = nullptr) {
        int n = 0;
        value = 0;
        while (n < maxDigits && _i < _text.size() && IsDigit(_text[_i])) {
            // Keeps the value within int however long a run of y's asks for: 99,999,999 can still
            // grow to 999,999,999.
            if (value > 99'999'999) return false;  // no field has so many digits
            value = value * 10 + (_text[_i++] - '0');
            ++n;
        }
        if (count) *count = n;
        return n >= minDigits;
    }

    /// Matches the longest of the names for indexes first..last (1-based months or 0-based days).
    bool Names(std::string_view (Culture::*const* getters)(int) const, int getterCount, int first, int last,
               int& index) {
        // The longest name wins, so "марта" is not taken as "мар" with "та" left over to fail the
        // next token. On equal lengths the earlier getter and index stay.
        std::size_t best = 0;
        for (int g = 0; g < getterCount; ++g) {
            for (int k = first; k <= last; ++k) {
                const std::string_view name = (_culture.*getters[g])(k);
                std::size_t length;
                // An empty name is passed over, as it would match anywhere.
                if (!name.empty() && name.size() > best &&
                    Detail::StartsWithIgnoreCase(_text.substr(_i), name, length)) {
                    best = length;
                    index = k;
                }
            }
        }
        _i += best;
        return best > 0;
    }

    bool Literal(std::string_view literal, bool quoted) {
        std::size_t length;
        for (std::size_t k = 0; k < literal.size(); ++k) {
            // In lenient mode a space in the pattern stands for any number of spaces in the text,
            // including none.
            if (_lenient && IsSpace(literal[k])) {
                SkipSpaces();
                continue;
            }
            if (_lenient && quoted) {
                // Text such as "г." may be left out at the end.
                if (Detail::StartsWithIgnoreCase(_text.substr(_i), literal.substr(k), length)) {
                    _i += length;
                    return true;
                }
                // Quoted text may be missing only when nothing but spaces follows: "5 мая 2024"
                // fits the Russian long date without its "г.".
                return AtEnd();
            }
            // Reached in strict mode, and in lenient mode for unquoted text; it must match byte
            // for byte.
            if (_i >= _text.size() || _text[_i] != literal[k]) return false;
            ++_i;
        }
        return true;
    }

    // Matches one token at the current position and stores what it means in `result`. It returns
    // false when the text does not fit, but throws FormatError for a specifier that is wrong in
    // itself.
    bool MatchToken(const Token& t, std::string_view pattern) {
        const int n = t.count;
        Parsed& r = result;
        int count;
        switch (t.specifier) {
            case 0:
                return Literal(t.literal, t.quoted);
            case 'd':
                // A single 'd' takes one or two digits. "dd" needs both in strict mode, while
                // lenient mode also accepts "5".
                if (n <= 2) return Digits(_lenient || n == 1 ? 1 : 2, 2, r.day);
                {
                    static constexpr std::string_view (Culture::*kDays[])(int)
                        const = {&Culture::DayName, &Culture::AbbreviatedDayName};
                    const bool both = _lenient;
                    // Strict mode tries the one form asked for, and `kDays + 1` starts at the
                    // abbreviated names. Lenient mode tries both.
                    return Names(n == 3 && !both ? kDays + 1 : kDays, both ? 2 : 1, 0, 6, r.dayOfWeek);
                }
            case 'M':
                if (n <= 2) return Digits(_lenient || n == 1 ? 1 : 2, 2, r.month);
                {
                    static constexpr std::string_view (Culture::*kMonths[])(int)
                        const = {&Culture::MonthName, &Culture::MonthGenitiveName,
                                 &Culture::AbbreviatedMonthName, &Culture::AbbreviatedMonthGenitiveName};
                    if (_lenient) return Names(kMonths, 4, 1, 12, r.month);
                    // Each pair in the table holds the plain and the genitive form, so a strict
                    // pattern accepts either case but keeps to full or abbreviated names.
                    return Names(n == 3 ? kMonths + 2 : kMonths, 2, 1, 12, r.month);
                }
            case 'y':
                if (_lenient) {
                    if (!Digits(1, 4, r.year, &count)) return false;
                    // The number of digits decides, not the value: "24" becomes 2024 and "75"
                    // becomes 1975, but "0024" stays year 24.
                    if (count <= 2) r.year += r.year < 50 ? 2000 : 1900;
                    return true;
                }
                if (n <= 2) {
                    if (!Digits(n, 2, r.year)) return false;
                    r.year += r.year < 50 ? 2000 : 1900;
                    return true;
                }
                // Strict mode needs exactly as many digits as there are y's, so "yyyy" does not
                // accept "24".
                return Digits(n, n, r.year);
            case 'h':
            case 'H':
                if (n > 2) BadFormat(pattern, std::string("more than two '") + t.specifier + "'");
                // Build uses this to refuse hours above 12 in a strict 12-hour pattern without a
                // designator.
                r.twelveHour = t.specifier == 'h';
                return Digits(_lenient || n == 1 ? 1 : 2, 2, r.hour);
            case 'm':
            case 's':
                if (n > 2) BadFormat(pattern, std::string("more than two '") + t.specifier + "'");
                return Digits(_lenient || n == 1 ? 1 : 2, 2, t.specifier == 'm' ? r.minute : r.second);
            case 'f':
            case 'F': {
                if (n > 7) BadFormat(pattern, std::string("more than seven '") + t.specifier + "'");
                int value;
                // 'F' may match no digits at all, as it writes none for a zero fraction. 'f' needs
                // exactly n in strict mode and at least one in lenient mode.
                const int minimum = t.specifier == 'F' ? 0 : (_lenient ? 1 : n);
                if (!Digits(minimum, n, value, &count)) return false;
                std::uint32_t f = static_cast<std::uint32_t>(value);
                // Scales to seven digits by the number read: "25" is 25 times 10 five times over,
                // 2500000, a quarter of a second. "025" has three digits and is scaled only four
                // times.
                for (int k = count; k < 7; ++k)
                    f *= 10;
                r.fraction = f;
                return true;
            }
            case 't': {
                const std::string_view am = _culture.AMDesignator(), pm = _culture.PMDesignator();
                // A culture without designators, such as ru-RU, has nothing to match here.
                if (am.empty() && pm.empty()) return true;
                const std::string_view a = n == 1 ? Detail::FirstCodePoint(am) : am;
                const std::string_view p = n == 1 ? Detail::FirstCodePoint(pm) : pm;
                std::size_t length;
                if (Detail::StartsWithIgnoreCase(_text.substr(_i), a, length)) {
                    r.designator = 0;
                } else if (Detail::StartsWithIgnoreCase(_text.substr(_i), p, length)) {
                    r.designator = 1;
                } else {
                    return _lenient;  // a 24-hour time without AM/PM
                }
                _i += length;
                return true;
            }
            case 'g':
                return Literal(_culture.EraName(), true);
            case 'K':
                return true;
            case 'z':
                BadFormat(pattern, "'z' (a time zone offset) is not supported: date-times have no time zone");
            case ':':
                return Literal(_culture.TimeSeparator(), false);
            case '/':
                return Literal(_culture.DateSeparator(), false);
        }
        return false;
    }

    std::string_view _text;
    const Culture& _culture;
    bool _lenient;
    std::size_t _i = 0;
};

/// Builds the date-time from parsed fields; false if they make no valid one.
bool Build(const Parsed& p, bool lenient, DateTime& out) {
    // Missing date fields become 1 and a missing hour 0, so a time alone lands on 0001-01-01.
    const int year = p.year < 0 ? 1 : p.year;
    const int month = p.month < 0 ? 1 : p.month;
    const int day = p.day < 0 ? 1 : p.day;
    int hour = p.hour < 0 ? 0 : p.hour;
    if (!ValidDate(year, month, day)) return false;
    if (p.designator >= 0) {
        if (hour > 12) {
            // "13:00 PM" is read as a 24-hour time; "13:00 AM" makes no sense.
            if (p.designator == 0) return false;
        } else if (p.designator == 1 && hour < 12) {
            // 1 PM becomes 13, while 12 PM stays 12 because noon is already right; 12 AM becomes 0
            // below.
            hour += 12;
        } else if (p.designator == 0 && hour == 12) {
            hour = 0;
        }
    } else if (p.twelveHour && !lenient && hour > 12) {
        // Lenient mode lets this pass, so "15:30" can be read with an "h:mm tt" pattern.
        return false;
    }
    // A minute or second of -1, meaning not given, passes here and is raised to 0 in the sum.
    if (hour > 23 || p.minute > 59 || p.second > 59) return false;
    const std::int64_t ticks = DayNumber(year, month, day) * kTicksPerDay + hour * TimeSpan::TicksPerHour +
                               std::max(p.minute, 0) * TimeSpan::TicksPerMinute +
                               std::max(p.second, 0) * TimeSpan::TicksPerSecond + p.fraction;
    const DateTime result(ticks);
    // A day name in the text has to agree with the date, or the text is rejected.
    if (p.dayOfWeek >= 0 && static_cast<int>(result.DayOfWeek()) != p.dayOfWeek) return false;
    // `out` is written only after every check, which is why callers may try one form after another
    // on the same variable.
    out = result;
    return true;
}

// Matches the whole text against one or two patterns with a space between them. Text left over at
// the end is a failure, so a date pattern does not accept a date followed by a time.
bool ParseWith(std::string_view text, std::string_view first, std::string_view second, const Culture& culture,
               bool lenient, DateTime& out) {
    Parser parser(text, culture, lenient);
    if (!parser.Match(first)) return false;
    if (!second.empty()) {
        if (!parser.Match(" ") || !parser.Match(second)) return false;
    }
    if (!parser.AtEnd()) return false;
    return Build(parser.result, lenient, out);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : _ticks(ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        OutOfRange("ticks " + std::to_string(ticks) + " outside years 1 to 9999");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Checked before the sum, since an impossible date such as 30 February would otherwise slide
    // silently into March.
    if (!ValidDate(year, month, day)) {
        OutOfRange("no such date: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                   std::to_string(day));
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        OutOfRange("no such time: " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                   std::to_string(second) + "." + std::to_string(millisecond));
    }
    _ticks = DayNumber(year, month, day) * kTicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const {
    return FromDayNumber(_ticks / kTicksPerDay).year;
}
int DateTime::Month() const {
    return FromDayNumber(_ticks / kTicksPerDay).month;
}
int DateTime::Day() const {
    return FromDayNumber(_ticks / kTicksPerDay).day;
}

Engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((_ticks / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const std::int64_t dayNumber = _ticks / kTicksPerDay;
    // Counts from 1 January of the same year, so that day is 1 and 31 December is 365 or 366.
    return static_cast<int>(dayNumber - DayNumber(FromDayNumber(dayNumber).year, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t result;
    // The builtin catches 64-bit overflow before the sum is compared with the range; UncheckedTag
    // then skips a second check.
    if (__builtin_add_overflow(_ticks, ticks, &result) || result < 0 || result > MaxTicks) {
        OutOfRange("AddTicks leaves years 1 to 9999");
    }
    return DateTime(result, UncheckedTag{});
}

DateTime DateTime::AddDays(double days) const {
    // Fractions count: 1.5 days adds 36 hours, rounded to the nearest tick.
    return DateTime(CheckedTicks(_ticks, days, double(kTicksPerDay), "AddDays"), UncheckedTag{});
}
DateTime DateTime::AddHours(double hours) const {
    return DateTime(CheckedTicks(_ticks, hours, double(TimeSpan::TicksPerHour), "AddHours"), UncheckedTag{});
}
DateTime DateTime::AddMinutes(double minutes) const {
    return DateTime(CheckedTicks(_ticks, minutes, double(TimeSpan::TicksPerMinute), "AddMinutes"),
                    UncheckedTag{});
}
DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(CheckedTicks(_ticks, seconds, double(TimeSpan::TicksPerSecond), "AddSeconds"),
                    UncheckedTag{});
}
DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return DateTime(
        CheckedTicks(_ticks, milliseconds, double(TimeSpan::TicksPerMillisecond), "AddMilliseconds"),
        UncheckedTag{});
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = FromDayNumber(_ticks / kTicksPerDay);
    // Numbers months from year 0, so carrying into other years is plain division. December 2023
    // plus 2 is 2023 * 12 + 11 + 2 = 24289, which is 2024 with remainder 1, February. The sum is
    // 64-bit, so no `months` can overflow it.
    const std::int64_t index = std::int64_t{c.year} * 12 + (c.month - 1) + months;
    // Index 12 is January of year 1, and 10000 * 12 is the first month past 9999.
    if (index < 12 || index >= 10000 * 12) OutOfRange("AddMonths leaves years 1 to 9999");
    const int year = static_cast<int>(index / 12), month = static_cast<int>(index % 12) + 1;
    // A day the new month lacks becomes its last day: 31 January plus one month is 28 or 29
    // February. The time of day is kept.
    const int day = std::min(c.day, MonthLength(year, month));
    return DateTime(DayNumber(year, month, day) * kTicksPerDay + _ticks % kTicksPerDay, UncheckedTag{});
}

DateTime DateTime::AddYears(int years) const {
    // Bounds `years` so that the product below fits in int; AddMonths does the exact range check.
    if (years < -10000 || years > 10000) OutOfRange("AddYears leaves years 1 to 9999");
    return AddMonths(years * 12);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999) OutOfRange("year " + std::to_string(year) + " outside 1 to 9999");
    if (month < 1 || month > 12) OutOfRange("month " + std::to_string(month) + " outside 1 to 12");
    return MonthLength(year, month);
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) OutOfRange("year " + std::to_string(year) + " outside 1 to 9999");
    return LeapYear(year);
}

std::string DateTime::ToString() const {
    return ToString(std::string_view{}, Culture::Current());
}

std::string DateTime::ToString(const Culture& culture) const {
    return ToString(std::string_view{}, culture);
}

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    std::string out;
    out.reserve(24);
    AppendTo(out, format, culture);
    return out;
}

void DateTime::AppendTo(std::string& out, std::string_view format, const Culture& culture) const {
    const Fields fields = FieldsOf(*this);
    // Length decides how a format is read: one character is a standard letter, more are a custom
    // pattern, and an empty format means 'G'.
    if (format.size() > 1) {
        AppendCustom(out, fields, format, culture);
        return;
    }
    const Standard standard = ExpandStandard(format.empty() ? 'G' : format[0], format, culture);
    AppendCustom(out, fields, standard.first, *standard.culture);
    if (!standard.second.empty()) {
        out.push_back(' ');
        // The two patterns are written separately, so a day number in one does not affect the
        // month names of the other.
        AppendCustom(out, fields, standard.second, *standard.culture);
    }
}

bool DateTime::TryParse(std::string_view text, const Culture& culture, DateTime& out) {
    const std::string_view s = Detail::Trim(text);
    const std::string_view shortDate = culture.ShortDatePattern(), longDate = culture.LongDatePattern();
    const std::string_view shortTime = culture.ShortTimePattern(), longTime = culture.LongTimePattern();
    // The culture's own forms, read leniently.
    const std::array<std::pair<std::string_view, std::string_view>, 6> cultureForms{{
        {shortDate, longTime},
        {shortDate, shortTime},
        {shortDate, {}},
        {longDate, longTime},
        {longDate, shortTime},
        {longDate, {}},
    }};
    // Each form must fit the whole text, so the loop simply goes on to the next on failure. The
    // culture decides the order of day and month: "3/4/2024" is 4 March in en-US.
    for (const auto& [first, second] : cultureForms) {
        if (ParseWith(s, first, second, culture, true, out)) return true;
    }
    // ISO 8601, read strictly (four-digit years, two-digit fields).
    constexpr std::array<std::pair<std::string_view, std::string_view>, 6> isoForms{{
        {"yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'FFFFFFF", {}},
        {kSortablePattern, {}},
        {"yyyy'-'MM'-'dd'T'HH':'mm", {}},
        {"yyyy'-'MM'-'dd", "HH':'mm':'ss"},
        {"yyyy'-'MM'-'dd", "HH':'mm"},
        {"yyyy'-'MM'-'dd", {}},
    }};
    for (const auto& [first, second] : isoForms) {
        // The invariant culture keeps these forms the same whatever culture the caller passed.
        if (ParseWith(s, first, second, Culture::Invariant(), false, out)) return true;
    }
    return false;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, const Culture& culture,
                             DateTime& out) {
    // The text is not trimmed and is matched strictly, so extra spaces make it fail. A format
    // error found on the way still throws, although a mismatch only returns false.
    if (format.size() > 1) return ParseWith(text, format, {}, culture, false, out);
    const Standard standard = ExpandStandard(format.empty() ? 'G' : format[0], format, culture);
    return ParseWith(text, standard.first, standard.second, *standard.culture, false, out);
}

}  // namespace Engine
