#pragma once
#include <string>
#include <string_view>

#include "Engine/Values/Color.h"
#include "Engine/Values/Format.h"

// Rich-text colour tags and small text transformations. Letter classes and case changes are those
// of ASCII; other bytes (the parts of UTF-8 letters) are copied as they are.
namespace GameCore {

/// The fixed colours of the colour tags and of Tools::Colors. Yellow is a warm FFEB04, not the
/// engine's pure yellow.
namespace FixedColors {
inline constexpr Engine::Color Black = Engine::Color::Black;
inline constexpr Engine::Color Blue = Engine::Color::Blue;
inline constexpr Engine::Color Clear = Engine::Color::Clear;
inline constexpr Engine::Color Cyan = Engine::Color::Cyan;
inline constexpr Engine::Color Gray = Engine::Color::Gray;
inline constexpr Engine::Color Green = Engine::Color::Green;
inline constexpr Engine::Color Grey = Engine::Color::Grey;
inline constexpr Engine::Color Magenta = Engine::Color::Magenta;
inline constexpr Engine::Color Red = Engine::Color::Red;
inline constexpr Engine::Color White = Engine::Color::White;
inline constexpr Engine::Color Yellow{1.0f, 0.92f, 0.016f, 1.0f};
}  // namespace FixedColors

/// How Contains compares. Our cultures do not collate, so the culture rules compare as the ordinal
/// ones do.
enum class StringComparison {
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase
};

namespace StringExtensions {

/// "<b><color=#RRGGBB>str</color></b>"; the alpha is ignored.
std::string ToColor(std::string_view str, const Engine::Color& color);

std::string black(std::string_view str);
std::string blue(std::string_view str);
std::string clear(std::string_view str);
std::string cyan(std::string_view str);
std::string gray(std::string_view str);
std::string green(std::string_view str);
std::string grey(std::string_view str);
std::string magenta(std::string_view str);
std::string red(std::string_view str);
std::string white(std::string_view str);
std::string yellow(std::string_view str);

/// Drops each "_" that has a character after it and upper-cases that character: a_b_c gives aBC.
std::string ToTitleCase(std::string_view input);
/// Upper-cases a leading letter and puts a space before each capital that follows a non-capital:
/// maxHPValue gives "Max HPValue".
std::string SplitPascalCase(std::string_view input);
bool Contains(std::string_view source, std::string_view toCheck, StringComparison comparison);
bool IsNullOrWhitespace(std::string_view str);
bool IsNullOrEmpty(std::string_view str);

/// Composite formatting in the current culture: "{0} of {1}".
template <Engine::Formattable... Args>
std::string AsFormat(std::string_view format, const Args&... ps) {
    return Engine::Format(format, ps...);
}

bool IsUpper(char c);
bool IsLower(char c);
/// The test on a one-character text; false for an empty text, and for a longer one.
bool IsUpper(const std::string& c);
bool IsLower(const std::string& c);
/// A text shorter than 2 characters is upper-cased whole, a longer one only its first character.
std::string ToCapitalize(std::string_view str);
/// Every match of the regular expression (ECMAScript syntax) replaced.
std::string ReplaceByRegex(const std::string& str, const std::string& pattern, const std::string& replacemnt);
/// The first match of the pattern, empty when there is none.
std::string Regex(const std::string& str, const std::string& pattern);

}  // namespace StringExtensions
}  // namespace GameCore
