#pragma once
#include <string_view>

#include "Engine/Render/Image.h"
#include "Engine/Text/TextLayout.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// An engine on resources that hold the shipped fonts (the engine's own face among them).
class TextTest : public EngineTest {
protected:
    TextTest();
    void SetUp() override { Start(); }

    /// The layout with the engine's own face at `size` pixels, no wrapping limit unless `width`.
    static Engine::TextLayout Lay(std::string_view text, float width = 0, float size = 32);
};

/// Paints a layout onto a picture of `background`, blending the atlas's coverage in each quad's
/// colour; a sprite is a filled square of `spriteColor`. Quads are placed at whole pixels.
Engine::Image PaintText(const Engine::TextLayout& layout, int width, int height, Engine::Color background,
                        Engine::Color spriteColor = {1, 0.6f, 0.1f, 1});

/// The largest alpha within a quad's part of its atlas.
float Coverage(const Engine::TextQuad& quad);

}  // namespace Tests
