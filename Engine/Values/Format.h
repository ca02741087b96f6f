#pragma once

// Composite formats, as the game's texts use them:
//
//   Engine::Format("{0} coins, {1:P0} done", coins, progress)      // current culture
//   Engine::Format(Culture::Invariant(), "{0:0.00}", speed)
//   Engine::FormatTo(label, "{0:mm\\:ss}", remaining)               // appends, reusing label's memory
//
// A placeholder is {index[,alignment][:format]}: the index of the argument, an optional width
// (right-aligned, or left-aligned when negative, padded with spaces, counted in code points) and
// an optional format string for the value, which runs to the closing brace. "{{" and "}}" are
// literal braces. A malformed pattern, or an index beyond the arguments, throws FormatError.
//
// What each kind of argument writes:
//   bool                 "True" / "False" (format ignored)
//   integers, floats     see "Numbers" below (std::int8_t and std::uint8_t are numbers too)
//   char                 the character; strings (const char*, std::string, string_view) as they are
//   DateTime, TimeSpan   their ToString(format, culture): DateTime "G", TimeSpan "c" by default
//   Color                "RGBA(1.000, 0.000, 0.000, 1.000)"; a format applies to each channel
//   Vector2, Vector3     "(1.00, 2.00, 3.00)"; a format applies to each component
// (colours and vectors are always written with the invariant culture, as in logs).
//
// Numbers take these format strings:
//   (none)  an integer in full; a float or double as the shortest text that reads back the same
//           ("0.1", "1.5", "3"), switching to "1E+15" for large and "1E-05" for small magnitudes
//   D[n]    integer with at least n digits ("{0:D3}" of 7 is "007"); integers only
//   F[n]    n decimals (default 2): "{0:F1}" of 2.25 is "2.3"
//   N[n]    n decimals with group separators: "{0:N0}" of 1234567 is "1,234,567"
//   P[n]    times 100 with the culture's percent sign: "{0:P0}" of 0.25 is "25%" in en-US
//   E[n]    scientific, n decimals (default 6): "1.234560E+003"
//   G[n]    n significant digits, scientific when that is shorter; R the shortest round trip
//   X[n]    hexadecimal (x for lower case); integers only
// or a custom format of 0 (digit or zero), # (digit if any), . (decimal point), , (group
// separator between digits; before the point, divides by 1000), % (times 100), E+0 / e-0
// (exponent), 'text', "text", \c (literals) and ; between sections for positive;negative;zero.
// E.g. "0.00", "#,0", "00", "#,##0.0;(#,##0.0);-".
//
// Rounding is half away from zero, on the value's shortest decimal text: 2.25 with F1 is 2.3,
// 1.005 with F2 is 1.01 and 0.45f with F1 is 0.5, as a person reading the data expects (not the
// binary value's exact expansion, which is a hair below each of those). A result that rounds to
// zero has no minus sign. The decimal and group separators are the culture's; the process locale
// is never read.

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Values/Color.h"
#include "Engine/Values/Culture.h"
#include "Engine/Values/DateTime.h"
#include "Engine/Values/FormatError.h"
#include "Engine/Values/Math.h"
#include "Engine/Values/TimeSpan.h"

namespace Engine {

/// One argument of a composite format. It refers to strings without copying them, so it lives
/// only as long as the call that it is passed to: never store one.
class FormatArg {
public:
    template <typename T>
    requires std::same_as<T, bool> FormatArg(T value) : _kind(Kind::Bool) { _value.boolean = value; }

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
             !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>)
        FormatArg(T value)
        : _size(sizeof(T)) {
        if constexpr (std::is_signed_v<T>) {
            _kind = Kind::Signed;
            _value.integer = value;
        } else {
            _kind = Kind::Unsigned;
            _value.unsignedInteger = value;
        }
    }

    FormatArg(char value) : _kind(Kind::Char) { _value.character = value; }
    FormatArg(float value) : _kind(Kind::Float) { _value.single = value; }
    FormatArg(double value) : _kind(Kind::Double) { _value.real = value; }
    FormatArg(long double value) : _kind(Kind::Double) { _value.real = static_cast<double>(value); }
    /// A null pointer writes nothing.
    FormatArg(const char* text) : FormatArg(text ? std::string_view(text) : std::string_view()) {}
    FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}
    FormatArg(std::string_view text) : _kind(Kind::Text) { _value.text = {text.data(), text.size()}; }
    FormatArg(const DateTime& value) : _kind(Kind::DateTime) { _value.ticks = value.Ticks(); }
    FormatArg(const TimeSpan& value) : _kind(Kind::TimeSpan) { _value.ticks = value.Ticks(); }
    FormatArg(const Color& value) : _kind(Kind::Color) {
        _value.color = {value.r, value.g, value.b, value.a};
    }
    FormatArg(const Vector2& value) : _kind(Kind::Vector2) { _value.vector = {value.x, value.y, 0.0f}; }
    FormatArg(const Vector3& value) : _kind(Kind::Vector3) { _value.vector = {value.x, value.y, value.z}; }

    /// Appends the value as format says (empty for the default form); throws FormatError for a
    /// format the value cannot take.
    void AppendTo(std::string& out, std::string_view format, const Culture& culture) const;

private:
    enum class Kind : std::uint8_t {
        Bool,
        Signed,
        Unsigned,
        Char,
        Float,
        Double,
        Text,
        DateTime,
        TimeSpan,
        Color,
        Vector2,
        Vector3
    };
    struct Text {
        const char* data;
        std::size_t size;
    };
    struct Components {
        float x, y, z;
    };
    struct Rgba {
        float r, g, b, a;
    };

    Kind _kind;
    std::uint8_t _size = 0;  // bytes of an integer, for hexadecimal
    union {
        bool boolean;
        char character;
        std::int64_t integer;
        std::uint64_t unsignedInteger;
        float single;
        double real;
        Text text;
        std::int64_t ticks;
        Rgba color;
        Components vector;
    } _value;
};

template <typename T>
concept Formattable = std::convertible_to<const T&, FormatArg>;

/// Appends the pattern with its placeholders filled to out.
void FormatArgsTo(std::string& out, const Culture& culture, std::string_view pattern,
                  std::span<const FormatArg> args);
std::string FormatArgs(const Culture& culture, std::string_view pattern, std::span<const FormatArg> args);

/// The pattern with its placeholders filled, in the current culture.
template <Formattable... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatArgs(Culture::Current(), pattern, list);
}

/// The pattern with its placeholders filled, in the given culture.
template <Formattable... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatArgs(culture, pattern, list);
}

/// Format in the current culture, appended to out: a text that changes every frame can keep one
/// string and clear it first, so that no memory is allocated once it has grown.
template <Formattable... Args>
void FormatTo(std::string& out, std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    FormatArgsTo(out, Culture::Current(), pattern, list);
}

template <Formattable... Args>
void FormatTo(std::string& out, const Culture& culture, std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    FormatArgsTo(out, culture, pattern, list);
}

/// One value as a format string says ("F2", "00", "yyyy-MM-dd"...), as "{0:format}" would write it.
std::string FormatValue(const FormatArg& value, std::string_view format, const Culture& culture);
inline std::string FormatValue(const FormatArg& value, std::string_view format = {}) {
    return FormatValue(value, format, Culture::Current());
}

}  // namespace Engine
