#include "GameCore/Foundation/Utilities/StringExtensions.h"

#include <algorithm>
#include <regex>

namespace GameCore::StringExtensions {
namespace {

char upper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
char lower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

bool ignoresCase(StringComparison comparison) {
    return comparison == StringComparison::CurrentCultureIgnoreCase ||
           comparison == StringComparison::InvariantCultureIgnoreCase ||
           comparison == StringComparison::OrdinalIgnoreCase;
}

}  // namespace

std::string ToColor(std::string_view str, const Engine::Color& color) {
    std::string text = "<b><color=#" + Engine::ToHtmlRGB(color) + ">";
    text += str;
    return text + "</color></b>";
}

std::string black(std::string_view str) {
    return ToColor(str, FixedColors::Black);
}
std::string blue(std::string_view str) {
    return ToColor(str, FixedColors::Blue);
}
std::string clear(std::string_view str) {
    return ToColor(str, FixedColors::Clear);
}
std::string cyan(std::string_view str) {
    return ToColor(str, FixedColors::Cyan);
}
std::string gray(std::string_view str) {
    return ToColor(str, FixedColors::Gray);
}
std::string green(std::string_view str) {
    return ToColor(str, FixedColors::Green);
}
std::string grey(std::string_view str) {
    return ToColor(str, FixedColors::Grey);
}
std::string magenta(std::string_view str) {
    return ToColor(str, FixedColors::Magenta);
}
std::string red(std::string_view str) {
    return ToColor(str, FixedColors::Red);
}
std::string white(std::string_view str) {
    return ToColor(str, FixedColors::White);
}
std::string yellow(std::string_view str) {
    return ToColor(str, FixedColors::Yellow);
}

std::string ToTitleCase(std::string_view input) {
    std::string result;
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i] == '_' && i + 1 < input.size()) {
            result += upper(input[++i]);
        } else {
            result += input[i];
        }
    }
    return result;
}

std::string SplitPascalCase(std::string_view input) {
    std::string result;
    for (size_t i = 0; i < input.size(); ++i) {
        char c = input[i];
        if (i == 0) {
            result += upper(c);
        } else {
            if (IsUpper(c) && !IsUpper(input[i - 1])) result += ' ';
            result += c;
        }
    }
    return result;
}

bool Contains(std::string_view source, std::string_view toCheck, StringComparison comparison) {
    if (!ignoresCase(comparison)) return source.find(toCheck) != std::string_view::npos;
    auto same = [](char a, char b) { return lower(a) == lower(b); };
    return std::search(source.begin(), source.end(), toCheck.begin(), toCheck.end(), same) != source.end();
}

bool IsNullOrWhitespace(std::string_view str) {
    return std::all_of(str.begin(), str.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

bool IsNullOrEmpty(std::string_view str) {
    return str.empty();
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(const std::string& c) {
    return c.size() == 1 && IsUpper(c[0]);
}
bool IsLower(const std::string& c) {
    return c.size() == 1 && IsLower(c[0]);
}

std::string ToCapitalize(std::string_view str) {
    std::string result(str);
    if (result.size() < 2) {
        std::transform(result.begin(), result.end(), result.begin(), upper);
    } else {
        result[0] = upper(result[0]);
    }
    return result;
}

std::string ReplaceByRegex(const std::string& str, const std::string& pattern,
                           const std::string& replacemnt) {
    return std::regex_replace(str, std::regex(pattern), replacemnt);
}

std::string Regex(const std::string& str, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(str, match, std::regex(pattern)) ? match.str(0) : std::string();
}

}  // namespace GameCore::StringExtensions
