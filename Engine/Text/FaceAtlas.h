#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Text/TextLayout.h"

namespace Engine {

/// A glyph's picture in its atlas and how it stands on the line, in the atlas's pixels.
struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // the picture in the atlas; 0 by 0 for a blank
    int left = 0, top = 0;                    // its top left corner from the pen on the baseline, y down
    int advance = 0;
};

/// The glyphs of one face at one pixel size, drawn into the picture when first asked for and
/// shelf-packed; the picture doubles when full. Glyphs keep their pixel place when it grows, but
/// texture coordinates taken before then no longer fit: lay text out again when Version changes.
/// Without a face every visible character is an empty box, so text still shows where it stands.
class FaceAtlas : public GlyphAtlas {
public:
    static constexpr int kLargestSide = 2048;  // what every OpenGL ES 3.0 device can hold

    /// Why the bytes are no face the library can read; empty when they are one.
    static std::string CheckFace(const std::string& file);

    /// `file` holds a TrueType file, null for no face; `embolden` thickens it for bold.
    FaceAtlas(std::shared_ptr<const std::string> file, int pixelSize, bool embolden);
    ~FaceAtlas() override;
    FaceAtlas(const FaceAtlas&) = delete;
    FaceAtlas& operator=(const FaceAtlas&) = delete;

    const Image& Picture() const override { return _picture; }
    uint64_t Version() const override { return _version; }

    /// Pixels from one line to the next.
    int PixelSize() const { return _pixelSize; }
    /// Pixels from the top of a line to its baseline.
    int Baseline() const { return _baseline; }
    /// The glyph of a character; one the face lacks is its missing-glyph box, or '?'. The
    /// reference stays valid for the atlas's life.
    const Glyph& Find(char32_t character);
    /// The kerning between two characters, in pixels.
    int Kerning(char32_t previous, char32_t character) const;

private:
    struct Face;

    Glyph Draw(char32_t character);
    Glyph DrawBox();
    /// Copies a coverage picture of `width` by `height` (row pitch `pitch`) into a free place.
    bool Store(Glyph& glyph, const uint8_t* coverage, int width, int height, int pitch);
    bool Place(int width, int height, int& x, int& y);
    void Grow();

    std::shared_ptr<const std::string> _file;  // the face reads from these bytes while it is open
    std::unique_ptr<Face> _face;
    int _pixelSize;
    int _baseline = 0;
    Image _picture;
    uint64_t _version = 1;
    struct Shelf {
        int y, height, used;
    };
    std::vector<Shelf> _shelves;
    std::unordered_map<char32_t, Glyph> _glyphs;
    bool _warnedFull = false;
};

}  // namespace Engine
