/*
 * Blends and compares colours and converts them to and from HTML text. Parsing turns a name,
 * looked up in a table of packed values, or a run of hex digits into byte channels and divides
 * them by 255; writing goes the other way, bringing each float to a byte before spelling it in
 * hex. The functions share no changing state.
 */
#include "Engine/Values/Color.h"

#include <array>
#include <cstdint>

#include "Engine/Values/Math.h"

namespace Engine {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// The colour names ParseHtmlColor reads, as 0xRRGGBBAA: the rich-text colour names our data
// uses (darkblue is #0000A0, not CSS's #00008B), plus "gray" for "grey".
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},    {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF},  {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},  {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},   {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
}};

// The value 0 to 15 of a hex digit, or -1 for another character, which ParseHtmlColor takes as a
// failed parse.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only `a` is folded, and only its ASCII letters, so `lowerB` must already be lower case, as the
// names in the table are.
bool EqualsIgnoreCase(std::string_view a, std::string_view lowerB) {
    if (a.size() != lowerB.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerB[i]) return false;
    }
    return true;
}

Color FromRgba(std::uint32_t v) {
    // Red sits in the top byte: 0xFFA500FF splits into 255, 165, 0 and 255.
    return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f,
            (v & 0xFF) / 255.0f};
}

int ToByte(float channel) {
    // Clamped, then rounded half up; NaN reads as 0.
    if (!(channel > 0.0f)) return 0;
    // The two early returns keep the product below within a byte, so the cast cannot overflow,
    // even for infinity.
    if (channel >= 1.0f) return 255;
    // 0.5 gives 127.5 + 0.5 = 128, which is written as "80".
    return static_cast<int>(channel * 255.0f + 0.5f);
}

void AppendHexByte(std::string& out, int byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out.push_back(kDigits[(byte >> 4) & 0xF]);
    out.push_back(kDigits[byte & 0xF]);
}

}  // namespace

Color LerpUnclamped(const Color& a, const Color& b, float t) {
    // With t outside 0 to 1 the result runs past the ends: from 0 to 1 at t = 1.5 gives 1.5.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

bool Approximately(const Color& a, const Color& b) {
    return Approximately(a.r, b.r) && Approximately(a.g, b.g) && Approximately(a.b, b.b) &&
           Approximately(a.a, b.a);
}

bool ParseHtmlColor(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) {
                out = FromRgba(named.rgba);
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    int digits[8];
    for (size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexValue(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha starts at 255, so the forms without alpha digits are opaque.
    int channels[4] = {0, 0, 0, 255};
    if (hex.size() <= 4) {
        // Times 17 repeats the digit: 8 becomes 136, which is 0x88.
        for (size_t i = 0; i < hex.size(); ++i)
            channels[i] = digits[i] * 17;
    } else {
        // Two digits make a byte: "A5" is 10 * 16 + 5 = 165.
        for (size_t i = 0; i < hex.size() / 2; ++i)
            channels[i] = digits[2 * i] * 16 + digits[2 * i + 1];
    }
    out = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

std::string ToHtmlRGB(const Color& color) {
    std::string out;
    out.reserve(6);
    AppendHexByte(out, ToByte(color.r));
    AppendHexByte(out, ToByte(color.g));
    AppendHexByte(out, ToByte(color.b));
    return out;
}

std::string ToHtmlRGBA(const Color& color) {
    std::string out = ToHtmlRGB(color);
    AppendHexByte(out, ToByte(color.a));
    return out;
}

}  // namespace Engine
