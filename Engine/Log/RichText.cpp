/*
 * Copies text to the output in one pass and picks out the tags it knows on the way. RenderRichText
 * finds each candidate between '<' and '>' and offers it to TerminalStyle, which keeps track of
 * the open tags and, for a terminal, appends escapes to the same output string. Both targets share
 * this recognition, so their results differ only by the escapes.
 */
#include "Engine/Log/RichText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The size must match the list. A size too large would leave an entry with an empty name, and
// "color=" would then match it and come out black.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"yellow", 0xffff00},
}};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Eight digits fill the 32 bits; ParseColor checks the length before it calls.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    for (char c : digits) {
        c = Lower(c);
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

/// The 24-bit colour of "#RRGGBB", "#RRGGBBAA" or a name; the terminal has no use for alpha.
std::optional<std::uint32_t> ParseColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        if (value.size() == 7) {
            return ParseHex(value.substr(1));
        }
        if (value.size() == 9) {
            if (auto rgba = ParseHex(value.substr(1))) {
                // The lowest byte is alpha and is shifted out: 0xff800040 becomes 0xff8000.
                return *rgba >> 8;
            }
        }
        return std::nullopt;
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualIgnoringCase(named.name, value)) {
            return named.rgb;
        }
    }
    return std::nullopt;
}

// Wants at least one digit and at most one point: "12", "1.5" and ".5" pass; "", "." and "1.2.3"
// do not.
bool IsSize(std::string_view value) {
    bool digits = false;
    bool point = false;
    for (char c : value) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

// Orange, 0xffa500, gives the numbers 255;165;0.
std::string ForegroundEscape(std::uint32_t rgb) {
    return "\x1b[38;2;" + std::to_string(rgb >> 16) + ";" + std::to_string((rgb >> 8) & 0xff) + ";" +
           std::to_string(rgb & 0xff) + "m";
}

/// Applies the tags to the terminal state; nested tags of one kind undo in order.
class TerminalStyle {
public:
    /// With `emit` false the tags are only recognised, for plain text.
    TerminalStyle(std::string& out, bool emit) : _out(out), _emit(emit) {}

    /// False when the tag is not one of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "i") {
            int& depth = tag == "b" ? _bold : _italic;
            // Only the outermost tag of a nest writes an escape, so an inner "/b" does not end the
            // bold of the outer one.
            if (depth++ == 0) {
                Emit(tag == "b" ? "\x1b[1m" : "\x1b[3m");
            }
        } else if (tag == "/b" || tag == "/i") {
            int& depth = tag == "/b" ? _bold : _italic;
            // A closing tag with nothing open changes no state but still counts as a tag, so it is
            // removed from the text.
            if (depth > 0 && --depth == 0) {
                Emit(tag == "/b" ? "\x1b[22m" : "\x1b[23m");
            }
        } else if (tag.starts_with("color=")) {
            auto rgb = ParseColor(tag.substr(6));
            if (!rgb) {
                return false;
            }
            // The whole escape is kept, so that closing an inner colour can send the outer one
            // again. With blue inside red, the first "/color" returns to red and the second to the
            // terminal's default.
            _colors.push_back(ForegroundEscape(*rgb));
            Emit(_colors.back());
        } else if (tag == "/color") {
            if (!_colors.empty()) {
                _colors.pop_back();
                Emit(_colors.empty() ? "\x1b[39m" : _colors.back());
            }
        } else if (!(tag.starts_with("size=") && IsSize(tag.substr(5))) && tag != "/size") {
            return false;
        }
        return true;
    }

    // Without the reset, a tag left open would style whatever the terminal prints next.
    void Finish() {
        if (_bold > 0 || _italic > 0 || !_colors.empty()) {
            Emit("\x1b[0m");
        }
    }

private:
    void Emit(std::string_view escape) {
        if (_emit) {
            _out += escape;
        }
    }

    std::string& _out;
    bool _emit;
    int _bold = 0;
    int _italic = 0;
    std::vector<std::string> _colors;
};

}  // namespace

std::string RenderRichText(std::string_view text, RichTextTarget target) {
    std::string out;
    out.reserve(text.size());
    TerminalStyle style(out, target == RichTextTarget::Terminal);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find('<', pos);
        std::size_t close = open == std::string_view::npos ? open : text.find('>', open);
        // Without a '<', or a '>' after it, no tag can follow, so the rest is copied as it is.
        if (close == std::string_view::npos) {
            out += text.substr(pos);
            break;
        }
        // The text before the tag must go out first, because Apply may append an escape to the
        // same string.
        out += text.substr(pos, open - pos);
        if (style.Apply(text.substr(open + 1, close - open - 1))) {
            pos = close + 1;
        } else {
            // Only the '<' is copied and the search goes on right behind it, so a tag inside the
            // rejected stretch is still found. In "a < b <b>x</b>" the first candidate is " b <b";
            // after it is refused, "<b>" is recognised.
            out += '<';
            pos = open + 1;
        }
    }
    style.Finish();
    return out;
}

}  // namespace Engine
