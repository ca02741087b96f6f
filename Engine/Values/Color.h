#pragma once

// A linear RGBA colour of floats, 0 to 1 per channel in the usual range (arithmetic may leave it).

#include <string>
#include <string_view>

namespace Engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // Named colours (each opaque but Clear). These are the pure primaries and mixes; the HTML
    // names that ParseHtmlColor reads ("green" is #008000, "grey" #808080) are a different table.
    static const Color White, Black, Clear, Red, Green, Blue, Yellow, Cyan, Magenta, Gray, Grey;

    friend constexpr bool operator==(const Color&, const Color&) = default;

    constexpr Color& operator+=(const Color& o) {
        r += o.r, g += o.g, b += o.b, a += o.a;
        return *this;
    }
    constexpr Color& operator-=(const Color& o) {
        r -= o.r, g -= o.g, b -= o.b, a -= o.a;
        return *this;
    }
    constexpr Color& operator*=(const Color& o) {
        r *= o.r, g *= o.g, b *= o.b, a *= o.a;
        return *this;
    }
    constexpr Color& operator*=(float s) {
        r *= s, g *= s, b *= s, a *= s;
        return *this;
    }
    constexpr Color& operator/=(float s) {
        r /= s, g /= s, b /= s, a /= s;
        return *this;
    }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 1, 0, 1};
inline constexpr Color Color::Cyan{0, 1, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1, 1};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1};

// Channel-wise, alpha included (as a tint multiplies a colour).
constexpr Color operator+(Color x, const Color& y) {
    return x += y;
}
constexpr Color operator-(Color x, const Color& y) {
    return x -= y;
}
constexpr Color operator*(Color x, const Color& y) {
    return x *= y;
}
constexpr Color operator*(Color x, float s) {
    return x *= s;
}
constexpr Color operator*(float s, Color x) {
    return x *= s;
}
constexpr Color operator/(Color x, float s) {
    return x /= s;
}

/// Channel-wise interpolation, t clamped to [0, 1].
Color Lerp(const Color& a, const Color& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);

/// Each channel approximately equal (Engine::Approximately of floats).
bool Approximately(const Color& a, const Color& b);

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case; a short digit
/// doubles, so "#F80" is "#FF8800") or a colour name, case-insensitive: red, cyan, blue, darkblue,
/// lightblue, purple, yellow, lime, fuchsia, white, silver, grey (or gray), black, orange, brown,
/// maroon, green, olive, navy, teal, aqua, magenta. Returns false, leaving `out` alone, otherwise.
bool ParseHtmlColor(std::string_view text, Color& out);

/// Six upper-case hex digits, no '#': each channel clamped to [0, 1] and rounded to a byte.
std::string ToHtmlRGB(const Color& color);
/// Eight upper-case hex digits, no '#', alpha last.
std::string ToHtmlRGBA(const Color& color);

}  // namespace Engine
