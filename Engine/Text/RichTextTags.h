#pragma once
#include <string_view>
#include <vector>

#include "Engine/Values/Color.h"

namespace Engine {

/// A stretch of rich text: text to show, or a tag that takes effect.
struct RichPiece {
    enum class Kind { Text, Bold, EndBold, Color, EndColor, Size, EndSize, Sprite };
    Kind kind = Kind::Text;
    std::string_view text;  // the text, or the tag as written
    Color color;            // of a Color tag
    float size = 0;         // of a Size tag, in pixels
    std::string_view name;  // of a Sprite tag
};

/// Splits text into its text and the tags <b>, <color=...>, <size=N>, <sprite=x> (also
/// <sprite name="x">) with their closing tags. An opening tag takes effect only with a closing tag of
/// its kind after it; tags of one kind nest, and different kinds may cross. A sprite stands alone.
/// Anything else in angle brackets (unknown, malformed or unpaired) comes back as text, as written.
/// The pieces look into `text`.
std::vector<RichPiece> ReadRichText(std::string_view text);

}  // namespace Engine
