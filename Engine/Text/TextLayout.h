#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Core/Asset.h"
#include "Engine/Render/Image.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Color.h"

namespace Engine {

class GlyphAtlas;

/// A typeface read from a TrueType file under Resources/ (`path`), with an optional bold face.
/// A missing or broken file logs one error naming it and falls back to the engine's own face, so
/// text is never lost.
///
///     # Resources/Fonts/Default.yaml, the engine's own face
///     Engine.Font: {path: Fonts/Comfortaa-Regular.ttf, boldPath: Fonts/Comfortaa-Bold.ttf}
///
/// Without a bold file, bold is the regular face thickened. If even the engine's own face cannot be
/// read, every character shows as an empty box.
class Font : public Asset {
public:
    std::string path;
    std::string boldPath;

    /// The glyph pictures of this face at a pixel size (pixels from one line to the next, 1 to 256),
    /// made on first use.
    GlyphAtlas& Atlas(int pixelSize, bool bold);

    /// The running engine's own face, $Fonts/Default, read on first use. When it cannot be read, one
    /// error is logged and a face of empty boxes stands in for the run.
    static Font& Default();

    static void Describe(Type<Font>& type);
    void Validated() override;

private:
    struct Faces;
    void ReadFaces();
    std::shared_ptr<Faces> _faces;
};

/// One picture holding the glyphs of a face at one size; grows as new characters are asked for.
/// `Version` changes whenever the picture does, so a renderer knows when to upload it again.
class GlyphAtlas {
public:
    virtual ~GlyphAtlas() = default;
    virtual const Image& Picture() const = 0;
    virtual uint64_t Version() const = 0;
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    Font* font = nullptr;  // null: the engine's own face
    float size = 32;       // pixels from one line to the next at spacing 1
    Color color = Color::White;
    TextAlign align = TextAlign::UpperLeft;
    bool bold = false;
    bool wrap = true;  // break lines at spaces to fit the width
    bool rich = true;  // read <b>, <color=...>, <size=...> and <sprite name=...> tags
    float lineSpacing = 1;
};

/// A glyph or an inline sprite, placed in pixels from the top left of the text's box (y down).
struct TextQuad {
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::vec2 uvMin{0};  // within the atlas; unused by sprites
    glm::vec2 uvMax{0};
    Color color;
    GlyphAtlas* atlas = nullptr;  // null for a sprite
    std::string sprite;           // the sprite's name, for a sprite
};

struct TextLayout {
    std::vector<TextQuad> quads;
    glm::vec2 size{0};  // the box the lines need
    int lines = 0;
};

/// Lays out UTF-8 text in a box `width` by `height` pixels (a height of 0 has no limit). Broken
/// UTF-8 shows U+FFFD; a tag that does not parse shows as it was written; nothing here throws.
/// A width of 0 does not wrap, and aligns the lines to the widest. A colour tag's alpha is multiplied
/// by the style's, so fading the style fades every part; sprites are white at the style's alpha.
/// Texture coordinates hold until an atlas's Version changes.
TextLayout LayOutText(std::string_view text, const TextStyle& style, float width, float height = 0);

/// The text without its rich-text tags, as a reader would see it.
std::string StripRichText(std::string_view text);

}  // namespace Engine
