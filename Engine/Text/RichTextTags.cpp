/*
 * Cuts marked-up text into pieces in one scan from left to right, then turns tags without a
 * partner back into text. ReadRichText finds each bracketed stretch, ReadTag decides whether it is
 * a known tag, and a stack for each pairing kind matches closing tags to opening ones.
 * StripRichText uses the same pieces, so it drops exactly the tags that take effect. Pieces are
 * views into the caller's text, which must outlive them.
 */
#include "Engine/Text/RichTextTags.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "Engine/Text/TextLayout.h"

namespace Engine {
namespace {

using Kind = RichPiece::Kind;

constexpr float kLargestTagSize = 1000;  // pixels; a larger <size> is a slip, shown as written

std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> ReadSize(std::string_view value) {
    float size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be used up: "12px" stops at the p and is refused. from_chars also
    // accepts "inf" and "nan", hence the finite check.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(size) || size <= 0 ||
        size > kLargestTagSize)
        return std::nullopt;
    return size;
}

bool IsSpriteName(std::string_view name) {
    return !name.empty() && name.find_first_of("\" ") == std::string_view::npos;
}

/// What is between the angle brackets, when it is one of our tags.
std::optional<RichPiece> ReadTag(std::string_view tag) {
    RichPiece piece;
    if (tag == "b") {
        piece.kind = Kind::Bold;
    } else if (tag == "/b") {
        piece.kind = Kind::EndBold;
    } else if (tag == "/color") {
        piece.kind = Kind::EndColor;
    } else if (tag == "/size") {
        piece.kind = Kind::EndSize;
    } else if (tag.starts_with("color=")) {
        if (!ParseHtmlColor(Unquoted(tag.substr(6)), piece.color)) return std::nullopt;
        piece.kind = Kind::Color;
    } else if (tag.starts_with("size=")) {
        auto size = ReadSize(Unquoted(tag.substr(5)));
        if (!size) return std::nullopt;
        piece.kind = Kind::Size;
        piece.size = *size;
    } else if (tag.starts_with("sprite=") || tag.starts_with("sprite name=")) {
        piece.name = Unquoted(tag.substr(tag.find('=') + 1));
        // A value with only one quote passes through Unquoted unchanged, so its stray quote is
        // caught here.
        if (!IsSpriteName(piece.name)) return std::nullopt;
        piece.kind = Kind::Sprite;
    } else {
        return std::nullopt;
    }
    return piece;
}

/// 0, 1, 2 for the kinds that pair (bold, colour, size); -1 for the others.
int Pairing(Kind kind) {
    switch (kind) {
        case Kind::Bold:
        case Kind::EndBold:
            return 0;
        case Kind::Color:
        case Kind::EndColor:
            return 1;
        case Kind::Size:
        case Kind::EndSize:
            return 2;
        default:
            return -1;
    }
}

bool IsClosing(Kind kind) {
    return kind == Kind::EndBold || kind == Kind::EndColor || kind == Kind::EndSize;
}

}  // namespace

std::vector<RichPiece> ReadRichText(std::string_view text) {
    std::vector<RichPiece> pieces;
    // Holds indexes into pieces, since pointers would dangle when the vector grows.
    std::vector<size_t> open[3];  // the unclosed opening tags of each pairing kind
    std::vector<bool> paired;
    size_t textStart = 0;
    size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        // Stopping at the next '<' keeps a text full of brackets linear.
        const size_t close = text.find_first_of("<>", pos + 1);
        if (close == std::string_view::npos) break;
        std::optional<RichPiece> tag;
        if (text[close] == '>') tag = ReadTag(text.substr(pos + 1, close - pos - 1));
        if (!tag) {
            // textStart stays put, so the refused stretch joins the surrounding text. In "a<b<b>"
            // the first bracket ends at the second one, and the scan resumes there: "a<b" becomes
            // text and "<b>" is read as a tag.
            pos = close;
            continue;
        }
        if (pos > textStart) {
            pieces.push_back({.text = text.substr(textStart, pos - textStart)});
            paired.push_back(true);
        }
        tag->text = text.substr(pos, close + 1 - pos);
        const int pairing = Pairing(tag->kind);
        bool takesEffect = pairing < 0;
        // A closing tag pairs with the latest open tag of its kind. In "<b>x</b></b>" the second
        // closing tag finds the stack empty and stays without effect.
        if (pairing >= 0 && IsClosing(tag->kind) && !open[pairing].empty()) {
            paired[open[pairing].back()] = true;
            open[pairing].pop_back();
            takesEffect = true;
        } else if (pairing >= 0 && !IsClosing(tag->kind)) {
            // This is the index the tag gets below, which holds because the text before it has
            // already been pushed.
            open[pairing].push_back(pieces.size());
        }
        pieces.push_back(*tag);
        paired.push_back(takesEffect);
        pos = textStart = close + 1;
    }
    if (textStart < text.size()) {
        pieces.push_back({.text = text.substr(textStart)});
        paired.push_back(true);
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Resets kind and values and keeps the written form, so neighbouring text pieces may
        // follow one another.
        if (!paired[i]) pieces[i] = {.text = pieces[i].text};
    }
    return pieces;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (const RichPiece& piece : ReadRichText(text)) {
        if (piece.kind == Kind::Text) plain += piece.text;
    }
    return plain;
}

}  // namespace Engine
