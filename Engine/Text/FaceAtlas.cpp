/*
 * Turns characters into glyph pictures inside one growing RGBA picture, on demand. Find answers
 * from its cache; on a miss it has Draw render the character with SDL_ttf, or DrawBox make an
 * empty box when there is no face. Both hand their coverage to Store, which asks Place for a spot
 * and calls Grow until one is found or the largest side is reached. Each stored glyph and each
 * growth raises the version, which tells users of the picture that their copy is out of date.
 */
#include "Engine/Text/FaceAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "Engine/Log/Log.h"

namespace Engine {

// Owns the open font. Members are destroyed in reverse order of declaration, so _face closes the
// font before _file lets go of the bytes it reads from.
struct FaceAtlas::Face {
    TTF_Font* font = nullptr;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

namespace {

constexpr int kGap = 1;                    // transparent pixels around each glyph, so filtering never bleeds
constexpr int kReferencePoints = 100;      // the size at which a face's line height is measured
constexpr char32_t kMissing = 0xFFFFFFFF;  // no character: where the missing-glyph picture is kept

/// The library starts once for the process and stays; fonts of every run are opened with it.
bool StartLibrary() {
    // The result is kept for the life of the process, so a failed start is not tried again.
    static const bool started = TTF_WasInit() > 0 || TTF_Init() == 0;
    return started;
}

TTF_Font* Open(const std::string& file, int points) {
    if (!StartLibrary() || file.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    // The stream reads the string in place without copying, so the string must outlive the font.
    // The 1 passed below hands the stream to SDL_ttf, which closes it even if opening fails.
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    return stream ? TTF_OpenFontRW(stream, 1, points) : nullptr;
}

/// The largest point size whose line fits in `pixels`, so a line of glyphs is as tall as asked.
int PointsFor(TTF_Font* font, int pixels) {
    const int referenceHeight = std::max(1, TTF_FontHeight(font));
    // A first guess by proportion: for 32 pixels and a reference height of 117 it is 3200 / 117 =
    // 27 points. The loops then correct it for rounding. They leave the font at whatever size was
    // tried last, so the caller must set the returned size itself.
    int points = std::max(1, pixels * kReferencePoints / referenceHeight);
    auto heightAt = [font](int size) { return TTF_SetFontSize(font, size) == 0 ? TTF_FontHeight(font) : 0; };
    while (points > 1 && heightAt(points) > pixels)
        --points;
    while (heightAt(points + 1) > 0 && heightAt(points + 1) <= pixels)
        ++points;
    return points;
}

/// White and clear everywhere, so a filtered glyph edge fades to white, never to black.
Image ClearPicture(int side) {
    Image picture{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4, 255)};
    for (size_t i = 3; i < picture.pixels.size(); i += 4)
        picture.pixels[i] = 0;
    return picture;
}

int InitialSide(int pixelSize) {
    int side = 128;
    // Starts with room for roughly six glyphs across: 16-pixel text needs 96 and stays at 128,
    // while 32-pixel text needs 192 and gets 256.
    while (side < pixelSize * 6 && side < FaceAtlas::kLargestSide)
        side *= 2;
    return side;
}

}  // namespace

std::string FaceAtlas::CheckFace(const std::string& file) {
    if (!StartLibrary()) return std::string("the font library does not start: ") + TTF_GetError();
    Face face{Open(file, kReferencePoints)};
    if (!face.font) return std::string("not a font: ") + TTF_GetError();
    return {};
}

FaceAtlas::FaceAtlas(std::shared_ptr<const std::string> file, int pixelSize, bool embolden)
    : _file(std::move(file)), _face(std::make_unique<Face>()), _pixelSize(std::max(1, pixelSize)) {
    _picture = ClearPicture(InitialSide(_pixelSize));
    // This baseline stands when there is no face, 16 pixels down for 20-pixel text. The early
    // returns below leave a working atlas that draws boxes.
    _baseline = _pixelSize * 4 / 5;
    if (!_file) return;
    _face->font = Open(*_file, kReferencePoints);
    if (!_face->font) return;
    TTF_SetFontSize(_face->font, PointsFor(_face->font, _pixelSize));
    if (embolden) TTF_SetFontStyle(_face->font, TTF_STYLE_BOLD);
    // A line shorter than the pixel size sits in the middle of it.
    _baseline = TTF_FontAscent(_face->font) + (_pixelSize - TTF_FontHeight(_face->font)) / 2;
}

FaceAtlas::~FaceAtlas() = default;

const Glyph& FaceAtlas::Find(char32_t character) {
    if (auto it = _glyphs.find(character); it != _glyphs.end()) return it->second;
    Glyph glyph;
    if (!_face->font && (character == ' ' || character == U'\u00A0')) {
        // A space without a face stays blank but still moves the pen, by 6 pixels at size 20.
        glyph = Glyph{.advance = std::max(1, _pixelSize * 3 / 10)};
    } else if (_face->font && TTF_GlyphIsProvided32(_face->font, character)) {
        glyph = Draw(character);
    } else if (auto missing = _glyphs.find(kMissing); missing != _glyphs.end()) {
        glyph = missing->second;  // every character the face lacks shares one picture
    } else {
        // The library draws the face's missing-glyph picture for a character it lacks.
        glyph = _face->font ? Draw(character) : DrawBox();
        // A face whose missing-glyph picture is blank borrows its question mark. The test on the
        // character ends the recursion when the face lacks that one too.
        if (glyph.width == 0 && character != '?') glyph = Find('?');
        _glyphs[kMissing] = glyph;
    }
    // References into an unordered_map survive rehashing, which is what keeps the returned glyph
    // valid as more are added.
    return _glyphs.emplace(character, glyph).first->second;
}

int FaceAtlas::Kerning(char32_t previous, char32_t character) const {
    if (!_face->font) return 0;
    // Held to one pixel size either way, so an extreme value from the face cannot throw two
    // letters far apart.
    return std::max(-_pixelSize,
                    std::min(_pixelSize, TTF_GetFontKerningSizeGlyphs32(_face->font, previous, character)));
}

Glyph FaceAtlas::Draw(char32_t character) {
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(_face->font, character, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
    // Set before drawing, so a glyph that cannot be rendered or stored still moves the pen as a
    // blank.
    glyph.advance = advance;
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(_face->font, character, SDL_Color{255, 255, 255, 255});
    if (!drawn) return glyph;
    // In this format a pixel read as a 32-bit number has its alpha in the top eight bits on any
    // byte order, which the shift below relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!surface) return glyph;
    // The drawn picture has the pen at the left unless the glyph reaches behind it, and the baseline
    // at the face's ascent unless the glyph rises above that.
    const int penX = std::max(0, -minX);
    const int baselineY = std::max(TTF_FontAscent(_face->font), maxY);
    std::vector<uint8_t> coverage(static_cast<size_t>(surface->w) * surface->h);
    // The bounds start inside out, so the first inked pixel sets all four, and right stays -1 when
    // there is no ink.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by the surface's pitch in bytes, which may be wider than its pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const uint8_t alpha = static_cast<uint8_t>(row[x] >> 24);
            coverage[static_cast<size_t>(y) * surface->w + x] = alpha;
            if (alpha == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    SDL_UnlockSurface(surface);
    const int pitch = surface->w;
    SDL_FreeSurface(surface);
    if (right < 0) return glyph;  // a blank
    // Ink from column 0 with the pen at column 2 gives left = -2, and ink from row 8 with the
    // baseline at row 28 gives top = -20.
    glyph.left = left - penX;
    glyph.top = top - baselineY;
    // Only the inked rectangle is stored, to save room. If there is none left, width and height
    // stay 0.
    Store(glyph, &coverage[static_cast<size_t>(top) * pitch + left], right - left + 1, bottom - top + 1,
          pitch);
    return glyph;
}

Glyph FaceAtlas::DrawBox() {
    // At size 20 the box is 9 by 12 with a stroke of 1 and an advance of 9 + 3 = 12, standing on
    // the baseline. The minimum of 3 keeps a hollow middle at tiny sizes.
    const int width = std::max(3, _pixelSize * 9 / 20);
    const int height = std::max(3, _pixelSize * 3 / 5);
    const int stroke = std::max(1, _pixelSize / 16);
    std::vector<uint8_t> coverage(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x < stroke || y < stroke || x >= width - stroke || y >= height - stroke;
            if (edge) coverage[static_cast<size_t>(y) * width + x] = 255;
        }
    }
    Glyph glyph{.left = std::max(1, _pixelSize / 20), .top = -height, .advance = width + _pixelSize / 6};
    Store(glyph, coverage.data(), width, height, width);
    return glyph;
}

bool FaceAtlas::Store(Glyph& glyph, const uint8_t* coverage, int width, int height, int pitch) {
    int x = 0, y = 0;
    // Each failure doubles the side, so the loop ends at kLargestSide at the latest. A full
    // picture warns once, yet a smaller glyph may still find a gap later.
    while (!Place(width, height, x, y)) {
        if (_picture.width >= kLargestSide) {
            if (!_warnedFull) {
                Log::Warning("the glyph picture of " + std::to_string(_pixelSize) +
                             "-pixel text is full; new characters of that size show blank");
                _warnedFull = true;
            }
            return false;
        }
        Grow();
    }
    for (int row = 0; row < height; ++row) {
        uint8_t* out = &_picture.pixels[(static_cast<size_t>(y + row) * _picture.width + x) * 4];
        const uint8_t* in = coverage + static_cast<size_t>(row) * pitch;
        // Only alpha is written; the colour stays the white that ClearPicture put there.
        for (int column = 0; column < width; ++column)
            out[column * 4 + 3] = in[column];
    }
    glyph.x = x, glyph.y = y, glyph.width = width, glyph.height = height;
    ++_version;
    return true;
}

bool FaceAtlas::Place(int width, int height, int& x, int& y) {
    // The lowest shelf that takes the glyph, so short glyphs do not waste tall shelves.
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        if (shelf.height >= height && shelf.used + width + kGap <= _picture.width &&
            (!best || shelf.height < best->height))
            best = &shelf;
    }
    if (!best) {
        // The first shelf starts at 1; if it is 20 high, the next starts at 1 + 20 + 1 = 22. A
        // shelf keeps the height of the glyph that opened it.
        const int top = _shelves.empty() ? kGap : _shelves.back().y + _shelves.back().height + kGap;
        // Returns before anything has changed, so Store can call again after Grow.
        if (top + height + kGap > _picture.height || width + 2 * kGap > _picture.width) return false;
        best = &_shelves.emplace_back(Shelf{top, height, kGap});
    }
    x = best->used;
    y = best->y;
    best->used += width + kGap;
    return true;
}

void FaceAtlas::Grow() {
    Image grown = ClearPicture(_picture.width * 2);
    // Copied row by row because the rows are now twice as long. Glyphs and shelves keep their
    // pixel positions, and old shelves gain room on the right. A texture coordinate does change: x
    // = 64 was 0.5 of 128 and is 0.25 of 256.
    for (int row = 0; row < _picture.height; ++row) {
        std::memcpy(&grown.pixels[static_cast<size_t>(row) * grown.width * 4],
                    &_picture.pixels[static_cast<size_t>(row) * _picture.width * 4],
                    static_cast<size_t>(_picture.width) * 4);
    }
    _picture = std::move(grown);
    ++_version;
}

}  // namespace Engine
