/*
 * Gives text tests an engine with real fonts, a short way to lay out a string, and two ways to
 * look at the result in pixels. PaintText draws a layout in software, quad after quad, each
 * blended over what is already there, while Coverage reads a quad's part of the atlas without
 * drawing. Both treat a picture as rows of four-byte pixels with alpha last.
 */
#include "Tests/Engine/Text/TextTest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Tests {

// Done in the constructor because GoogleTest calls SetUp, which starts the engine, only
// afterwards. Without the recursive option, only files directly in the folder are copied.
TextTest::TextTest() {
    std::filesystem::copy(std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources" / "Fonts",
                          Resources() / "Fonts");
}

Engine::TextLayout TextTest::Lay(std::string_view text, float width, float size) {
    Engine::TextStyle style;
    style.size = size;
    return Engine::LayOutText(text, style, width);
}

namespace {

/// The atlas pixel under a point given in texture coordinates.
const uint8_t* Texel(const Engine::Image& picture, glm::vec2 uv) {
    // A coordinate of exactly 1 would give the column just past the end, so it is clamped to the
    // last one. The pointer returned leads into the picture's own pixels.
    const int x =
        std::clamp(static_cast<int>(uv.x * static_cast<float>(picture.width)), 0, picture.width - 1);
    const int y =
        std::clamp(static_cast<int>(uv.y * static_cast<float>(picture.height)), 0, picture.height - 1);
    return &picture.pixels[(static_cast<size_t>(y) * picture.width + x) * 4];
}

}  // namespace

Engine::Image PaintText(const Engine::TextLayout& layout, int width, int height, Engine::Color background,
                        Engine::Color spriteColor) {
    Engine::Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    auto byte = [](float value) {
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    // The background's alpha is ignored: the picture is opaque throughout, and the blending below
    // leaves the alpha byte alone.
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = byte(background.r), image.pixels[i + 1] = byte(background.g);
        image.pixels[i + 2] = byte(background.b), image.pixels[i + 3] = 255;
    }
    for (const Engine::TextQuad& quad : layout.quads) {
        // A quad from 10.4 to 12.6 covers columns 10 to 12. One that rounds to no width or height
        // skips the loops, so the divisions by its extent never meet zero.
        const glm::ivec2 from{std::lround(quad.min.x), std::lround(quad.min.y)};
        const glm::ivec2 to{std::lround(quad.max.x), std::lround(quad.max.y)};
        for (int y = std::max(0, from.y); y < std::min(height, to.y); ++y) {
            for (int x = std::max(0, from.x); x < std::min(width, to.x); ++x) {
                Engine::Color color = quad.atlas ? quad.color : spriteColor;
                float alpha = color.a;
                if (quad.atlas) {
                    // Samples at pixel centres, so a quad 4 pixels wide reads at 0.125, 0.375,
                    // 0.625 and 0.875. The unclipped corner is used, which keeps the picture in
                    // place when part of the quad lies outside.
                    const glm::vec2 t{
                        (static_cast<float>(x - from.x) + 0.5f) / static_cast<float>(to.x - from.x),
                        (static_cast<float>(y - from.y) + 0.5f) / static_cast<float>(to.y - from.y)};
                    const uint8_t* texel =
                        Texel(quad.atlas->Picture(), quad.uvMin + (quad.uvMax - quad.uvMin) * t);
                    color *= Engine::Color{texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, 1};
                    alpha *= texel[3] / 255.0f;
                }
                uint8_t* out = &image.pixels[(static_cast<size_t>(y) * width + x) * 4];
                const float channels[3] = {color.r, color.g, color.b};
                // White at alpha 0.5 over 0.2 gives 0.5 + 0.1 = 0.6, stored as 153.
                for (int c = 0; c < 3; ++c)
                    out[c] = byte(channels[c] * alpha + out[c] / 255.0f * (1 - alpha));
            }
        }
    }
    return image;
}

// The quad must have an atlas, so sprites cannot be passed. An empty rectangle gives 0.
float Coverage(const Engine::TextQuad& quad) {
    const Engine::Image& picture = quad.atlas->Picture();
    uint8_t most = 0;
    const int x0 = static_cast<int>(std::lround(quad.uvMin.x * static_cast<float>(picture.width)));
    const int x1 = static_cast<int>(std::lround(quad.uvMax.x * static_cast<float>(picture.width)));
    const int y0 = static_cast<int>(std::lround(quad.uvMin.y * static_cast<float>(picture.height)));
    const int y1 = static_cast<int>(std::lround(quad.uvMax.y * static_cast<float>(picture.height)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            most = std::max(most, picture.pixels[(static_cast<size_t>(y) * picture.width + x) * 4 + 3]);
    return most / 255.0f;
}

}  // namespace Tests
