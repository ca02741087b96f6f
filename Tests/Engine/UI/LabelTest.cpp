/*
 * Lays out one label that mixes digits, a known inline sprite and an unknown one, then checks the
 * fitted size and the draw runs of the canvas mesh.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/InterfaceMesh.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Tests/Engine/UI/InterfaceTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

class LabelTest : public InterfaceTest {
protected:
    // Copying happens in the constructor, so fonts and sprites are in place before a test body
    // calls StartScene.
    LabelTest() {
        for (const char* folder : {"Interface", "Fonts"})
            std::filesystem::copy(std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources" / folder,
                                  Resources() / folder, std::filesystem::copy_options::recursive);
    }
};

TEST_F(LabelTest, AFitterSizesToTheTextAndInlineSpritesDrawTheirPicture) {
    StartScene(R"(
entities:
  - name: Canvas
    components:
      - Canvas: {}
    children:
      - name: Coins
        components:
          - RectTransform: {sizeDelta: [10, 10]}
          - Label: {text: "12 <sprite name=Check> <sprite name=Nowhere>", fontSize: 40, wrap: false}
          - ContentSizeFitter: {horizontalFit: PreferredSize, verticalFit: PreferredSize}
)");
    // The unknown sprite name is meant to be reported as an error, and the expectation names the
    // text to look for.
    ExpectLogError missing("Nowhere");
    Frames(1);
    const Engine::RectTransform& rect = Get<Engine::RectTransform>("/Canvas/Coins");
    // The rectangle was written as 10 x 10, so a width above 60 can only come from the fitter. The
    // bounds are loose because the exact width depends on the font.
    EXPECT_GT(rect.Width(), 60);
    EXPECT_LT(rect.Width(), 400);
    EXPECT_NEAR(rect.Height(), 40, 12) << "one line";

    Engine::InterfaceMesh mesh;
    Engine::BuildCanvasMesh(Get<Engine::Canvas>("/Canvas"), mesh);
    Engine::Sprite* check = Engine::Sprite::Named("Check");
    ASSERT_TRUE(check);
    int glyphRuns = 0, spriteRuns = 0;
    // A draw with the tick's picture counts as a sprite run and whatever else is drawn counts as
    // glyphs, so a stray run for the missing sprite would raise the second count.
    for (const Engine::InterfaceDraw& draw : mesh.draws) {
        if (draw.texture.image == check->Picture().get())
            ++spriteRuns;
        else
            ++glyphRuns;
    }
    EXPECT_EQ(spriteRuns, 1) << "the tick; the missing sprite shows nothing";
    EXPECT_EQ(glyphRuns, 1) << "the digits, from one atlas";
}

}  // namespace
}  // namespace Tests
